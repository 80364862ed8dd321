#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "checks/memory_file.h"
#include "cli/engine_command.h"

namespace velaro::test {

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the command in this process, standard input and output being in-memory files.
inline CommandRun runCommand(const std::vector<std::string>& args, const std::string& input = "",
                             const cli::IoSizes& sizes = {}) {
  fuzz::MemoryFile in(input), out;
  std::ostringstream err;
  const int status = cli::runEngineCommand(args, in.fd(), out.fd(), err, sizes);
  return {status, out.written(), err.str()};
}

inline std::string repeated(const std::string& piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The object the command writes for one case of FIELD=VALUE words, run with one flag first.
inline nlohmann::json caseObject(const std::string& flag, const std::string& words) {
  std::vector<std::string> args{flag};
  for (const std::string& word : wordsOf(words)) args.push_back(word);
  const CommandRun run = runCommand(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

// Each batch output line against its expectation: an error object as written, or the FIELD=VALUE
// words of a case, whose line must hold the same result as the single case of those words.
inline void expectBatchLines(const std::string& out, const std::vector<std::string>& expected) {
  ASSERT_TRUE(out.empty() || out.back() == '\n') << "last output line without its line end";
  const auto lines = linesOf(out);
  ASSERT_EQ(lines.size(), expected.size()) << out.substr(0, 400);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (expected[i].rfind('{', 0) == 0) {
      EXPECT_EQ(lines[i], expected[i]);
      continue;
    }
    const CommandRun single = runCommand(wordsOf(expected[i]));
    ASSERT_EQ(single.status, 0) << single.err;
    EXPECT_EQ(nlohmann::json::parse(lines[i]), nlohmann::json::parse(single.out)) << "line " << i + 1;
  }
}

}  // namespace velaro::test
