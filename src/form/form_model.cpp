#include "form/form_model.h"

#include "form/group_rules.h"

namespace velaro::form {

void FormModel::reset() {
  fillMode_ = FillMode::SingleValue;
  group_ = DiagGroup::None;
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

Targets FormModel::boxChanged(FieldId id) {
  const FieldFamily family = field(id).family;
  if (isGridFamily(family) || family == FieldFamily::Near) lastChanged_ = id;
  return isGridFamily(family) ? spreadTargets(id, fillMode_, group_) : Targets{};
}

Targets FormModel::fillModeSelected(FillMode mode) {
  fillMode_ = mode;
  if (mode == FillMode::SingleValue) return {};
  boxEnabled_.fill(true);
  return lastChanged_ ? modeFillTargets(*lastChanged_, mode) : Targets{};
}

std::optional<std::string_view> FormModel::groupSelected(DiagGroup group) {
  if (group == group_) return std::nullopt;
  group_ = group;
  // Every group but "LabET" shares the fill modes' selection frame and takes the selection over;
  // "LabET" only clears "Einzelwerte".
  if (group != DiagGroup::optLabET || fillMode_ == FillMode::SingleValue) fillMode_ = FillMode::None;
  fillModeEnabled_.fill(false);
  groupEnabled_.fill(false);
  groupEnabled_[index(group)] = true;
  for (const FieldSpec& spec : fieldCatalogue()) boxEnabled_[index(spec.id)] = enabledInGroup(spec.id, group);
  return nrcPreset(group);
}

}  // namespace velaro::form
