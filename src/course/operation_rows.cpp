/*
 * Supplies the labels, starting rows, limit check and amount reading for editing performed
 * operations. Rows start as copies of the proposal; a typed amount is parsed into an optional
 * number, and a row's amount is then measured against the dose table that fits its kind and muscle
 * part. A row over the limit yields that limit, which the question text needs.
 */
#include "course/operation_rows.h"

#include <charconv>
#include <cmath>

#include "engine/dose_finishing.h"
#include "engine/indication_text.h"

namespace velaro::course {

namespace {

// The dose table whose limit holds for a row: the cell the engine writes that kind of operation to.
Table limitTable(const ProposedOperation& row) {
  switch (row.kind) {
    case OperationKind::PosteriorFixation:
      return Table::Faden;
    case OperationKind::Shift:
      return Table::Shift;
    // The remaining kinds are told apart by muscle part alone: the anterior part has its own
    // table, while whole and posterior share the main one.
    default:
      return row.part == MusclePart::Anterior ? Table::Anterior : Table::Main;
  }
}

}  // namespace

std::string_view kindLabel(OperationKind kind) {
  switch (kind) {
    case OperationKind::Recession:
      return "Rücklagerung";
    case OperationKind::Plication:
      return "Faltung";
    case OperationKind::PosteriorFixation:
      return "Fadenoperation";
    case OperationKind::Shift:
      return "Ansatzverlagerung";
    case OperationKind::Tenotomy:
      return "Tenotomie";
    case OperationKind::Myotomy:
      return "Myotomie";
    case OperationKind::Transposition:
      return "Transposition";
  }
  // Reached only by a value outside the enumeration; the switch has no default, so a compiler can
  // warn when a new kind lacks a label.
  return {};
}

std::string_view partLabel(MusclePart part) {
  switch (part) {
    case MusclePart::Whole:
      return "ganzer Muskel";
    case MusclePart::Posterior:
      return "Hinterrand";
    case MusclePart::Anterior:
      return "Vorderrand";
  }
  return {};
}

std::string_view directionLabel(ShiftDirection direction) {
  switch (direction) {
    case ShiftDirection::None:
      return "–";
    case ShiftDirection::Up:
      return "nach oben";
    case ShiftDirection::Down:
      return "nach unten";
    case ShiftDirection::Nasal:
      return "nach nasal";
    case ShiftDirection::Temporal:
      return "nach temporal";
    case ShiftDirection::ToLimbus:
      return "zum Limbus";
    case ShiftDirection::ToPosteriorPole:
      return "zum hinteren Pol";
  }
  return {};
}

Operations prefilledRows(const Operations& proposal) {
  Operations rows = proposal;
  for (ProposedOperation& row : rows) {
    row.cells.clear();
    // The line is built anew from the row after its cells are gone, replacing the one copied from
    // the proposal.
    row.line = operationLine(row);
  }
  return rows;
}

std::optional<float> exceededLimit(const ProposedOperation& row) {
  // A row without an amount has nothing to compare and so never exceeds a limit.
  if (!row.amount) return std::nullopt;
  const Table table = limitTable(row);
  if (!beyondLimit(table, row.muscle, *row.amount)) return std::nullopt;
  return doseLimit(table, row.muscle);
}

// The row must hold an amount, as it does whenever exceededLimit returned a value for it.
std::string limitQuestion(const ProposedOperation& row, float limit) {
  return muscleName(row.muscle, row.eye) + " " + std::string(kindLabel(row.kind)) + " " + formatAmount(*row.amount) +
         " mm liegt über der Grenze von " + formatAmount(limit) + " mm, die die Regeln verwenden. Trotzdem speichern?";
}

AmountReading readAmount(std::string_view typed) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  // An empty box is valid input without an amount, unlike the invalid reading returned for
  // unreadable text.
  if (typed.empty()) return {true, std::nullopt};
  std::string text(typed);
  // from_chars accepts only a point as decimal separator: 5,5 becomes 5.5 before it is parsed.
  for (char& c : text)
    if (c == ',') c = '.';
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing text such as 5 mm, where parsing stops after the 5. The finite
  // test is needed because from_chars also reads inf and nan; zero and negative amounts are
  // refused too.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0) return {};
  return {true, value};
}

}  // namespace velaro::course
