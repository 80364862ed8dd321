#pragma once

#include <string>

#include "audit/audit_figures.h"

namespace velaro::audit {

// The figures as German text for `velaro-archive audit`, lines ended by LF.
std::string writeAuditText(const AuditFigures& figures);

// The same figures as one JSON object for scripts (keys in English, shares as fractions).
std::string writeAuditJson(const AuditFigures& figures);

}  // namespace velaro::audit
