/*
 * Displays rows of text that can be selected but not edited, and tells callers which row is
 * selected. The constructor fixes the columns, and setRows() may then be called any number of
 * times to replace the content.
 */
#include "ui/archive/record_table.h"

#include <QHeaderView>

namespace velaro::ui {

namespace {

// Leaving out Qt::ItemIsEditable keeps the cell read-only, and the tooltip holds the full text for
// a cell too narrow to show it.
QTableWidgetItem* readOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setToolTip(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

RecordTable::RecordTable(const QString& objectName, const QStringList& headers, QWidget* parent)
    : QTableWidget(0, static_cast<int>(headers.size()), parent) {
  setObjectName(objectName);
  setHorizontalHeaderLabels(headers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  setWordWrap(false);
}

// Rows need not match the headers in length: in a table of four columns a row of five texts loses
// its last, and a row of three leaves the fourth cell empty. Clearing also drops the selection, so
// chosenRow() gives -1 until a row is picked again.
void RecordTable::setRows(const QList<QStringList>& rows) {
  clearContents();
  setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < rows.size(); ++row)
    for (int column = 0; column < rows[row].size() && column < columnCount(); ++column)
      setItem(row, column, readOnlyItem(rows[row][column]));
  // The last column takes the room that is left; a text longer than it shows in full as its tooltip.
  for (int column = 0; column + 1 < columnCount(); ++column) resizeColumnToContents(column);
  resizeRowsToContents();
}

// Single selection of whole rows allows at most one range of one row, so its top row is the chosen
// one.
int RecordTable::chosenRow() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

}  // namespace velaro::ui
