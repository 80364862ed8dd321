#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "casedata/field_catalogue.h"
#include "cli/case_parser.h"
#include "cli/engine_command.h"
#include "fuzz_checks.h"
#include "invariant.h"
#include "memory_file.h"
#include "window_limits.h"

namespace velaro::fuzz {

namespace {

using nlohmann::json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

// The run's sizes and the input, decoded from the fuzz bytes (see checkCommandInput).
struct Setup {
  cli::IoSizes sizes;
  size_t outputLimit = 0;  // 0: unlimited
  std::string_view input;
};

Setup setupFrom(const uint8_t* data, size_t size) {
  uint8_t header[3] = {0, 0, 0};
  const size_t headerSize = std::min(size, sizeof header);
  std::copy(data, data + headerSize, header);
  Setup s;
  if (header[0]) s.sizes.readSize = s.sizes.outputBuffer = header[0];
  s.outputLimit = header[1] * size_t{128};
  if (header[2]) s.sizes.maxLine = header[2];
  s.input = std::string_view(reinterpret_cast<const char*>(data) + headerSize, size - headerSize);
  return s;
}

// An input line as the command must see it, found here independently of its reader.
struct InputLine {
  size_t number;
  std::string_view text;
  bool tooLong;
};

// LF, CR LF and a lone CR each end a line; a byte-order mark at the very start is no part of it.
std::vector<InputLine> caseLinesOf(std::string_view input, size_t maxLine) {
  if (input.substr(0, kByteOrderMark.size()) == kByteOrderMark) input.remove_prefix(kByteOrderMark.size());
  std::vector<InputLine> lines;
  for (size_t number = 1; !input.empty(); ++number) {
    const size_t end = std::min(input.find_first_of("\r\n"), input.size());
    const InputLine line{number, input.substr(0, end), end > maxLine};
    if (line.tooLong || line.text.empty() || line.text[0] != '#') lines.push_back(line);
    const bool crLf = input.substr(end, 2) == "\r\n";
    input.remove_prefix(std::min(input.size(), end + (crLf ? 2 : 1)));
  }
  return lines;
}

std::vector<std::string> wordsOf(std::string_view line) {
  std::vector<std::string> words;
  for (size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;
       start = line.find_first_not_of(kBlanks, start)) {
    const size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
    words.emplace_back(line.substr(start, end - start));
    start = end;
  }
  return words;
}

struct Run {
  int status;
  std::string out;
  std::string err;
};

Run runCommand(const std::vector<std::string>& args, std::string_view input, const cli::IoSizes& sizes,
               size_t outputLimit) {
  MemoryFile in(input), out;
  if (outputLimit) out.limitSize(outputLimit);
  std::ostringstream err;
  const int status = cli::runEngineCommand(args, in.fd(), out.fd(), err, sizes);
  return {status, out.written(), err.str()};
}

// A whole number as typed, written the plain way: no plus sign, no leading zeros, no "-0".
std::string plainNumber(std::string_view typed) {
  const bool negative = !typed.empty() && typed[0] == '-';
  if (!typed.empty() && (typed[0] == '-' || typed[0] == '+')) typed.remove_prefix(1);
  typed.remove_prefix(std::min(typed.find_first_not_of('0'), typed.size()));
  if (typed.empty()) return "0";
  return (negative ? "-" : "") + std::string(typed);
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  return out;
}

// The value the parsed case holds for a field, and the value the user typed, in the same form.
std::pair<std::string, std::string> storedAndTyped(const cli::ParsedCase& c, std::string_view name,
                                                   std::string_view typed) {
  if (const FieldSpec* spec = fieldByName(name))
    return spec->number ? std::pair{std::to_string(c.record.*spec->number), plainNumber(typed)}
                        : std::pair{c.record.*spec->text, upper(typed)};
  if (name == cli::kGroupField) return {std::string(cli::groupName(c.record.diagGroup)), std::string(typed)};
  return {c.hideLimitWarning ? "1" : "0", std::string(typed)};
}

void checkAcceptedValues(std::string_view line, const std::vector<std::string>& words) {
  const auto parsed = cli::parseCaseLine(line);
  const auto* accepted = std::get_if<cli::ParsedCase>(&parsed);
  require(accepted != nullptr, [&] { return "the batch accepted a line its parser refuses: " + std::string(line); });
  const std::string violation = limitViolation(accepted->record);
  require(violation.empty(), [&] { return "accepted a case outside the window's limits: " + violation; });
  for (const auto& word : words) {
    const size_t eq = word.find('=');
    const auto values = storedAndTyped(*accepted, std::string_view(word).substr(0, eq), word.substr(eq + 1));
    require(values.first == values.second, [&] { return "typed " + word + ", the case holds " + values.first; });
  }
}

// An accepted line answers exactly as the single case of the same words does.
void checkAcceptedLine(const InputLine& line, const json& result) {
  const auto words = wordsOf(line.text);
  checkAcceptedValues(line.text, words);
  const Run single = runCommand(words, {}, {}, 0);
  require(single.status == 0, [&] { return "the single case refuses line " + std::to_string(line.number); });
  require(json::parse(single.out) == result,
          [&] { return "line " + std::to_string(line.number) + " answers differently as a single case"; });
}

// The code points of a text that is valid UTF-8.
size_t characterCount(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void checkErrorLine(const InputLine& line, const json& result) {
  require(result.at("line") == line.number,
          [&] { return "refused line " + std::to_string(line.number) + " reported as " + result.dump(); });
  const std::string message = result.at("error");
  require(!line.tooLong || message == "line too long",
          [&] { return "line " + std::to_string(line.number) + " is too long but reported as " + message; });
  // The bad value stands between the first and the last double quote, the rest of the text has none.
  const size_t open = message.find('"'), close = message.rfind('"');
  if (open == std::string::npos) return;
  require(characterCount(std::string_view(message).substr(open + 1, close - open - 1)) <= 81,
          [&] { return "more than 80 characters and the cut mark quoted: " + message; });
}

// One output line per case line, in order: an error line for a refused one, else its result.
void checkBatchOutput(const std::vector<InputLine>& lines, const Run& run) {
  std::istringstream out(run.out);
  bool anyError = false;
  for (const InputLine& line : lines) {
    std::string text;
    require(static_cast<bool>(std::getline(out, text)),
            [&] { return "no output line for input line " + std::to_string(line.number); });
    require(isValidUtf8(text), [&] { return "output for line " + std::to_string(line.number) + " is not UTF-8"; });
    const json result = json::parse(text, nullptr, false);
    require(!result.is_discarded(), [&] { return "output is not JSON: " + text; });
    const bool refused = result.contains("error");
    require(refused || !line.tooLong,
            [&] { return "a too long line " + std::to_string(line.number) + " was accepted"; });
    anyError |= refused;
    refused ? checkErrorLine(line, result) : checkAcceptedLine(line, result);
  }
  require(out.peek() == EOF, [&] { return std::string("more output lines than case lines"); });
  require(run.status == (anyError ? 1 : 0), [&] { return "exit status " + std::to_string(run.status); });
  require(run.err.empty(), [&] { return "a batch without failures wrote to standard error: " + run.err; });
}

// Output that did not fit is reported as a failure, and what went out is a prefix of the whole.
void checkLostOutput(const Setup& setup, const Run& run) {
  const Run whole = runCommand({"--batch"}, setup.input, setup.sizes, 0);
  require(whole.out.size() > setup.outputLimit, [&] { return "failed although the output fits"; });
  require(whole.out.compare(0, run.out.size(), run.out) == 0, [&] { return std::string("lost output is no prefix"); });
  require(run.err.rfind("velaro-engine: cannot write standard output: ", 0) == 0 &&
              run.err.find('\n') == run.err.size() - 1,
          [&] { return "lost output reported as " + run.err; });
}

}  // namespace

void checkCommandInput(const uint8_t* data, size_t size) {
  const Setup setup = setupFrom(data, size);
  const Run run = runCommand({"--batch"}, setup.input, setup.sizes, setup.outputLimit);
  if (run.status == 3) return checkLostOutput(setup, run);
  require(setup.outputLimit == 0 || run.out.size() <= setup.outputLimit,
          [&] { return "output beyond the limit without a failure"; });
  checkBatchOutput(caseLinesOf(setup.input, setup.sizes.maxLine), run);
}

}  // namespace velaro::fuzz
