/*
 * Decides whether dates follow each other in the right order, words the German refusal if not, and
 * turns a typed birth date into a search prefix. In the refusals no value means acceptance, while
 * in the prefix no value means unreadable text. The prefix is checked for shape only: 99.1980
 * gives 1980-99.
 */
#include "course/course_dates.h"

namespace velaro::course {

namespace {

bool digits(std::string_view text, std::size_t count) {
  if (text.size() != count) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::optional<std::string> operationDateRefusal(const Date& examination, const Date& operation) {
  // The same day is accepted; only an earlier operation is refused.
  if (operation >= examination) return std::nullopt;
  return "Das Operationsdatum " + dateText(operation) + " liegt vor der Untersuchung vom " + dateText(examination) +
         ". Bitte das Datum der Operation prüfen.";
}

std::optional<std::string> followUpDateRefusal(const Date& operation, const Date& followUp) {
  if (followUp >= operation) return std::nullopt;
  return "Die Nachuntersuchung vom " + dateText(followUp) + " liegt vor der Operation vom " + dateText(operation) +
         ". Bitte das Untersuchungsdatum prüfen.";
}

std::string followUpLabel(const Date& operation) { return "Nachuntersuchung zu OP vom " + dateText(operation); }

std::optional<std::string> birthDatePrefix(std::string_view typed) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  // An empty string is a valid result here and differs from the nullopt at the end.
  if (typed.empty()) return std::string();
  if (digits(typed, 4)) return std::string(typed);
  // The size test comes first so that index 2 exists: 05.1980 becomes 1980-05.
  if (typed.size() == 7 && typed[2] == '.' && digits(typed.substr(0, 2), 2) && digits(typed.substr(3), 4))
    return std::string(typed.substr(3)) + "-" + std::string(typed.substr(0, 2));
  // 12.05.1980 becomes 1980-05-12; single-digit days or months such as 1.5.1980 match no form and
  // yield no value.
  if (typed.size() == 10 && typed[2] == '.' && typed[5] == '.' && digits(typed.substr(0, 2), 2) &&
      digits(typed.substr(3, 2), 2) && digits(typed.substr(6), 4))
    return std::string(typed.substr(6)) + "-" + std::string(typed.substr(3, 2)) + "-" + std::string(typed.substr(0, 2));
  return std::nullopt;
}

}  // namespace velaro::course
