#pragma once

#include <string>

#include "casedata/case_record.h"

namespace velaro::fuzz {

// The first field of the record that lies outside what the measurement window accepts,
// described for a failure message; empty when every field is inside.
std::string limitViolation(const CaseRecord& record);

}  // namespace velaro::fuzz
