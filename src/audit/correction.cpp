#include "audit/correction.h"

namespace velaro::audit {

namespace {

// The sign of a recession on the right eye; a plication acts the other way, and on the left eye a
// vertical action is mirrored (VD is the right eye's height over the left's).
int recessionSignRightEye(int muscle) {
  switch (muscle) {
    case RectMedialis:  // less adduction: outward, HD falls
    case RectSuperior:  // less elevation: the right eye lower, VD falls
    case OblInferior:
      return 1;
    default:  // Rect. lateralis inward; Rect. inferior and Obl. superior less depression: VD rises
      return -1;
  }
}

}  // namespace

std::optional<Action> actionOf(const ProposedOperation& op) {
  const bool dosed = op.kind == OperationKind::Recession || op.kind == OperationKind::Plication;
  if (!dosed || op.part != MusclePart::Whole) return std::nullopt;
  const Axis axis = op.muscle == RectLateralis || op.muscle == RectMedialis ? Axis::Horizontal : Axis::Vertical;
  int sign = recessionSignRightEye(op.muscle);
  if (op.kind == OperationKind::Plication) sign = -sign;
  if (axis == Axis::Vertical && op.eye == LeftEye) sign = -sign;
  return Action{axis, sign};
}

double angleOn(Axis axis, const PrimaryAngles& angles) { return axis == Axis::Horizontal ? angles.hdpp : angles.vdpp; }

}  // namespace velaro::audit
