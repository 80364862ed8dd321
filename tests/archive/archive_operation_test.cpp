/*
 * Checks how operations take their place in a patient's course. A saved examination gives the id
 * that an operation refers to, and the saved operation gives the id that a follow-up examination
 * names in its "follows". Along this chain no date may lie before the one it builds on. An edited
 * operation becomes a further revision, and an edit that starts from an outdated revision is a
 * conflict.
 */
#include "backend_test.h"
#include "generated_examination.h"

namespace velaro::archive::test {

namespace {

class Course : public BackendTest {
 protected:
  // The seed is the same on each call and the name is fixed, so repeated calls save examinations
  // of the same patient, which the test of the course needs. After a failed save it reports the
  // error and returns an empty SavedRevision, so the result is not dereferenced without a value.
  SavedRevision saveExamination(Archive& a, Date date, std::optional<OperationId> follows = {}) {
    std::mt19937 random(29);
    ExaminationDraft d = generatedExamination(random);
    d.record.name = "Verlauf";
    d.record.doexam = date;
    d.follows = follows;
    Result<SavedRevision> s = a.saveExamination(d);
    EXPECT_TRUE(s) << s.error().message.toStdString();
    return s ? *s : SavedRevision{};
  }
};

// Copies only what a proposal and a performed operation have in common. The values are assigned by
// position, so their order must match the order of the fields in PerformedOperation.
std::vector<PerformedOperation> fromProposal(const velaro::Operations& proposal) {
  std::vector<PerformedOperation> out;
  for (const ProposedOperation& o : proposal) out.push_back({o.eye, o.muscle, o.kind, o.part, o.direction, o.amount});
  return out;
}

TEST_P(Course, AnOperationPrefilledFromTheProposalComesBackAndAnEditKeepsTheEarlierRevision) {
  std::unique_ptr<Archive> a = archive().open();
  const SavedRevision exam = saveExamination(*a, {2026, 3, 1});
  // The proposal is taken from the stored revision, so it has already been through the database
  // once when it is saved again as performed.
  OperationDraft draft =
      operationOn(exam.examination, {2026, 3, 20}, fromProposal(a->loadRevision(exam.revision)->result.proposal));
  draft.surgeon = "Dr. Lüdenscheid";
  draft.adjustableSuture = true;
  draft.remark = "Faden verstellt";
  // Added by the surgeon, not proposed, and without an amount of its own. It also guarantees that
  // the list is not empty, which the call to front() below needs.
  draft.performed.push_back(
      {LeftEye, OblInferior, OperationKind::Myotomy, MusclePart::Whole, ShiftDirection::None, {}});
  const SavedOperation one = *a->saveOperation(draft);
  OperationDraft edited = draft;
  edited.operation = one.operation;
  // Names the revision the edit started from. It is 1 after the first save, and the archive
  // accepts the edit only while that is still the latest.
  edited.baseRevision = 1;
  edited.performed.front().amount = 6.5f;
  edited.adjustableSuture = false;
  const SavedOperation two = *a->saveOperation(edited);
  EXPECT_EQ(two.revisionNo, 2);
  const StoredOperation latest = *a->loadOperation(one.operation);
  EXPECT_EQ(latest.revision, two.revision);
  EXPECT_EQ(latest.performed, edited.performed);
  EXPECT_EQ(latest.surgeon, "Dr. Lüdenscheid");
  EXPECT_FALSE(latest.adjustableSuture);
  EXPECT_EQ(latest.remark, "Faden verstellt");
  EXPECT_EQ(latest.date, (Date{2026, 3, 20}));
  // Read from the table itself: the first revision still holds 1 although the edit switched the
  // suture off, so the edit added a row instead of changing one.
  EXPECT_EQ(archive().value("SELECT adjustable_suture FROM operation_revision WHERE revision_no = 1").toInt(), 1);
  // Every revision as it was saved, the first first, each with who saved it.
  const std::vector<StoredOperation> revisions = *a->operationRevisions(one.operation);
  ASSERT_EQ(revisions.size(), 2u);
  EXPECT_EQ(revisions[0].revision, one.revision);
  EXPECT_EQ(revisions[0].performed, draft.performed);
  EXPECT_TRUE(revisions[0].adjustableSuture);
  EXPECT_EQ(revisions[1].revision, two.revision);
  EXPECT_EQ(revisions[1].performed, edited.performed);
  EXPECT_FALSE(revisions[1].saved.by.isEmpty());
  // The id after the only operation belongs to none. Asking for its revisions gives an empty list,
  // not an error.
  EXPECT_TRUE(a->operationRevisions(OperationId{one.operation.value + 1})->empty());
  // A second edit from revision 1 comes too late.
  Result<SavedOperation> late = a->saveOperation(edited);
  ASSERT_FALSE(late);
  EXPECT_EQ(late.error().kind, ArchiveError::Kind::Conflict);
}

TEST_P(Course, APatientsCourseListsExaminationOperationAndFollowUpsInOrder) {
  std::unique_ptr<Archive> a = archive().open();
  const SavedRevision exam = saveExamination(*a, {2026, 3, 1});
  const OperationId op = a->saveOperation(operationOn(exam.examination, {2026, 3, 1}))->operation;
  // The later follow-up is saved first, so that the order of saving cannot pass for the order of
  // dates.
  const SavedRevision late = saveExamination(*a, {2026, 9, 1}, op);
  const SavedRevision early = saveExamination(*a, {2026, 3, 1}, op);  // the same day as the operation
  ASSERT_EQ(late.patient, exam.patient);
  // Three entries share 1 March: the examination, the follow-up of that day and the operation.
  // Examinations come before an operation of the same day, so the follow-up stands ahead of the
  // operation it follows, and the one of 1 September comes last.
  const std::vector<HistoryEntry> course = *a->history(exam.patient);
  ASSERT_EQ(course.size(), 4u);
  EXPECT_EQ(course[0].examination->examination, exam.examination);
  EXPECT_EQ(course[1].examination->examination, early.examination);
  EXPECT_EQ(course[2].operation->operation, op);
  EXPECT_EQ(course[3].examination->examination, late.examination);
  EXPECT_EQ(course[3].examination->follows, op);
  EXPECT_EQ(a->loadLatest(late.examination)->follows, op);
}

// Each date one day on either side of the date it must not precede.
TEST_P(Course, AnOperationBeforeItsExaminationAndAFollowUpBeforeItsOperationAreRefused) {
  std::unique_ptr<Archive> a = archive().open();
  const SavedRevision exam = saveExamination(*a, {2026, 3, 10});
  Result<SavedOperation> early = a->saveOperation(operationOn(exam.examination, {2026, 3, 9}));
  ASSERT_FALSE(early);
  EXPECT_EQ(early.error().kind, ArchiveError::Kind::Refused);
  // The beginning of the message names the archive, which differs by backend, so only the end is
  // compared.
  EXPECT_TRUE(early.error().message.endsWith("Die Operation ist vor der Untersuchung vom 10.03.2026 datiert."));
  const Result<SavedOperation> op = a->saveOperation(operationOn(exam.examination, {2026, 3, 11}));
  ASSERT_TRUE(op);
  std::mt19937 random(3);
  ExaminationDraft followUp = generatedExamination(random);
  followUp.follows = op->operation;
  followUp.record.doexam = Date{2026, 3, 10};
  Result<SavedRevision> before = a->saveExamination(followUp);
  ASSERT_FALSE(before);
  EXPECT_TRUE(before.error().message.endsWith("Die Nachuntersuchung ist vor der Operation vom 11.03.2026 datiert."));
  // Only the date changes from the refused draft, so the date alone was the reason for the
  // refusal: 10 March is before the operation of 11 March, 12 March is after it.
  followUp.record.doexam = Date{2026, 3, 12};
  EXPECT_TRUE(a->saveExamination(followUp));
}

VELARO_BOTH_BACKENDS(Course);

}  // namespace

}  // namespace velaro::archive::test
