/*
 * Builds the window that lists an operation's revisions by comparing each one with its predecessor
 * in the list, so the revisions must come oldest first.
 */
#include "ui/course/operation_revisions.h"

#include "course/operation_changes.h"
#include "ui/archive/archive_texts.h"
#include "ui/archive/frm_revisions.h"
#include "ui/course/performed_rows.h"

namespace velaro::ui {

namespace {

// The braces fill the facts by position, so this order must follow that of their declaration.
course::OperationFacts factsOf(const archive::StoredOperation& op) {
  return {op.date, op.surgeon, op.adjustableSuture, op.remark, rowsOf(op.performed)};
}

QString changedText(const archive::StoredOperation* before, const archive::StoredOperation& after) {
  if (!before) return QStringLiteral("erste Speicherung");
  return QString::fromStdString(
      course::operationChangesText(course::operationChanges(factsOf(*before), factsOf(after))));
}

}  // namespace

FrmRevisions* operationRevisionsWindow(const QString& heading, const std::vector<archive::StoredOperation>& revisions) {
  QList<QStringList> rows;
  // Null marks the first revision, which has nothing to compare with. Three revisions give "erste
  // Speicherung", then the changes from 1 to 2 and from 2 to 3.
  const archive::StoredOperation* before = nullptr;
  for (const archive::StoredOperation& op : revisions) {
    rows.append({QString::number(op.revisionNo), savedAtString(op.saved.at), op.saved.by, changedText(before, op)});
    before = &op;
  }
  return new FrmRevisions(heading,
                          {QStringLiteral("Revision"), QStringLiteral("Gespeichert am"), QStringLiteral("von"),
                           QStringLiteral("Geänderte Felder")},
                          rows);
}

}  // namespace velaro::ui
