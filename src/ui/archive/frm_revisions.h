#pragma once

#include <QWidget>
#include <vector>

#include "archive/archive_values.h"

namespace velaro::ui {

// "Verlauf der Änderungen": each revision of one examination, who saved it when with which program
// version, and which fields it changed against the one before.
class FrmRevisions : public QWidget {
  Q_OBJECT

 public:
  FrmRevisions(const QString& examination, const std::vector<archive::RevisionSummary>& revisions,
               QWidget* parent = nullptr);
};

}  // namespace velaro::ui
