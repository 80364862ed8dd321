#pragma once

#include <QStringList>
#include <QTableWidget>

namespace velaro::ui {

// A read-only table chosen by whole rows, its columns sized to their texts and the last one taking the
// room that is left.
class RecordTable : public QTableWidget {
 public:
  RecordTable(const QString& objectName, const QStringList& headers, QWidget* parent = nullptr);

  // Replaces the rows; each row's texts in the order of the headers.
  void setRows(const QList<QStringList>& rows);
  // The chosen row, or -1.
  int chosenRow() const;
};

}  // namespace velaro::ui
