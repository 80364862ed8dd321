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

// A case from one batch line, whose words are separated by blanks or tabs.
std::variant<ParsedCase, ParseError> parseCaseLine(std::string_view line);

// Field names and accepted values, for --help.
std::string fieldHelp();

}  // namespace velaro::cli
