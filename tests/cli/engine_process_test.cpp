// The command as a process, with the standard streams a shell can hand it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "command_runs.h"

namespace {

using velaro::fuzz::MemoryFile;
using velaro::test::repeated;

enum class Input { Text, Directory, Closed };
enum class Output { Captured, DiskFull, Closed, ReaderGone };  // ReaderGone: with SIGPIPE ignored

struct ProcessCase {
  std::string name;
  std::vector<std::string> args;
  Input input;
  std::string text;  // standard input for Input::Text
  Output output;
  int status;
  std::vector<std::string> outLines;  // as expectBatchLines takes them
  std::string errLine;                // the first line of standard error; "" for none
  bool stopsEarly = false;            // leaves most of the input unread
};

void PrintTo(const ProcessCase& c, std::ostream* os) { *os << c.name; }

struct Finished {
  int status;
  std::string out;
  std::string err;
  long peakKb;
  size_t inputRead;
};

// In the child between fork and exec: only calls that are safe there.
[[noreturn]] void execCommand(const ProcessCase& c, int in, int out, int err) {
  if (in < 0)
    close(STDIN_FILENO);
  else
    dup2(in, STDIN_FILENO);
  if (out < 0)
    close(STDOUT_FILENO);
  else
    dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  if (c.output == Output::ReaderGone) signal(SIGPIPE, SIG_IGN);
  std::vector<char*> argv{const_cast<char*>(VELARO_ENGINE_BINARY)};
  for (const auto& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

int openOutput(Output output, const MemoryFile& captured, int (&pipeEnds)[2]) {
  switch (output) {
    case Output::Captured:
      return captured.fd();
    case Output::DiskFull:
      return open("/dev/full", O_WRONLY | O_CLOEXEC);
    case Output::Closed:
      return -1;
    case Output::ReaderGone:
      if (pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
      close(pipeEnds[0]);
      return pipeEnds[1];
  }
  return -1;
}

Finished runProcess(const ProcessCase& c) {
  MemoryFile text(c.text), out, err;
  const int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int in = c.input == Input::Text ? text.fd() : c.input == Input::Directory ? directory : -1;
  int pipeEnds[2] = {-1, -1};
  const int outFd = openOutput(c.output, out, pipeEnds);
  const pid_t pid = fork();
  if (pid == 0) execCommand(c, in, outFd, err.fd());
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (outFd != out.fd() && outFd >= 0) close(outFd);
  close(directory);
  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return {exitStatus, out.written(), err.written(), usage.ru_maxrss, text.position()};
}

// 20,000 cases of 8 bytes: 160,000 bytes, more than two reads of 65,536. Their output (about
// 1.8 kB a case) overflows the 65,536-byte output buffer within the first read, so a command that
// stops at the first failed write leaves the rest unread.
std::string manyCases() {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "hdpp=20\n";
  return text;
}

std::string lineOf(size_t bytes, const std::string& start, char fill) {
  return start + std::string(bytes - start.size(), fill);
}

const std::string kNoSpace = "velaro-engine: cannot write standard output: No space left on device";
const std::string kClosedOut = "velaro-engine: cannot write standard output: Bad file descriptor";
const std::string kTooLong2 = R"({"error":"line too long","line":2})";

std::vector<ProcessCase> processCases() {
  return {
      {"SingleCaseDiskFull", {"hdpp=20"}, Input::Text, "", Output::DiskFull, 3, {}, kNoSpace},
      {"BatchDiskFull", {"--batch"}, Input::Text, manyCases(), Output::DiskFull, 3, {}, kNoSpace, true},
      {"HelpDiskFull", {"--help"}, Input::Text, "", Output::DiskFull, 3, {}, kNoSpace},
      {"VersionOutputClosed", {"--version"}, Input::Text, "", Output::Closed, 3, {}, kClosedOut},
      {"BatchOutputClosed", {"--batch"}, Input::Text, manyCases(), Output::Closed, 3, {}, kClosedOut, true},
      {"BatchReaderGone",
       {"--batch"},
       Input::Text,
       manyCases(),
       Output::ReaderGone,
       3,
       {},
       "velaro-engine: cannot write standard output: Broken pipe",
       true},
      {"BatchFromDirectory",
       {"--batch"},
       Input::Directory,
       "",
       Output::Captured,
       3,
       {},
       "velaro-engine: cannot read standard input: Is a directory"},
      {"BatchInputClosed",
       {"--batch"},
       Input::Closed,
       "",
       Output::Captured,
       3,
       {},
       "velaro-engine: cannot read standard input: Bad file descriptor"},
      {"Line300kBBetweenTwoGoodLines",
       {"--batch"},
       Input::Text,
       "hdpp=20\n" + repeated("a ", 150000) + "\nhdn=20\n",
       Output::Captured,
       1,
       {"hdpp=20", kTooLong2, "hdn=20"},
       ""},
      // 2.5 million one-letter words: held as strings at 32 bytes or more each, above 80 MB
      {"Line5MBOfWords",
       {"--batch"},
       Input::Text,
       repeated("a ", 2500000),
       Output::Captured,
       1,
       {R"({"error":"line too long","line":1})"},
       ""},
      {"LinesOf65536And65537Bytes",
       {"--batch"},
       Input::Text,
       lineOf(65536, "hdpp=20", ' ') + "\r\n" + lineOf(65537, "hdn=20", ' ') + "\r\n",
       Output::Captured,
       1,
       {"hdpp=20", kTooLong2},
       ""},
      {"LoneCrCrLfAndLf",
       {"--batch"},
       Input::Text,
       "hdpp=20\rhdpp=99\r\n# note\rhdn=-20\nvdpp=5",
       Output::Captured,
       1,
       // the comment is line 3: lines are counted over all input lines
       {"hdpp=20", R"({"error":"field hdpp: \"99\" is not accepted; accepted: whole number -50 … 50","line":2})",
        "hdn=-20", "vdpp=5"},
       ""},
      {"ByteOrderMark", {"--batch"}, Input::Text, "\xEF\xBB\xBFhdpp=20\n", Output::Captured, 0, {"hdpp=20"}, ""},
      {"ByteOrderMarkBeforeComment",
       {"--batch"},
       Input::Text,
       "\xEF\xBB\xBF# note\nhdn=5\n",
       Output::Captured,
       0,
       {"hdn=5"},
       ""},
      {"WordAfterBatch",
       {"--batch", "hdpp=5"},
       Input::Text,
       "",
       Output::Captured,
       2,
       {},
       "velaro-engine: --batch takes no further words (\"hdpp=5\"): batch cases are read from standard input, one "
       "per line"},
      {"ArgumentAfterHelp",
       {"--help", "x"},
       Input::Text,
       "",
       Output::Captured,
       2,
       {},
       "velaro-engine: --help takes no argument"},
  };
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool kMeasuresMemory = false;  // the sanitizer's own memory alone is above the ceiling
#else
constexpr bool kMeasuresMemory = true;
#endif

class EngineProcess : public testing::TestWithParam<ProcessCase> {};

TEST_P(EngineProcess, ExitsWithTheStatusAndWritesTheLinesItShould) {
  const ProcessCase& c = GetParam();
  const Finished f = runProcess(c);
  EXPECT_EQ(f.status, c.status) << f.err;
  velaro::test::expectBatchLines(f.out, c.outLines);
  EXPECT_EQ(f.err.substr(0, f.err.find('\n')), c.errLine);
  if (c.status == 3) {
    EXPECT_EQ(f.err, c.errLine + "\n") << "an input or output failure takes one line";
  }
  if (c.stopsEarly) {
    EXPECT_LT(f.inputRead, c.text.size()) << "went on reading after the output failed";
  }
  // the process's own peak resident memory; one line never needs more than a few times 64 kB
  if (kMeasuresMemory) {
    EXPECT_LT(f.peakKb, 60 * 1024);
  }
}

INSTANTIATE_TEST_SUITE_P(Streams, EngineProcess, testing::ValuesIn(processCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
