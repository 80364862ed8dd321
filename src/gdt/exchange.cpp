/*
 * Builds the names of the two exchange files from the short names and checks the ids, short names
 * and procedure code of the settings.
 */
#include "gdt/exchange.h"

#include <algorithm>

namespace velaro::gdt {

namespace {

// Letters, digits and the underscore: the same bytes in every character set and in every file name.
bool plain(std::string_view text) {
  // Fixed ASCII ranges keep the answer independent of the locale and turn down umlauts, whose
  // UTF-8 bytes lie outside them.
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Counting bytes counts characters here, since plain admits only single-byte ones.
bool fits(std::string_view text, std::size_t shortest, std::size_t longest) {
  return text.size() >= shortest && text.size() <= longest && plain(text);
}

}  // namespace

std::string requestFileName(const Exchange& exchange) {
  return exchange.programShort + exchange.practiceShort + ".GDT";
}

std::string answerFileName(const Exchange& exchange) { return exchange.practiceShort + exchange.programShort + ".GDT"; }

// Reports the first rule broken, in the order ids, short names, procedure code; an empty setting
// fails its minimum length.
std::string exchangeRefusal(const Exchange& exchange) {
  constexpr std::string_view kAllowed = " aus Buchstaben (A–Z), Ziffern und _ bestehen.";
  if (!fits(exchange.programId, 1, 8) || !fits(exchange.practiceId, 1, 8))
    return "Eine GDT-Kennung muss 1 bis 8 Zeichen lang sein und" + std::string(kAllowed);
  if (!fits(exchange.programShort, 4, 4) || !fits(exchange.practiceShort, 4, 4))
    return "Ein Kurzname muss genau 4 Zeichen lang sein und" + std::string(kAllowed);
  if (!fits(exchange.procedureCode, 1, 6))
    return "Die Gerätekennung (8402) muss 1 bis 6 Zeichen lang sein und" + std::string(kAllowed);
  return {};
}

}  // namespace velaro::gdt
