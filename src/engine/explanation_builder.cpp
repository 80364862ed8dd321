#include "engine/explanation_builder.h"

#include <algorithm>
#include <cstdlib>

#include "engine/dose_finishing.h"
#include "engine/explanation_text.h"

namespace velaro {

namespace {

std::string inputs(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) text += (text.empty() ? "" : ", ") + val(f.field.c_str(), f.value);
  return text;
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

std::string curves(const std::vector<CurveUse>& uses) {
  std::string text = " mit der Dosiskurve D(k; a) = k · a^(1 − a/250):";
  for (size_t i = 0; i < uses.size(); ++i)
    text += std::string(i ? "," : "") + " D(" + amount(uses[i].k) + "; " + amount(uses[i].a) +
            ") = " + amount(uses[i].value);
  return text;
}

std::string derivation(const CellReason& c, const std::vector<Finding>& findings, const std::vector<CurveUse>& uses) {
  std::string text = joined(c.routines);
  if (!findings.empty()) text += " aus " + inputs(findings);
  if (!uses.empty()) text += curves(uses);
  if (c.special) return text + ": Sondereingriff ohne Menge (Markierung 99), nicht skaliert";
  text += ": roh " + amount(c.raw) + " mm; × Achsenlänge " + std::to_string(c.axialLength) +
          " / 24 = " + amount(c.scaled) + " mm; auf 0,5 mm gerundet " + finishedAmount(c.final) + " mm";
  if (c.dropped) text += " (unter 1,5 mm: entfällt)";
  if (c.overLimit) text += " (über der Grenze von " + amount(doseLimit(c.table, c.muscle)) + " mm)";
  return text;
}

std::optional<std::string> lineShowing(const Operations& operations, Table t, int m, int e) {
  const DoseCell cell{t, m, e};
  for (const ProposedOperation& o : operations)
    if (std::find(o.cells.begin(), o.cells.end(), cell) != o.cells.end()) return o.line;
  return std::nullopt;
}

CellReason cellReason(const Recorder& rec, const CaseRecord& record, const IndicationResult& result, Table t, int m,
                      int e) {
  CellReason c;
  c.table = t;
  c.muscle = m;
  c.eye = e;
  c.routines = rec.cellRoutines(t, m, e);
  c.raw = result.rawDoses[t](m, e);
  c.axialLength = std::abs(e == RightEye ? record.alra : record.alla);
  c.special = c.raw == kMarker;
  c.scaled = c.special ? c.raw : static_cast<double>(c.raw) * c.axialLength / 24.0;
  c.final = result.store.doses[t](m, e);
  c.dropped = !c.special && c.final == 0;
  c.overLimit = beyondLimit(t, m, c.final);
  c.line = lineShowing(result.operations, t, m, e);
  c.derivation = derivation(c, rec.cellFindings(t, m, e), rec.cellCurves(t, m, e));
  return c;
}

void finishingDecisions(Explanation& x, const IndicationResult& result, int16_t measuredRA, int16_t measuredLA) {
  if (measuredRA == 0) x.decisions.push_back("Achsenlänge RA nicht gemessen: 24 mm verwendet");
  if (measuredLA == 0) x.decisions.push_back("Achsenlänge LA nicht gemessen: 24 mm verwendet");
  for (const CellReason& c : x.cells)
    if (c.overLimit)
      x.decisions.push_back("Grenze überschritten: " + cellName(c.table, c.muscle, c.eye) + " " +
                            finishedAmount(c.final) + " mm, Grenze " + amount(doseLimit(c.table, c.muscle)) + " mm");
  const ResultStore& s = result.store;
  x.decisions.push_back("Operierte gerade Augenmuskeln: RA " + std::to_string(s.rectusCountRA) + ", LA " +
                        std::to_string(s.rectusCountLA) +
                        (s.tooManyRecti ? " – mehr als zwei an einem Auge: Warnhinweis" : " – höchstens zwei je Auge"));
  if (s.doseLimitExceeded || s.tooManyRecti)
    x.decisions.push_back(std::string("Farbe rot: ") + (s.doseLimitExceeded ? "eine Grenze ist überschritten"
                                                                            : "mehr als zwei gerade Augenmuskeln"));
  else
    x.decisions.push_back("Farbe blau: keine Grenze überschritten, höchstens zwei gerade Augenmuskeln je Auge");
}

}  // namespace

Explanation buildExplanation(Recorder& recorder, const CaseRecord& record, const IndicationResult& result,
                             int16_t measuredRA, int16_t measuredLA) {
  Explanation x;
  x.lines = recorder.takeLines();
  std::stable_sort(x.lines.begin(), x.lines.end(),
                   [](const LineReason& a, const LineReason& b) { return a.slot < b.slot; });
  for (Table t : kTables)
    for (int m = 1; m <= kMuscles; ++m)
      for (int e = RightEye; e <= LeftEye; ++e)
        if (result.rawDoses[t](m, e) != 0) x.cells.push_back(cellReason(recorder, record, result, t, m, e));
  finishingDecisions(x, result, measuredRA, measuredLA);
  return x;
}

}  // namespace velaro
