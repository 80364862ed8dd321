#pragma once

#include <cmath>

#include "casedata/run_context.h"

namespace velaro {

// D(k, a) = k * a^(1 - a/250): slightly less than linear growth with the angle a >= 0 in degrees.
inline double doseCurve(double k, double a) { return k * std::pow(a, 1.0 - a / 250.0); }

}  // namespace velaro
