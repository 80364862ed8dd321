#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_builder.h"

using namespace velaro;

namespace {

constexpr int RA = RightEye;
constexpr int LA = LeftEye;

Cell lat(int eye, float value) { return {Kind::Main, RectLateralis, eye, value}; }
Cell med(int eye, float value) { return {Kind::Main, RectMedialis, eye, value}; }

std::vector<Cell> oneEye(int eye, float recession, float plication) {
  return {lat(eye, recession), med(eye, plication)};
}
std::vector<Cell> withMedialSuture(int eye, float recession, float plication) {
  return {lat(eye, recession), med(eye, plication), {Kind::Faden, RectMedialis, eye, 14.0f}};
}
std::vector<Cell> bothMedialRecti(float plication) { return {med(RA, plication), med(LA, plication)}; }
std::vector<Cell> bothLateralRecti(float recession) { return {lat(RA, recession), lat(LA, recession)}; }

// Same angle in side, up and down gaze: the driver sees a concomitant exodeviation and no pattern.
CaseRecord concomitantExo(int16_t hdpp, int16_t hdn, const char* nrc = "N", const char* sqe = "R") {
  CaseRecord r;
  r.hdpp = r.hdli = r.hdre = r.hdo = r.hdu = hdpp;
  r.hdn = hdn;
  r.nrc = nrc;
  r.sqe = sqe;
  return r;
}

const std::string kBasic = "(Infantile) Exotropie, Basistyp";
const std::string kExcess = "(Infantile) Exotropie, Konvergenzexzess";
const std::string kWeakness = "(Infantile) Exotropie, Konvergenzschwäche";
const std::string kIntermittentBasic = "Intermittierende Exotropie oder Exophorie, Basistyp";
const std::string kIntermittentWeakness = "Intermittierende Exotropie oder Exophorie, Konvergenzschwäche";
const std::string kNear = ", größerer Nahwinkel,\r\nalternativ bds. R. medialis-Faltung?";
const std::string kFar = ", größerer Fernwinkel,\r\nalternativ bds. R. lateralis-Rücklagerung";
const std::string kCombined = "Komb. DivergenzOP wegen des großen Schielwinkels, alternativ 2. OP";

struct ExocomCase {
  const char* name;
  int16_t hdpp;
  int16_t hdn;
  const char* nrc;
  const char* sqe;
  std::vector<std::string> lines;
  std::vector<Cell> cells;
};

const ExocomCase kExocomCases[] = {
    {"BasicEqualAngles", -20, -20, "N", "R", {kBasic}, oneEye(RA, -5.90172338f, 5.90172338f)},
    {"NormalCorrespondence", -20, -20, "J", "R", {kIntermittentBasic}, oneEye(RA, -6.40172338f, 6.40172338f)},
    {"LeftSquintingEye", -20, -20, "N", "L", {kBasic}, oneEye(LA, -5.90172338f, 5.90172338f)},
    {"BothEyesSquintingTakesLeft", -20, -20, "N", "B", {kBasic}, oneEye(LA, -5.90172338f, 5.90172338f)},
    {"NearLargerByThreeIsEqual", -20, -23, "N", "R", {kBasic}, oneEye(RA, -5.90172338f, 5.90172338f)},
    {"DistanceLargerByThreeIsEqual", -20, -17, "N", "R", {kBasic}, oneEye(RA, -5.90172338f, 5.90172338f)},
    {"NearLargerByFour", -20, -24, "N", "R", {kBasic + kNear}, oneEye(RA, -5.1681757f, 6.87978697f)},
    {"DistanceLargerByFour", -20, -16, "N", "R", {kBasic + kFar}, oneEye(RA, -6.87978697f, 5.1681757f)},
    {"NearLargerByFive", -20, -25, "N", "R", {kBasic + kNear}, oneEye(RA, -4.99391985f, 7.11212826f)},
    {"DistanceLargerByFive", -20, -15, "N", "R", {kBasic + kFar}, oneEye(RA, -7.11212826f, 4.99391985f)},
    {"SmallAngleBothMedialRecti", -10, -15, "N", "R", {kBasic}, bothMedialRecti(4.59016514f)},
    {"SmallAngleNrc", -10, -15, "J", "R", {kIntermittentBasic + kNear}, oneEye(RA, -2.76223707f, 5.4637785f)},
    {"ElevenDegreesIsNotSmall", -11, -16, "N", "R", {kBasic + kNear}, oneEye(RA, -2.8041513f, 4.92235947f)},
    {"NearDeviationOnly", 0, -6, "N", "R", {kBasic}, bothMedialRecti(2.06908393f)},
    {"MedialPlicationCapped", -40, -45, "N", "R", {kBasic + kNear}, oneEye(RA, -7.40527058f, 9.0f)},
    {"LateralRecessionFloored", -40, -34, "N", "R", {kBasic + kFar}, oneEye(RA, -9.0f, 7.23542643f)},
    {"DistanceBySevenIsBasic", -20, -13, "N", "R", {kBasic + kFar}, oneEye(RA, -7.55892467f, 4.65882254f)},
    {"ExcessByEight", -20, -12, "N", "R", {kExcess}, bothLateralRecti(-7.07572508f)},
    {"ExcessByTen", -20, -10, "N", "L", {kExcess}, bothLateralRecti(-7.24779654f)},
    {"ExcessByElevenAddsSuture", -20, -9, "N", "R", {kExcess}, withMedialSuture(RA, -5.77777767f, 5.77777767f)},
    {"ExcessByFifteenLeftEye", -20, -5, "N", "L", {kExcess}, withMedialSuture(LA, -5.77777767f, 5.77777767f)},
    {"NearBySevenIsBasic", -10, -17, "N", "R", {kBasic}, bothMedialRecti(5.04755306f)},
    {"WeaknessByEight", -10, -18, "N", "R", {kWeakness}, bothMedialRecti(5.11635828f)},
    {"WeaknessByTen", -10, -20, "J", "R", {kIntermittentWeakness}, bothMedialRecti(5.50827551f)},
    {"ExcessBelowLargeAngle", -24, -16, "N", "R", {kExcess}, bothLateralRecti(-7.71145487f)},
    {"ExcessAtLargeAngle", -25, -17, "N", "R", {kExcess, kCombined + kFar}, oneEye(RA, -8.66605663f, 5.39137411f)},
    {"LargeExcess", -30, -20, "N", "L", {kExcess, kCombined + kFar}, oneEye(LA, -9.0f, 5.76991701f)},
    {"LargeWeakness", -30, -40, "J", "R", {kIntermittentWeakness, kCombined + kNear}, oneEye(RA, -6.01991701f, 9.0f)},
};

class Exocom : public testing::TestWithParam<ExocomCase> {};

TEST_P(Exocom, ClassifiesAndDosesTheRawAmounts) {
  const ExocomCase& c = GetParam();
  CaseRun run{concomitantExo(c.hdpp, c.hdn, c.nrc, c.sqe)};
  ASSERT_EQ(run.store.diagCount, static_cast<int>(c.lines.size()) + 1);
  for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(run.line(static_cast<int>(i) + 1), c.lines[i]);
  expectRawCells(run.out.rawDoses, c.cells);
  EXPECT_EQ(run.store.augStr, std::string(c.sqe) + "A") << "the eye designation is never changed";
  EXPECT_FALSE(run.store.diagnosisFound);
}

INSTANTIATE_TEST_SUITE_P(Table, Exocom, testing::ValuesIn(kExocomCases),
                         [](const testing::TestParamInfo<ExocomCase>& info) { return info.param.name; });

TEST(ExocomEye, ExcessOnBothEyesStillSelectsTheSquintingEye) {
  for (const char* sqe : {"R", "L"}) {
    CaseRun run{concomitantExo(-20, -10, "N", sqe)};
    EXPECT_EQ(run.store.eyeIdx, std::string(sqe) == "R" ? RightEye : LeftEye) << sqe;
  }
}

struct ExocomOutput {
  const char* name;
  CaseRecord record;
  std::string hinweis;
  std::string indikation;
  TextColour colour;
  bool limitWarning;  // some amount beyond its limit
};

const ExocomOutput kExocomOutputs[] = {
    {"Basic", concomitantExo(-20, -20), "(Infantile) Exotropie, Basistyp\r\n",
     "RA Rect. lateralis Rücklagerung 6,0 mm\r\nRA Rect. medialis Faltung 6,0 mm\r\n", TextColour::Blue, false},
    {"ExcessWithSuture", concomitantExo(-20, -5, "N", "L"), "(Infantile) Exotropie, Konvergenzexzess\r\n",
     "LA Rect. lateralis Rücklagerung 6,0 mm\r\nLA Rect. medialis Faltung 6,0 mm\r\n"
     "LA Rect. medialis Fadenoperation 14,0 mm\r\n",
     TextColour::Blue, false},
    {"Weakness", concomitantExo(-10, -20), "(Infantile) Exotropie, Konvergenzschwäche\r\n",
     "RA Rect. medialis Faltung 5,5 mm\r\nLA Rect. medialis Faltung 5,5 mm\r\n", TextColour::Blue, false},
    {"LargeAngleBeyondTheRectusLimit", concomitantExo(-30, -20),
     "(Infantile) Exotropie, Konvergenzexzess\r\n"
     "Komb. DivergenzOP wegen des großen Schielwinkels, alternativ 2. OP, größerer Fernwinkel,\r\n"
     "alternativ bds. R. lateralis-Rücklagerung\r\n",
     "RA Rect. lateralis Rücklagerung 9,0 mm\r\nRA Rect. medialis Faltung 6,0 mm\r\n", TextColour::Red, true},
};

class ExocomEndToEnd : public testing::TestWithParam<ExocomOutput> {};

TEST_P(ExocomEndToEnd, ComposesDiagnosesAndOperations) {
  const ExocomOutput& c = GetParam();
  CaseRun run{c.record};
  EXPECT_EQ(run.out.hinweis, c.hinweis);
  EXPECT_EQ(run.out.indikation, c.indikation);
  EXPECT_EQ(run.out.indikationColour, c.colour);
  EXPECT_EQ(run.out.showLimitWarning, c.limitWarning);
}

INSTANTIATE_TEST_SUITE_P(Table, ExocomEndToEnd, testing::ValuesIn(kExocomOutputs),
                         [](const testing::TestParamInfo<ExocomOutput>& info) { return info.param.name; });

}  // namespace
