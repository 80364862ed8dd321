#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "casedata/field_catalogue.h"
#include "engine/indication.h"
#include "engine/stability.h"
#include "form/field_rules.h"
#include "form/fill_rules.h"

namespace velaro {}

namespace velaro::form {

namespace detail {
template <typename Enum>
constexpr std::size_t index(Enum value) {
  return static_cast<std::size_t>(value);
}
}  // namespace detail

// What a typed key leads to before the box inserts it.
struct KeyVerdict {
  bool lands = true;         // false: the key has no effect of its own
  std::string_view message;  // told to the user before the key lands; empty: nothing to tell
};

// A box that refuses to be left, and the message that says why.
struct Refusal {
  FieldId box;
  std::string_view message;
};

// What selecting an option leads to: the refusal of the box the user is in, which leaves the
// selection as it was; otherwise whether the option acted (a second click on the chosen group
// does not).
struct OptionOutcome {
  std::optional<Refusal> refusal;
  bool acted = false;
};

// What "Indikation" leads to: the refusal of the box the user is in, or the engine's result.
struct IndicationOutcome {
  std::optional<Refusal> refusal;
  std::optional<IndicationResult> output;
};

// The working window without Qt: the texts of its boxes, the option frame, which boxes take
// input and the box the user is in. Every change of a box's text goes through here, so the text
// shown, the value its leave check accepts and the value stored in the record come from one
// place. The window forwards its events and mirrors the state onto its widgets.
class FormModel {
 public:
  // The letter and name boxes start with the record's texts, the others with their defaults; load()
  // makes both agree for any record.
  explicit FormModel(CaseRecord& record);

  const std::u16string& text(FieldId id) const { return texts_[index(id)]; }
  FillMode fillMode() const { return fillMode_; }
  DiagGroup group() const { return group_; }
  bool fillModeEnabled(FillMode mode) const { return fillModeEnabled_[index(mode)]; }
  bool groupEnabled(DiagGroup group) const { return groupEnabled_[index(group)]; }
  bool boxEnabled(FieldId id) const { return boxEnabled_[index(id)]; }
  // The grid box or near-angle box whose text changed last; empty until one did.
  std::optional<FieldId> lastChanged() const { return lastChanged_; }
  // The box the user entered and has not yet left with an accepted entry.
  std::optional<FieldId> activeBox() const { return active_; }
  // The result of the last "Indikation" since the load; empty before it.
  const std::optional<IndicationResult>& lastResult() const { return lastResult_; }
  // Why the last "Indikation" proposed what it did; empty before it.
  const std::optional<Explanation>& lastExplanation() const { return lastExplanation_; }
  // Which other proposals the last "Indikation" would have made within the measurement tolerance.
  const std::optional<Stability>& lastStability() const { return lastStability_; }
  // A finding or the diagnosis group differs from what the last "Indikation" computed with: its
  // result belongs to earlier findings. The patient's name and dates do not count.
  bool resultStale() const;

  // Key typed: what the key does to the box's text before the box inserts it (Backspace as
  // kBackspace).
  KeyVerdict keyTyped(FieldId id, char16_t key);
  // The text the user left in a box by typing, pasting, cutting or undoing.
  void textEdited(FieldId id, std::u16string_view text);
  // A double click empties the box.
  void doubleClicked(FieldId id);

  // The focus rule applied to the fill-mode options: the box's own one, none while a group is
  // chosen. The box becomes the one the user is in.
  FocusRule boxFocused(FieldId id);
  // Leave box: an empty box takes its default; the refusal message, or an empty view when the box
  // may be left. A refused box stays the one the user is in.
  std::string_view leaveBox(FieldId id);
  // Once the refusal has been shown: a date box shows its default again.
  void refusalShown(FieldId id);

  // Select option, once the box the user is in accepts its entry: the box changed last is copied
  // under the new mode; "Einzelwerte" only becomes the selection.
  OptionOutcome fillModeSelected(FillMode mode);
  // Select option, once the box the user is in accepts its entry: the group becomes the chosen
  // one; a second click on it changes nothing.
  OptionOutcome groupSelected(DiagGroup group);

  // Command, the load and "Neue Daten": the record's measurements and the result go back to their
  // defaults, "Einzelwerte" is selected with no group, every option and box enabled, and each box
  // text that differs from its default is changed to it. The box changed last stays.
  void load();
  // Command "Indikation": the box the user is in must accept its entry before the engine runs.
  IndicationOutcome indication(bool hideLimitWarning);

 private:
  static constexpr std::size_t index(auto value) { return detail::index(value); }
  void setText(FieldId id, std::u16string_view text);
  std::string_view leaveCheck(FieldId id);
  std::optional<Refusal> activeBoxRefusal();
  void storeValue(FieldId id);
  void copyTo(FieldId source, const Targets& targets);
  void resetOptions();
  void setColumnModes(bool allAndColumn, bool row);

  CaseRecord& record_;
  std::optional<IndicationResult> lastResult_;
  std::optional<Explanation> lastExplanation_;
  std::optional<Stability> lastStability_;
  CaseRecord lastRunRecord_;  // as the last run read and completed it
  std::string lastEye_;       // the eye designation of the last run; a new case does not reset it
  std::array<std::u16string, kFieldCount> texts_;
  FillMode fillMode_ = FillMode::SingleValue;
  DiagGroup group_ = DiagGroup::None;
  std::array<bool, detail::index(FillMode::Column) + 1> fillModeEnabled_{};
  std::array<bool, detail::index(DiagGroup::optRetrakt) + 1> groupEnabled_{};
  std::array<bool, kFieldCount> boxEnabled_{};
  std::optional<FieldId> lastChanged_;
  std::optional<FieldId> active_;
};

}  // namespace velaro::form
