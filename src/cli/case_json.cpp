/*
 * Writes one case's result as JSON straight into a string, in a fixed key order, through a shared
 * Writer. Small helpers write the tables, line slots and flags, and resultJson calls them between
 * the opening and closing brace. The compact text is the primary form; an indented result is made
 * by parsing that text again.
 */
#include "cli/case_json.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

#include "casedata/field_catalogue.h"
#include "cli/explanation_json.h"
#include "cli/json_writer.h"

namespace velaro::cli {

namespace {

// The tables make up most of the output, so their keys and punctuation go out in whole pieces.
void writeTable(Writer& w, const char* name, const DoseTable& table) {
  // The first piece opens the table object, and the later ones carry the comma after the previous
  // muscle. One entry per muscle is needed, as the loop indexes up to kMuscles - 1.
  static constexpr std::string_view kMuscleOpenings[] = {
      "{\"1\":{\"RA\":", ",\"2\":{\"RA\":", ",\"3\":{\"RA\":", ",\"4\":{\"RA\":", ",\"5\":{\"RA\":", ",\"6\":{\"RA\":"};
  w.key(name);
  for (int m = 1; m <= kMuscles; ++m) {
    w.raw(kMuscleOpenings[m - 1]);
    w.bareAmount(table(m, RightEye));
    w.raw(",\"LA\":");
    w.bareAmount(table(m, LeftEye));
    w.raw("}");
  }
  w.raw("}");
}

void writeTables(Writer& w, const char* name, const DoseTables& t) {
  w.key(name);
  w.open('{');
  writeTable(w, "doseMain", t.doseMain);
  writeTable(w, "doseAnterior", t.doseAnterior);
  writeTable(w, "doseFaden", t.doseFaden);
  writeTable(w, "doseShift", t.doseShift);
  w.close('}');
}

void writeSlots(Writer& w, const char* name, const LineList& lines) {
  w.key(name);
  w.open('[');
  // Writes all 20 slots whether filled or not, so the array length says nothing about how many
  // lines were stored.
  for (int i = 1; i <= kLineSlots; ++i) w.string(lines.slot(i));
  w.close(']');
}

void writeFlag(Writer& w, const char* name, bool value) {
  w.key(name);
  w.boolean(value);
}

}  // namespace

std::string resultJson(const CaseRecord& record, const IndicationResult& o, int indent, const Explanation* explanation) {
  const ResultStore& s = o.store;
  std::string out;
  out.reserve(4096);
  Writer w(out);
  w.open('{');
  w.key("hinweis");
  w.string(o.hinweis);
  w.key("indikation");
  w.string(o.indikation);
  w.key("indikationColour");
  w.string(o.indikationColour == TextColour::Red ? "red" : "blue");
  writeFlag(w, "showLimitWarning", o.showLimitWarning);
  // The key is present in either case; null marks a text that is not shown.
  w.key("warn3Text");
  if (o.showWarn3)
    w.string(o.warn3Text);
  else
    w.null();
  writeSlots(w, "diagnosisLines", s.diagnosisLines);
  w.key("diagCount");
  // This is the next free slot, not the number of lines: three stored lines give 4, and a full
  // list gives 21.
  w.integer(s.diagnosisLines.next());
  writeSlots(w, "indicationLines", s.indicationLines);
  w.key("lineCount");
  w.integer(s.indicationLines.next());
  w.key("augStr");
  w.string(s.augStr);
  writeFlag(w, "diagnosisFound", s.diagnosisFound);
  writeFlag(w, "anyOperation", s.anyOperation);
  writeFlag(w, "doseLimitExceeded", s.doseLimitExceeded);
  writeFlag(w, "tooManyRecti", s.tooManyRecti);
  writeFlag(w, "horizontalConsidered", s.horizontalConsidered);
  writeFlag(w, "verticalConsidered", s.verticalConsidered);
  writeFlag(w, "cycloConsidered", s.cycloConsidered);
  writeTables(w, "rawDoses", o.rawDoses);
  writeTables(w, "doses", s.doses);
  for (FieldId id : {FieldId::alra, FieldId::alla}) {
    w.key(field(id).name);
    w.integer(record.*field(id).number);
  }
  if (explanation) writeExplanation(w, *explanation);
  w.close('}');
  // nlohmann::json sorts object keys, so the indented form lists them alphabetically while the
  // compact form keeps the order written above.
  return indent > 0 ? nlohmann::json::parse(out).dump(indent) : out;
}

}  // namespace velaro::cli
