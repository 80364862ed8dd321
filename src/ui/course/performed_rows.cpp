#include "ui/course/performed_rows.h"

#include "engine/indication_text.h"

namespace velaro::ui {

ProposedOperation rowOf(const archive::PerformedOperation& p) {
  ProposedOperation row;
  row.eye = p.eye;
  row.muscle = p.muscle;
  row.kind = p.kind;
  row.part = p.part;
  row.direction = p.direction;
  row.amount = p.amount;
  row.line = operationLine(row);
  return row;
}

archive::PerformedOperation performedOf(const ProposedOperation& row) {
  return {row.eye, row.muscle, row.kind, row.part, row.direction, row.amount};
}

Operations rowsOf(const std::vector<archive::PerformedOperation>& performed) {
  Operations rows;
  for (const archive::PerformedOperation& p : performed) rows.push_back(rowOf(p));
  return rows;
}

}  // namespace velaro::ui
