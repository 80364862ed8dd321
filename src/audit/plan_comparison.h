#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "audit/audit_figures.h"
#include "engine/operation.h"

namespace velaro::audit {

// What makes two plans the same: where and what, not how much.
using PlanPlace = std::tuple<int, int, OperationKind, MusclePart, ShiftDirection>;
PlanPlace planPlace(const ProposedOperation& op);

// The set of places of a list of operations.
bool samePlan(const Operations& a, const Operations& b);

// The same plan, and at each place both without an amount or both within `toleranceMm` of each other.
bool agreeing(const Operations& proposal, const Operations& performed, double toleranceMm);

// Sums of absolute amount differences at the places both lists name with an amount.
class AmountDifferences {
 public:
  void add(const Operations& proposal, const Operations& performed);
  std::vector<AmountDifference> figures() const;

 private:
  std::map<MuscleKind, std::pair<double, int>> sums_;
};

}  // namespace velaro::audit
