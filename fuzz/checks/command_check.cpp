#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/case_parser.h"
#include "cli/engine_command.h"
#include "fuzz_checks.h"
#include "invariant.h"
#include "window_limits.h"

namespace velaro::fuzz {

namespace {

// The lines as std::getline hands them out: no empty line after a final line break.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

void checkParsedLine(std::string_view line) {
  const auto parsed = cli::parseCase(cli::splitWords(line));
  const auto* accepted = std::get_if<cli::ParsedCase>(&parsed);
  if (!accepted) return;
  const std::string violation = limitViolation(accepted->record);
  require(violation.empty(), [&] { return "accepted a case outside the window's limits: " + violation; });
}

// One output line per case line; each is JSON, and a refused line names its own number.
void checkBatchOutput(const std::vector<std::string_view>& input, const std::string& output, int status) {
  const auto outLines = linesOf(output);
  size_t next = 0;
  bool anyError = false;
  for (size_t number = 1; number <= input.size(); ++number) {
    if (!input[number - 1].empty() && input[number - 1][0] == '#') continue;
    require(next < outLines.size(), [&] { return "no output line for input line " + std::to_string(number); });
    const std::string_view out = outLines[next++];
    require(isValidUtf8(out), [&] { return "output line " + std::to_string(next) + " is not valid UTF-8"; });
    require(nlohmann::json::accept(out),
            [&] { return "output line " + std::to_string(next) + " is not JSON: " + std::string(out); });
    const auto json = nlohmann::json::parse(out);
    if (!json.contains("error")) continue;
    anyError = true;
    require(json.at("line") == number,
            [&] { return "refused line " + std::to_string(number) + " reported as " + json.dump(); });
  }
  require(next == outLines.size(), [&] { return "more output lines than case lines"; });
  require(status == (anyError ? 1 : 0), [&] { return "exit status " + std::to_string(status); });
}

}  // namespace

void checkCommandInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto lines = linesOf(input);
  for (std::string_view line : lines) checkParsedLine(line);

  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = cli::runEngineCommand({"--batch"}, in, out, err);
  checkBatchOutput(lines, out.str(), status);
}

}  // namespace velaro::fuzz
