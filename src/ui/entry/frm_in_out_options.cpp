#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <utility>

#include "ui/entry/frm_in_out.h"
#include "ui/entry/qt_text.h"

namespace velaro::ui {

namespace {

// An exclusive selection group never lets its checked button go by itself.
void deselect(QRadioButton& option) {
  QButtonGroup* group = option.group();
  if (group) group->setExclusive(false);
  option.setChecked(false);
  if (group) group->setExclusive(true);
}

void mirrorOption(QRadioButton& option, bool checked, bool enabled) {
  if (checked)
    option.setChecked(true);
  else if (option.isChecked())
    deselect(option);
  option.setEnabled(enabled);
}

// The diagnosis groups that share the option frame; "Labile Esotropie" is a selection of its own.
bool isDiagnosisSelection(const OptionButton& option) {
  return option.mode == form::FillMode::None && option.group != DiagGroup::optLabET;
}

constexpr std::array kArrows{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};

// How far `offset` goes in the direction of an arrow key and how far it strays across it.
std::pair<int, int> alongAndAcross(int arrow, QPoint offset) {
  switch (arrow) {
    case Qt::Key_Down:
      return {offset.y(), std::abs(offset.x())};
    case Qt::Key_Up:
      return {-offset.y(), std::abs(offset.x())};
    case Qt::Key_Right:
      return {offset.x(), std::abs(offset.y())};
    default:
      return {-offset.x(), std::abs(offset.y())};
  }
}

}  // namespace

// Qt's arrow keys would also check the option they reach and so choose a diagnosis group by
// accident; here they only move the focus, to the nearest enabled option that way, in the same
// column or row first. A group is chosen by a click, Space or its access key.
bool FrmInOut::arrowKeyOnOption(QRadioButton& from, const QKeyEvent& key) {
  if (std::ranges::find(kArrows, key.key()) == kArrows.end()) return false;
  const QPoint origin = from.mapTo(this, from.rect().center());
  QRadioButton* nearest = nullptr;
  std::pair best(INT_MAX, INT_MAX);  // across, along
  for (const OptionButton& option : controls_.options) {
    if (option.button == &from || !option.button->isEnabled() || !option.button->isVisible()) continue;
    const auto [along, across] =
        alongAndAcross(key.key(), option.button->mapTo(this, option.button->rect().center()) - origin);
    if (along <= 0 || std::pair(across, along) >= best) continue;
    best = {across, along};
    nearest = option.button;
  }
  if (nearest) nearest->setFocus(Qt::TabFocusReason);
  return true;
}

std::optional<int> FrmInOut::lastFieldTab() const {
  const std::optional<FieldId> last = model_.lastChanged();
  return last ? std::optional<int>(box(*last).spec().tab) : std::nullopt;
}

void FrmInOut::connectOptions() {
  for (const OptionButton& option : controls_.options) {
    option.button->installEventFilter(this);
    // Every click reaches the model, also the one on "Einzelwerte" that only selects it.
    if (option.mode != form::FillMode::None)
      connect(option.button, &QRadioButton::clicked, this, [this, mode = option.mode] { fillModeSelected(mode); });
    else
      connect(option.button, &QRadioButton::clicked, this, [this, group = option.group] { groupSelected(group); });
  }
}

// A refused entry in the box the user is in leaves the selection as it was: the mirror takes back
// the click's own check mark.
void FrmInOut::fillModeSelected(form::FillMode mode) {
  const form::OptionOutcome outcome = model_.fillModeSelected(mode);
  mirror();
  if (outcome.refusal) refuse(box(outcome.refusal->box), outcome.refusal->message);
}

void FrmInOut::groupSelected(DiagGroup group) {
  const form::OptionOutcome outcome = model_.groupSelected(group);
  mirror();
  if (outcome.refusal) refuse(box(outcome.refusal->box), outcome.refusal->message);
  if (outcome.acted && group == DiagGroup::optLabET && !state_.hideLabETWarning) host_.openLabETWarning();
}

void FrmInOut::mirror() {
  mirrorOptions();
  for (EntryBox* entry : controls_.boxes) entry->setEnabled(model_.boxEnabled(entry->spec().id));
  mirrorTexts();
}

// The model has run every change handling already; the texts set here are not edits.
void FrmInOut::mirrorTexts() {
  const bool wasMirroring = std::exchange(mirroring_, true);
  for (EntryBox* entry : controls_.boxes) {
    const QString text = qText(model_.text(entry->spec().id));
    if (entry->text() != text) entry->setText(text);
  }
  mirroring_ = wasMirroring;
  mirrorStale();
}

// Every change of a finding or of the group ends in mirrorTexts(), so the news goes out from here.
void FrmInOut::mirrorStale() {
  const bool stale = model_.resultStale();
  if (stale == staleMirrored_) return;
  staleMirrored_ = stale;
  emit resultStaleChanged(stale);
}

void FrmInOut::mirrorOptions() {
  for (const OptionButton& option : controls_.options) {
    const bool fillMode = option.mode != form::FillMode::None;
    const bool checked = fillMode ? model_.fillMode() == option.mode : model_.group() == option.group;
    const bool enabled = fillMode ? model_.fillModeEnabled(option.mode) : model_.groupEnabled(option.group);
    mirrorOption(*option.button, checked, enabled);
  }
  mirrorGroupTabStop();
}

// The toolkit makes the checked option its selection's Tab stop; with no diagnosis group chosen
// the first that may be chosen is the stop, and the others are reached by the arrow keys.
void FrmInOut::mirrorGroupTabStop() {
  QRadioButton* stop = nullptr;
  for (const OptionButton& option : controls_.options) {
    if (!isDiagnosisSelection(option) || !option.button->isEnabled()) continue;
    if (!stop || option.button->isChecked()) stop = option.button;
    if (option.button->isChecked()) break;
  }
  for (const OptionButton& option : controls_.options)
    if (isDiagnosisSelection(option))
      option.button->setFocusPolicy(option.button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace velaro::ui
