#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "casedata/case_record.h"

namespace velaro::cli {

struct ParsedCase {
  CaseRecord record;
  bool hideLimitWarning = false;
};

struct ParseError {
  std::string message;
};

// A case from FIELD=VALUE words, starting from the record's defaults.
std::variant<ParsedCase, ParseError> parseCase(const std::vector<std::string>& words);

// The blank-separated words of one batch line.
std::vector<std::string> splitWords(std::string_view line);

// Field names and accepted values, for --help.
std::string fieldHelp();

}  // namespace velaro::cli
