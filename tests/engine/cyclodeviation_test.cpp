/*
 * Runs whole cases through CaseRun and checks what a cyclodeviation yields: one diagnosis line,
 * equal raw amounts on both superior obliques and, with a V pattern, equal shifts of both medial
 * recti. The table rows look at the raw doses and the stored eye designation. The single tests
 * cover the values just below the limits and the finished texts. Raw amounts are compared exactly,
 * so each expected value must be the single-precision result.
 */
#include <gtest/gtest.h>

#include <string>

#include "case_builder.h"

using namespace velaro;

namespace {

// An empty diagnosis marks a row whose run stores a blank line, doses nothing and leaves augStr at
// RA.
struct CycloCase {
  const char* name;
  int16_t cdpp, cdu, hdo, hdu;
  std::string diagnosis;
  float anterior;  // both superior obliques
  float shift;     // both medial recti
  std::string augStr;
};

class Cyclodeviation : public testing::TestWithParam<CycloCase> {};

TEST_P(Cyclodeviation, ExcyclodeviationDosesBothSuperiorObliquesAndEndsTheAnalysis) {
  const CycloCase& c = GetParam();
  CaseRecord r;
  r.cdpp = c.cdpp;
  r.cdu = c.cdu;
  r.hdo = c.hdo;
  r.hdu = c.hdu;
  r.zhorz = 20;  // would add a line if the analysis went on
  CaseRun run{r};
  // next() gives the next free line counted from 1, so 2 means exactly one stored line, blank or
  // not.
  ASSERT_EQ(run.store.diagnosisLines.next(), 2);
  EXPECT_EQ(run.line(1), c.diagnosis);
  const DoseTables& raw = run.out.rawDoses;
  // Walks all muscles of both eyes in the four tables, so an amount in a wrong cell fails as well
  // as a missing one.
  for (int eye : {RightEye, LeftEye}) {
    for (int muscle = 1; muscle <= kMuscles; ++muscle) {
      EXPECT_EQ(raw.doseMain(muscle, eye), 0) << "muscle " << muscle << " eye " << eye;
      EXPECT_EQ(raw.doseFaden(muscle, eye), 0) << "muscle " << muscle << " eye " << eye;
      EXPECT_EQ(raw.doseAnterior(muscle, eye), muscle == OblSuperior ? c.anterior : 0)
          << "muscle " << muscle << " eye " << eye;
      EXPECT_EQ(raw.doseShift(muscle, eye), muscle == RectMedialis ? c.shift : 0)
          << "muscle " << muscle << " eye " << eye;
    }
  }
  EXPECT_EQ(run.store.augStr, c.augStr);
}

const std::string kBilateral = "Obl. superior-Parese bds.";

// Without a V pattern the amount is 1.1 * |cdpp| / 2: 14 gives 7.7 and -13 gives 7.15. The pattern
// needs hdu - hdo of 7, so -3 and 4 qualify while -3 and 3 do not. cdu can bring about the finding
// but not the amount: with cdpp 0 the dose stays 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Cyclodeviation,
    testing::Values(CycloCase{"PrimaryPosition14", 14, 0, 0, 0, kBilateral, 7.7f, 0, "bds."},
                    CycloCase{"VPatternOf7StrongerDoseAndShift", 14, 0, 0, 7, kBilateral, 9.8f, 6, "bds."},
                    CycloCase{"DifferenceOf6NoVPattern", 14, 0, -3, 3, kBilateral, 7.7f, 0, "bds."},
                    CycloCase{"DifferenceOf7FromNegativeUpGaze", 14, 0, -3, 4, kBilateral, 9.8f, 6, "bds."},
                    CycloCase{"DownGazeOnlyGivesNoAmount", 0, 16, 0, 0, kBilateral, 0, 0, "bds."},
                    CycloCase{"DownGazeExcycloDosesThePrimaryIncyclo", -13, 16, 0, 0, kBilateral, 7.15f, 0, "bds."},
                    CycloCase{"PrimaryExcycloWithDownGazeIncyclo", 13, -20, 0, 0, kBilateral, 7.15f, 0, "bds."},
                    CycloCase{"IncycloInPrimaryEndsWithoutFinding", -14, 0, 0, 0, "", 0, 0, "RA"},
                    CycloCase{"IncycloInDownGazeEndsWithoutFinding", 0, -16, 0, 0, "", 0, 0, "RA"}),
    [](const testing::TestParamInfo<CycloCase>& info) { return std::string(info.param.name); });

// 12 in primary position and 15 in down gaze still give no finding, and next() stays at 1; the
// table shows 13 and 16 giving one.
TEST(CyclodeviationStage, LimitsAreStrict) {
  CaseRecord r;
  r.cdpp = 12;
  r.cdu = 15;
  CaseRun run{r};
  EXPECT_EQ(run.store.diagnosisLines.next(), 1);
  EXPECT_EQ(run.out.rawDoses.doseAnterior(OblSuperior, RightEye), 0);
  EXPECT_EQ(run.store.augStr, "RA");
}

// V difference 7: anterior portion 1.4 * 14 / 2 = 9.8 -> 19.6 half millimetres -> 20: 10,0 mm; shifts of 6 mm.
TEST(CyclodeviationStage, VPatternEndToEnd) {
  CaseRecord r;
  r.cdpp = 14;
  r.hdu = 7;
  CaseRun run{r};
  // The shifts are listed before the anterior portions, and RA before LA within each.
  EXPECT_EQ(run.out.indikation,
            "RA Rect. medialis Ansatz nach unten 6,0 mm\r\nLA Rect. medialis Ansatz nach unten 6,0 mm\r\n"
            "RA Obl. superior Vorderrand Faltung 10,0 mm\r\nLA Obl. superior Vorderrand Faltung 10,0 mm\r\n");
  EXPECT_EQ(run.out.hinweis, kBilateral + "\r\n");
  EXPECT_EQ(run.out.indikationColour, TextColour::Blue);
}

// The blank line stored for an incyclodeviation leaves the diagnosis text without content, so the
// message takes its place.
TEST(CyclodeviationStage, IncyclodeviationEndToEndGivesTheNoProposalMessage) {
  CaseRecord r;
  r.cdpp = -14;
  r.zhorz = 20;
  CaseRun run{r};
  EXPECT_EQ(run.out.indikation, "");
  EXPECT_EQ(run.out.hinweis,
            "Kein Indikationsvorschlag möglich. Schielwinkel zu klein, unvollständige oder widersprüchliche Daten? "
            "Bitte Eingaben ändern!");
}

}  // namespace
