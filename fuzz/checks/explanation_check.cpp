/*
 * Judges whether the explanation of an engine run agrees with that run's stored results. Diagnosis
 * lines are compared slot by slot, then the explained cells are matched one for one with the
 * non-zero raw amounts. For each cell only the axial scaling is computed again; the other values
 * are compared with the tables and flags. Finally the indication text is checked in reverse, so
 * that no line of it lacks a cell.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "dose_cells.h"
#include "invariant.h"
#include "reason_checks.h"

namespace velaro::fuzz {

namespace {

// Slots count from 1 and next() is the first free one, so a next() of 4 means three stored lines.
void checkLines(const ResultStore& store, const Explanation& x) {
  const int stored = store.diagnosisLines.next() - 1;
  require(static_cast<int>(x.lines.size()) == stored, [&] {
    return "explanation lines " + std::to_string(x.lines.size()) + " for " + std::to_string(stored) + " stored";
  });
  for (std::size_t i = 0; i < x.lines.size(); ++i) {
    const LineReason& line = x.lines[i];
    const int slot = static_cast<int>(i) + 1;
    require(line.slot == slot,
            [&] { return "explanation line " + std::to_string(slot) + " names slot " + std::to_string(line.slot); });
    require(line.text == store.diagnosisLines.slot(slot),
            [&] { return "explanation line " + std::to_string(slot) + " text differs: " + line.text; });
  }
}

// The window takes an axial length with either sign; its size scales the eye's amounts.
int axialLength(const CaseRecord& record, int eye) { return std::abs(eye == RightEye ? record.alra : record.alla); }

// Splits at CR LF and drops empty lines: "a\r\n\r\nb" gives "a" and "b". A last line without CR LF
// ends at the text's size, and the step of 2 past it ends the loop.
std::vector<std::string> indicationLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

void checkCell(const CaseRecord& record, const IndicationResult& out, const CellReason& c, int t,
               const std::vector<std::string>& lines) {
  const std::string name = cellName("explained", t, c.muscle, c.eye);
  require(c.raw == table(out.rawDoses, t)(c.muscle, c.eye), [&] { return name + " raw differs from the table"; });
  require(c.final == table(out.store.doses, t)(c.muscle, c.eye),
          [&] { return name + " final differs from the table"; });
  require(c.axialLength == axialLength(record, c.eye),
          [&] { return name + " axial length " + std::to_string(c.axialLength); });
  // The marker 99 stands for an operation without an amount: it is not scaled.
  const bool marker = c.raw == kMarker;
  require(c.special == marker, [&] { return name + " special flag against raw " + std::to_string(c.raw); });
  // A length of 24 leaves the amount as it is; a raw 5 at length 23 must give 5 · 23 / 24, about
  // 4.79.
  const double scaled = marker ? c.raw : static_cast<double>(c.raw) * c.axialLength / 24.0;
  // The tolerance is relative above 1 and a fixed 1e-5 below, so tiny amounts are not held to an
  // impossibly small difference.
  require(std::fabs(c.scaled - scaled) <= 1e-5 * std::max(1.0, std::fabs(scaled)), [&] {
    return name + " scaled " + std::to_string(c.scaled) + ", raw x length / 24 is " + std::to_string(scaled);
  });
  require(!c.dropped || c.final == 0, [&] { return name + " dropped but final " + std::to_string(c.final); });
  // The marker must come through finishing unchanged and no ordinary amount may end as 99. With
  // the check above, a marked cell can therefore never be dropped.
  require(c.special == (c.final == kMarker),
          [&] { return name + " special flag against final " + std::to_string(c.final); });
  require(!c.line || std::find(lines.begin(), lines.end(), *c.line) != lines.end(),
          [&] { return name + " line not in the indication: " + *c.line; });
}

void checkCells(const CaseRecord& record, const IndicationResult& out, const Explanation& x) {
  const std::vector<std::string> lines = indicationLines(out.indikation);
  // Moves on only at non-zero raw amounts, so the cells must follow the order of table, muscle,
  // eye. A cell for a zero amount shows up as a mismatch at the next amount or as a leftover at
  // the end.
  std::size_t next = 0;
  forEachCell(out.rawDoses, [&](int t, int m, int e, float raw) {
    if (raw == 0) return;
    require(next < x.cells.size() && x.cells[next].table == kTables[t] && x.cells[next].muscle == m &&
                x.cells[next].eye == e,
            [&] { return cellName("raw", t, m, e) + " not explained in its place"; });
    checkCell(record, out, x.cells[next++], t, lines);
  });
  require(next == x.cells.size(),
          [&] { return "explanation cells beyond the raw amounts: " + std::to_string(x.cells.size()); });
  for (const std::string& line : lines) {
    const bool shown = std::any_of(x.cells.begin(), x.cells.end(), [&](const CellReason& c) { return c.line == line; });
    require(shown, [&] { return "indication line shown by no cell: " + line; });
  }
}

}  // namespace

void checkExplanation(const CaseRecord& record, const IndicationResult& out, const Explanation& explanation) {
  checkLines(out.store, explanation);
  checkCells(record, out, explanation);
}

}  // namespace velaro::fuzz
