// The explanation states what the run did: checked against the run's own result over generated
// cases, and word for word against the rules for one case of each family of routines.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "case_builder.h"
#include "engine/indication.h"
#include "engine/routine_words.h"

using namespace velaro;

namespace {

struct Explained {
  CaseRecord record;
  Explanation x;
  IndicationResult out;

  explicit Explained(CaseRecord r) : record(std::move(r)) { out = Indication(record, false, {}, &x); }
};

std::vector<std::string> operationLines(const std::string& indikation) {
  std::vector<std::string> lines;
  std::istringstream in(indikation);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

void expectAgreesWithTheRun(const CaseRecord& input) {
  Explained e(input);
  const ResultStore& s = e.out.store;
  CaseRecord plainRecord = input;
  EXPECT_EQ(Indication(plainRecord, false).indikation, e.out.indikation) << "recording changed the proposal";

  int previousSlot = 0;
  for (const LineReason& l : e.x.lines) {
    EXPECT_GT(l.slot, previousSlot) << "lines in slot order, each once";
    previousSlot = l.slot;
    EXPECT_EQ(l.text, s.diagnosisLines.slot(l.slot));
    EXPECT_NE(routineWords(l.routine), l.routine) << l.routine << " has no German meaning";
    EXPECT_NE(stageWords(l.stage), l.stage);
  }
  for (int slot = 1; slot < s.diagnosisLines.next(); ++slot) {
    const bool listed =
        std::any_of(e.x.lines.begin(), e.x.lines.end(), [&](const LineReason& l) { return l.slot == slot; });
    EXPECT_TRUE(listed) << "stored line " << slot << " has no reason";
  }
  for (const std::string& line : operationLines(e.out.indikation)) {
    const bool shown =
        std::any_of(e.x.cells.begin(), e.x.cells.end(), [&](const CellReason& c) { return c.line == line; });
    EXPECT_TRUE(shown) << "no cell shows \"" << line << "\"";
  }
  size_t nonZero = 0;
  for (Table t : kTables)
    for (int m = 1; m <= kMuscles; ++m)
      for (int eye = RightEye; eye <= LeftEye; ++eye) nonZero += e.out.rawDoses[t](m, eye) != 0;
  EXPECT_EQ(e.x.cells.size(), nonZero);
  for (const CellReason& c : e.x.cells) {
    EXPECT_EQ(c.raw, e.out.rawDoses[c.table](c.muscle, c.eye));
    EXPECT_EQ(c.final, s.doses[c.table](c.muscle, c.eye));
    EXPECT_FALSE(c.routines.empty());
    for (const std::string& r : c.routines) EXPECT_NE(routineWords(r), r) << r << " has no German meaning";
    const int entered = c.eye == RightEye ? input.alra : input.alla;
    EXPECT_EQ(c.axialLength, entered == 0 ? 24 : std::abs(entered));
    if (!c.special) {
      // The finishing scales in single precision: close to the exact product, and it rounds to the result.
      EXPECT_NEAR(c.scaled, static_cast<double>(c.raw) * c.axialLength / 24.0, 1e-5);
      EXPECT_EQ(c.dropped ? 0.0f : static_cast<float>(std::nearbyint(c.scaled * 2) / 2), c.final);
    }
  }
}

TEST(Explanation, AgreesWithTheRunOnGeneratedCases) {
  std::mt19937 random(19);
  for (int i = 0; i < 3000; ++i) {
    CaseRecord r = randomRecord(random);
    r.alra = static_cast<int16_t>(random() % 4 == 0 ? 0 : 17 + random() % 19);
    r.alla = static_cast<int16_t>(random() % 4 == 0 ? 0 : 17 + random() % 19);
    SCOPED_TRACE(i);
    expectAgreesWithTheRun(r);
    if (HasFailure()) return;
  }
}

struct ExpectedLine {
  int slot;
  std::string text, stage, routine, decision;
};

struct ExpectedCell {
  Table table;
  int muscle;
  int eye;
  std::vector<std::string> routines;
  std::string derivation;
};

struct FamilyCase {
  const char* name;
  std::vector<Setting> fields;
  ExpectedLine line;  // slot 1
  ExpectedCell cell;
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }

using R = CaseRecord;
constexpr Table Main = Table::Main;

// Each expected text follows the rules of its routine with the case's values put in by hand.
const FamilyCase kFamilies[] = {
    // Esotropia 20 at distance and near: both gates hold; basic type, kkon doses h = D(0.75, 20) / 2
    // = 0.75 * 20^0.92 / 2 = 11.8034 / 2 = 5.9017, and reads D(0.75, |20 - 20|) = 0; esocom wrote the
    // line's ", Basistyp" last.
    {"eso",
     {{&R::hdpp, 20}, {&R::hdn, 20}},
     {1, "(Infantile) Esotropie, Basistyp", "horizontal", "esocom",
      "Esodeviation: (hdpp 20 > 4 ✓ oder hdn 20 > 4 ✓) und (hdli 0 > 4 ✗ oder hdre 0 > 4 ✗ oder hdn 20 > 4 ✓); "
      "Konkomitanz: hdli − hdpp = −20 < 4 ✓ und hdre − hdpp = −20 < 4 ✓ und raabd 10 > 9 ✓ und laabd 10 > 9 ✓ und "
      "keine Diagnosegruppe Retraktions-Syndrom oder Abduzensparese ✓ – konkomitant"},
     {Main,
      RectLateralis,
      RightEye,
      {"kkon"},
      "kkon: h = D(0,75; 20) / 2 = 5,9017; y = D(0,75; 0) = 0; h = 5,9017 mm; × Achsenlänge 24 / 24 = 5,9017 mm; "
      "auf 0,5 mm gerundet 6,0 mm"}},
    // Exotropia 20: exocom's basic type, kdiv recesses the lateral rectus by h = 5.9017.
    {"exo",
     {{&R::hdpp, -20}, {&R::hdn, -20}},
     {1, "(Infantile) Exotropie, Basistyp", "horizontal", "exocom",
      "Exodeviation: hdn −20 < −4 ✓ oder (hdpp −20 < −4 ✓ und (hdli 0 < −4 ✗ oder hdre 0 < −4 ✗)); "
      "Inkomitanz oder verminderte Adduktion: hdpp − hdli = −20 ≥ 4 ✗ oder hdpp − hdre = −20 ≥ 4 ✗ oder "
      "raadd 10 ≤ 9 ✗ oder laadd 10 ≤ 9 ✗ – konkomitant"},
     {Main,
      RectLateralis,
      RightEye,
      {"kdiv"},
      "kdiv: h = D(0,75; 20) / 2 = 5,9017; y = D(0,75; 0) = 0; −h = −5,9017 mm; × Achsenlänge 24 / 24 = "
      "−5,9017 mm; auf 0,5 mm gerundet −6,0 mm"}},
    // Lateral rectus palsy of the right eye (abduction 4): nviea doses s = 0.65 * 20 + 2 = 15,
    // lateral 0.6 * s = 9 plication, over the 6.5 mm limit.
    {"paretic",
     {{&R::hdpp, 20}, {&R::hdn, 20}, {&R::hdre, 30}, {&R::hdli, 20}, {&R::raabd, 4}},
     {1, "Rect. lateralis-Parese RA", "horizontal", "esopar",
      "Esodeviation: (hdpp 20 > 4 ✓ oder hdn 20 > 4 ✓) und (hdli 20 > 4 ✓ oder hdre 30 > 4 ✓ oder hdn 20 > 4 ✓); "
      "Konkomitanz: hdli − hdpp = 0 < 4 ✓ und hdre − hdpp = 10 < 4 ✗ und raabd 4 > 9 ✗ und laabd 10 > 9 ✓ und "
      "keine Diagnosegruppe Retraktions-Syndrom oder Abduzensparese ✓ – inkomitant"},
     {Main,
      RectLateralis,
      RightEye,
      {"nviea"},
      "nviea: s = 0,65 · 20 + 2 = 15; 0,6 · s = 9 mm; × Achsenlänge 24 / 24 = 9 mm; auf 0,5 mm gerundet 9,0 mm "
      "(über der Grenze von 6,5 mm)"}},
    // V pattern: no vertical deviation, no cyclodeviation; down gaze 15 more than up gaze, rising through
    // the centre; both inferior obliques marked.
    {"pattern",
     {{&R::hdu, 10}, {&R::hdpp, 5}, {&R::hdo, -5}},
     {1, "V-Symptom", "patterns", "vsymp",
      "Muster ohne Vertikalabweichung: |vdpp| 0 ≤ 3 ✓, |vdo| 0 ≤ 3 ✓, |vdu| 0 ≤ 3 ✓, ((|vdli| 0 ≤ 3 ✓ und "
      "|vdre| 0 ≤ 3 ✓) oder cdpp 0 > 12 ✗); Keine Zyklodeviation: nicht (|cdu| 0 > 15 ✗ oder |cdpp| 0 > 12 ✗); "
      "V: hdu − hdo = 15 > 7 ✓, "
      "hdu − hdpp = 5 > 0 ✓, hdpp − hdo = 10 > 0 ✓; A: hdo − hdu = −15 > 5 ✗, hdpp − hdu = −5 > 0 ✗, "
      "hdo − hdpp = −10 > 0 ✗; X: hdpp − hdu = −5 > 4 ✗, hdpp − hdo = 10 > 4 ✓; Lambda: |hdpp − hdo| = 10 < 3 ✗, "
      "hdpp − hdu = −5 > 4 ✗; Y: |hdpp − hdu| = 5 < 3 ✗, hdpp − hdo = 10 > 7 ✓"},
     {Main, OblInferior, RightEye, {"vsymp"}, "vsymp: Sonderoperation ohne Maß, nicht skaliert"}},
    // Upshoot of the right eye in adduction, 10 in left gaze and 15 up: the signs of vdre 0 and vdli 10
    // differ (no ratio, vdre is 0), the excursions are the defaults (elevation 7, depression 10); surso
    // weakens the inferior oblique by 0.85 * 10 = 8.5 (up gaze larger than down gaze).
    {"oblique",
     {{&R::vdli, 10}, {&R::vdlio, 15}, {&R::vdpp, 3}},
     {1, "Strab. sursoadductorius RA", "vertical", "sursoadd",
      "Strab. sursoadductorius möglich: ((vdre 0 < −3 ✗ und (vdre / vdli = 0 ≥ 2 ✗ oder Vorzeichen von vdre 0 und "
      "vdli 10 verschieden ✓ oder |vdpp| 3 ≤ 3 ✓)) oder (vdli 10 > 3 ✓ und (Vorzeichen von vdre 0 und vdli 10 "
      "verschieden ✓ oder vdli / vdre gerundet = 0 ≥ 2 ✗ oder |vdpp| 3 ≤ 3 ✓))) und nicht ((|vdpp| 3 > 15 ✗ oder "
      "laabw 10 < 9 ✗ oder laauf 7 < 7 ✗ oder raabw 10 < 9 ✗ oder raauf 7 < 7 ✗) und keine Diagnosegruppe Parese ✓) "
      "und ((|vdpp| 3 ≤ 3 ✓, |vdo| 0 ≤ 3 ✓, |vdu| 0 ≤ 3 ✓) oder (raauf 7 ≥ 6 ✓ und raabw 10 ≥ 9 ✓ und laauf 7 ≥ 6 ✓ "
      "und laabw 10 ≥ 9 ✓)); RA: (vdli 10 > 3 ✓ und (vdpp − vdli = −7 < 0 ✓ oder |vdpp| 3 ≤ 3 ✓)) oder "
      "(vdli 10 ≥ −2 ✓ und (hdu − hdo = 0 > 8 ✗ oder V-Symptom festgestellt ✗))"},
     {Main,
      OblInferior,
      RightEye,
      {"surso"},
      "surso: x = 0,85 · |10| = 8,5; −x = −8,5 mm; × Achsenlänge 24 / 24 = −8,5 mm; auf 0,5 mm gerundet −8,5 mm"}},
    // Cyclodeviation 14 in the primary position: zyklo names the palsy of both eyes, nivba doses the
    // anterior superior obliques by 1.1 * 14 / 2 = 7.7.
    {"cyclo",
     {{&R::cdpp, 14}},
     {1, "Obl. superior-Parese bds.", "cyclo", "zyklo", "Zyklodeviation: |cdu| 0 > 15 ✗ oder |cdpp| 14 > 12 ✓"},
     {Table::Anterior,
      OblSuperior,
      RightEye,
      {"nivba"},
      "nivba: r = 1,1 · |14| / 2 = 7,7; r = 7,7 mm; × Achsenlänge 24 / 24 = 7,7 mm; auf 0,5 mm gerundet 7,5 mm"}},
    // Head turn 20 to the right: t = 0.5 + 0.749 * 20 - 0.00881 * 400 = 0.5 + 14.98 - 3.524 = 11.956,
    // half of it 5.978 on each horizontal rectus, rounded to 6.
    {"head posture",
     {{&R::zhorz, 20}},
     {1, "Horizontale Blicklähmung oder Nystagmus, Rechtsdrehung", "headPosture", "horzh",
      "Kopfdrehung: |zhorz| 20 > 9 ✓"},
     {Main,
      RectLateralis,
      RightEye,
      {"horzh"},
      "horzh: t = 0,5 + 0,749 · |20| − 0,00881 · 20² = 11,956; t / 2 = 5,978 mm; × Achsenlänge 24 / 24 = "
      "5,978 mm; auf 0,5 mm gerundet 6,0 mm"}},
};

class ExplanationFamily : public testing::TestWithParam<FamilyCase> {};

TEST_P(ExplanationFamily, StatesTheRulesThatLedThere) {
  const FamilyCase& c = GetParam();
  Explained e(with(CaseRecord{}, c.fields));
  ASSERT_FALSE(e.x.lines.empty());
  const LineReason& line = e.x.lines.front();
  EXPECT_EQ(line.slot, c.line.slot);
  EXPECT_EQ(line.text, c.line.text);
  EXPECT_EQ(line.stage, c.line.stage);
  EXPECT_EQ(line.routine, c.line.routine);
  EXPECT_EQ(line.decision.names, c.line.decision);
  ASSERT_FALSE(e.x.cells.empty());
  const auto cell = std::find_if(e.x.cells.begin(), e.x.cells.end(), [&](const CellReason& r) {
    return r.table == c.cell.table && r.muscle == c.cell.muscle && r.eye == c.cell.eye;
  });
  ASSERT_NE(cell, e.x.cells.end());
  EXPECT_EQ(cell->routines, c.cell.routines);
  EXPECT_EQ(cell->derivation, c.cell.derivation);
}

INSTANTIATE_TEST_SUITE_P(Rules, ExplanationFamily, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<FamilyCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// The finishing's decisions: a limit exceeded names the cell and turns the colour red; the eso case
// 20 / 25 at axial lengths 23 / 26 recesses the right medial rectus by D(0.75, 20) / 2 + D(0.75, 5) / 3
// = 7.1121, scaled 7.1121 * 23 / 24 = 6.8158, rounded 7.0 > 6.5.
TEST(Explanation, FinishingDecisionsNameTheLimitAndTheColour) {
  Explained e(with(CaseRecord{}, {{&R::hdpp, 20}, {&R::hdn, 25}, {&R::alra, 23}, {&R::alla, 26}}));
  EXPECT_EQ(e.x.decisions.front(), "Grenze überschritten: RA Rect. medialis −7,0 mm, Grenze 6,5 mm");
  EXPECT_EQ(e.x.decisions.back(), "Farbe rot: eine Grenze ist überschritten");
  Explained within(with(CaseRecord{}, {{&R::hdpp, 20}, {&R::hdn, 20}}));
  EXPECT_EQ(within.x.decisions.back(),
            "Farbe blau: keine Grenze überschritten, höchstens zwei gerade Augenmuskeln je Auge");
}

}  // namespace
