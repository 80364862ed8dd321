/*
 * Gathers dose and correction points from operated cases and fits one line per muscle and kind.
 * add treats the horizontal and the vertical axis separately, so a case gives up to two points;
 * isolatedDose decides whether an axis qualifies, and figures does the fitting on demand.
 */
#include "audit/dose_response.h"

#include <optional>

#include "audit/correction.h"
#include "audit/least_squares.h"

namespace velaro::audit {

namespace {

// Needed beside actionOf, which gives no axis for undosed operations, although these must
// disqualify theirs.
Axis axisOfMuscle(int muscle) {
  return muscle == RectLateralis || muscle == RectMedialis ? Axis::Horizontal : Axis::Vertical;
}

struct IsolatedDose {
  MuscleKind muscleKind;
  int sign = 1;
  double amountMm = 0;
};

// The one muscle and kind that alone acts on `axis`, with its summed amount; none when others do too.
std::optional<IsolatedDose> isolatedDose(const Operations& performed, Axis axis) {
  std::optional<IsolatedDose> dose;
  for (const ProposedOperation& op : performed) {
    if (axisOfMuscle(op.muscle) != axis) continue;
    const std::optional<Action> action = actionOf(op);
    if (!action || !op.amount) return std::nullopt;
    const MuscleKind key{op.muscle, op.kind};
    if (!dose) dose = IsolatedDose{key, action->sign, 0};
    // The sign matters too: recessions of both superior recti share muscle and kind but act
    // against each other on VD, so they give no point.
    if (dose->muscleKind != key || dose->sign != action->sign) return std::nullopt;
    dose->amountMm += *op.amount;
  }
  return dose;
}

}  // namespace

void DoseResponseCollector::add(const Operations& performed, const PrimaryAngles& pre, const PrimaryAngles& post) {
  for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const std::optional<IsolatedDose> dose = isolatedDose(performed, axis);
    if (!dose) continue;
    // With sign +1, HD falling from 20 to 5 is a correction of +15; a negative result means the
    // angle moved the other way.
    const double correction = dose->sign * (angleOn(axis, pre) - angleOn(axis, post));
    points_[dose->muscleKind].push_back({dose->amountMm, correction});
  }
}

std::vector<DoseResponse> DoseResponseCollector::figures() const {
  std::vector<DoseResponse> out;
  for (const auto& [key, points] : points_) {
    const LineFit fit = fitLine(points);
    out.push_back({key, points, fit.slope, fit.slopeInterval, fit.intercept});
  }
  return out;
}

}  // namespace velaro::audit
