#include "cli/case_json.h"

namespace velaro::cli {

namespace {

using nlohmann::json;

// A float widened to double prints with enough digits to read back as the same float.
json tableJson(const DoseTable& table) {
  json out = json::object();
  for (int m = 1; m <= kMuscles; ++m)
    out[std::to_string(m)] = {{"RA", static_cast<double>(table(m, RightEye))},
                              {"LA", static_cast<double>(table(m, LeftEye))}};
  return out;
}

json tablesJson(const DoseTables& t) {
  return {{"doseMain", tableJson(t.doseMain)},
          {"doseAnterior", tableJson(t.doseAnterior)},
          {"doseFaden", tableJson(t.doseFaden)},
          {"doseShift", tableJson(t.doseShift)}};
}

json slotsJson(const LineList& lines) {
  json out = json::array();
  for (int i = 1; i <= kLineSlots; ++i) out.push_back(lines.slot(i));
  return out;
}

}  // namespace

json resultJson(const CaseRecord& record, const ResultStore& s, const IndicationOutput& o) {
  return {{"hinweis", o.hinweis},
          {"indikation", o.indikation},
          {"indikationColour", o.indikationColour == TextColour::Red ? "red" : "blue"},
          {"showLimitWarning", o.showLimitWarning},
          {"warn3Text", o.showWarn3 ? json(o.warn3Text) : json(nullptr)},
          {"diagnosisLines", slotsJson(s.diagnosisLines)},
          {"diagCount", s.diagCount},
          {"indicationLines", slotsJson(s.indicationLines)},
          {"lineCount", s.lineCount},
          {"augStr", s.augStr},
          {"diagnosisFound", s.diagnosisFound},
          {"anyOperation", s.anyOperation},
          {"doseLimitExceeded", s.doseLimitExceeded},
          {"tooManyRecti", s.tooManyRecti},
          {"horizontalConsidered", s.horizontalConsidered},
          {"verticalConsidered", s.verticalConsidered},
          {"cycloConsidered", s.cycloConsidered},
          {"rawDoses", tablesJson(o.rawDoses)},
          {"doses", tablesJson(s)},
          {"alra", record.alra},
          {"alla", record.alla}};
}

}  // namespace velaro::cli
