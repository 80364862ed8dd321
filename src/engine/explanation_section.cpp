/*
 * Lays a finished explanation out as one section of four groups: a note on signs, the diagnosis
 * lines, the amounts and the closing decisions. The entries keep the order they have in the
 * explanation, and the words are the German ones rather than field and routine names. Only the
 * limit of a cell is looked up again here, through doseLimit.
 */
#include "engine/explanation_section.h"

#include "engine/dose_finishing.h"
#include "engine/explanation_text.h"
#include "engine/indication_text.h"
#include "engine/routine_words.h"

namespace velaro {

namespace {

std::string findingsText(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) text += (text.empty() ? "" : ", ") + labelled(f.field, f.value);
  // A dash stands in for an empty list, so the label before it is not left without a value.
  return text.empty() ? "–" : text;
}

SectionGroup signGroup() {
  return {"Vorzeichen der Mengen",
          {{"",
            {{"Negativ = Rücklagerung, positiv = Faltung; bei der Ansatzverlagerung gibt das Vorzeichen die "
              "Richtung an."}},
            {}}}};
}

SectionGroup linesGroup(const Explanation& x) {
  SectionGroup group{"Diagnosen und Hinweise", {}};
  for (const LineReason& l : x.lines)
    group.paragraphs.push_back({l.text,
                                {{"Regel: " + routineWords(l.routine) + ", Stufe " + stageWords(l.stage)},
                                 {"Entscheidung: " + l.decision.words},
                                 {"Gelesene Befunde: " + findingsText(l.findings)}},
                                {}});
  return group;
}

SectionTable amountTable(const CellReason& c) {
  const float limit = doseLimit(c.table, c.muscle);
  const std::string none = "–";
  // cellName starts with the eye, which has its own column here, so substr(3) cuts it off: "RA
  // Rect. medialis" becomes "Rect. medialis". A special operation gets dashes for the scaled and
  // rounded amounts. The rounded column shows the final amount, which is 0 for a dropped cell.
  return {{"Muskel", "Auge", "roh", "Achsenlänge", "skaliert", "gerundet", "Grenze"},
          {cellName(c.table, c.muscle, c.eye).substr(3), c.eye == RightEye ? "RA" : "LA",
           c.special ? "Sonderoperation ohne Maß" : amount(c.raw), std::to_string(c.axialLength),
           c.special ? none : amount(c.scaled), c.special ? none : finishedAmount(c.final),
           limit == 0 ? none : amount(limit) + (c.overLimit ? " überschritten" : "")}};
}

SectionGroup cellsGroup(const Explanation& x) {
  SectionGroup group{"Mengen", {}};
  for (const CellReason& c : x.cells)
    group.paragraphs.push_back({cellName(c.table, c.muscle, c.eye),
                                {{c.derivationWords}, {"Zeile: " + c.line.value_or("keine (entfällt)")}},
                                amountTable(c)});
  return group;
}

SectionGroup decisionsGroup(const Explanation& x) {
  SectionGroup group{"Abschluss", {}, true};
  for (const std::string& d : x.decisions) group.paragraphs.push_back({"", {{d}}, {}});
  return group;
}

}  // namespace

Section explanationSection(const Explanation& x) {
  return {"Begründung", {signGroup(), linesGroup(x), cellsGroup(x), decisionsGroup(x)}};
}

}  // namespace velaro
