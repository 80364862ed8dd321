#pragma once

#include <QString>
#include <array>
#include <vector>

#include "casedata/field_catalogue.h"
#include "form/fill_rules.h"

class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace velaro::ui {

class BoxEvents;
class EntryBox;

// An option button and what it selects: a fill mode, or else a diagnosis group.
struct OptionButton {
  QRadioButton* button;
  form::FillMode mode;
  DiagGroup group;
};

// In the order the buttons are made.
enum class Command { Indication, NewData, Close, Print };

// The controls of the working window that its handlers reach.
struct Controls {
  std::vector<EntryBox*> boxes;  // in tab order
  std::array<EntryBox*, kFieldCount> boxById{};
  std::vector<OptionButton> options;
  std::array<QPushButton*, 4> commands{};  // by Command
  QPlainTextEdit* txtIndikation = nullptr;
  QPlainTextEdit* txtHinweis = nullptr;
};

// Creates every control of the working window at its place, with fonts, tooltips, the load texts
// and the tab order.
Controls buildForm(QWidget& form, BoxEvents& events);

// The caption of the option that selects `group`, without its access key; empty for no group.
QString groupCaption(DiagGroup group);

// The three plain rectangles that frame the angle grid, the excursion block and the output boxes.
void paintShapes(QPainter& painter);

}  // namespace velaro::ui
