#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "casedata/field_catalogue.h"
#include "form/field_rules.h"
#include "form/fill_rules.h"

namespace velaro::form {

namespace detail {
template <typename Enum>
constexpr std::size_t index(Enum value) {
  return static_cast<std::size_t>(value);
}
}  // namespace detail

// The working window's option frame and which boxes take input, without Qt: the window forwards
// its events here and mirrors the state onto its widgets.
class FormModel {
 public:
  FormModel() { reset(); }

  FillMode fillMode() const { return fillMode_; }
  DiagGroup group() const { return group_; }
  bool fillModeEnabled(FillMode mode) const { return fillModeEnabled_[index(mode)]; }
  bool groupEnabled(DiagGroup group) const { return groupEnabled_[index(group)]; }
  bool boxEnabled(FieldId id) const { return boxEnabled_[index(id)]; }
  // The grid box or near-angle box whose text changed last; empty until one did.
  std::optional<FieldId> lastChanged() const { return lastChanged_; }

  // The load and "Neue Daten": "Einzelwerte" selected, no group, every option and box enabled. The
  // box changed last stays, as it always has; the load's texts that differ count as changes.
  void reset();

  // The focus rule applied to the fill-mode options: the box's own one, none while a group is chosen.
  FocusRule boxFocused(FieldId id);

  // The boxes a grid box copies its new text to; records a grid or near-angle box as changed last.
  Targets boxChanged(FieldId id);

  // The boxes the box changed last is copied to; "Einzelwerte" only becomes the selection.
  Targets fillModeSelected(FillMode mode);

  // The retinal correspondence the group presets, or nothing when the group is chosen already:
  // a second click on it changes nothing.
  std::optional<std::string_view> groupSelected(DiagGroup group);

 private:
  static constexpr std::size_t index(auto value) { return detail::index(value); }
  void setColumnModes(bool allAndColumn, bool row);

  FillMode fillMode_ = FillMode::SingleValue;
  DiagGroup group_ = DiagGroup::None;
  std::array<bool, detail::index(FillMode::Column) + 1> fillModeEnabled_{};
  std::array<bool, detail::index(DiagGroup::optRetrakt) + 1> groupEnabled_{};
  std::array<bool, kFieldCount> boxEnabled_{};
  std::optional<FieldId> lastChanged_;
};

}  // namespace velaro::form
