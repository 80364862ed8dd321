#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <vector>

#include "casedata/field_catalogue.h"

class QButtonGroup;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace velaro::ui {

class BoxEvents;
class EntryBox;

// The controls of the working window that its handlers reach.
struct Controls {
  std::vector<EntryBox*> boxes;  // in tab order
  std::array<EntryBox*, kFieldCount> boxById{};
  QHash<QString, QRadioButton*> options;
  QButtonGroup* optionFrameGroup = nullptr;  // the nine options of the frame's selection group
  QButtonGroup* labETGroup = nullptr;        // optLabET alone
  QPushButton* cmdIndication = nullptr;
  QPushButton* cmdNewData = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdClose = nullptr;
  QPlainTextEdit* txtIndikation = nullptr;
  QPlainTextEdit* txtHinweis = nullptr;
};

// Creates every control of the working window at its place, with fonts, tooltips, the load texts
// and the tab order.
Controls buildForm(QWidget& form, BoxEvents& events);

// The three plain rectangles that frame the angle grid, the excursion block and the output boxes.
void paintShapes(QPainter& painter);

}  // namespace velaro::ui
