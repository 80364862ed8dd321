/*
 * Checks what computeAudit makes of the angles measured after an operation: the success rate, its
 * split by group and by agreement with the proposal, and the histogram of residual angles. Each
 * case is built by operatedCase(proposed, performed) and gets its follow-ups from withFollowUp,
 * whose result has to be kept. A case enters the rates through its latest follow-up that is late
 * enough; without one it is counted in withoutFollowUp instead.
 */
#include <gtest/gtest.h>

#include "audit_builders.h"

namespace velaro::audit::testing {
namespace {

const Operations kRecession = {op(RightEye, RectMedialis, K::Recession, 5.0f)};

struct OutcomeCase {
  Date date;
  PrimaryAngles post;
  int counted;  // 1 when the follow-up is late enough
  int success;
};

TEST(AuditOutcome, SuccessLimitsAndFollowUpDaysOnBothSides) {
  // The limits, 5 horizontally and 2 vertically, still count as success and hold for both signs.
  // On day 41 even a perfect (0, 0) is neither success nor failure, as the case is not counted at
  // all. The last row puts both angles on their limits at once.
  const OutcomeCase table[] = {
      {kDay42, {5.0, 0}, 1, 1},           {kDay42, {5.1, 0}, 1, 0},  {kDay42, {-5.0, 0}, 1, 1},
      {kDay42, {-5.1, 0}, 1, 0},          {kDay42, {0, 2.0}, 1, 1},  {kDay42, {0, 2.1}, 1, 0},
      {kDay42, {0, -2.0}, 1, 1},          {kDay42, {0, -2.1}, 1, 0}, {kDay41, {0, 0}, 0, 0},
      {{2020, 7, 31}, {5.0, -2.0}, 1, 1},
  };
  for (const OutcomeCase& t : table) {
    const AuditFigures f = computeAudit({withFollowUp(operatedCase(kRecession, kRecession), t.date, t.post)}, {});
    const Outcome& o = f.outcome;
    EXPECT_EQ(o.success.n, t.counted) << t.date.day << " " << t.post.hdpp << " " << t.post.vdpp;
    EXPECT_EQ(o.withoutFollowUp, 1 - t.counted);
    EXPECT_EQ(o.success.hits, t.success) << t.post.hdpp << " " << t.post.vdpp;
  }
}

TEST(AuditOutcome, TheLatestLateEnoughFollowUpCounts) {
  AuditCase c = operatedCase(kRecession, kRecession);
  c = withFollowUp(c, {2020, 9, 1}, {12, 0});  // listed first: a failure
  c = withFollowUp(c, kDay42, {0, 0});
  c = withFollowUp(c, {2020, 10, 1}, {1, 0});  // later still: a success, and it counts
  // Last in the list but too early: taking the last entry instead of the latest valid date would
  // turn this case into a failure.
  c = withFollowUp(c, kDay41, {30, 0});
  AuditCase early = withFollowUp(operatedCase(kRecession, kRecession), kDay41, {0, 0});
  early = withFollowUp(early, kDay42, {9, 0});  // the only one late enough: a failure
  const AuditFigures f = computeAudit({c, early}, {});
  EXPECT_EQ(f.outcome.success.n, 2);
  EXPECT_EQ(f.outcome.success.hits, 1);
}

TEST(AuditOutcome, LimitsAndDaysAreSettable) {
  // Both angles are beyond the default limits of 5 and 2 and exactly on the wider ones set below.
  const AuditCase c = withFollowUp(operatedCase(kRecession, kRecession), kDay41, {8, 3});
  AuditSettings wide;
  wide.hdLimitDeg = 8;
  wide.vdLimitDeg = 3;
  wide.minFollowUpDays = 41;
  EXPECT_EQ(computeAudit({c}, {}, wide).outcome.success.hits, 1);
  // One day more and the follow-up of day 41 no longer qualifies, so n falls to 0 although the
  // angles still fit.
  wide.minFollowUpDays = 42;
  EXPECT_EQ(computeAudit({c}, {}, wide).outcome.success.n, 0);
}

// Begleitschielen: one as proposed and a success, one with another amount and a failure; Parese: one
// as proposed and a success; one without a follow-up. Success 2/3; Begleitschielen 1/2, Parese 1/1;
// as proposed 2/2, otherwise 0/1.
TEST(AuditOutcome, ByGroupAndByAgreement) {
  // Differs from the proposal in the amount alone, which is enough to count as otherwise.
  const Operations other = {op(RightEye, RectMedialis, K::Recession, 7.0f)};
  AuditCase paresis = withFollowUp(operatedCase(kRecession, kRecession), kDay42, {1, 1});
  paresis.diagGroup = DiagGroup::optParese;
  const AuditFigures f = computeAudit(
      {withFollowUp(operatedCase(kRecession, kRecession), kDay42, {2, 0}),
       withFollowUp(operatedCase(kRecession, other), kDay42, {-9, 0}), paresis, operatedCase(kRecession, kRecession)},
      {});
  const Outcome& o = f.outcome;
  EXPECT_EQ(o.withoutFollowUp, 1);
  EXPECT_EQ(o.success.hits, 2);
  EXPECT_EQ(o.success.n, 3);
  // Stops the test here if a group is lacking, since the lines below index into the vector.
  ASSERT_EQ(o.byGroup.size(), 2u);
  EXPECT_EQ(o.byGroup[0].group, DiagGroup::optBegleit);
  EXPECT_EQ(o.byGroup[0].success.hits, 1);
  EXPECT_EQ(o.byGroup[0].success.n, 2);
  EXPECT_EQ(o.byGroup[1].group, DiagGroup::optParese);
  EXPECT_EQ(o.byGroup[1].success.hits, 1);
  EXPECT_EQ(o.byGroup[1].success.n, 1);
  EXPECT_EQ(o.asProposed.hits, 2);
  EXPECT_EQ(o.asProposed.n, 2);
  EXPECT_EQ(o.otherwise.hits, 0);
  EXPECT_EQ(o.otherwise.n, 1);
}

// Post-operative angles (HD, VD): (0, 0), (1.9, 0), (2.0, 0), (−0.1, 0) in bins of 2°: HD [−2, 0) 1,
// [0, 2) 2, [2, 4) 1; VD [0, 2) 4.
TEST(AuditOutcome, HistogramOfResidualAngles) {
  std::vector<AuditCase> cases;
  // −0.1 tells rounding down from cutting towards zero, which would put it into [0, 2) and make
  // that count 3. 2.0 shows that a bin's lower edge belongs to it.
  for (double hd : {0.0, 1.9, 2.0, -0.1})
    cases.push_back(withFollowUp(operatedCase(kRecession, kRecession), kDay42, {hd, 0}));
  const ResidualHistogram h = computeAudit(cases, {}).residuals;
  EXPECT_EQ(h.n, 4);
  EXPECT_TRUE(h.few());
  ASSERT_EQ(h.hd.size(), 3u);
  EXPECT_EQ(h.hd[0].lowerDeg, -2);
  EXPECT_EQ(h.hd[0].count, 1);
  EXPECT_EQ(h.hd[1].lowerDeg, 0);
  EXPECT_EQ(h.hd[1].count, 2);
  EXPECT_EQ(h.hd[2].lowerDeg, 2);
  EXPECT_EQ(h.hd[2].count, 1);
  ASSERT_EQ(h.vd.size(), 1u);
  EXPECT_EQ(h.vd[0].count, 4);
}

}  // namespace
}  // namespace velaro::audit::testing
