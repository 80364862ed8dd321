#pragma once

#include <vector>

#include "audit/audit_case.h"
#include "audit/audit_dates.h"
#include "audit/audit_figures.h"

namespace velaro::audit {

// The figures over the cases the filter takes. Throws AuditInputError for a date that does not exist,
// an angle that is not a finite number or a histogram bin that is not wider than 0.
AuditFigures computeAudit(const std::vector<AuditCase>& cases, const AuditFilter& filter,
                          const AuditSettings& settings = {});

}  // namespace velaro::audit
