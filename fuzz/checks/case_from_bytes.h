#pragma once

#include <cstddef>
#include <cstdint>

#include "casedata/case_record.h"

namespace velaro::fuzz {

struct FuzzCase {
  CaseRecord record;
  bool hideLimitWarning = false;
};

// One byte per field, each folded onto the values the measurement window accepts for that field;
// missing bytes read as 0. Every byte string therefore gives a case inside the window's limits.
FuzzCase caseFromBytes(const uint8_t* data, size_t size);

}  // namespace velaro::fuzz
