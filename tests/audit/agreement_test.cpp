/*
 * Checks how computeAudit compares the operations proposed with those performed, using small cases
 * whose hits and means can be counted by hand. Cases are built with op and operatedCase, run
 * through computeAudit, and read back from the agreement part of the figures. Plan identity is
 * tested separately from the amounts: a case can have the same plan and still not agree. The tests
 * share only constant data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "audit_builders.h"

namespace velaro::audit::testing {
namespace {

// Serves as the proposal in cases 1 and 2 below and as the performed list in case 4, so changing
// an amount here shifts the expected means.
const Operations kRecessPlicate = {op(RightEye, RectMedialis, K::Recession, 5.0f),
                                   op(RightEye, RectLateralis, K::Plication, 6.0f)};

// Four cases:
//   1. both amounts as proposed but Rect. medialis 5.5 (0.5 off): same plan, übereinstimmend
//   2. Rect. medialis 5.6 (0.6 off): same plan, not übereinstimmend
//   3. proposal RA medialis, performed LA medialis, which one alternative names: other plan, alternative
//   4. proposal RA medialis alone, performed with a lateralis added: other plan, no alternative
// Same plan 2/4, übereinstimmend 1/4, plan or alternative 3/4.
// Amount differences at places both name: medialis recession 0.5 (1), 0.6 (2), 0 (4): mean 1.1/3, N 3;
// lateralis plication 0 (1), 0 (2): mean 0, N 2; the LA medialis and the added lateralis have no partner.
std::vector<AuditCase> fourCases() {
  AuditCase alternative =
      operatedCase({op(RightEye, RectMedialis, K::Recession, 5.0f)}, {op(LeftEye, RectMedialis, K::Recession, 5.0f)});
  // The second alternative matches the performed left eye although its amount is 4.0 against 5.0.
  // An alternative therefore counts by its plan, even when the amount is further off than the
  // tolerance.
  alternative.alternatives = {{op(RightEye, RectMedialis, K::Recession, 5.5f)},
                              {op(LeftEye, RectMedialis, K::Recession, 4.0f)}};
  // The second case lists its performed operations in reverse order, so operations must be paired
  // by eye, muscle and kind and not by position.
  return {
      operatedCase(kRecessPlicate,
                   {op(RightEye, RectMedialis, K::Recession, 5.5f), op(RightEye, RectLateralis, K::Plication, 6.0f)}),
      operatedCase(kRecessPlicate,
                   {op(RightEye, RectLateralis, K::Plication, 6.0f), op(RightEye, RectMedialis, K::Recession, 5.6f)}),
      alternative,
      operatedCase({op(RightEye, RectMedialis, K::Recession, 5.0f)}, kRecessPlicate),
  };
}

TEST(AuditAgreement, SharesAndMeanDifferencesOfFourCases) {
  const AuditFigures f = computeAudit(fourCases(), {});
  EXPECT_EQ(f.cases, 4);
  const Agreement& a = f.agreement;
  EXPECT_EQ(a.samePlan.hits, 2);
  EXPECT_EQ(a.samePlan.n, 4);
  EXPECT_DOUBLE_EQ(*a.samePlan.value(), 0.5);
  EXPECT_EQ(a.agreeing.hits, 1);
  EXPECT_EQ(a.agreeing.n, 4);
  EXPECT_EQ(a.planOrAlternative.hits, 3);
  EXPECT_TRUE(a.agreeing.few());
  // Two entries for four cases: the differences are pooled per muscle and kind. Lateralis comes
  // first although the proposals name medialis first, so the order does not follow the input.
  ASSERT_EQ(a.differences.size(), 2u);
  EXPECT_EQ(a.differences[0].muscleKind, (MuscleKind{RectLateralis, K::Plication}));
  EXPECT_DOUBLE_EQ(a.differences[0].meanAbsoluteMm, 0);
  EXPECT_EQ(a.differences[0].n, 2);
  EXPECT_EQ(a.differences[1].muscleKind, (MuscleKind{RectMedialis, K::Recession}));
  // The amounts are floats and 5.6f is not exactly 5.6, so this mean needs a tolerance. The
  // lateralis mean comes from equal amounts and is exactly 0.
  EXPECT_NEAR(a.differences[1].meanAbsoluteMm, 1.1 / 3, 1e-6);
  EXPECT_EQ(a.differences[1].n, 3);
}

// An empty amount means the operation is recorded without a dose.
struct AmountCase {
  std::optional<float> proposed;
  std::optional<float> performed;
  bool agreeing;
};

TEST(AuditAgreement, AmountsWithinHalfAMillimetreAgree) {
  // The bound of 0.5 mm is inclusive in both directions. The pair 4.8 and 5.3 tests it with
  // amounts that binary floats cannot hold exactly. Two missing amounts agree, but a missing
  // amount against 5.0 does not.
  const AmountCase table[] = {
      {5.0f, 5.5f, true},          {5.0f, 4.5f, true}, {5.0f, 5.6f, false},
      {5.0f, 4.4f, false},         {4.8f, 5.3f, true}, {std::nullopt, std::nullopt, true},
      {std::nullopt, 5.0f, false},
  };
  for (const AmountCase& t : table) {
    const AuditCase c = operatedCase({op(LeftEye, OblSuperior, K::Recession, t.proposed)},
                                     {op(LeftEye, OblSuperior, K::Recession, t.performed)});
    const AuditFigures f = computeAudit({c}, {});
    // With a single case, hits is 1 or 0. In the failure message, -1 stands for a missing amount.
    EXPECT_EQ(f.agreement.agreeing.hits, t.agreeing ? 1 : 0)
        << t.proposed.value_or(-1) << " " << t.performed.value_or(-1);
  }
}

TEST(AuditAgreement, PartAndDirectionBelongToThePlan) {
  ProposedOperation up = op(RightEye, RectMedialis, K::Shift, 5.0f);
  up.direction = ShiftDirection::Up;
  ProposedOperation down = up;
  down.direction = ShiftDirection::Down;
  ProposedOperation whole = op(RightEye, OblInferior, K::Recession, 8.0f);
  ProposedOperation posterior = whole;
  posterior.part = MusclePart::Posterior;
  // The first pair differs only in direction and the second only in part, so neither is the same
  // plan. The third holds the same two operations in swapped order and is the one hit of three.
  const AuditFigures f = computeAudit(
      {operatedCase({up}, {down}), operatedCase({whole}, {posterior}), operatedCase({up, whole}, {whole, up})}, {});
  EXPECT_EQ(f.agreement.samePlan.hits, 1);
  EXPECT_EQ(f.agreement.samePlan.n, 3);
}

TEST(AuditAgreement, NineCasesAreFlaggedTenAreNot) {
  const AuditCase c = operatedCase(kRecessPlicate, kRecessPlicate);
  const AuditFigures nine = computeAudit(std::vector<AuditCase>(9, c), {});
  const AuditFigures ten = computeAudit(std::vector<AuditCase>(10, c), {});
  EXPECT_TRUE(nine.agreement.samePlan.few());
  // Each case contributes one medialis and one lateralis pair, so N per muscle and kind equals the
  // number of cases, here 9.
  EXPECT_EQ(nine.agreement.differences[0].n, 9);
  EXPECT_TRUE(nine.agreement.differences[0].few());
  EXPECT_FALSE(ten.agreement.samePlan.few());
  EXPECT_FALSE(ten.agreement.differences[0].few());
}

TEST(AuditAgreement, NoCaseGivesNoShare) {
  const AuditFigures f = computeAudit({}, {});
  EXPECT_EQ(f.cases, 0);
  // With N 0 the share is empty rather than 0, so callers must test it before dereferencing.
  EXPECT_FALSE(f.agreement.samePlan.value());
  EXPECT_TRUE(f.agreement.samePlan.few());
}

}  // namespace
}  // namespace velaro::audit::testing
