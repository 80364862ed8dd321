#include "cli/engine_command.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <variant>

#include "cli/case_json.h"
#include "cli/case_parser.h"
#include "program_info.h"

namespace velaro::cli {

namespace {

constexpr int kBadInput = 2;
constexpr int kBadBatchLine = 1;

std::string usage() {
  return "Usage:\n"
         "  velaro-engine [FIELD=VALUE ...]   one case: one JSON object on standard output\n"
         "  velaro-engine --batch             one case per line of standard input (# lines skipped)\n"
         "  velaro-engine --help | --version\n\n"
         "Every case starts from the defaults of a new patient. Fields and accepted values:\n" +
         fieldHelp();
}

// Each case is a fresh program run: its own record and store.
std::string compute(ParsedCase& c, int indent) {
  ResultStore store;
  IndicationOutput output = Indication(c.record, store, c.hideLimitWarning);
  return resultJson(c.record, store, output, indent);
}

int runBatch(std::istream& in, std::ostream& out) {
  int status = 0;
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line[0] == '#') continue;
    auto parsed = parseCase(splitWords(line));
    if (auto* error = std::get_if<ParseError>(&parsed)) {
      // The message quotes the user's bytes, which need not be valid UTF-8.
      out << nlohmann::json{{"line", number}, {"error", error->message}}.dump(-1, ' ', false,
                                                                              nlohmann::json::error_handler_t::replace)
          << '\n';
      status = kBadBatchLine;
      continue;
    }
    out << compute(std::get<ParsedCase>(parsed), 0) << '\n';
  }
  out.flush();
  return status;
}

}  // namespace

int runEngineCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << usage();
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out << "velaro-engine " << kVersionText << '\n';
    return 0;
  }
  if (args.size() == 1 && args[0] == "--batch") return runBatch(in, out);
  for (const auto& a : args) {
    if (a.rfind("--", 0) == 0) {
      err << "velaro-engine: unknown option " << a << "\n\n" << usage();
      return kBadInput;
    }
  }
  auto parsed = parseCase(args);
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    err << "velaro-engine: " << error->message << '\n';
    return kBadInput;
  }
  out << compute(std::get<ParsedCase>(parsed), 2) << '\n';
  return 0;
}

}  // namespace velaro::cli
