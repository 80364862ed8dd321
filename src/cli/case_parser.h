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

// The command's own fields beside the measurements of the field catalogue.
inline constexpr std::string_view kGroupField = "group";
inline constexpr std::string_view kHideLimitWarningField = "hideLimitWarning";

// The name the command gives a diagnosis group.
std::string_view groupName(DiagGroup group);

}  // namespace velaro::cli
