/*
 * Tests how firmly a case's proposal stands by moving one measurement at a time within its
 * tolerance and running the rules again. computeStability works out the case's own proposal first,
 * since its operations are what each variation is compared with. Variations that lead to other
 * operations are collected as changes, and these are then grouped into alternatives, one per
 * distinct list of operations.
 */
#include "engine/stability.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/indication.h"

namespace velaro {

namespace {

// Varies one field of `varied` and leaves it as it found it; one record for all variations saves a copy
// of the whole record for each.
void addVariations(CaseRecord& varied, bool hideLimitWarning, const std::string& previousEye, const Operations& own,
                   const FieldSpec& spec, Stability& stability) {
  // The steps run from -tolerance to +tolerance without 0: with a tolerance of 2, an entry of 5 is
  // tried at 3, 4, 6 and 7, as far as windowAccepts allows.
  const int tolerance = toleranceAmount(spec.limits.tolerance);
  const int16_t value = varied.*spec.number;
  if (spec.family == FieldFamily::AxialLength && value == 0) return;  // not measured
  for (int step = -tolerance; step <= tolerance; ++step) {
    const int variedTo = value + step;
    if (step == 0 || !spec.windowAccepts(variedTo)) continue;
    varied.*spec.number = static_cast<int16_t>(variedTo);
    if (operationsOnly(varied, hideLimitWarning, previousEye).operations == own) continue;
    // A change is rare among the variations: only then are its texts written.
    IndicationResult result = Indication(varied, hideLimitWarning, previousEye);
    const Variation variation{spec.id, value, variedTo, value == spec.defaultValue};
    // Must come before the push below, which moves result.operations away.
    const ChangeKind kind = compareProposals(own, result.operations);
    stability.changes.push_back({variation, kind, std::move(result.indikation), std::move(result.operations)});
  }
  varied.*spec.number = value;
}

std::vector<StabilityAlternative> groupAlternatives(const Operations& own,
                                                    const std::vector<StabilityChange>& changes) {
  std::vector<StabilityAlternative> alternatives;
  for (const StabilityChange& change : changes) {
    auto it = std::find_if(alternatives.begin(), alternatives.end(),
                           [&](const StabilityAlternative& a) { return a.operations == change.operations; });
    if (it == alternatives.end()) {
      std::optional<float> difference;
      if (change.kind == ChangeKind::Dose) difference = maxDoseDifference(own, change.operations);
      alternatives.push_back({change.kind, change.indikation, difference, {}, change.operations});
      // push_back may have moved the vector's storage, so the iterator is taken anew.
      it = alternatives.end() - 1;
    }
    it->via.push_back(change.variation);
  }
  return alternatives;
}

}  // namespace

// std::equal with both ends given also compares the lengths, so an added or dropped operation
// makes a Plan. Equal proposals would count as Dose; addVariations leaves them out beforehand.
ChangeKind compareProposals(const Operations& own, const Operations& other) {
  const auto samePlace = [](const ProposedOperation& a, const ProposedOperation& b) { return a.samePlace(b); };
  return std::equal(own.begin(), own.end(), other.begin(), other.end(), samePlace) ? ChangeKind::Dose
                                                                                   : ChangeKind::Plan;
}

// Pairs the operations by position and skips a pair when either has no amount; the result is 0
// when no pair is left. Counting in shown tenths keeps to the displayed precision: 45 against 60
// gives 15, thus 1.5 mm.
float maxDoseDifference(const Operations& own, const Operations& other) {
  long largest = 0;
  for (std::size_t i = 0; i < std::min(own.size(), other.size()); ++i)
    if (own[i].amount && other[i].amount)
      largest = std::max(largest, std::labs(*own[i].shownTenths() - *other[i].shownTenths()));
  return static_cast<float>(largest) / 10.0f;
}

Stability computeStability(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye) {
  Stability stability;
  IndicationResult own = Indication(record, hideLimitWarning, previousEye);
  stability.proposal = std::move(own.indikation);
  stability.operations = std::move(own.operations);
  CaseRecord varied = record;
  for (FieldId id : helpOrder())
    if (toleranceAmount(field(id).limits.tolerance) > 0)
      addVariations(varied, hideLimitWarning, previousEye, stability.operations, field(id), stability);
  stability.alternatives = groupAlternatives(stability.operations, stability.changes);
  return stability;
}

}  // namespace velaro
