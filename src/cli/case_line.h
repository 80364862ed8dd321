#pragma once

#include <string>

#include "casedata/case_record.h"

namespace velaro::cli {

// The record's measurements and diagnosis group as one line of `velaro-engine --batch`, every field
// given, in the catalogue's order; parseCaseLine reads it back.
std::string caseLine(const CaseRecord& record);

}  // namespace velaro::cli
