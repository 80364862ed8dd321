/*
 * Gives one paragraph per recorded line, cell and decision, in the order the explanation holds
 * them, so an empty explanation yields an empty vector.
 */
#include "engine/explanation_paragraphs.h"

#include "engine/explanation_text.h"
#include "engine/indication_text.h"

namespace velaro {

namespace {

std::string oneLine(std::string text) {
  // The search resumes where the space was put, so two breaks in a row become two spaces; a lone
  // CR or LF stays.
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.replace(at, 2, " ");
  return text;
}

std::string findingsText(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) text += (text.empty() ? "" : ", ") + val(f.field.c_str(), f.value);
  // Without findings the dash keeps the sentence complete.
  return text.empty() ? "–" : text;
}

}  // namespace

std::vector<std::string> explanationParagraphs(const Explanation& x) {
  std::vector<std::string> paragraphs;
  for (const LineReason& l : x.lines)
    paragraphs.push_back(oneLine(l.text) + " – Regel " + l.routine + " (Stufe " + l.stage +
                         "). Entscheidung: " + l.decision + ". Gelesene Befunde: " + findingsText(l.findings) + ".");
  for (const CellReason& c : x.cells)
    paragraphs.push_back(cellName(c.table, c.muscle, c.eye) + ": " + c.derivation +
                         ". Zeile: " + (c.line ? *c.line : std::string("keine")) + ".");
  for (const std::string& d : x.decisions) paragraphs.push_back(d + ".");
  return paragraphs;
}

}  // namespace velaro
