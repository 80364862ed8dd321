/*
 * Carries a changed value into further boxes according to the selected fill mode. The model
 * decides which boxes are targets and which are enabled; the code here translates option names
 * into modes, copies the texts and mirrors the model's state onto the controls.
 */
#include <QRadioButton>
#include <array>

#include "ui/entry/frm_in_out.h"

namespace velaro::ui {

namespace {

struct FillModeOption {
  const char* option;
  form::FillMode mode;
};

const std::array<FillModeOption, 4> kFillModes = {{
    {"optSingleValue", form::FillMode::SingleValue},
    {"optFillAll", form::FillMode::All},
    {"optFillRow", form::FillMode::Row},
    {"optFillColumn", form::FillMode::Column},
}};

// A name outside the table gives None, so a new option needs its row above to have an effect.
form::FillMode modeOf(const QString& option) {
  for (const FillModeOption& spec : kFillModes)
    if (option == QLatin1String(spec.option)) return spec.mode;
  return form::FillMode::None;
}

}  // namespace

std::optional<int> FrmInOut::lastFieldTab() const {
  const std::optional<FieldId> last = model_.lastChanged();
  return last ? std::optional<int>(box(*last).spec().tab) : std::nullopt;
}

// A copy changes the target's text, whose own change handling runs and spreads further before
// the next target is copied.
void FrmInOut::copyTo(const EntryBox& source, const std::vector<FieldId>& targets) {
  for (FieldId id : targets) {
    EntryBox& target = box(id);
    target.setText(source.text());
    // setText() signals no change when the target already holds this text, so the value is stored
    // here in either case.
    storeValue(target);
  }
}

void FrmInOut::fillModeSelected(const QString& mode) {
  // The source is read before the model learns of the new mode, so it is the box changed before
  // this selection. Without one nothing is copied, though the controls are still mirrored.
  const std::optional<FieldId> last = model_.lastChanged();
  const std::vector<FieldId> targets = model_.fillModeSelected(modeOf(mode));
  mirrorOptions();
  mirrorBoxes();
  if (last) copyTo(box(*last), targets);
}

void FrmInOut::mirrorFillModes() {
  // While the model's mode is None, no row matches and none of the four options is shown as
  // selected.
  for (const FillModeOption& spec : kFillModes)
    mirrorOption(option(QLatin1String(spec.option)), model_.fillMode() == spec.mode, model_.fillModeEnabled(spec.mode));
}

void FrmInOut::mirrorBoxes() {
  for (EntryBox* entry : controls_.boxes) entry->setEnabled(model_.boxEnabled(entry->spec().id));
}

}  // namespace velaro::ui
