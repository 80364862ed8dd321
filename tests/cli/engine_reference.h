#pragma once

// The engine's own result of a case, taken through its public API, beside the command's JSON of the
// same case. The record is built here from the words without the command's parser, so that a fault
// in the parser shows as a difference.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "casedata/field_catalogue.h"
#include "command_runs.h"
#include "engine/indication.h"

namespace velaro::test {

// The window's diagnosis-group options and the group each sets, under the names the command takes.
struct GroupName {
  std::string_view name;
  DiagGroup group;
};

inline constexpr GroupName kGroupNames[] = {{"none", DiagGroup::None},
                                            {"optBegleit", DiagGroup::optBegleit},
                                            {"optLabET", DiagGroup::optLabET},
                                            {"optParese", DiagGroup::optParese},
                                            {"optN4Par", DiagGroup::optN4Par},
                                            {"optN6Par", DiagGroup::optN6Par},
                                            {"optRetrakt", DiagGroup::optRetrakt}};

inline constexpr std::string_view kTableNames[] = {"doseMain", "doseAnterior", "doseFaden", "doseShift"};

inline const DoseTable& tableNamed(const DoseTables& tables, std::string_view name) {
  if (name == "doseMain") return tables.doseMain;
  if (name == "doseAnterior") return tables.doseAnterior;
  if (name == "doseFaden") return tables.doseFaden;
  return tables.doseShift;
}

inline std::string eyeKey(int eye) { return eye == RightEye ? "RA" : "LA"; }

// What the command writes for one case, as the engine reports it.
struct Reference {
  std::string hinweis;
  std::string indikation;
  std::string colour;
  std::optional<std::string> warn3Text;
  std::map<std::string, bool> flags;  // by JSON key
  std::vector<std::string> diagnosisLines;
  int diagCount = 0;
  std::vector<std::string> indicationLines;
  int lineCount = 0;
  std::string augStr;
  DoseTables rawDoses;
  DoseTables doses;
  int alra = 0;
  int alla = 0;
};

inline std::vector<std::string> slotsOf(const LineList& lines) {
  std::vector<std::string> slots;
  for (int i = 1; i <= kLineSlots; ++i) slots.push_back(lines.slot(i));
  return slots;
}

// The one place that runs the engine for these tests.
inline Reference referenceRun(CaseRecord record, bool hideLimitWarning) {
  const IndicationResult out = Indication(record, hideLimitWarning);
  const ResultStore& store = out.store;
  Reference r;
  r.hinweis = out.hinweis;
  r.indikation = out.indikation;
  r.colour = out.indikationColour == TextColour::Red ? "red" : "blue";
  if (out.showWarn3) r.warn3Text = out.warn3Text;
  r.flags = {{"showLimitWarning", out.showLimitWarning},
             {"diagnosisFound", store.diagnosisFound},
             {"anyOperation", store.anyOperation},
             {"doseLimitExceeded", store.doseLimitExceeded},
             {"tooManyRecti", store.tooManyRecti},
             {"horizontalConsidered", store.horizontalConsidered},
             {"verticalConsidered", store.verticalConsidered},
             {"cycloConsidered", store.cycloConsidered}};
  r.diagnosisLines = slotsOf(store.diagnosisLines);
  r.diagCount = store.diagnosisLines.next();
  r.indicationLines = slotsOf(store.indicationLines);
  r.lineCount = store.indicationLines.next();
  r.augStr = store.augStr;
  r.rawDoses = out.rawDoses;
  r.doses = store.doses;
  r.alra = record.alra;
  r.alla = record.alla;
  return r;
}

// A record from FIELD=VALUE words, read with the field catalogue and the group table above;
// hideLimitWarning is not part of the record.
inline CaseRecord recordOf(const std::vector<std::string>& words) {
  CaseRecord r;
  for (const std::string& word : words) {
    const std::string name = word.substr(0, word.find('='));
    const std::string value = word.substr(word.find('=') + 1);
    if (name == "hideLimitWarning") continue;
    if (name == "group") {
      bool known = false;
      for (const GroupName& g : kGroupNames)
        if (g.name == value) r.diagGroup = g.group, known = true;
      EXPECT_TRUE(known) << word;
      continue;
    }
    const FieldSpec* spec = fieldByName(name);
    if (!spec) {
      ADD_FAILURE() << "no field " << name;
    } else if (spec->number) {
      r.*spec->number = static_cast<int16_t>(std::stoi(value));
    } else {
      r.*spec->text = value;
    }
  }
  return r;
}

inline nlohmann::json commandJson(const std::vector<std::string>& words) {
  const CommandRun run = runCommand(words);
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out, nullptr, false);
}

inline float jsonAmount(const nlohmann::json& tables, std::string_view table, int muscle, int eye) {
  return static_cast<float>(tables.at(std::string(table)).at(std::to_string(muscle)).at(eyeKey(eye)).get<double>());
}

inline void expectSameTables(const nlohmann::json& json, const DoseTables& tables, const char* what) {
  for (std::string_view table : kTableNames)
    for (int m = 1; m <= kMuscles; ++m)
      for (int eye = RightEye; eye <= LeftEye; ++eye)
        EXPECT_EQ(jsonAmount(json, table, m, eye), tableNamed(tables, table)(m, eye))
            << what << " " << table << " " << m << " " << eyeKey(eye);
}

// Every key of the command's object against the engine's result of the same case.
inline void expectSameResult(const nlohmann::json& json, const Reference& r) {
  ASSERT_TRUE(json.is_object()) << json.dump();
  EXPECT_EQ(json.at("hinweis"), r.hinweis);
  EXPECT_EQ(json.at("indikation"), r.indikation);
  EXPECT_EQ(json.at("indikationColour"), r.colour);
  if (r.warn3Text) {
    EXPECT_EQ(json.at("warn3Text"), *r.warn3Text);
  } else {
    EXPECT_TRUE(json.at("warn3Text").is_null());
  }
  for (const auto& [key, value] : r.flags) EXPECT_EQ(json.at(key), value) << key;
  EXPECT_EQ(json.at("diagnosisLines"), r.diagnosisLines);
  EXPECT_EQ(json.at("diagCount"), r.diagCount);
  EXPECT_EQ(json.at("indicationLines"), r.indicationLines);
  EXPECT_EQ(json.at("lineCount"), r.lineCount);
  EXPECT_EQ(json.at("augStr"), r.augStr);
  expectSameTables(json.at("rawDoses"), r.rawDoses, "rawDoses");
  expectSameTables(json.at("doses"), r.doses, "doses");
  EXPECT_EQ(json.at("alra"), r.alra);
  EXPECT_EQ(json.at("alla"), r.alla);
}

}  // namespace velaro::test
