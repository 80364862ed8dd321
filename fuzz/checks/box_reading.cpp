/*
 * Reads box texts as numbers, dates or letters and derives from them whether leaving a box must be
 * accepted, refused or may go either way. expectedLeave chooses the reading by the field's family:
 * dates go through calendarDate, numbers through boxNumber, which collects digits and a point
 * position and leaves rounding and clamping to rounded. No function keeps state between calls. The
 * last two functions turn UTF-16 box texts into byte strings.
 */
#include "box_reading.h"

#include <algorithm>
#include <cstdio>

namespace velaro::fuzz {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isWhiteSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The digits of a number and where its decimal point stands among them.
struct Decimal {
  // Digits stay text, so a long input cannot overflow while it is read: "12.50" is held as digits
  // "1250" with point 2.
  bool negative = false;
  std::string digits;
  long point = 0;  // digits before the decimal point; may lie outside the digits
};

// Capping after each digit keeps the next step near ten million, so a long run of exponent digits
// cannot overflow.
long saturated(long exponent) { return std::min(exponent, 1000000L); }

// Rounds the decimal to a whole number, ties to even, and clamps it to 16 bits.
int rounded(Decimal d) {
  // Dropping leading zeros moves the point by the same count, which keeps the value: "0.05"
  // arrives as "005" with point 1 and becomes "5" with point -1.
  const size_t lead = std::min(d.digits.find_first_not_of('0'), d.digits.size());
  d.digits.erase(0, lead);
  d.point -= static_cast<long>(lead);
  if (d.digits.empty()) return 0;
  long magnitude = 40000;  // beyond the 16-bit range either way
  // The first digit is now nonzero, so a point above 5 means at least 100000 and the preset
  // magnitude stands. Otherwise the whole part has at most five digits, which std::stol can hold.
  if (d.point <= 5) {
    std::string whole, fraction;
    if (d.point >= 0) {
      const auto point = static_cast<size_t>(d.point);
      whole = d.digits.substr(0, std::min(point, d.digits.size()));
      // Zeros fill the places up to the point: "5" with point 3 becomes 500.
      whole.resize(point, '0');
      if (point < d.digits.size()) fraction = d.digits.substr(point);
    } else {
      fraction = std::string(static_cast<size_t>(-d.point), '0') + d.digits;
    }
    magnitude = whole.empty() ? 0 : std::stol(whole);
    if (!fraction.empty()) {
      // A tie needs a 5 followed by nothing but zeros. So 2.5 stays 2, 3.5 becomes 4, and 2.51
      // becomes 3 because of the digit after the 5.
      const bool restNonZero = fraction.find_first_not_of('0', 1) != std::string::npos;
      if (fraction[0] > '5' || (fraction[0] == '5' && (restNonZero || magnitude % 2 == 1))) ++magnitude;
    }
  }
  // The sign goes on before the clamp because the range is lopsided: -40000 ends at -32768, 40000
  // at 32767.
  const long value = d.negative ? -magnitude : magnitude;
  return static_cast<int>(std::clamp(value, -32768L, 32767L));
}

}  // namespace

char upperAscii(char16_t c) {
  if (c >= 0x80) return 0;
  return static_cast<char>(c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c);
}

// Scans blanks, sign, digits, exponent and blanks from left to right. A number followed by other
// text still yields its value, so "12abc" gives 12 with alone false.
BoxNumber boxNumber(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  Decimal d;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) d.negative = text[i++] == u'-';
  const size_t wholeStart = i;
  while (i < text.size() && isDigit(text[i])) d.digits += static_cast<char>(text[i++]);
  d.point = static_cast<long>(d.digits.size());
  // Digits on one side of the point are enough: "5." and ".5" are numbers, "." and "+" are not.
  bool anyDigit = i > wholeStart;
  if (i < text.size() && text[i] == u'.') {
    const size_t fractionStart = ++i;
    while (i < text.size() && isDigit(text[i])) d.digits += static_cast<char>(text[i++]);
    anyDigit = anyDigit || i > fractionStart;
  }
  if (!anyDigit) return {};
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    // The exponent is read with its own index, and i moves on only if a digit was found. In "12e"
    // the scan therefore stops at the e, giving 12 with alone false.
    size_t j = i + 1;
    const bool negativeExponent = j < text.size() && text[j] == u'-';
    if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) ++j;
    long exponent = 0;
    const size_t exponentStart = j;
    while (j < text.size() && isDigit(text[j])) exponent = saturated(exponent * 10 + (text[j++] - u'0'));
    if (j > exponentStart) {
      // An exponent just shifts the point: "1.5e2" has digits "15" and point 1, which becomes 3
      // and reads as 150.
      d.point += negativeExponent ? -exponent : exponent;
      i = j;
    }
  }
  while (i < text.size() && isBlank(text[i])) ++i;
  return {rounded(d), i == text.size()};
}

std::optional<Date> calendarDate(std::u16string_view text, bool blanksAround) {
  if (blanksAround) {
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
  }
  int parts[3] = {0, 0, 0};
  int counts[3] = {0, 0, 0};
  int part = 0;
  for (char16_t c : text) {
    // A third point or a fifth digit in a part falls through to the refusal, which keeps the index
    // inside the arrays and each part at 9999 or less.
    if (c == u'.' && part < 2) {
      ++part;
    } else if (isDigit(c) && counts[part] < 4) {
      parts[part] = parts[part] * 10 + (c - u'0');
      ++counts[part];
    } else {
      return std::nullopt;
    }
  }
  const bool shaped =
      part == 2 && counts[0] >= 1 && counts[0] <= 2 && counts[1] >= 1 && counts[1] <= 2 && counts[2] == 4;
  const int day = parts[0], month = parts[1], year = parts[2];
  if (!shaped || year == 0 || month < 1 || month > 12 || day < 1) return std::nullopt;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month was checked above, so the table index is in range. February gains its 29th day in
  // 2000 but not in 1900.
  if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
  return Date{year, month, day};
}

ExpectedLeave expectedLeave(const FieldSpec& spec, std::u16string_view text) {
  constexpr auto accept = ExpectedLeave{LeaveVerdict::Accept, {}};
  const auto refuse = [&](std::string_view message) { return ExpectedLeave{LeaveVerdict::Refuse, message}; };
  switch (spec.family) {
    case FieldFamily::Nrc:
    case FieldFamily::Sqe:
      // The ASCII test comes first, so upperAscii's 0 for other characters is not looked up among
      // the letters.
      return text.size() == 1 && text[0] < 0x80 &&
                     spec.limits.letters.find(upperAscii(text[0])) != std::string_view::npos
                 ? accept
                 : refuse(spec.refusal);
    case FieldFamily::Surname:
    case FieldFamily::FirstName:
      return text.size() <= static_cast<size_t>(spec.limits.textLength) ? accept : refuse(spec.refusal);
    case FieldFamily::Date:
      if (text == u"TT.MM.JJJJ" || calendarDate(text, false)) return accept;
      // White space around a date is the program's own choice.
      return calendarDate(text, true) ? ExpectedLeave{LeaveVerdict::Either, {}} : refuse(spec.refusal);
    default: {
      const BoxNumber number = boxNumber(text);
      // This comes before the limits, so an empty box or "12abc" gets the general message and not
      // the field's own refusal.
      if (!number.alone) return refuse(kNotANumberMessage);
      const int magnitude = number.value < 0 ? -number.value : number.value;
      return magnitude >= spec.limits.lowest && magnitude <= spec.limits.highest ? accept : refuse(spec.refusal);
    }
  }
}

std::string utf8Of(std::u16string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    const bool pairs = high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    // Taking the partner here also skips it in the loop: D83D DE00 becomes U+1F600.
    if (pairs)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    else if (c >= 0xD800 && c <= 0xDFFF)
      c = 0xFFFD;
    // Counts the continuation bytes, which also selects the lead byte: U+00E4 needs one and is
    // written as C3 A4.
    const int extra = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[extra] | (c >> (6 * extra)));
    for (int k = extra - 1; k >= 0; --k) out += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
  }
  return out;
}

std::string shown(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c >= 0x20 && c < 0x7F && c != u'\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      out += escaped;
    }
  }
  return out;
}

}  // namespace velaro::fuzz
