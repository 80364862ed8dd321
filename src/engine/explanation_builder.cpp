/*
 * Completes what the recorder took down into an Explanation: diagnosis lines in slot order, one
 * reason for each finishing step, then the closing decisions. Each step is joined with the
 * recorder's routines and writes for its cell and with the raw amount, final amount and operation
 * line from the result. The result must therefore be finished, with its operations built, before
 * buildExplanation is called.
 */
#include "engine/explanation_builder.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "engine/condition.h"
#include "engine/dose_finishing.h"
#include "engine/explanation_text.h"
#include "engine/routine_words.h"

namespace velaro {

namespace {

std::string routineName(const std::string& routine, Naming naming) {
  return naming == Naming::Names ? routine : routineWords(routine);
}

std::string joined(const std::vector<std::string>& routines, Naming naming) {
  std::string text;
  for (const std::string& r : routines) text += (text.empty() ? "" : ", ") + routineName(r, naming);
  return text;
}

// The formula with its arguments put in, "#" standing for each in turn.
std::string formulaText(const Formula& f) {
  std::string text;
  std::size_t arg = 0;
  // A "#" left over once the arguments are used up is copied as it stands.
  for (const char* c = f.text; *c; ++c)
    if (*c == '#' && arg < f.args.size())
      text += amount(f.args[arg++]);
    else
      text += *c;
  return text;
}

// Each write with the values its routine had computed, each value once: "kkon: h = D(0,75; 20) / 2 =
// 5,9017; y = D(0,75; 5) = 3,6312; h − y/4 = 4,9939 mm".
std::string writesText(const std::vector<CellWrite>& writes, Naming naming) {
  std::string text, routine;
  std::vector<DerivationStep> shown;
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const CellWrite& w = writes[i];
    // Consecutive writes of one routine name it once; the name returns when another routine has
    // written in between.
    std::string part = w.routine == routine ? "" : routineName(w.routine, naming) + ": ";
    routine = w.routine;
    for (const DerivationStep& step : w.steps) {
      // The list spans all writes of the cell, so a step that two writes share appears with the
      // first of them only.
      if (std::find(shown.begin(), shown.end(), step) != shown.end()) continue;
      shown.push_back(step);
      part += std::string(step.name) + " = " + formulaText(step.formula) + " = " + amount(step.value) + "; ";
    }
    // The first write has nothing before it to be added to, so it gets no plus sign even when
    // marked as added.
    if (w.added && i > 0) part += "+ ";
    if (w.formula.text) part += formulaText(w.formula) + " = ";
    text += (text.empty() ? "" : "; ") + part + amount(w.amount) + " mm";
  }
  return text;
}

std::string derivation(const CellReason& c, const std::vector<CellWrite>& writes, Naming naming) {
  if (c.special) return joined(c.routines, naming) + ": Sonderoperation ohne Maß, nicht skaliert";
  std::string text = writesText(writes, naming);
  // With several writes the amounts listed need not show the raw total at a glance, so it is
  // written out before the scaling.
  if (writes.size() > 1) text += "; roh " + amount(c.raw) + " mm";
  // A raw amount of 5 at axial length 22 reads "× Achsenlänge 22 / 24 = 4,5833 mm; auf 0,5 mm
  // gerundet 4,5 mm".
  text += "; × Achsenlänge " + std::to_string(c.axialLength) + " / 24 = " + amount(c.scaled) +
          " mm; auf 0,5 mm gerundet " + finishedAmount(c.rounded) + " mm";
  if (c.dropped) text += " (unter " + amount(kSmallestAmount) + " mm: entfällt)";
  if (c.overLimit) text += " (über der Grenze von " + amount(doseLimit(c.table, c.muscle)) + " mm)";
  return text;
}

// The first operation that lists the cell gives the line; the result is empty when none does.
std::optional<std::string> lineShowing(const Operations& operations, Table t, int m, int e) {
  const DoseCell cell{t, m, e};
  for (const ProposedOperation& o : operations)
    if (std::find(o.cells.begin(), o.cells.end(), cell) != o.cells.end()) return o.line;
  return std::nullopt;
}

CellReason cellReason(const Recorder& rec, const IndicationResult& result, const FinishingStep& step) {
  const auto [t, m, e] = std::tuple(step.table, step.muscle, step.eye);
  CellReason c;
  c.table = t;
  c.muscle = m;
  c.eye = e;
  c.routines = rec.cellRoutines(t, m, e);
  c.raw = result.rawDoses[t](m, e);
  c.axialLength = step.axialLength;
  c.special = c.raw == kMarker;
  c.scaled = step.scaled;
  c.rounded = step.rounded;
  // For a dropped cell this is 0, while c.rounded keeps the value that fell below the smallest
  // amount, so the derivation can still show it.
  c.final = result.store.doses[t](m, e);
  c.dropped = step.dropped;
  c.overLimit = step.overLimit;
  c.line = lineShowing(result.operations, t, m, e);
  // Both derivations read the fields filled in above, so they have to come after them.
  c.derivation = derivation(c, rec.cellWrites(t, m, e), Naming::Names);
  c.derivationWords = derivation(c, rec.cellWrites(t, m, e), Naming::Words);
  return c;
}

void finishingDecisions(Explanation& x, const CaseRecord& record, const IndicationResult& result) {
  const std::string assumed = " nicht gemessen: " + std::to_string(kAssumedAxialLength) + " mm verwendet";
  // The record is asked rather than the result, where an assumed 24 mm looks the same as a
  // measured one.
  if (record.alra == 0) x.decisions.push_back("Achsenlänge RA" + assumed);
  if (record.alla == 0) x.decisions.push_back("Achsenlänge LA" + assumed);
  // Reads x.cells, so the cells must be complete before this function runs.
  for (const CellReason& c : x.cells)
    if (c.overLimit)
      x.decisions.push_back("Grenze überschritten: " + cellName(c.table, c.muscle, c.eye) + " " +
                            finishedAmount(c.final) + " mm, Grenze " + amount(doseLimit(c.table, c.muscle)) + " mm");
  const ResultStore& s = result.store;
  x.decisions.push_back("Operierte gerade Augenmuskeln: RA " + std::to_string(s.rectusCountRA) + ", LA " +
                        std::to_string(s.rectusCountLA) +
                        (s.tooManyRecti ? " – mehr als zwei an einem Auge: Warnhinweis" : " – höchstens zwei je Auge"));
  // Follows the same two flags as operationColour. When both are set, the exceeded limit is the
  // reason given.
  if (s.doseLimitExceeded || s.tooManyRecti)
    x.decisions.push_back(std::string("Farbe rot: ") + (s.doseLimitExceeded ? "eine Grenze ist überschritten"
                                                                            : "mehr als zwei gerade Augenmuskeln"));
  else
    x.decisions.push_back("Farbe blau: keine Grenze überschritten, höchstens zwei gerade Augenmuskeln je Auge");
}

}  // namespace

Explanation buildExplanation(Recorder& recorder, const CaseRecord& record, const IndicationResult& result,
                             const std::vector<FinishingStep>& steps) {
  Explanation x;
  x.lines = recorder.takeLines();
  // A stable sort, so lines that share a slot keep the order in which the recorder returned them.
  std::stable_sort(x.lines.begin(), x.lines.end(),
                   [](const LineReason& a, const LineReason& b) { return a.slot < b.slot; });
  for (const FinishingStep& step : steps) x.cells.push_back(cellReason(recorder, result, step));
  finishingDecisions(x, record, result);
  return x;
}

}  // namespace velaro
