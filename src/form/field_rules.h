#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "casedata/field_catalogue.h"

// The rules every input box of the working window applies on its own, without Qt. Texts are
// UTF-16, as the boxes hold them, so that lengths count what the user sees.
namespace velaro::form {

// What focusing a box does to the fill-mode options while no diagnosis group is chosen.
enum class FocusRule {
  None,
  EnableFillModes,        // grid: enable all three
  EnableColumnFillModes,  // ZD: enable "alle" and "Spalte", disable "Zeile"
  DisableFillModes,       // near angle: disable all three, keep the selection
  SelectSingleValue,      // select "Einzelwerte", disable the three others
};

FocusRule focusRule(FieldFamily family);

constexpr char16_t kBackspace = u'\b';

// What a typed character (Backspace as kBackspace) does before the box itself handles it.
struct KeyOutcome {
  bool emptyFirst = false;
  std::optional<std::u16string> replaceText;  // the key becomes the whole text and adds nothing itself
  std::string_view message;                   // refusal shown before the key takes its usual effect
};

KeyOutcome keyOutcome(const FieldSpec& field, std::u16string_view text, char16_t key);

// The refusal message for leaving a box that holds `text`, or an empty view when it may be left.
// An empty text has already been replaced by the field's default.
std::string_view leaveRefusal(const FieldSpec& field, std::u16string_view text);

// The one reader of a measurement box's text, for the value stored and the leave check alike.
NumberReading readBoxNumber(std::u16string_view text);

// A calendar date written day.month.year with a four-digit year.
std::optional<Date> parseDate(std::u16string_view text);

}  // namespace velaro::form
