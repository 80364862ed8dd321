/*
 * Compares proposed with performed operations, first by place and then by amount. planPlace
 * supplies the key for both steps, so the order within the lists does not matter.
 * AmountDifferences adds up over many cases and forms its means only in figures.
 */
#include "audit/plan_comparison.h"

#include <algorithm>
#include <cmath>

namespace velaro::audit {

namespace {

// Amounts are single-precision millimetres; a difference of exactly the tolerance must count.
constexpr double kAmountSlackMm = 1e-4;

std::vector<PlanPlace> placesOf(const Operations& ops) {
  std::vector<PlanPlace> places;
  for (const ProposedOperation& op : ops) places.push_back(planPlace(op));
  // Sorting makes the lists comparable as sets, and unique removes only neighbouring duplicates.
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

// Gives the first match, or nullptr; the pointer leads into ops and is valid only as long as that
// list is.
const ProposedOperation* atPlace(const Operations& ops, const PlanPlace& place) {
  for (const ProposedOperation& op : ops)
    if (planPlace(op) == place) return &op;
  return nullptr;
}

bool amountsAgree(const ProposedOperation& a, const ProposedOperation& b, double toleranceMm) {
  // An amount on one side only counts as disagreement; two operations without amounts agree.
  if (a.amount.has_value() != b.amount.has_value()) return false;
  return !a.amount || std::fabs(double(*a.amount) - double(*b.amount)) <= toleranceMm + kAmountSlackMm;
}

}  // namespace

PlanPlace planPlace(const ProposedOperation& op) { return {op.eye, op.muscle, op.kind, op.part, op.direction}; }

bool samePlan(const Operations& a, const Operations& b) { return placesOf(a) == placesOf(b); }

bool agreeing(const Operations& proposal, const Operations& performed, double toleranceMm) {
  // Must come first: equal places guarantee that atPlace finds a partner for the dereference
  // below.
  if (!samePlan(proposal, performed)) return false;
  return std::all_of(performed.begin(), performed.end(), [&](const ProposedOperation& op) {
    return amountsAgree(*atPlace(proposal, planPlace(op)), op, toleranceMm);
  });
}

void AmountDifferences::add(const Operations& proposal, const Operations& performed) {
  for (const ProposedOperation& op : performed) {
    const ProposedOperation* proposed = atPlace(proposal, planPlace(op));
    if (!op.amount || !proposed || !proposed->amount) continue;
    auto& [sum, n] = sums_[MuscleKind{op.muscle, op.kind}];
    sum += std::fabs(double(*op.amount) - double(*proposed->amount));
    ++n;
  }
}

std::vector<AmountDifference> AmountDifferences::figures() const {
  std::vector<AmountDifference> out;
  // An entry is created only when a difference is counted, so the divisor is at least 1.
  for (const auto& [key, sum] : sums_) out.push_back({key, sum.first / sum.second, sum.second});
  return out;
}

}  // namespace velaro::audit
