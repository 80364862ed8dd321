#pragma once

#include <QWidget>
#include <vector>

#include "archive/archive_values.h"

namespace velaro::ui {

// "Verlauf der Änderungen": each revision of one examination, who saved it when with which program
// version, and which fields it changed against the one before; or the revisions of an operation.
class FrmRevisions : public QWidget {
  Q_OBJECT

 public:
  FrmRevisions(const QString& examination, const std::vector<archive::RevisionSummary>& revisions,
               QWidget* parent = nullptr);
  // The same view of other revisions: a heading, the columns and one row per revision.
  FrmRevisions(const QString& heading, const QStringList& columns, const QList<QStringList>& rows,
               QWidget* parent = nullptr);
};

}  // namespace velaro::ui
