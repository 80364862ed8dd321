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
    // x = D(0.75, 20) = 11.80345, h = x/2 = 5.90172; lateral -h, medial +h, single precision.
    {"BasicEqualAngles", -20, -20, "N", "R", {kBasic}, oneEye(RA, -5.90172338f, 5.90172338f)},
    // x = D(0.75, 20) = 11.80345 (+1 with NRK), h = x/2 = 6.40172; lateral -h, medial +h, single precision.
    {"NormalCorrespondence", -20, -20, "J", "R", {kIntermittentBasic}, oneEye(RA, -6.40172338f, 6.40172338f)},
    // x = D(0.75, 20) = 11.80345, h = x/2 = 5.90172; lateral -h, medial +h, single precision.
    {"LeftSquintingEye", -20, -20, "N", "L", {kBasic}, oneEye(LA, -5.90172338f, 5.90172338f)},
    // x = D(0.75, 20) = 11.80345, h = x/2 = 5.90172; lateral -h, medial +h, single precision.
    {"BothEyesSquintingTakesLeft", -20, -20, "N", "B", {kBasic}, oneEye(LA, -5.90172338f, 5.90172338f)},
    // x = D(0.75, 20) = 11.80345, h = x/2 = 5.90172; lateral -h, medial +h, single precision.
    {"NearLargerByThreeIsEqual", -20, -23, "N", "R", {kBasic}, oneEye(RA, -5.90172338f, 5.90172338f)},
    // x = D(0.75, 20) = 11.80345, h = x/2 = 5.90172; lateral -h, medial +h, single precision.
    {"DistanceLargerByThreeIsEqual", -20, -17, "N", "R", {kBasic}, oneEye(RA, -5.90172338f, 5.90172338f)},
    // x = D(0.75, 20) = 11.80345, h = x/2 = 5.90172; y = D(0.75, 4) = 2.93419: lateral -(h - y/4) = -5.16818, medial h
    // + y/3 = 6.87979, single precision.
    {"NearLargerByFour", -20, -24, "N", "R", {kBasic + kNear}, oneEye(RA, -5.1681757f, 6.87978697f)},
    // x = D(0.75, 20) = 11.80345, h = x/2 = 5.90172; y = D(0.75, 4) = 2.93419: lateral -(h + y/3) = -6.87979, medial h
    // - y/4 = 5.16818, single precision.
    {"DistanceLargerByFour", -20, -16, "N", "R", {kBasic + kFar}, oneEye(RA, -6.87978697f, 5.1681757f)},
    // x = D(0.75, 20) = 11.80345, h = x/2 = 5.90172; y = D(0.75, 5) = 3.63121: lateral -(h - y/4) = -4.99392, medial h
    // + y/3 = 7.11213, single precision.
    {"NearLargerByFive", -20, -25, "N", "R", {kBasic + kNear}, oneEye(RA, -4.99391985f, 7.11212826f)},
    // x = D(0.75, 20) = 11.80345, h = x/2 = 5.90172; y = D(0.75, 5) = 3.63121: lateral -(h + y/3) = -7.11213, medial h
    // - y/4 = 4.99392, single precision.
    {"DistanceLargerByFive", -20, -15, "N", "R", {kBasic + kFar}, oneEye(RA, -7.11212826f, 4.99391985f)},
    // x < 7: both medial recti D(0.9, 15) / 2.5 = 11.47541 / 2.5 = 4.59017, single precision.
    {"SmallAngleBothMedialRecti", -10, -15, "N", "R", {kBasic}, bothMedialRecti(4.59016514f)},
    // x = D(0.75, 10) = 6.84008 (+1 with NRK), h = x/2 = 3.92004; y = D(0.75, 5) + 1 = 4.63121: lateral -(h - y/4) =
    // -2.76224, medial h + y/3 = 5.46378, single precision.
    {"SmallAngleNrc", -10, -15, "J", "R", {kIntermittentBasic + kNear}, oneEye(RA, -2.76223707f, 5.4637785f)},
    // x = D(0.75, 11) = 7.42391, h = x/2 = 3.71195; y = D(0.75, 5) = 3.63121: lateral -(h - y/4) = -2.80415, medial h +
    // y/3 = 4.92236, single precision.
    {"ElevenDegreesIsNotSmall", -11, -16, "N", "R", {kBasic + kNear}, oneEye(RA, -2.8041513f, 4.92235947f)},
    // x < 7: both medial recti D(0.9, 6) / 2.5 = 5.17271 / 2.5 = 2.06908, single precision.
    {"NearDeviationOnly", 0, -6, "N", "R", {kBasic}, bothMedialRecti(2.06908393f)},
    // x = D(0.75, 40) = 16.62615, h = x/2 = 8.31307; y = D(0.75, 5) = 3.63121: lateral -(h - y/4) = -7.40527, medial h
    // + y/3 = 9.52348 (at most 9), single precision.
    {"MedialPlicationCapped", -40, -45, "N", "R", {kBasic + kNear}, oneEye(RA, -7.40527058f, 9.0f)},
    // x = D(0.75, 40) = 16.62615, h = x/2 = 8.31307; y = D(0.75, 6) = 4.31059: lateral -(h + y/3) = -9.74994 (at least
    // -9), medial h - y/4 = 7.23543, single precision.
    {"LateralRecessionFloored", -40, -34, "N", "R", {kBasic + kFar}, oneEye(RA, -9.0f, 7.23542643f)},
    // x = D(0.75, 20) = 11.80345, h = x/2 = 5.90172; y = D(0.75, 7) = 4.97160: lateral -(h + y/3) = -7.55892, medial h
    // - y/4 = 4.65882, single precision.
    {"DistanceBySevenIsBasic", -20, -13, "N", "R", {kBasic + kFar}, oneEye(RA, -7.55892467f, 4.65882254f)},
    // S = 20 + 8/2 = 24, z = D(0.8, 24) = 14.15145; both lateral recti -z/2 = -7.07573, single precision.
    {"ExcessByEight", -20, -12, "N", "R", {kExcess}, bothLateralRecti(-7.07572508f)},
    // S = 20 + 10/2 = 25, z = D(0.8, 25) = 14.49559; both lateral recti -z/2 = -7.24780, single precision.
    {"ExcessByTen", -20, -10, "N", "L", {kExcess}, bothLateralRecti(-7.24779654f)},
    // z = 0.65 * 20 = 13; lateral -z/2.25 = -5.77778, medial z/2.25, suture 14, single precision.
    {"ExcessByElevenAddsSuture", -20, -9, "N", "R", {kExcess}, withMedialSuture(RA, -5.77777767f, 5.77777767f)},
    // z = 0.65 * 20 = 13; lateral -z/2.25 = -5.77778, medial z/2.25, suture 14, single precision.
    {"ExcessByFifteenLeftEye", -20, -5, "N", "L", {kExcess}, withMedialSuture(LA, -5.77777767f, 5.77777767f)},
    // x < 7: both medial recti D(0.9, 17) / 2.5 = 12.61888 / 2.5 = 5.04755, single precision.
    {"NearBySevenIsBasic", -10, -17, "N", "R", {kBasic}, bothMedialRecti(5.04755306f)},
    // w = D(0.7, 18) = 10.23272; both medial recti w/2 = 5.11636, single precision.
    {"WeaknessByEight", -10, -18, "N", "R", {kWeakness}, bothMedialRecti(5.11635828f)},
    // w = D(0.7, 20) = 11.01655; both medial recti w/2 = 5.50828, single precision.
    {"WeaknessByTen", -10, -20, "J", "R", {kIntermittentWeakness}, bothMedialRecti(5.50827551f)},
    // S = 24 + 8/2 = 28, z = D(0.8, 28) = 15.42291; both lateral recti -z/2 = -7.71145, single precision.
    {"ExcessBelowLargeAngle", -24, -16, "N", "R", {kExcess}, bothLateralRecti(-7.71145487f)},
    // x = D(0.75, 25) = 13.58962, h = x/2 = 6.79481; y = D(0.75, 8) = 5.61374: lateral -(h + y/3) = -8.66606, medial h
    // - y/4 = 5.39137, single precision.
    {"ExcessAtLargeAngle", -25, -17, "N", "R", {kExcess, kCombined + kFar}, oneEye(RA, -8.66605663f, 5.39137411f)},
    // x = D(0.75, 30) = 14.95988, h = x/2 = 7.47994; y = D(0.75, 10) = 6.84008: lateral -(h + y/3) = -9.75996 (at least
    // -9), medial h - y/4 = 5.76992, single precision.
    {"LargeExcess", -30, -20, "N", "L", {kExcess, kCombined + kFar}, oneEye(LA, -9.0f, 5.76991701f)},
    // x = D(0.75, 30) = 14.95988 (+1 with NRK), h = x/2 = 7.97994; y = D(0.75, 10) + 1 = 7.84008: lateral -(h - y/4) =
    // -6.01992, medial h + y/3 = 10.59330 (at most 9), single precision.
    {"LargeWeakness", -30, -40, "J", "R", {kIntermittentWeakness, kCombined + kNear}, oneEye(RA, -6.01991701f, 9.0f)},
};

class Exocom : public testing::TestWithParam<ExocomCase> {};

TEST_P(Exocom, ClassifiesAndDosesTheRawAmounts) {
  const ExocomCase& c = GetParam();
  CaseRun run{concomitantExo(c.hdpp, c.hdn, c.nrc, c.sqe)};
  ASSERT_EQ(run.store.diagnosisLines.next(), static_cast<int>(c.lines.size()) + 1);
  for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(run.line(static_cast<int>(i) + 1), c.lines[i]);
  expectRawCells(run.out.rawDoses, c.cells);
  EXPECT_EQ(run.store.augStr, std::string(c.sqe) + "A") << "the eye designation is never changed";
  EXPECT_FALSE(run.store.diagnosisFound);
}

INSTANTIATE_TEST_SUITE_P(Table, Exocom, testing::ValuesIn(kExocomCases),
                         [](const testing::TestParamInfo<ExocomCase>& info) { return info.param.name; });

struct ExocomOutput {
  const char* name;
  CaseRecord record;
  std::string hinweis;
  std::string indikation;
  TextColour colour;
  bool limitWarning;  // some amount beyond its limit
};

// Finished amounts, half millimetres rounded to the nearest: Basic 5.9017 -> 11.80 -> 12: 6,0; excess by 15:
// 0.65 * 20 / 2.25 = 5.7778 -> 11.56 -> 12: 6,0 with the 14 mm suture; weakness -10 / -20: D(0.7, 20) / 2 =
// 5.5083 -> 11.02 -> 11: 5,5; large excess: -9 and 5.7699 -> 11.54 -> 12: 9,0 (beyond 6,5) and 6,0.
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
