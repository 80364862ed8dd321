/*
 * Converts between Date and the eight-digit GDT date, and formats a time of day. The writers pad
 * with zeros, so 5 March 1980 becomes 05031980.
 */
#include "gdt/gdt_date.h"

#include <algorithm>
#include <cstdio>

#include "form/field_rules.h"

namespace velaro::gdt {

std::optional<Date> dateFromGdt(std::string_view content) {
  if (content.size() != 8 || !std::all_of(content.begin(), content.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::u16string boxText;
  for (std::size_t at = 0; at < content.size(); ++at) {
    // Dots go in before the third and fifth digit: 12051980 becomes 12.05.1980, the form handed to
    // parseDate.
    if (at == 2 || at == 4) boxText += u'.';
    boxText += static_cast<char16_t>(content[at]);
  }
  return form::parseDate(boxText);
}

std::string gdtDate(const Date& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%04d", date.day, date.month, date.year);
  return text;
}

std::string gdtTime(int hour, int minute, int second) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%02d", hour, minute, second);
  return text;
}

}  // namespace velaro::gdt
