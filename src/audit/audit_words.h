#pragma once

#include <string>

#include "audit/audit_figures.h"

namespace velaro::audit {

// A number with `decimals` places and a decimal comma, never "-0,0".
std::string germanDecimal(double value, int decimals);

// "Rect. medialis Rücklagerung"
std::string muscleKindName(const MuscleKind& muscleKind);

// The group as the working window's option names it; "ohne Diagnosegruppe" for none.
std::string groupName(DiagGroup group);

// The group as the command's `group=` field names it.
std::string groupKey(DiagGroup group);

}  // namespace velaro::audit
