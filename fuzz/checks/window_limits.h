#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "casedata/case_record.h"

namespace velaro::fuzz {

// The first field of the record that lies outside what the measurement window accepts,
// described for a failure message; empty when every field is inside.
std::string limitViolation(const CaseRecord& record);

// The whole-number field of the record with this name; null for a field of another kind.
const int16_t* wholeNumberField(const CaseRecord& record, std::string_view name);

}  // namespace velaro::fuzz
