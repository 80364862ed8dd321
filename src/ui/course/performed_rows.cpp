/*
 * Turns archived operations into the engine's rows, in the same order, and builds each row's line
 * from its values instead of storing it.
 */
#include "ui/course/performed_rows.h"

#include "engine/indication_text.h"

namespace velaro::ui {

ProposedOperation rowOf(const archive::PerformedOperation& p) {
  ProposedOperation row{p, {}, {}};
  row.line = operationLine(row);
  return row;
}

Operations rowsOf(const std::vector<archive::PerformedOperation>& performed) {
  Operations rows;
  for (const archive::PerformedOperation& p : performed) rows.push_back(rowOf(p));
  return rows;
}

}  // namespace velaro::ui
