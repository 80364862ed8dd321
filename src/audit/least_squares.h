#pragma once

#include <optional>
#include <vector>

#include "audit/audit_figures.h"

namespace velaro::audit {

struct LineFit {
  std::optional<double> slope;
  std::optional<Interval> slopeInterval;
  std::optional<double> intercept;  // a, with the slope
};

// The least-squares line y = a + b·x through the points: b needs two different amounts, its 95 %
// interval b ± t(0.975, N − 2)·SE(b) a third point.
LineFit fitLine(const std::vector<DosePoint>& points);

}  // namespace velaro::audit
