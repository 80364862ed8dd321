/*
 * Computes the audit in one pass over the cases. The filter picks a case, AuditRun checks its
 * dates and angles, compares the proposal with the operation performed and, if a follow-up is late
 * enough, counts the outcome. Collectors gather amount differences, doses and residual angles
 * until figures() reads them out at the end. Bad input in a case that was picked ends the whole
 * audit with an exception, so no partial figures come back.
 */
#include "audit/audit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "audit/dose_response.h"
#include "audit/plan_comparison.h"
#include "audit/residual_histogram.h"

namespace velaro::audit {

namespace {

bool taken(const AuditCase& c, const AuditFilter& f) {
  if (f.from && c.examDate < *f.from) return false;
  if (f.to && *f.to < c.examDate) return false;
  if (f.diagGroup && c.diagGroup != *f.diagGroup) return false;
  if (f.surgeon && c.performed.surgeon != *f.surgeon) return false;
  return !f.programVersion || c.programVersion == *f.programVersion;
}

// The index counts from 0 in the unfiltered list and the message from 1, so index 0 is reported as
// "Fall 1".
int checkedDays(const Date& from, const Date& to, std::size_t caseIndex, const char* what) {
  const std::optional<int> days = daysBetween(from, to);
  if (!days) throw AuditInputError("Fall " + std::to_string(caseIndex + 1) + ": " + what + " ist kein gültiges Datum");
  return *days;
}

void checkAngles(const PrimaryAngles& angles, std::size_t caseIndex) {
  if (!std::isfinite(angles.hdpp) || !std::isfinite(angles.vdpp))
    throw AuditInputError("Fall " + std::to_string(caseIndex + 1) + ": Winkel ist keine Zahl");
}

// The latest follow-up at least the settings' days after the operation.
std::optional<PrimaryAngles> countedFollowUp(const AuditCase& c, const AuditSettings& s, std::size_t index) {
  const FollowUp* latest = nullptr;
  for (const FollowUp& f : c.followUps) {
    // Angles and date are checked before the age test, so a follow-up too early to count can still
    // end the audit.
    checkAngles(f.angles, index);
    if (checkedDays(c.performed.date, f.date, index, "Operations- oder Verlaufsdatum") < s.minFollowUpDays) continue;
    // With a minimum of 42 days and follow-ups after 30, 50 and 90 days, the one after 90 is
    // taken. On equal dates the later entry in the list wins.
    if (!latest || f.date >= latest->date) latest = &f;
  }
  return latest ? std::optional<PrimaryAngles>(latest->angles) : std::nullopt;
}

// Both limits are inclusive: with 5 and 2, HD -5 and VD 2 succeed, while HD 0 and VD 2.5 do not.
bool success(const PrimaryAngles& post, const AuditSettings& s) {
  return std::fabs(post.hdpp) <= s.hdLimitDeg && std::fabs(post.vdpp) <= s.vdLimitDeg;
}

void count(Share& share, bool hit) {
  ++share.n;
  share.hits += hit ? 1 : 0;
}

bool planOrAlternative(const AuditCase& c) {
  if (samePlan(c.proposal, c.performed.operations)) return true;
  return std::any_of(c.alternatives.begin(), c.alternatives.end(),
                     [&](const Operations& alternative) { return samePlan(alternative, c.performed.operations); });
}

class AuditRun {
 public:
  explicit AuditRun(const AuditSettings& s) : settings_(s), residuals_(s.histogramBinDeg) { figures_.settings = s; }

  void add(const AuditCase& c, std::size_t index) {
    // Called for its check alone; the number of days is not used.
    checkedDays(c.examDate, c.performed.date, index, "Untersuchungs- oder Operationsdatum");
    checkAngles(c.preOperative, index);
    ++figures_.cases;
    Agreement& a = figures_.agreement;
    const bool asProposed = agreeing(c.proposal, c.performed.operations, settings_.amountToleranceMm);
    count(a.samePlan, samePlan(c.proposal, c.performed.operations));
    count(a.agreeing, asProposed);
    count(a.planOrAlternative, planOrAlternative(c));
    differences_.add(c.proposal, c.performed.operations);
    addOutcome(c, countedFollowUp(c, settings_, index), asProposed);
  }

  // Call once, after the last add: a second call would append the groups again. The map yields
  // them in enum order.
  AuditFigures figures() {
    figures_.agreement.differences = differences_.figures();
    for (const auto& [group, share] : byGroup_) figures_.outcome.byGroup.push_back({group, share});
    figures_.doseResponse = doses_.figures();
    figures_.residuals = residuals_.figures();
    return figures_;
  }

 private:
  void addOutcome(const AuditCase& c, const std::optional<PrimaryAngles>& post, bool asProposed) {
    Outcome& o = figures_.outcome;
    // Such a case still counts in the agreement, so withoutFollowUp and success.n add up to cases.
    if (!post) {
      ++o.withoutFollowUp;
      return;
    }
    const bool hit = success(*post, settings_);
    count(o.success, hit);
    count(byGroup_[c.diagGroup], hit);
    count(asProposed ? o.asProposed : o.otherwise, hit);
    doses_.add(c.performed.operations, c.preOperative, *post);
    residuals_.add(*post);
  }

  const AuditSettings& settings_;
  AuditFigures figures_;
  AmountDifferences differences_;
  std::map<DiagGroup, Share> byGroup_;
  DoseResponseCollector doses_;
  ResidualCollector residuals_;
};

}  // namespace

AuditFigures computeAudit(const std::vector<AuditCase>& cases, const AuditFilter& filter,
                          const AuditSettings& settings) {
  // Written as a negation so that NaN is refused too.
  if (!(settings.histogramBinDeg > 0)) throw AuditInputError("Klassenbreite des Histogramms nicht größer als 0");
  AuditRun run(settings);
  for (std::size_t i = 0; i < cases.size(); ++i)
    if (taken(cases[i], filter)) run.add(cases[i], i);
  return run.figures();
}

}  // namespace velaro::audit
