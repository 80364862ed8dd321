/*
 * Checks whether a form holds what saving needs, and puts changed archive fields into German. The
 * missing parts are gathered as a list first and worded afterwards, so a caller can test the list
 * for emptiness before asking for the refusal text. Both texts share one joining helper.
 */
#include "course/save_check.h"

#include "engine/stability_text.h"
#include "form/box_text.h"
#include "form/field_rules.h"

namespace velaro::course {

namespace {

// Text made only of blanks counts as no name, and so does text equal to the field's default.
bool holdsName(const form::FormModel& form, FieldId id) {
  const std::string text = form::utf8(form.text(id));
  return text.find_first_not_of(' ') != std::string::npos && text != field(id).defaultText;
}

bool holdsDate(const form::FormModel& form, FieldId id) { return form::parseDate(form.text(id)).has_value(); }

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace

// All four boxes are checked without stopping at the first gap, so one message can name everything
// that is missing.
std::vector<std::string> missingForSave(const form::FormModel& form) {
  std::vector<std::string> missing;
  if (!holdsName(form, FieldId::name)) missing.push_back("Name");
  if (!holdsName(form, FieldId::firstname)) missing.push_back("Vorname");
  if (!holdsDate(form, FieldId::dobirth)) missing.push_back("gültiges Geburtsdatum");
  if (!holdsDate(form, FieldId::doexam)) missing.push_back("gültiges Untersuchungsdatum");
  return missing;
}

// Meant for a list that is not empty; otherwise nothing would follow the words that announce what
// is missing.
std::string saveRefusalText(const std::vector<std::string>& missing) {
  return "Die Untersuchung kann nicht gespeichert werden. Es fehlt: " + joined(missing) + " (Datum als TT.MM.JJJJ).";
}

std::string changedFieldLabel(const std::string& name) {
  if (name == "name") return "Name";
  if (name == "firstname") return "Vorname";
  if (name == "dobirth") return "Geburtsdatum";
  if (name == "doexam") return "Untersuchungsdatum";
  if (name == "practiceNumber") return "Patientennummer";
  if (name == "group") return "Diagnosegruppe";
  if (name == "result") return "Indikationsvorschlag";
  if (name == "nrc") return "NRK";
  if (name == "sqe") return "Schielauge";
  // The fixed names above take precedence over the catalogue's label. A name unknown to both is
  // returned unchanged, so the change still appears in the list.
  if (const FieldSpec* spec = fieldByName(name)) return std::string(spec->label);
  return name;
}

std::string changedFieldsText(const std::vector<std::string>& names) {
  std::vector<std::string> labels;
  for (const std::string& name : names) labels.push_back(changedFieldLabel(name));
  // An empty list gives a dash instead of an empty text.
  return labels.empty() ? "–" : joined(labels);
}

}  // namespace velaro::course
