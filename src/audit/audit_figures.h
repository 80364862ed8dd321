#pragma once

#include <optional>
#include <vector>

#include "audit/audit_case.h"

namespace velaro::audit {

// A figure from fewer cases than this says so.
inline constexpr int kFewCases = 10;
constexpr bool fewCases(int n) { return n < kFewCases; }

struct Share {
  int hits = 0;
  int n = 0;
  std::optional<double> value() const { return n > 0 ? std::optional<double>(double(hits) / n) : std::nullopt; }
  bool few() const { return fewCases(n); }
};

// A muscle and what was done to it, whatever the eye.
struct MuscleKind {
  int muscle = RectLateralis;
  OperationKind kind = OperationKind::Recession;
  auto operator<=>(const MuscleKind&) const = default;
};

struct AmountDifference {
  MuscleKind muscleKind;
  double meanAbsoluteMm = 0;
  int n = 0;  // operations done at a place the proposal named, both with an amount
  bool few() const { return fewCases(n); }
};

struct Agreement {
  Share samePlan;                             // the same set of (eye, muscle, kind, part, direction)
  Share agreeing;                             // and every amount within the tolerance ("übereinstimmend")
  Share planOrAlternative;                    // the same plan as the proposal or as one of its alternatives
  std::vector<AmountDifference> differences;  // by muscle, then kind
};

struct GroupShare {
  DiagGroup group = DiagGroup::None;
  Share success;
};

struct Outcome {
  Share success;                    // among the cases with a follow-up late enough
  int withoutFollowUp = 0;          // cases without one
  std::vector<GroupShare> byGroup;  // groups in their order, only those with cases
  Share asProposed;                 // success among the agreeing cases
  Share otherwise;                  // and among the others
};

struct DosePoint {
  double amountMm = 0;
  double correctionDeg = 0;
};

struct Interval {
  double lower = 0;
  double upper = 0;
};

struct DoseResponse {
  MuscleKind muscleKind;
  std::vector<DosePoint> points;
  std::optional<double> slopeDegPerMm;    // least squares with intercept; from 2 points of different amounts
  std::optional<Interval> slopeInterval;  // 95 %, Student t with N − 2 degrees of freedom; from 3 points
  std::optional<double> interceptDeg;     // a of the line, with the slope
  int n() const { return static_cast<int>(points.size()); }
  bool few() const { return fewCases(n()); }
};

// Counts of residual angles in bins [lowerDeg, lowerDeg + width), only bins holding some.
struct HistogramBin {
  double lowerDeg = 0;
  int count = 0;
};

struct ResidualHistogram {
  double binWidthDeg = 0;
  std::vector<HistogramBin> hd;
  std::vector<HistogramBin> vd;
  int n = 0;
  bool few() const { return fewCases(n); }
};

struct AuditFigures {
  AuditSettings settings;  // the limits the figures were computed with
  int cases = 0;           // operated examinations the filter took
  Agreement agreement;
  Outcome outcome;
  std::vector<DoseResponse> doseResponse;  // by muscle, then kind
  ResidualHistogram residuals;
};

}  // namespace velaro::audit
