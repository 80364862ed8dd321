#include <QRadioButton>

#include "form/fill_rules.h"
#include "ui/entry/frm_in_out.h"

namespace velaro::ui {

namespace {

const QString kAll = QStringLiteral("optFillAll");
const QString kRow = QStringLiteral("optFillRow");
const QString kColumn = QStringLiteral("optFillColumn");

form::FillMode modeOf(const QString& option) {
  if (option == kAll) return form::FillMode::All;
  if (option == kRow) return form::FillMode::Row;
  if (option == kColumn) return form::FillMode::Column;
  if (option == QLatin1String("optSingleValue")) return form::FillMode::SingleValue;
  return form::FillMode::None;
}

}  // namespace

form::FillMode FrmInOut::selectedFillMode() const {
  for (const QString& option : {kAll, kRow, kColumn, QStringLiteral("optSingleValue")})
    if (isSelected(option)) return modeOf(option);
  return form::FillMode::None;
}

void FrmInOut::spread(const EntryBox& source) {
  copyTo(source, form::spreadTargets(source.spec().id, selectedFillMode(), selectedGroup()));
}

// A copy changes the target's text, whose own change handling runs and spreads further before
// the next target is copied.
void FrmInOut::copyTo(const EntryBox& source, const std::vector<FieldId>& targets) {
  for (FieldId id : targets) {
    EntryBox& target = box(id);
    target.setText(source.text());
    storeValue(target);
  }
}

void FrmInOut::fillModeSelected(const QString& mode) {
  enableAllFields();
  const BoxSpec* last = lastFieldTab_ ? boxAtTab(*lastFieldTab_) : nullptr;
  if (last) copyTo(box(last->id), form::modeFillTargets(last->id, modeOf(mode)));
}

void FrmInOut::enableAllFields() {
  for (EntryBox* entry : controls_.boxes)
    if (isMeasurementFamily(entry->spec().family())) entry->setEnabled(true);
}

}  // namespace velaro::ui
