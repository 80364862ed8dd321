/*
 * Checks how readAuditCases turns stored examinations, operations and follow-ups into audit cases.
 * The helpers save small examinations and operations through Archive, and the main test builds
 * three patients whose saving order differs on purpose from their order by date. Each revision and
 * follow-up carries its own values, so a wrong choice by the reader shows up as a wrong number.
 * The main test runs on both backends, the test of a missing file only on SQLite.
 */
#include "archive/audit/audit_source.h"

#include <QFile>

#include "backend_test.h"

namespace velaro::archive::test {

namespace {

using audit::AuditCase;
using audit::auditOperation;

class ArchiveAuditCases : public BackendTest {
 protected:
  // Saves a new examination with each call, since no examination id is set; `follows` makes it the
  // follow-up of an operation. A failed save is reported by EXPECT, because ASSERT cannot be used
  // in a function that returns a value, and yields an empty SavedRevision.
  SavedRevision examination(Archive& a, const std::string& name, Date date, int hdpp, int vdpp,
                            const Operations& proposal = {}, std::optional<OperationId> follows = {}) {
    ExaminationDraft d;
    d.record.name = name;
    d.record.firstname = "Erna";
    d.record.dobirth = Date{1970, 5, 6};
    d.record.doexam = date;
    d.record.hdpp = static_cast<int16_t>(hdpp);
    d.record.vdpp = static_cast<int16_t>(vdpp);
    d.record.diagGroup = DiagGroup::optBegleit;
    d.result.proposal = proposal;
    d.follows = follows;
    Result<SavedRevision> s = a.saveExamination(d);
    EXPECT_TRUE(s) << s.error().message.toStdString();
    return s ? *s : SavedRevision{};
  }
  // Without `base` this saves a new operation. With it, the draft names the operation and the
  // revision it builds on, and so becomes the next revision. The surgeon changes as well, which
  // lets a test see from the name which revision was read.
  SavedOperation operation(Archive& a, ExaminationId exam, Date date, std::vector<PerformedOperation> performed,
                           std::optional<SavedOperation> base = {}) {
    OperationDraft d;
    d.examination = exam;
    d.date = date;
    d.surgeon = base ? "Dr. Zweite" : "Dr. Erste";
    d.performed = std::move(performed);
    if (base) {
      d.operation = base->operation;
      d.baseRevision = base->revisionNo;
    }
    Result<SavedOperation> s = a.saveOperation(d);
    EXPECT_TRUE(s) << s.error().message.toStdString();
    return s ? *s : SavedOperation{};
  }
};

// The three differ in dose or muscle, so an expected value points to one of them: 5.5 mm appears
// only in entries the audit must pass over.
const PerformedOperation kMedialis55{RightEye,          RectMedialis,         OperationKind::Recession,
                                     MusclePart::Whole, ShiftDirection::None, 5.5f};
const PerformedOperation kMedialis6{RightEye,          RectMedialis,         OperationKind::Recession,
                                    MusclePart::Whole, ShiftDirection::None, 6.0f};
const PerformedOperation kLateralis6{RightEye,          RectLateralis,        OperationKind::Plication,
                                     MusclePart::Whole, ShiftDirection::None, 6.0f};

bool same(const Date& d, int y, int m, int day) { return d == Date{y, m, day}; }

// Examination A: saved twice (HD 20, then 22), its operation revised (one line, then two), two follow-ups saved
// out of date order. B: no operation, no case. C: two operations, the later-saved one earlier by date, each
// with a follow-up: only the earlier operation and its follow-up count.
TEST_P(ArchiveAuditCases, EachOperatedExaminationAtItsLatestRevisionsWithItsFirstOperationAndItsFollowUps) {
  std::unique_ptr<Archive> a = archive().open();
  const Operations proposal = {auditOperation(RightEye, RectMedialis, OperationKind::Recession, 5.0f),
                               auditOperation(RightEye, RectLateralis, OperationKind::Plication, 6.0f)};
  const SavedRevision first = examination(*a, "Alpha", {2020, 3, 1}, 20, 3, proposal);
  // Written out because the helper can neither revise an examination nor set alternatives. The
  // angle 22, the other diagnosis group and the alternative exist only in this second revision.
  ExaminationDraft again;
  again.record.name = "Alpha";
  again.record.firstname = "Erna";
  again.record.dobirth = Date{1970, 5, 6};
  again.record.doexam = Date{2020, 3, 1};
  again.record.hdpp = 22;
  again.record.vdpp = 3;
  again.record.diagGroup = DiagGroup::optLabET;
  again.result.proposal = proposal;
  again.result.alternatives = {{auditOperation(RightEye, RectMedialis, OperationKind::Recession, 4.5f)}};
  again.examination = first.examination;
  // The first save made revision 1, and the draft must name the revision it builds on.
  again.baseRevision = 1;
  ASSERT_TRUE(a->saveExamination(again));
  const SavedOperation op = operation(*a, first.examination, {2020, 3, 10}, {kMedialis55});
  // Passing `op` revises the operation instead of adding a second one, and replaces the single 5.5
  // mm line with two lines.
  operation(*a, first.examination, {2020, 3, 10}, {kMedialis6, kLateralis6}, op);
  // June is saved before April, so the order expected below can only come from sorting by date.
  examination(*a, "Alpha", {2020, 6, 1}, 4, 1, {}, op.operation);
  examination(*a, "Alpha", {2020, 4, 1}, 8, 2, {}, op.operation);
  examination(*a, "Beta", {2020, 4, 2}, 10, 0, proposal);
  const SavedRevision c = examination(*a, "Gamma", {2020, 5, 1}, -15, 0);
  // The operation of 20 May is saved first and gets the follow-up of September; the one of 10 May
  // is saved second and gets the follow-up of August. Choosing by saving order would pick the
  // wrong pair.
  const SavedOperation later = operation(*a, c.examination, {2020, 5, 20}, {kMedialis55});
  const SavedOperation earlier = operation(*a, c.examination, {2020, 5, 10}, {kLateralis6});
  examination(*a, "Gamma", {2020, 9, 1}, 3, 0, {}, later.operation);
  examination(*a, "Gamma", {2020, 8, 1}, -2, 0, {}, earlier.operation);

  Result<std::vector<AuditCase>> read = readAuditCases(*a);
  ASSERT_TRUE(read) << read.error().message.toStdString();
  // Alpha and Gamma; Beta has a proposal but no operation. Alpha comes first both by examination
  // date and by saving order.
  ASSERT_EQ(read->size(), 2u);
  const AuditCase& alpha = (*read)[0];
  EXPECT_TRUE(same(alpha.examDate, 2020, 3, 1));
  EXPECT_EQ(alpha.diagGroup, DiagGroup::optLabET);
  // 22 comes from the second revision; the first had 20.
  EXPECT_EQ(alpha.preOperative.hdpp, 22);
  EXPECT_EQ(alpha.preOperative.vdpp, 3);
  ASSERT_EQ(alpha.proposal.size(), 2u);
  EXPECT_EQ(alpha.proposal[1].kind, OperationKind::Plication);
  EXPECT_EQ(alpha.proposal[1].amount, 6.0f);
  ASSERT_EQ(alpha.alternatives.size(), 1u);
  EXPECT_EQ(alpha.alternatives[0].at(0).amount, 4.5f);
  // The name, the count of two and the 6.0 mm below all belong to the operation's second revision;
  // the first would give „Dr. Erste“ and one line of 5.5 mm.
  EXPECT_EQ(alpha.performed.surgeon, "Dr. Zweite");
  ASSERT_EQ(alpha.performed.operations.size(), 2u);
  EXPECT_EQ(alpha.performed.operations[0].amount, 6.0f);
  EXPECT_EQ(alpha.performed.operations[1].muscle, RectLateralis);
  ASSERT_EQ(alpha.followUps.size(), 2u);
  // April, with 8 and 2, must stand before June, with 4 and 1.
  EXPECT_TRUE(same(alpha.followUps[0].date, 2020, 4, 1));
  EXPECT_EQ(alpha.followUps[0].angles.hdpp, 8);
  EXPECT_EQ(alpha.followUps[1].angles.vdpp, 1);
  const AuditCase& gamma = (*read)[1];
  EXPECT_TRUE(same(gamma.performed.date, 2020, 5, 10));
  EXPECT_EQ(gamma.performed.operations.at(0).kind, OperationKind::Plication);
  ASSERT_EQ(gamma.followUps.size(), 1u);
  // The value of August. September's 3 belongs to the later operation and must not appear.
  EXPECT_EQ(gamma.followUps[0].angles.hdpp, -2);
  // Gamma was saved without a proposal, so an operation alone is enough to make a case.
  EXPECT_TRUE(gamma.proposal.empty());
}

// An archive file that does not exist holds no case, and reading it creates nothing.
TEST(ArchiveAuditCasesFile, AMissingFileHoldsNoCase) {
  TestArchive t(Backend::Sqlite);
  // The path lies in the folder of `t`, which is declared first and so outlives `a`; the file name
  // is one that nothing has written.
  Archive a(ArchiveLocation::localFile(t.folder() + QStringLiteral("/fehlt.sqlite")));
  Result<std::vector<AuditCase>> read = readAuditCases(a);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->empty());
  EXPECT_FALSE(QFile::exists(t.folder() + QStringLiteral("/fehlt.sqlite")));
}

// Creates the SQLite and PostgreSQL instances of the parameterized test; gtest reports a suite
// without an instance as a failure.
VELARO_BOTH_BACKENDS(ArchiveAuditCases);

}  // namespace

}  // namespace velaro::archive::test
