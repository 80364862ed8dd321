#include <gtest/gtest.h>

#include "audit_builders.h"

namespace velaro::audit::testing {
namespace {

AuditCase treated(Operations performed, PrimaryAngles pre, PrimaryAngles post) {
  AuditCase c = withFollowUp(operatedCase(performed, performed), kDay42, post);
  c.preOperative = pre;
  return c;
}

struct SignCase {
  int eye;
  int muscle;
  K kind;
  PrimaryAngles pre;
  PrimaryAngles post;
};

// Each operation corrects the deviation it is done for, 20° to 5° (HD) or 10° to 2° (VD), so each
// point's correction is +15 or +8, whatever the sign of the angle:
//   medialis recession and lateralis plication turn the eye outward: eso (HD +) falls;
//   lateralis recession and medialis plication turn it inward: exo (HD −) rises towards 0;
//   on the right eye a superior recession, an inferior plication, an obliquus superior plication and
//   an obliquus inferior recession lower it: a higher right eye (VD +) falls; on the left eye they lower
//   the left eye: a higher left eye (VD −) rises towards 0; the opposite operations raise the eye.
TEST(AuditDoseResponse, CorrectionIsPositiveInTheDirectionTheOperationActs) {
  const SignCase table[] = {
      {RightEye, RectMedialis, K::Recession, {20, 0}, {5, 0}},
      {LeftEye, RectLateralis, K::Plication, {20, 0}, {5, 0}},
      {RightEye, RectLateralis, K::Recession, {-20, 0}, {-5, 0}},
      {LeftEye, RectMedialis, K::Plication, {-20, 0}, {-5, 0}},
      {RightEye, RectSuperior, K::Recession, {0, 10}, {0, 2}},
      {RightEye, RectInferior, K::Plication, {0, 10}, {0, 2}},
      {RightEye, OblSuperior, K::Plication, {0, 10}, {0, 2}},
      {RightEye, OblInferior, K::Recession, {0, 10}, {0, 2}},
      {LeftEye, RectSuperior, K::Recession, {0, -10}, {0, -2}},
      {LeftEye, OblInferior, K::Recession, {0, -10}, {0, -2}},
      {RightEye, RectInferior, K::Recession, {0, -10}, {0, -2}},
      {RightEye, OblSuperior, K::Recession, {0, -10}, {0, -2}},
      {RightEye, RectSuperior, K::Plication, {0, -10}, {0, -2}},
      {LeftEye, RectInferior, K::Recession, {0, 10}, {0, 2}},
      {LeftEye, OblSuperior, K::Recession, {0, 10}, {0, 2}},
      {LeftEye, OblInferior, K::Plication, {0, 10}, {0, 2}},
  };
  for (const SignCase& t : table) {
    const AuditFigures f = computeAudit({treated({op(t.eye, t.muscle, t.kind, 4.0f)}, t.pre, t.post)}, {});
    ASSERT_EQ(f.doseResponse.size(), 1u);
    const DoseResponse& d = f.doseResponse[0];
    EXPECT_EQ(d.muscleKind, (MuscleKind{t.muscle, t.kind}));
    ASSERT_EQ(d.n(), 1);
    EXPECT_EQ(d.points[0].amountMm, 4.0);
    EXPECT_EQ(d.points[0].correctionDeg, t.pre.hdpp == 0 ? 8 : 15) << t.eye << " " << t.muscle;
  }
}

// Both medial recti 5 mm: one point of 10 mm. A recession with a plication on the horizontal: none, but
// the inferior recession beside them is alone on the vertical. A shift beside a recession: none. An
// obliquus posterior part, a fadenoperation: no dose in primary position.
TEST(AuditDoseResponse, OnlyAMuscleAndKindAloneOnItsAxisGivesAPoint) {
  ProposedOperation shift = op(RightEye, RectLateralis, K::Shift, 5.0f);
  shift.direction = ShiftDirection::Up;
  ProposedOperation posterior = op(RightEye, OblSuperior, K::Recession, 8.0f);
  posterior.part = MusclePart::Posterior;
  const std::vector<AuditCase> cases = {
      treated({op(RightEye, RectMedialis, K::Recession, 5.0f), op(LeftEye, RectMedialis, K::Recession, 5.0f)}, {25, 0},
              {5, 0}),
      treated({op(RightEye, RectMedialis, K::Recession, 5.0f), op(RightEye, RectLateralis, K::Plication, 6.0f),
               op(RightEye, RectInferior, K::Recession, 3.0f)},
              {20, -6}, {0, -1}),
      treated({op(RightEye, RectMedialis, K::Recession, 5.0f), shift}, {20, 0}, {0, 0}),
      treated({posterior}, {0, 10}, {0, 0}),
      treated({op(LeftEye, RectMedialis, K::PosteriorFixation, 13.0f)}, {10, 0}, {0, 0}),
  };
  const std::vector<DoseResponse> d = computeAudit(cases, {}).doseResponse;
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].muscleKind, (MuscleKind{RectMedialis, K::Recession}));
  ASSERT_EQ(d[0].n(), 1);
  EXPECT_EQ(d[0].points[0].amountMm, 10);
  EXPECT_EQ(d[0].points[0].correctionDeg, 20);
  EXPECT_EQ(d[1].muscleKind, (MuscleKind{RectInferior, K::Recession}));
  ASSERT_EQ(d[1].n(), 1);
  EXPECT_EQ(d[1].points[0].correctionDeg, 5);  // right eye raised: VD −6 to −1
}

std::vector<AuditCase> medialisRecessions(const std::vector<std::pair<float, double>>& doseAndCorrection) {
  std::vector<AuditCase> cases;
  for (const auto& [mm, correction] : doseAndCorrection)
    cases.push_back(treated({op(RightEye, RectMedialis, K::Recession, mm)}, {30, 0}, {30 - correction, 0}));
  return cases;
}

// Points (2, 5), (4, 9), (6, 14), (8, 16): x̄ 5, ȳ 11; dx −3 −1 1 3, dy −6 −2 3 5; Sxx 20, Sxy 38;
// slope 1.9, intercept 1.5; fitted 5.3 9.1 12.9 16.7, residuals −0.3 −0.1 1.1 −0.7, sum of squares 1.8;
// s² = 1.8 / 2 = 0.9, SE = √(0.9 / 20) = 0.2121320; t(0.975, 2) = 4.3026527 (tables);
// half width 4.3026527 · 0.2121320 = 0.9127305: 95 % interval [0.9872695, 2.8127305].
TEST(AuditDoseResponse, SlopeAndIntervalThroughChosenPoints) {
  const auto d = computeAudit(medialisRecessions({{2, 5}, {4, 9}, {6, 14}, {8, 16}}), {}).doseResponse;
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].n(), 4);
  EXPECT_TRUE(d[0].few());
  EXPECT_NEAR(*d[0].slopeDegPerMm, 1.9, 1e-9);
  EXPECT_NEAR(*d[0].interceptDeg, 1.5, 1e-9);
  EXPECT_NEAR(d[0].slopeInterval->lower, 0.9872695, 1e-6);
  EXPECT_NEAR(d[0].slopeInterval->upper, 2.8127305, 1e-6);
}

// Two points give a slope but no interval; equal amounts no slope.
TEST(AuditDoseResponse, TooFewPointsForASlopeOrItsInterval) {
  const auto two = computeAudit(medialisRecessions({{2, 5}, {4, 9}}), {}).doseResponse;
  EXPECT_NEAR(*two[0].slopeDegPerMm, 2, 1e-9);
  EXPECT_FALSE(two[0].slopeInterval);
  const auto same = computeAudit(medialisRecessions({{4, 5}, {4, 9}, {4, 7}}), {}).doseResponse;
  EXPECT_FALSE(same[0].slopeDegPerMm);
  EXPECT_FALSE(same[0].slopeInterval);
}

// Amounts 1 … 9 (or 10) mm, correction 3° a mm: N 9 is flagged, N 10 not; the slope is 3 exactly and
// the interval has no width.
TEST(AuditDoseResponse, NineCasesAreFlaggedTenAreNot) {
  std::vector<std::pair<float, double>> points;
  for (int mm = 1; mm <= 10; ++mm) points.push_back({float(mm), 3.0 * mm});
  const auto ten = computeAudit(medialisRecessions(points), {}).doseResponse;
  points.pop_back();
  const auto nine = computeAudit(medialisRecessions(points), {}).doseResponse;
  EXPECT_TRUE(nine[0].few());
  EXPECT_FALSE(ten[0].few());
  EXPECT_NEAR(*ten[0].slopeDegPerMm, 3, 1e-9);
  EXPECT_NEAR(ten[0].slopeInterval->upper - ten[0].slopeInterval->lower, 0, 1e-9);
}

}  // namespace
}  // namespace velaro::audit::testing
