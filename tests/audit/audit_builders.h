#pragma once

#include <optional>
#include <vector>

#include "audit/audit.h"

namespace velaro::audit::testing {

using K = OperationKind;

inline ProposedOperation op(int eye, int muscle, K kind, std::optional<float> amount) {
  return auditOperation(eye, muscle, kind, amount);
}

// An operated case: examined 2020-01-10, operated 2020-01-31, with no follow-up.
inline AuditCase operatedCase(Operations proposal, Operations performed) {
  AuditCase c;
  c.examDate = {2020, 1, 10};
  c.diagGroup = DiagGroup::optBegleit;
  c.programVersion = "2.0.4";
  c.proposal = std::move(proposal);
  c.performed = {{2020, 1, 31}, "Dr. A", std::move(performed)};
  return c;
}

// The case with one more follow-up. From the operation on 2020-01-31, a leap year: 29 days to
// 2020-02-29, so 2020-03-12 is day 41 and 2020-03-13 day 42.
inline AuditCase withFollowUp(AuditCase c, Date date, PrimaryAngles post) {
  c.followUps.push_back({date, post});
  return c;
}

inline constexpr Date kDay41{2020, 3, 12};
inline constexpr Date kDay42{2020, 3, 13};

}  // namespace velaro::audit::testing
