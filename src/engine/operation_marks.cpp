/*
 * Reads an operation line back into eye, muscle, kind and label. The line is consumed from the
 * left, eye first and then muscle, and what remains decides the kind and the label. The names and
 * words matched come from indication_text.h, so a new wording there also changes what is
 * recognised here.
 */
#include "engine/operation_marks.h"

#include "engine/indication_text.h"

namespace velaro {

namespace {

constexpr std::string_view kAmountUnit = " mm";

// Removes `prefix` and one blank after it from the front of `text`.
bool consume(std::string_view& text, std::string_view prefix) {
  // A prefix that ends the text fails too, as substr then gives an empty view. On failure `text`
  // stays untouched, so the next candidate can be tried.
  if (!text.starts_with(prefix) || text.substr(prefix.size(), 1) != " ") return false;
  text.remove_prefix(prefix.size() + 1);
  return true;
}

std::optional<int> consumeEye(std::string_view& text) {
  for (int eye : {RightEye, LeftEye})
    if (consume(text, eyeLabel(eye))) return eye;
  return std::nullopt;
}

std::optional<int> consumeMuscle(std::string_view& text) {
  // Muscles count from 1, the name table from 0.
  for (int muscle = 1; muscle <= kMuscles; ++muscle)
    if (consume(text, kMuscleNames[muscle - 1])) return muscle;
  return std::nullopt;
}

bool hasWord(std::string_view text, std::string_view word) {
  // After a hit inside a longer word the search goes on: "Faltungen Faltung" matches at its second
  // word.
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool startsWord = at == 0 || text[at - 1] == ' ';
    const size_t end = at + word.size();
    if (startsWord && (end == text.size() || text[end] == ' ')) return true;
  }
  return false;
}

OperationKind kindOf(std::string_view operation) {
  if (hasWord(operation, kRecessionWord)) return OperationKind::Recession;
  if (hasWord(operation, kPlicationWord)) return OperationKind::Plication;
  return OperationKind::Special;
}

// "Ansatz nach oben 3,0 mm" -> "Ansatz nach oben"; a name without an amount stays as it is.
std::string_view withoutAmount(std::string_view operation) {
  if (!operation.ends_with(kAmountUnit)) return operation;
  operation.remove_suffix(kAmountUnit.size());
  // With the unit gone, the last blank stands before the number.
  const size_t blank = operation.rfind(' ');
  return blank == std::string_view::npos ? std::string_view() : operation.substr(0, blank);
}

}  // namespace

std::optional<OperationMark> operationMark(std::string_view line) {
  while (line.ends_with(' ') || line.ends_with('\r')) line.remove_suffix(1);
  const std::optional<int> eye = consumeEye(line);
  if (!eye) return std::nullopt;
  const std::optional<int> muscle = consumeMuscle(line);
  if (!muscle || line.empty()) return std::nullopt;
  const OperationKind kind = kindOf(line);
  const std::string_view label = kind == OperationKind::Special ? withoutAmount(line) : line;
  return OperationMark{*eye, *muscle, kind, std::string(label)};
}

}  // namespace velaro
