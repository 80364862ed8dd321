/*
 * Turns what the archive knows of operated examinations into the cases the audit works on.
 * readAuditCases fetches them all in one call, passing `step` through, and converts them in the
 * order received; a failed read is returned as it came, without cases.
 */
#include "archive/audit/audit_source.h"

namespace velaro::archive {

audit::AuditCase auditCase(const OperatedExamination& e) {
  audit::AuditCase c;
  c.examDate = e.examDate;
  c.diagGroup = e.diagGroup;
  c.programVersion = e.programVersion;
  c.proposal = e.proposal;
  c.alternatives = e.alternatives;
  c.performed.date = e.operation.date;
  c.performed.surgeon = e.operation.surgeon;
  for (const PerformedOperation& op : e.operation.performed)
    c.performed.operations.push_back(
        audit::auditOperation(op.eye, op.muscle, op.kind, op.amount, op.part, op.direction));
  // Whole degrees become doubles explicitly, since braces refuse a narrowing from a non-constant
  // int.
  c.preOperative = {double(e.hdpp), double(e.vdpp)};
  for (const FollowUpAngles& f : e.followUps) c.followUps.push_back({f.examDate, {double(f.hdpp), double(f.vdpp)}});
  return c;
}

Result<std::vector<audit::AuditCase>> readAuditCases(Archive& archive, const std::function<void(int step)>& step) {
  Result<std::vector<OperatedExamination>> operated = archive.operatedExaminations(step);
  if (!operated) return operated.error();
  std::vector<audit::AuditCase> cases;
  cases.reserve(operated->size());
  for (const OperatedExamination& e : *operated) cases.push_back(auditCase(e));
  return cases;
}

}  // namespace velaro::archive
