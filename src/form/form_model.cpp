#include "form/form_model.h"

#include "form/box_text.h"
#include "form/group_rules.h"

namespace velaro::form {

// A text box starts with the record's text, so that the load's texts run the change handling where
// they differ: the names are reset by nothing else.
FormModel::FormModel(CaseRecord& record) : record_(record) {
  for (const FieldSpec& spec : fieldCatalogue())
    texts_[index(spec.id)] = spec.text ? utf16(record.*spec.text) : utf16(spec.defaultText);
  resetOptions();
}

void FormModel::resetOptions() {
  fillMode_ = FillMode::SingleValue;
  group_ = DiagGroup::None;
  record_.diagGroup = group_;
  fillModeEnabled_.fill(true);
  groupEnabled_.fill(true);
  boxEnabled_.fill(true);
}

void FormModel::setColumnModes(bool allAndColumn, bool row) {
  fillModeEnabled_[index(FillMode::All)] = allAndColumn;
  fillModeEnabled_[index(FillMode::Column)] = allAndColumn;
  fillModeEnabled_[index(FillMode::Row)] = row;
}

FocusRule FormModel::boxFocused(FieldId id) {
  active_ = id;
  if (group_ != DiagGroup::None) return FocusRule::None;
  const FocusRule rule = focusRule(field(id).family);
  switch (rule) {
    case FocusRule::None:
      break;
    case FocusRule::EnableFillModes:
    case FocusRule::EnableColumnFillModes:
      setColumnModes(true, rule == FocusRule::EnableFillModes);
      break;
    case FocusRule::SelectSingleValue:
      fillMode_ = FillMode::SingleValue;
      [[fallthrough]];
    case FocusRule::DisableFillModes:
      setColumnModes(false, false);
      break;
  }
  return rule;
}

OptionOutcome FormModel::fillModeSelected(FillMode mode) {
  if (std::optional<Refusal> refusal = activeBoxRefusal()) return {refusal};
  fillMode_ = mode;
  if (mode == FillMode::SingleValue) return {std::nullopt, true};
  boxEnabled_.fill(true);
  if (lastChanged_) copyTo(*lastChanged_, modeFillTargets(*lastChanged_, mode));
  return {std::nullopt, true};
}

OptionOutcome FormModel::groupSelected(DiagGroup group) {
  if (std::optional<Refusal> refusal = activeBoxRefusal()) return {refusal};
  if (group == group_) return {};
  group_ = group;
  record_.diagGroup = group;
  // Every group but "LabET" shares the fill modes' selection frame and takes the selection over;
  // "LabET" only clears "Einzelwerte".
  if (group != DiagGroup::optLabET || fillMode_ == FillMode::SingleValue) fillMode_ = FillMode::None;
  fillModeEnabled_.fill(false);
  groupEnabled_.fill(false);
  groupEnabled_[index(group)] = true;
  setText(FieldId::nrc, utf16(nrcPreset(group)));
  for (const FieldSpec& spec : fieldCatalogue()) boxEnabled_[index(spec.id)] = enabledInGroup(spec.id, group);
  return {std::nullopt, true};
}

}  // namespace velaro::form
