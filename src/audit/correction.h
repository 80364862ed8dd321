#pragma once

#include <optional>

#include "audit/audit_case.h"

namespace velaro::audit {

enum class Axis { Horizontal, Vertical };

// Which angle in primary position an operation corrects, and the sign by which pre − post of that
// angle is a correction: +1 when the operation lowers HD (moves the eyes outward, against eso) or
// lowers VD (lowers the right eye or raises the left).
struct Action {
  Axis axis;
  int sign;
};

// Only recessions and plications of a whole muscle have a dose in primary position; none for others.
std::optional<Action> actionOf(const ProposedOperation& op);

double angleOn(Axis axis, const PrimaryAngles& angles);

}  // namespace velaro::audit
