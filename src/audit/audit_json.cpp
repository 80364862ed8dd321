/*
 * Writes the audit figures as one JSON document, with a small function for each kind of part and
 * writeAuditJson joining them. Values keep full precision and missing ones become null, where the
 * CSV tables round them or leave cells empty. The library's default object sorts its keys, so the
 * output order is alphabetical and not the order written here.
 */
#include <nlohmann/json.hpp>

#include "audit/audit_output.h"
#include "audit/audit_words.h"

namespace velaro::audit {

namespace {

using nlohmann::json;

// The share is a fraction, not a percentage: 3 hits of 8 give 0.375. It is null when n is 0.
json shareJson(const Share& s) {
  return {{"hits", s.hits}, {"n", s.n}, {"share", s.value() ? json(*s.value()) : json(nullptr)}, {"fewCases", s.few()}};
}

json muscleKindJson(const MuscleKind& mk) {
  return {{"muscle", mk.muscle}, {"kind", std::string(operationKindKey(mk.kind))}};
}

json agreementJson(const Agreement& a) {
  // Started as an array so that no differences come out as []; a default json value would stay
  // null.
  json differences = json::array();
  for (const AmountDifference& d : a.differences) {
    json entry = muscleKindJson(d.muscleKind);
    // update merges these keys into the object that already holds muscle and kind, so each entry
    // stays flat.
    entry.update({{"meanAbsoluteMm", d.meanAbsoluteMm}, {"n", d.n}, {"fewCases", d.few()}});
    differences.push_back(entry);
  }
  return {{"samePlan", shareJson(a.samePlan)},
          {"agreeing", shareJson(a.agreeing)},
          {"planOrAlternative", shareJson(a.planOrAlternative)},
          {"amountDifferences", differences}};
}

json outcomeJson(const Outcome& o) {
  json groups = json::array();
  for (const GroupShare& g : o.byGroup)
    groups.push_back({{"group", groupKey(g.group)}, {"success", shareJson(g.success)}});
  return {{"success", shareJson(o.success)},
          {"withoutFollowUp", o.withoutFollowUp},
          {"byGroup", groups},
          {"asProposed", shareJson(o.asProposed)},
          {"otherwise", shareJson(o.otherwise)}};
}

json doseResponseJson(const DoseResponse& d) {
  json points = json::array();
  for (const DosePoint& p : d.points) points.push_back({{"amountMm", p.amountMm}, {"correctionDeg", p.correctionDeg}});
  json entry = muscleKindJson(d.muscleKind);
  // Both branches have to be json for the conditional to compile. With two points the interval is
  // null even where a slope exists.
  const json interval =
      d.slopeInterval ? json{{"lower", d.slopeInterval->lower}, {"upper", d.slopeInterval->upper}} : json(nullptr);
  entry.update({{"slopeDegPerMm", d.slopeDegPerMm ? json(*d.slopeDegPerMm) : json(nullptr)},
                {"slopeInterval95", interval},
                {"n", d.n()},
                {"fewCases", d.few()},
                {"points", points}});
  return entry;
}

// Only the lower edge is written; a reader adds binWidthDeg, so 4 with width 2 means 4 up to below
// 6. Empty bins are absent, so neighbouring entries need not touch.
json binsJson(const std::vector<HistogramBin>& bins) {
  json out = json::array();
  for (const HistogramBin& b : bins) out.push_back({{"lowerDeg", b.lowerDeg}, {"count", b.count}});
  return out;
}

json settingsJson(const AuditSettings& s) {
  return {{"hdLimitDeg", s.hdLimitDeg},
          {"vdLimitDeg", s.vdLimitDeg},
          {"minFollowUpDays", s.minFollowUpDays},
          {"amountToleranceMm", s.amountToleranceMm},
          {"histogramBinDeg", s.histogramBinDeg}};
}

}  // namespace

std::string writeAuditJson(const AuditFigures& f) {
  json doses = json::array();
  for (const DoseResponse& d : f.doseResponse) doses.push_back(doseResponseJson(d));
  const ResidualHistogram& r = f.residuals;
  const json out = {{"cases", f.cases},
                    {"settings", settingsJson(f.settings)},
                    {"agreement", agreementJson(f.agreement)},
                    {"outcome", outcomeJson(f.outcome)},
                    {"doseResponse", doses},
                    {"residuals",
                     {{"binWidthDeg", r.binWidthDeg},
                      {"n", r.n},
                      {"fewCases", r.few()},
                      {"hd", binsJson(r.hd)},
                      {"vd", binsJson(r.vd)}}}};
  // Indents by two spaces; the library writes a number that is not finite as null.
  return out.dump(2);
}

}  // namespace velaro::audit
