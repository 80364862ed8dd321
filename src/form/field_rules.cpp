/*
 * Decides what focusing a box, typing a key and leaving the box lead to, from the field's
 * catalogue entry and the text alone. It keeps no state and changes no box: the outcome goes back
 * as a value or a message for the caller to apply. Measurements are read through readBoxNumber and
 * dates through parseDate, while letter fields share one test for typing and leaving.
 */
#include "form/field_rules.h"

#include "form/box_text.h"

namespace velaro::form {

namespace {

// Only ASCII takes part in a number; anything else stands in as a character that never does.
std::string narrowed(std::u16string_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  // Each UTF-16 unit gives one char. Dropping the foreign ones instead would turn "1é2" into the
  // number 12.
  for (char16_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '\x7f';
  return narrow;
}

std::string_view numberRefusal(const FieldSpec& field, std::u16string_view text) {
  const NumberReading reading = readBoxNumber(text);
  // Text that is no whole number gets the general message; the field's own refusal is for numbers
  // outside its window.
  if (!reading.whole) return kNotANumberMessage;
  return field.windowAccepts(reading.value) ? std::string_view() : field.refusal;
}

bool acceptsLetterText(const FieldSpec& field, std::u16string_view text) {
  const std::u16string upper = upperCased(text);
  // The size and ASCII tests must come first: they guard the index and the narrowing cast.
  return upper.size() == 1 && upper[0] < 0x80 && field.acceptsLetter(std::string(1, static_cast<char>(upper[0])));
}

// A letter field takes its letters in either case; the key becomes the whole text.
KeyOutcome letterKey(const FieldSpec& field, char16_t key) {
  KeyOutcome outcome;
  if (acceptsLetterText(field, std::u16string_view(&key, 1)))
    outcome.replaceText = std::u16string(1, key);
  else
    outcome.message = field.refusal;
  return outcome;
}

KeyOutcome emptying(bool emptyFirst) {
  KeyOutcome outcome;
  outcome.emptyFirst = emptyFirst;
  return outcome;
}

bool isSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads between `least` and `most` digits at `at`; nullopt when fewer are there.
std::optional<int> digits(std::u16string_view text, size_t& at, size_t least, size_t most) {
  int value = 0;
  size_t count = 0;
  // Stops after `most` digits, which also bounds the value. A further digit stays in the text,
  // where parseDate expects a dot or the end and refuses it.
  while (at < text.size() && count < most && isDigit(text[at])) {
    value = value * 10 + (text[at++] - u'0');
    ++count;
  }
  if (count < least) return std::nullopt;
  return value;
}

// 2000 is a leap year, 1900 is not: it divides by 100 but not by 400.
bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysIn(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be within 1 to 12; parseDate tests that earlier in the same condition.
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

FocusRule focusRule(FieldFamily family) {
  switch (family) {
    case FieldFamily::Angle:
      return FocusRule::EnableFillModes;
    case FieldFamily::Cyclo:
      return FocusRule::EnableColumnFillModes;
    case FieldFamily::Near:
      return FocusRule::DisableFillModes;
    case FieldFamily::Surname:
    case FieldFamily::FirstName:
    case FieldFamily::Date:
      return FocusRule::None;
    // Families not named above get this rule, and so would a newly added one.
    default:
      return FocusRule::SelectSingleValue;
  }
}

KeyOutcome keyOutcome(const FieldSpec& field, std::u16string_view text, char16_t key) {
  // A keyLength of 0 means no limit. With a limit of 3, a box holding "120" is full and the next
  // key asks for emptying first.
  const bool full = field.limits.keyLength > 0 && text.size() >= static_cast<size_t>(field.limits.keyLength);
  switch (field.family) {
    case FieldFamily::Nrc:
    case FieldFamily::Sqe:
      return letterKey(field, key);
    case FieldFamily::Surname:
    case FieldFamily::FirstName:
    case FieldFamily::Date:
      return emptying(key == kBackspace);
    case FieldFamily::AxialLength:
      return emptying(key == kBackspace || full);
    default:
      // A sign asks for emptying at any length, so it starts a new number rather than landing
      // behind old digits.
      return emptying(key == u'-' || key == u'+' || key == kBackspace || full);
  }
}

std::string_view leaveRefusal(const FieldSpec& field, std::u16string_view text) {
  switch (field.family) {
    case FieldFamily::Nrc:
    case FieldFamily::Sqe:
      return acceptsLetterText(field, text) ? std::string_view() : field.refusal;
    case FieldFamily::Surname:
    case FieldFamily::FirstName:
      return text.size() > static_cast<size_t>(field.limits.textLength) ? field.refusal : std::string_view();
    case FieldFamily::Date:
      // The default text may stay even where it is no date.
      return narrowed(text) == field.defaultText || parseDate(text) ? std::string_view() : field.refusal;
    default:
      return numberRefusal(field, text);
  }
}

NumberReading readBoxNumber(std::u16string_view text) { return readNumber(narrowed(text)); }

std::optional<Date> parseDate(std::u16string_view text) {
  size_t at = 0;
  while (at < text.size() && isSpace(text[at])) ++at;
  const std::optional<int> day = digits(text, at, 1, 2);
  // The bound is tested before the read, and the same step moves past the dot.
  if (!day || at >= text.size() || text[at++] != u'.') return std::nullopt;
  const std::optional<int> month = digits(text, at, 1, 2);
  if (!month || at >= text.size() || text[at++] != u'.') return std::nullopt;
  // Exactly four digits: "1.2.99" is refused here, and a fifth digit fails the end test below.
  const std::optional<int> year = digits(text, at, 4, 4);
  if (!year) return std::nullopt;
  while (at < text.size() && isSpace(text[at])) ++at;
  if (at != text.size()) return std::nullopt;
  // There is no year 0 in the calendar the boxes use.
  if (*year == 0 || *month < 1 || *month > 12 || *day < 1 || *day > daysIn(*month, *year)) return std::nullopt;
  return Date{*year, *month, *day};
}

}  // namespace velaro::form
