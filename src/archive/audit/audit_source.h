#pragma once

#include <functional>
#include <vector>

#include "archive/archive.h"
#include "audit/audit_case.h"

namespace velaro::archive {

// One audit case from an operated examination: its proposal and alternatives, the operation performed, the
// pre-operative angles and each follow-up's date and angles.
audit::AuditCase auditCase(const OperatedExamination& examination);

// The audit's cases of the whole archive, one per examination that has an operation. `step` is told after
// each read, from 1 to Archive::kOperatedReadSteps.
Result<std::vector<audit::AuditCase>> readAuditCases(Archive& archive, const std::function<void(int step)>& step = {});

}  // namespace velaro::archive
