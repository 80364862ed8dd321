#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "audit/audit_figures.h"

namespace velaro::audit {

// The share übereinstimmend holds `rate` within p ± 1.96 · √(p (1 − p) / N); every slope from 10 points or more
// holds `slope` within its 95 % interval, and there are at least two such slopes.
inline void expectRecovered(const AuditFigures& f, double rate, double slope) {
  const double p = *f.agreement.agreeing.value();
  const int n = f.agreement.agreeing.n;
  EXPECT_LE(std::fabs(p - rate), 1.96 * std::sqrt(p * (1 - p) / n)) << p;
  int slopes = 0;
  for (const DoseResponse& d : f.doseResponse) {
    if (d.few()) continue;
    ++slopes;
    EXPECT_LE(d.slopeInterval->lower, slope) << d.muscleKind.muscle << " " << int(d.muscleKind.kind) << " N " << d.n();
    EXPECT_GE(d.slopeInterval->upper, slope) << d.muscleKind.muscle << " " << int(d.muscleKind.kind) << " N " << d.n();
  }
  EXPECT_GE(slopes, 2);
}

}  // namespace velaro::audit
