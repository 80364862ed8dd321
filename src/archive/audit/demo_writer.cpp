/*
 * Saves demonstration cases one after another through the archive's ordinary saves. Within a case
 * the order is fixed: the operation needs the id of the saved examination, and each follow-up
 * needs the id of the saved operation. The first failure ends the run and is returned.
 */
#include "archive/audit/demo_writer.h"

#include <algorithm>
#include <cmath>

#include "casedata/field_catalogue.h"

namespace velaro::archive {

namespace {

// Rounds first, then clamps to the field's highest value on both sides of zero: with a highest of
// 45, 12.6 gives 13 and -47.2 gives -45.
int16_t recordAngle(FieldId id, double degrees) {
  const int highest = field(id).limits.highest;
  return static_cast<int16_t>(std::clamp(static_cast<int>(std::lround(degrees)), -highest, highest));
}

// Name and birth date follow from the index alone, so a case's follow-ups carry the same patient.
// Index 13 gives "Fall 14", born 1963-02-14; the day never exceeds 28 and so exists in every
// month.
ExaminationDraft examinationDraft(CaseRecord record, int index, const Date& date, const Operations& proposal) {
  record.name = "Demo";
  record.firstname = "Fall " + std::to_string(index + 1);
  record.dobirth = Date{1950 + index % 50, 1 + index % 12, 1 + index % 28};
  record.doexam = date;
  ExaminationDraft draft;
  draft.record = std::move(record);
  draft.result.proposal = proposal;
  return draft;
}

OperationDraft operationDraft(ExaminationId examination, const audit::PerformedOperation& performed) {
  OperationDraft draft;
  draft.examination = examination;
  draft.date = performed.date;
  draft.surgeon = performed.surgeon;
  // The braces fill by position: here the part and direction come before the amount, unlike in the
  // arguments of auditOperation.
  for (const ProposedOperation& op : performed.operations)
    draft.performed.push_back({op.eye, op.muscle, op.kind, op.part, op.direction, op.amount});
  return draft;
}

Outcome writeOne(Archive& archive, const audit::DemoExamination& e, int index) {
  Result<SavedRevision> exam =
      archive.saveExamination(examinationDraft(e.record, index, e.audit.examDate, e.audit.proposal));
  if (!exam) return exam.error();
  Result<SavedOperation> op = archive.saveOperation(operationDraft(exam->examination, e.audit.performed));
  if (!op) return op.error();
  for (const audit::FollowUp& f : e.audit.followUps) {
    CaseRecord after = e.record;
    after.hdpp = recordAngle(FieldId::hdpp, f.angles.hdpp);
    after.vdpp = recordAngle(FieldId::vdpp, f.angles.vdpp);
    // A follow-up keeps the case's other findings, takes the new angles and has an empty proposal.
    ExaminationDraft draft = examinationDraft(std::move(after), index, f.date, {});
    draft.follows = op->operation;
    if (Result<SavedRevision> saved = archive.saveExamination(draft); !saved) return saved.error();
  }
  return Done{};
}

}  // namespace

Outcome writeDemoArchive(Archive& archive, const std::vector<audit::DemoExamination>& examinations,
                         const std::function<void(int saved)>& saved) {
  for (std::size_t i = 0; i < examinations.size(); ++i) {
    if (Outcome written = writeOne(archive, examinations[i], static_cast<int>(i)); !written) return written;
    if (saved) saved(static_cast<int>(i + 1));
  }
  return Done{};
}

}  // namespace velaro::archive
