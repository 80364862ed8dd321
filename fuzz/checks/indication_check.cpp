/*
 * Turns the fuzz bytes into one case, runs the engine on it and aborts at the first rule that does
 * not hold. The first run is judged alone: line counters, then dose tables, then the encoding of
 * its texts. It then goes to checkFinishing with both the entered record and a copy that carries
 * the run's axial lengths. Two reruns, each given the first run's eye text, must agree with it, so
 * a result that leans on what an earlier run left shows up as a difference.
 */
#include <cmath>
#include <string>

#include "case_from_bytes.h"
#include "dose_cells.h"
#include "engine/indication.h"
#include "finishing_check.h"
#include "fuzz_checks.h"
#include "invariant.h"
#include "window_limits.h"

namespace velaro::fuzz {

namespace {

// Zero and kMarker pass as they are; any other amount needs a magnitude of at least 1.5 and must
// be a multiple of one half. 4.5 doubles to 9 and passes, 4.3 doubles to 8.6 and fails, 1.0 fails
// on the lower bound alone.
bool isFinishedAmount(float v) {
  if (v == 0 || v == kMarker) return true;
  return std::fabs(v) >= 1.5f && std::floor(v * 2) == v * 2;
}

void checkTables(const IndicationResult& out, const ResultStore& store) {
  forEachCell(out.rawDoses, [](int t, int m, int e, float v) {
    require(std::isfinite(v), [&] { return cellName("raw", t, m, e) + " is not finite: " + std::to_string(v); });
  });
  forEachCell(store.doses, [](int t, int m, int e, float v) {
    // Finiteness has to be tested separately: infinity equals its own floor and would pass
    // isFinishedAmount.
    require(std::isfinite(v), [&] { return cellName("finished", t, m, e) + " is not finite: " + std::to_string(v); });
    require(isFinishedAmount(v),
            [&] { return cellName("finished", t, m, e) + " is no finished amount: " + std::to_string(v); });
  });
}

// Slots count from 1, so the default 0 marks a text without a slot and keeps the number out of the
// message.
void requireUtf8(const std::string& text, const char* what, int slot = 0) {
  require(isValidUtf8(text), [&] {
    return what + (slot > 0 ? " " + std::to_string(slot) : std::string()) + " is not valid UTF-8: " + text;
  });
}

void checkTexts(const IndicationResult& out, const ResultStore& store) {
  requireUtf8(out.hinweis, "hinweis");
  requireUtf8(out.indikation, "indikation");
  requireUtf8(out.warn3Text, "warn3Text");
  requireUtf8(store.augStr, "augStr");
  for (int i = 1; i <= kLineSlots; ++i) {
    requireUtf8(store.diagnosisLines.slot(i), "diagnosis line", i);
    requireUtf8(store.indicationLines.slot(i), "indication line", i);
  }
}

void checkCounts(const ResultStore& store) {
  // The counter may stand one past the last slot, so a full list passes while 0 or kLineSlots + 2
  // aborts.
  require(store.diagnosisLines.next() >= 1 && store.diagnosisLines.next() <= kLineSlots + 1,
          [&] { return "diagCount out of the list: " + std::to_string(store.diagnosisLines.next()); });
  require(store.indicationLines.next() >= 1 && store.indicationLines.next() <= kLineSlots + 1,
          [&] { return "lineCount out of the list: " + std::to_string(store.indicationLines.next()); });
}

void checkRun(const ResultStore& store, const IndicationResult& out) {
  checkCounts(store);
  checkTables(out, store);
  checkTexts(out, store);
}

// What a run leaves behind, kept so that a later run can be compared with it.
struct RunResult {
  IndicationResult out;
  int16_t alra;
  int16_t alla;
};

RunResult run(const CaseRecord& input, const std::string& previousEye, bool hideLimitWarning) {
  IndicationResult out = Indication(input, hideLimitWarning, previousEye);
  const int16_t alra = out.axialLengthRA, alla = out.axialLengthLA;
  return {std::move(out), alra, alla};
}

bool sameTables(const DoseTables& a, const DoseTables& b) {
  bool same = true;
  // The comparison is exact, with no rounding tolerance: the same input must reproduce each
  // amount. The flag gathers the outcome because the callback returns nothing.
  forEachCell(a, [&](int t, int m, int e, float v) { same = same && table(b, t)(m, e) == v; });
  return same;
}

bool sameLines(const LineList& a, const LineList& b) {
  for (int i = 1; i <= kLineSlots; ++i)
    if (a.slot(i) != b.slot(i)) return false;
  return true;
}

// The first part in which two runs differ; empty when they agree.
std::string difference(const RunResult& a, const RunResult& b) {
  const ResultStore &s = a.out.store, &t = b.out.store;
  if (a.out.hinweis != b.out.hinweis) return "hinweis:\n" + a.out.hinweis + "\n" + b.out.hinweis;
  if (a.out.indikation != b.out.indikation) return "indikation:\n" + a.out.indikation + "\n" + b.out.indikation;
  if (a.out.indikationColour != b.out.indikationColour) return "colour";
  if (a.out.showLimitWarning != b.out.showLimitWarning) return "showLimitWarning";
  if (a.out.showWarn3 != b.out.showWarn3 || a.out.warn3Text != b.out.warn3Text) return "warn3";
  if (!sameTables(a.out.rawDoses, b.out.rawDoses)) return "raw doses";
  if (!sameTables(s.doses, t.doses)) return "finished doses";
  // Equal slots are not enough; the counters can still differ while the texts match.
  if (!sameLines(s.diagnosisLines, t.diagnosisLines) || s.diagnosisLines.next() != t.diagnosisLines.next())
    return "diagnosis lines";
  if (!sameLines(s.indicationLines, t.indicationLines) || s.indicationLines.next() != t.indicationLines.next())
    return "indication lines";
  if (s.augStr != t.augStr) return "augStr " + s.augStr + " / " + t.augStr;
  if (s.diagnosisFound != t.diagnosisFound || s.anyOperation != t.anyOperation ||
      s.doseLimitExceeded != t.doseLimitExceeded || s.tooManyRecti != t.tooManyRecti)
    return "flags";
  if (s.horizontalConsidered != t.horizontalConsidered || s.verticalConsidered != t.verticalConsidered ||
      s.cycloConsidered != t.cycloConsidered)
    return "considered flags";
  if (a.alra != b.alra || a.alla != b.alla) return "axial lengths";
  // An empty string means agreement to requireSameResult, so each return above carries a label
  // even where the differing text is empty.
  return {};
}

void requireSameResult(const RunResult& first, const RunResult& again, const char* what) {
  const std::string differs = difference(first, again);
  require(differs.empty(), [&] { return std::string(what) + " differs from the first run in " + differs; });
}

}  // namespace

void checkIndicationInput(const uint8_t* data, size_t size) {
  const FuzzCase c = caseFromBytes(data, size);
  require(limitViolation(c.record).empty(),
          [&] { return "the byte mapping left the window's limits: " + limitViolation(c.record); });
  CaseRecord record = c.record;
  const RunResult first = run(record, {}, c.hideLimitWarning);
  // From here on, record differs from c.record at most in the two axial lengths: if the engine
  // stood in 24 for an entered 0, c.record still holds the 0.
  record.alra = first.alra;
  record.alla = first.alla;
  checkRun(first.out.store, first.out);
  checkFinishing(c.record, record, c.hideLimitWarning, first.out.store, first.out);
  const std::string& eye = first.out.store.augStr;
  requireSameResult(first, run(c.record, eye, c.hideLimitWarning), "the same case after a run");
  requireSameResult(first, run(record, eye, c.hideLimitWarning), "the record the first run left");
}

}  // namespace velaro::fuzz
