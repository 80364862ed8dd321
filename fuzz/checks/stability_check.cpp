/*
 * Computes the stability of a case and proves it against fresh engine runs. Each change is first
 * checked as a legal move of one field and then rerun to confirm its text. The alternatives come
 * last, matched against the list of changes. checkVariation must precede rerun, which uses the
 * field's number member without testing it for null.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "casedata/field_catalogue.h"
#include "engine/stability.h"
#include "invariant.h"
#include "reason_checks.h"

namespace velaro::fuzz {

namespace {

// The largest step of each tolerance, written here rather than read from the catalogue's own
// amount: angles 2°, excursions and axial lengths 1 mm.
int largestStep(ToleranceKind kind) {
  if (kind == ToleranceKind::Angle) return 2;
  // A step of 0 leaves checkVariation no valid range, so a variation of a field without tolerance
  // aborts.
  return kind == ToleranceKind::None ? 0 : 1;
}

std::string named(const Variation& v) {
  return std::string(field(v.field).name) + " " + std::to_string(v.value) + " -> " + std::to_string(v.variedTo);
}

void checkVariation(const CaseRecord& record, const Variation& v) {
  const FieldSpec& spec = field(v.field);
  const int step = std::abs(v.variedTo - v.value);
  require(spec.number != nullptr && record.*spec.number == v.value,
          [&] { return "variation " + named(v) + " not from the entered value"; });
  // Both directions count alike: an angle moved from 10 to 12 or to 8 passes, one moved to 13 or
  // left at 10 aborts.
  require(step >= 1 && step <= largestStep(spec.limits.tolerance),
          [&] { return "variation " + named(v) + " beyond its tolerance"; });
  require(spec.windowAccepts(v.variedTo), [&] { return "variation " + named(v) + " to a refused value"; });
  // The flag speaks of the entered value, not of the one it was moved to.
  require(v.atDefault == (v.value == spec.defaultValue), [&] { return "variation " + named(v) + " atDefault wrong"; });
}

std::string rerun(const CaseRecord& record, bool hideLimitWarning, const Variation& v) {
  CaseRecord varied = record;
  varied.*field(v.field).number = static_cast<int16_t>(v.variedTo);
  return Indication(varied, hideLimitWarning).indikation;
}

bool sameVariation(const Variation& a, const Variation& b) {
  return a.field == b.field && a.value == b.value && a.variedTo == b.variedTo && a.atDefault == b.atDefault;
}

void checkAlternatives(const Stability& s) {
  std::size_t reached = 0;
  for (std::size_t i = 0; i < s.alternatives.size(); ++i) {
    const StabilityAlternative& a = s.alternatives[i];
    require(a.indikation != s.proposal, [&] { return "alternative " + std::to_string(i) + " is the proposal"; });
    require(a.maxDoseDifference.has_value() == (a.kind == ChangeKind::Dose),
            [&] { return "alternative " + std::to_string(i) + " dose difference against its kind"; });
    std::vector<const Variation*> leading;
    for (const StabilityChange& c : s.changes)
      if (c.indikation == a.indikation) leading.push_back(&c.variation);
    // The sizes are compared first because std::equal gets no end for leading and would read past
    // it. Order counts too: via must follow the order of the changes.
    require(leading.size() == a.via.size() &&
                std::equal(a.via.begin(), a.via.end(), leading.begin(),
                           [](const Variation& v, const Variation* w) { return sameVariation(v, *w); }),
            [&] { return "alternative " + std::to_string(i) + " not reached by exactly its changes"; });
    reached += a.via.size();
  }
  // With changes leading to texts A, B and A, the alternatives A and B add up to 2 + 1 = 3;
  // without B the sum stays at 2 and the check aborts.
  require(reached == s.changes.size(), [&] { return "a change leads to no alternative"; });
}

}  // namespace

void checkStability(const CaseRecord& record, bool hideLimitWarning, const IndicationResult& out) {
  const Stability s = computeStability(record, hideLimitWarning);
  // Once this holds, s.proposal stands for the run's own text in the comparisons below. It needs
  // out to come from the same record and warning flag.
  require(s.proposal == out.indikation, [&] { return "stability proposal differs from the run: " + s.proposal; });
  for (const StabilityChange& c : s.changes) {
    checkVariation(record, c.variation);
    require(c.indikation != s.proposal, [&] { return "change " + named(c.variation) + " changes nothing"; });
    require(rerun(record, hideLimitWarning, c.variation) == c.indikation,
            [&] { return "change " + named(c.variation) + " does not rerun to its text"; });
  }
  checkAlternatives(s);
}

}  // namespace velaro::fuzz
