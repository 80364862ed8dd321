/*
 * Fills a record with the catalogue's defaults and turns box texts into 16-bit numbers. A text
 * passes through two steps: leadingNumber cuts out the characters that form a number and notes
 * where they end, then roundedToField converts, rounds and clamps them. readNumber joins the two
 * and reports whether anything but blanks followed.
 */
#include "casedata/case_record.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "casedata/field_catalogue.h"

namespace velaro {

// The int16_t members have no initialisers, so a number that the catalogue does not reset would
// start out indeterminate.
CaseRecord::CaseRecord() { initCaseData(*this); }

void initCaseData(CaseRecord& r) {
  for (const FieldSpec& spec : fieldCatalogue()) {
    if (!spec.resetByInit()) continue;
    if (spec.number) r.*spec.number = spec.defaultValue;
    if (spec.text) r.*spec.text = spec.defaultText;
  }
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number after the leading blanks, in the form from_chars accepts, and where it ends.
struct LeadingNumber {
  std::string number;  // empty: the text has no leading number
  size_t end = 0;
};

LeadingNumber leadingNumber(std::string_view text) {
  LeadingNumber out;
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  auto digits = [&] {
    size_t start = i;
    while (i < text.size() && isDigit(text[i])) out.number += text[i++];
    return i > start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) out.number += text[i++];
  bool whole = digits();
  bool fraction = false;
  if (i < text.size() && text[i] == '.') {
    out.number += text[i++];
    fraction = digits();
  }
  // A lone sign or point is no number, so roundedToField can rely on at least one digit.
  if (!whole && !fraction) return {};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::string exponent = "e";
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    size_t start = j;
    while (j < text.size() && isDigit(text[j])) exponent += text[j++];
    // An exponent counts only with digits: "5e+" reads as 5 and ends before the "e", so the text
    // is not whole.
    if (j > start) {
      out.number += exponent;
      i = j;
    }
  }
  out.end = i;
  return out;
}

int16_t roundedToField(const std::string& number) {
  // from_chars is locale independent, unlike strtod, and takes no explicit "+".
  bool negative = number[0] == '-';
  size_t start = (number[0] == '-' || number[0] == '+') ? 1 : 0;
  double magnitude = 0;
  auto parsed = std::from_chars(number.data() + start, number.data() + number.size(), magnitude);
  // from_chars leaves magnitude untouched here, so the exponent's sign tells the cases apart:
  // 1e-999 becomes 0, while 1e999 becomes infinity and is clamped to 32767 below.
  if (parsed.ec == std::errc::result_out_of_range)
    magnitude = number.find("e-") != std::string::npos ? 0.0 : std::numeric_limits<double>::infinity();
  double value = std::nearbyint(negative ? -magnitude : magnitude);
  constexpr double lo = std::numeric_limits<int16_t>::min();
  constexpr double hi = std::numeric_limits<int16_t>::max();
  if (std::isnan(value)) return 0;
  if (value < lo) return static_cast<int16_t>(lo);
  if (value > hi) return static_cast<int16_t>(hi);
  return static_cast<int16_t>(value);
}

}  // namespace

NumberReading readNumber(std::string_view text) {
  LeadingNumber leading = leadingNumber(text);
  if (leading.number.empty()) return {};
  // Trailing blanks keep a text whole: "12 " does, "12 mm" gives 12 but is not whole.
  size_t rest = leading.end;
  while (rest < text.size() && isBlank(text[rest])) ++rest;
  return {roundedToField(leading.number), rest == text.size()};
}

int16_t captureValue(std::string_view text) { return readNumber(text).value; }

}  // namespace velaro
