/*
 * Runs the engine on exodeviations that differ between left and right gaze and pins what it names
 * and doses. Small builders turn seven findings into a CaseRecord, and constructing a CaseRun with
 * it yields the results the tests read. The first table checks the diagnosis line, the eye string
 * and the unrounded dose cells; the second follows some of the same findings through to the
 * printed text, its colour and the limit warning. Both tables are positional, so the field order
 * of their structs matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_builder.h"

using namespace velaro;

namespace {

constexpr int RA = RightEye;
constexpr int LA = LeftEye;

// The sign carries the operation: a negative amount is printed as a recession (Rücklagerung), a
// positive one as a plication (Faltung).
Cell lat(int eye, float value) { return {Kind::Main, RectLateralis, eye, value}; }
Cell med(int eye, float value) { return {Kind::Main, RectMedialis, eye, value}; }
// The suture amount is positive although it also weakens the muscle; the Faden kind, not the sign,
// selects the wording.
Cell latSuture(int eye, float value) { return {Kind::Faden, RectLateralis, eye, value}; }
// A marker stands for an operation without millimetres, here the splitting and transposition
// lines.
Cell marker(int muscle, int eye) { return {Kind::Shift, muscle, eye, kMarker}; }

// Rows fill this by position: angles in left gaze, primary position and right gaze, then abduction
// before adduction for each eye. The group comes last with a default, so seven values are enough.
struct Findings {
  int16_t hdli, hdpp, hdre;
  int16_t raabd, raadd, laabd, laadd;
  DiagGroup group = DiagGroup::None;
};

CaseRecord incomitantExo(const Findings& f) {
  CaseRecord r;
  r.hdli = f.hdli;
  r.hdpp = f.hdpp;
  r.hdre = f.hdre;
  r.raabd = f.raabd;
  r.raadd = f.raadd;
  r.laabd = f.laabd;
  r.laadd = f.laadd;
  r.diagGroup = f.group;
  return r;
}

// Larger exodeviation in left gaze: the right eye is affected. In right gaze: the left eye.
Findings rightAffected(int16_t raadd, int16_t raabd = 10, int16_t laabd = 10) {
  // -30 in left gaze against -15 in right gaze selects the right eye, and the primary angle of -20
  // is large enough to dose that eye itself.
  return {-30, -20, -15, raabd, raadd, laabd, 10};
}
// Here raabd belongs to the other eye and is the divisor of the deficit t, while laabd is the
// affected eye's own abduction, which separates palsy (8) from retraction (7).
Findings leftAffected(int16_t hdpp, int16_t laadd, int16_t raabd = 10, int16_t laabd = 10) {
  return {-7, hdpp, -12, raabd, 10, laabd, laadd};
}
// Mirror image of leftAffected, so laabd is now the other eye's abduction and the divisor of t.
Findings rightAffectedMild(int16_t hdpp, int16_t raadd, int16_t laabd = 10) {
  return {-12, hdpp, -7, 10, raadd, laabd, 10};
}
// Works on its own copy, so a builder's result can be wrapped directly inside a table row.
Findings inGroup(Findings f, DiagGroup group) {
  f.group = group;
  return f;
}

const std::string kNormalAdduction = "Inkomitierende Exodeviation mit normaler Adduktion?";

// augStr holds the eye to be operated, which in mild palsies is not the eye named in line: a palsy
// of LA goes with "RA".
struct ExoparCase {
  const char* name;
  Findings findings;
  std::string line;
  std::string augStr;
  std::vector<Cell> cells;
};

const std::string kPalsyRA = "Rect. medialis-Parese RA";
const std::string kPalsyLA = "Rect. medialis-Parese LA";
const std::string kRetractionRA = "Retraktions-Syndrom, Exotropie RA";
const std::string kRetractionLA = "Retraktions-Syndrom, Exotropie LA";
// Expected when the other eye's abduction is 0, where 1 - adduction / abduction has no value. A
// negative abduction still gives one: 1 - 6/(-2) = 4, dosed with the longest suture.
const std::string kCheckInput = " 0 mm: Bitte Eingaben überprüfen!";

// Recess/plicate on the affected eye: s = 0.6 * |hdpp| + 2, lateral -0.6 s, medial 0.4 s (single precision);
// hdpp -20: s = 14, -8.4 and 5.6. The other eye's lateral rectus for a mild palsy: deficit
// t = 1 - adduction / other abduction, -0.9 |hdpp| when t < 0.2, else -0.5 |hdpp|; 1 - 8/10 in double
// precision is 0.19999999999999996, just below 0.2.
const std::vector<Cell> kRightRecessPlicate = {lat(RA, -8.39999962f), med(RA, 5.5999999f)};
const std::vector<Cell> kLeftRecessPlicate = {lat(LA, -8.39999962f), med(LA, 5.5999999f)};

// The rows walk down the choice of operation. Adduction of 0 or less transposes; adduction 1 to 5,
// or a primary angle of 9 and more, doses the affected eye; otherwise the other eye's lateral
// rectus is operated, recessed at angles 6 to 8 and sutured at 5 or less. The suture grows with t:
// 0.1 and 0.3 give 14 mm, 0.4 gives 17 mm, and 1 - 6/11 = 0.45 gives 20 mm. Rows next to each
// other often differ by one unit, so changing a limit should fail a single named row.
const ExoparCase kExoparCases[] = {
    {"BothEyesAdductNormally", rightAffected(10), kNormalAdduction, "RA", {}},
    {"BothAdductNormallySmallPrimaryAngle", {0, -2, -8, 10, 10, 10, 10}, kNormalAdduction, "RA", {}},
    {"AffectedEyeAdductsNormally", {-20, -20, -20, 10, 10, 10, 5}, kNormalAdduction, "RA", {}},
    {"RightPalsy", rightAffected(4), kPalsyRA, "RA", kRightRecessPlicate},
    {"RightAbductionEightIsPalsy", rightAffected(4, 8), kPalsyRA, "RA", kRightRecessPlicate},
    {"RightAbductionSevenIsRetraction", rightAffected(4, 7), kRetractionRA, "RA", kRightRecessPlicate},
    {"RetractionGroup", inGroup(rightAffected(4), DiagGroup::optRetrakt), kRetractionRA, "RA", kRightRecessPlicate},
    {"OtherEyesAbductionNamesNothing", leftAffected(-20, 4, 6), kPalsyLA, "LA", kLeftRecessPlicate},
    {"LeftAbductionSevenIsRetraction", leftAffected(-20, 4, 10, 7), kRetractionLA, "LA", kLeftRecessPlicate},
    {"EqualSideAnglesTakeRightEye", {-20, -20, -20, 10, 4, 10, 4}, kPalsyRA, "RA", kRightRecessPlicate},
    {"NoAdductionTransposes", rightAffected(0), kPalsyRA, "RA", {marker(RectLateralis, RA), marker(OblSuperior, RA)}},
    {"NegativeAdduction", leftAffected(-20, -3), kPalsyLA, "LA", {marker(RectLateralis, LA), marker(OblSuperior, LA)}},
    {"AdductionOneIsDosed", rightAffected(1), kPalsyRA, "RA", kRightRecessPlicate},
    // s = 0.6 * 4 + 2 = 4.4: -2.64 and 1.76.
    {"AdductionFive", leftAffected(-4, 5), kPalsyLA, "LA", {lat(LA, -2.6400001f), med(LA, 1.75999999f)}},
    // s = 0.6 * 9 + 2 = 7.4: -4.44 and 2.96.
    {"AngleNineDosesAffectedEye", leftAffected(-9, 8), kPalsyLA, "LA", {lat(LA, -4.44000006f), med(LA, 2.96000004f)}},
    // t = 1 - 8/10 < 0.2: -0.9 * 7 = -6.3.
    {"MildSmallDeficit", leftAffected(-7, 8), kPalsyLA, "RA", {lat(RA, -6.30000019f)}},
    // -0.9 * 8 = -7.2.
    {"MildSmallDeficitAngleEight", leftAffected(-8, 8), kPalsyLA, "RA", {lat(RA, -7.19999981f)}},
    // t = 1 - 7/10 = 0.3: -0.5 * 7 = -3.5.
    {"MildLargerDeficit", leftAffected(-7, 7), kPalsyLA, "RA", {lat(RA, -3.5f)}},
    // -0.5 * 6 = -3.0.
    {"MildLargerDeficitAngleSix", leftAffected(-6, 7), kPalsyLA, "RA", {lat(RA, -3.0f)}},
    // t = 1 - 8/10 < 0.2: -0.9 * 7 = -6.3.
    {"MildRightPalsyOperatesLeftEye", rightAffectedMild(-7, 8), kPalsyRA, "LA", {lat(LA, -6.30000019f)}},
    {"AngleFiveSutureDeficitPointOne", leftAffected(-5, 9), kPalsyLA, "RA", {latSuture(RA, 14.0f)}},
    {"SutureDeficitPointThree", leftAffected(-4, 7), kPalsyLA, "RA", {latSuture(RA, 14.0f)}},
    {"SutureDeficitPointFour", leftAffected(-4, 6), kPalsyLA, "RA", {latSuture(RA, 17.0f)}},
    {"SutureDeficitPointFourFive", leftAffected(-4, 6, 11), kPalsyLA, "RA", {latSuture(RA, 20.0f)}},
    {"SutureForRightPalsyOnLeftEye", rightAffectedMild(-4, 6, 11), kPalsyRA, "LA", {latSuture(LA, 20.0f)}},
    {"OtherEyeShortOfPrimaryPosition", leftAffected(-4, 6, -2), kPalsyLA, "RA", {latSuture(RA, 20.0f)}},
    {"OtherEyeNoAbduction", leftAffected(-7, 8, 0), kPalsyLA + ", Abduktion RA" + kCheckInput, "RA", {}},
    {"OtherEyeNoAbductionSmallAngle", rightAffectedMild(-4, 6, 0), kPalsyRA + ", Abduktion LA" + kCheckInput, "LA", {}},
};

class Exopar : public testing::TestWithParam<ExoparCase> {};

TEST_P(Exopar, NamesThePalsyDosesAndEndsTheAnalysis) {
  const ExoparCase& c = GetParam();
  CaseRun run{incomitantExo(c.findings)};
  // The line counter is one-based and points at the next free line, so 2 means exactly one
  // diagnosis line was written.
  EXPECT_EQ(run.store.diagnosisLines.next(), 2);
  EXPECT_EQ(run.line(1), c.line);
  EXPECT_EQ(run.store.augStr, c.augStr);
  // Holds for the question and check-input rows too: they end the analysis although they dose
  // nothing.
  EXPECT_TRUE(run.store.diagnosisFound);
  expectRawCells(run.out.rawDoses, c.cells);
}

// GoogleTest accepts only unique names made of ASCII letters, digits and underscores, which binds
// the name field of every row.
INSTANTIATE_TEST_SUITE_P(Table, Exopar, testing::ValuesIn(kExoparCases),
                         [](const testing::TestParamInfo<ExoparCase>& info) { return info.param.name; });

struct ExoparOutput {
  const char* name;
  Findings findings;
  std::string hinweis;
  std::string indikation;
  TextColour colour;
  bool limitWarning;  // some amount beyond its limit
};

// Amounts are printed to the nearest half millimetre with a decimal comma: -8.4 is 16.8 halves,
// rounded to 17, hence 8,5 mm, and 5.6 is 11.2 halves, hence 5,5 mm. Only the row beyond the limit
// turns red; rows without any operation keep an empty text in blue.
const ExoparOutput kExoparOutputs[] = {
    {"RecessPlicateBeyondRectusLimit", rightAffected(4), "Rect. medialis-Parese RA\r\n",
     "RA Rect. lateralis Rücklagerung 8,5 mm\r\nRA Rect. medialis Faltung 5,5 mm\r\n", TextColour::Red, true},
    {"Transposition", rightAffected(0), "Rect. medialis-Parese RA\r\n",
     "RA Rect. lateralis Splitting und Transposition\r\nRA Obl. superior Sehnensplitting und Transposition\r\n",
     TextColour::Blue, false},
    {"OtherEyeRecessedAtTheLimit", leftAffected(-7, 8), "Rect. medialis-Parese LA\r\n",
     "RA Rect. lateralis Rücklagerung 6,5 mm\r\n", TextColour::Blue, false},
    {"OtherEyeSuture", leftAffected(-4, 6), "Rect. medialis-Parese LA\r\n",
     "RA Rect. lateralis Fadenoperation 17,0 mm\r\n", TextColour::Blue, false},
    {"NormalAdduction", rightAffected(10), kNormalAdduction + "\r\n", "", TextColour::Blue, false},
    {"OtherEyeWithoutAbduction", leftAffected(-7, 8, 0),
     "Rect. medialis-Parese LA, Abduktion RA 0 mm: Bitte Eingaben überprüfen!\r\n", "", TextColour::Blue, false},
};

class ExoparEndToEnd : public testing::TestWithParam<ExoparOutput> {};

TEST_P(ExoparEndToEnd, ComposesDiagnosisAndOperations) {
  const ExoparOutput& c = GetParam();
  CaseRun run{incomitantExo(c.findings)};
  EXPECT_EQ(run.out.hinweis, c.hinweis);
  EXPECT_EQ(run.out.indikation, c.indikation);
  EXPECT_EQ(run.out.indikationColour, c.colour);
  EXPECT_EQ(run.out.showLimitWarning, c.limitWarning);
}

INSTANTIATE_TEST_SUITE_P(Table, ExoparEndToEnd, testing::ValuesIn(kExoparOutputs),
                         [](const testing::TestParamInfo<ExoparOutput>& info) { return info.param.name; });

}  // namespace
