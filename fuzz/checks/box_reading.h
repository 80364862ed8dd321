#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "casedata/field_catalogue.h"

// The form check's own reading of box texts, written apart from the program's readers so that
// the check does not judge the program by its own rules.
namespace velaro::fuzz {

struct BoxNumber {
  int value = 0;       // rounded ties to even, clamped to 16 bits; 0 without a number
  bool alone = false;  // the text is that number with blanks around it at most
};

BoxNumber boxNumber(std::u16string_view text);

// d.m.yyyy with one or two digits for day and month, a real calendar date (there is no year 0);
// `blanksAround` also allows white space before and after it.
std::optional<Date> calendarDate(std::u16string_view text, bool blanksAround);

// What leaving a box with this text must lead to.
enum class LeaveVerdict { Accept, Refuse, Either };

struct ExpectedLeave {
  LeaveVerdict verdict;
  std::string_view message;  // the refusal's text when it must refuse
};

ExpectedLeave expectedLeave(const FieldSpec& spec, std::u16string_view text);

// The upper-case form of an ASCII letter; other ASCII as it is; 0 beyond ASCII.
char upperAscii(char16_t c);

// UTF-8 of a box text; a surrogate without its partner becomes U+FFFD.
std::string utf8Of(std::u16string_view text);

// The text for a failure message: printable ASCII as it is, anything else as \uXXXX.
std::string shown(std::u16string_view text);

}  // namespace velaro::fuzz
