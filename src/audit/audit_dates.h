#pragma once

#include <optional>
#include <stdexcept>

#include "casedata/case_record.h"

namespace velaro::audit {

// Input the audit cannot compute with; the message names the case by its position, never the patient.
class AuditInputError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Days from `from` to `to`, negative when `to` is earlier; none when either date does not exist.
std::optional<int> daysBetween(const Date& from, const Date& to);

}  // namespace velaro::audit
