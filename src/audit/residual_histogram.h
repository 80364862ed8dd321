/*
 * Accumulates residual angles case by case into two histograms that share one bin width.
 */
#pragma once

#include <map>

#include "audit/audit_case.h"
#include "audit/audit_figures.h"

namespace velaro::audit {

class ResidualCollector {
 public:
  explicit ResidualCollector(double binWidthDeg) : width_(binWidthDeg) {}
  void add(const PrimaryAngles& post);
  ResidualHistogram figures() const;

 private:
  double width_;
  // Keyed by bin number; bins without cases have no entry.
  std::map<long, int> hd_;
  std::map<long, int> vd_;
  int n_ = 0;
};

}  // namespace velaro::audit
