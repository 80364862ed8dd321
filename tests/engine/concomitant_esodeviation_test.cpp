#include "analysis/horizontal/concomitant_esodeviation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_builder.h"

using namespace velaro;

namespace {

// The same angle in side, up and down gaze: a concomitant esodeviation without a pattern.
CaseRecord concomitantEso(int16_t hdpp, int16_t hdn, DiagGroup group, const char* nrc, const char* sqe) {
  CaseRecord r;
  r.hdpp = r.hdli = r.hdre = r.hdo = r.hdu = hdpp;
  r.hdn = hdn;
  r.diagGroup = group;
  r.nrc = nrc;
  r.sqe = sqe;
  return r;
}

const std::string kInfantile = "(Infantile) Esotropie";
const std::string kLabile = "(Infantile) Esotropie, labile Esotropie";
const std::string kNormo = "Normosensorische Esotropie oder Esophorie";
const std::string kFar = ", größerer Fernwinkel,\r\nalternativ bds. R. lateralis-Faltung?";
const std::string kNear = ", größerer Nahwinkel,\r\nalternativ bds. R. medialis-Rücklagerung oder -Fadenoperation?";
const std::string kVeryLarge =
    ", sehr großer Konvergenzwinkel,\r\nalternativ bds. R. medialis-Rücklagerung 6.5 bis 8 mm\r\n"
    "je nach Konvergenzwinkel und Achsenlänge?";
const std::string kExcessAlternative =
    ", \r\nalternativ eins. kombinierte KonvergenzOP \r\nbei Operation des Konvergenzexzesses\r\nin einer zweiten "
    "Sitzung.";
const std::string kLabileAlternative =
    ", \r\nalternativ eins. kombinierte KonvergenzOP bei Operation der labilen Komponente in einer zweiten Sitzung.";

constexpr DiagGroup None = DiagGroup::None;
constexpr DiagGroup LabET = DiagGroup::optLabET;
constexpr Kind M = Kind::Main;
constexpr Kind F = Kind::Faden;

struct Input {
  int16_t hdpp;
  int16_t hdn;
  DiagGroup group;
  const char* nrc;
  const char* sqe;
};

struct Outcome {
  std::string line;
  std::string augStr;
};

struct EsocomCase {
  const char* name;
  Input in;
  Outcome expected;
  std::vector<Cell> cells;
};

class Esocom : public testing::TestWithParam<EsocomCase> {};

TEST_P(Esocom, ClassifiesAndDosesTheRawAmounts) {
  const EsocomCase& c = GetParam();
  CaseRun run{concomitantEso(c.in.hdpp, c.in.hdn, c.in.group, c.in.nrc, c.in.sqe)};
  EXPECT_EQ(run.store.diagnosisLines.next(), 2);
  EXPECT_EQ(run.line(1), c.expected.line);
  EXPECT_EQ(run.store.augStr, c.expected.augStr);
  EXPECT_FALSE(run.store.diagnosisFound);
  expectRawCells(run.out.rawDoses, c.cells);
}

const EsocomCase kEsocomCases[] = {
    // Basic type: distance and near angle differ by at most 7.
    // h = D(0.75, 20) / 2 = 0.75 * 20^0.92 / 2 = 5.90172; lateral +h, medial -h, single precision.
    {"BasicEqualAngles",
     {20, 20, None, "N", "R"},
     {kInfantile + ", Basistyp", "RA"},
     {{M, 1, 1, 5.901723384857178f}, {M, 2, 1, -5.901723384857178f}}},
    // The amounts of BasicEqualAngles.
    {"BasicLeftEye",
     {20, 20, None, "N", "L"},
     {kInfantile + ", Basistyp", "LA"},
     {{M, 1, 2, 5.901723384857178f}, {M, 2, 2, -5.901723384857178f}}},
    // The amounts of BasicEqualAngles.
    {"BasicBothEyesSquintingDosesLeft",
     {20, 20, None, "N", "B"},
     {kInfantile + ", Basistyp", "BA"},
     {{M, 1, 2, 5.901723384857178f}, {M, 2, 2, -5.901723384857178f}}},
    // The amounts of BasicEqualAngles.
    {"BasicNormalCorrespondence",
     {20, 20, None, "J", "R"},
     {kNormo + ", Basistyp", "RA"},
     {{M, 1, 1, 5.901723384857178f}, {M, 2, 1, -5.901723384857178f}}},
    // h = D(0.75, 25) / 2 = 0.75 * 25^0.9 / 2 = 6.79481; lateral +h, medial -h, single precision.
    {"BasicTwentyFiveIsNotVeryLarge",
     {25, 25, None, "N", "R"},
     {kInfantile + ", Basistyp", "RA"},
     {{M, 1, 1, 6.794809341430664f}, {M, 2, 1, -6.794809341430664f}}},
    // h = D(0.75, 26) / 2 = 0.75 * 26^0.896 / 2 = 6.94780; lateral +h, medial -h, single precision.
    {"BasicTwentySixIsVeryLarge",
     {26, 26, None, "N", "R"},
     {kInfantile + ", Basistyp" + kVeryLarge, "RA"},
     {{M, 1, 1, 6.947801113128662f}, {M, 2, 1, -6.947801113128662f}}},
    // h = D(0.75, 20) / 2 = 0.75 * 20^0.92 / 2 = 5.90172; lateral +h, medial -h, single precision.
    {"BasicDistanceLargerByThreeIsEqual",
     {20, 17, None, "N", "R"},
     {kInfantile + ", Basistyp", "RA"},
     {{M, 1, 1, 5.901723384857178f}, {M, 2, 1, -5.901723384857178f}}},
    // h = D(0.75, 17) / 2 = 0.75 * 17^0.932 / 2 = 5.25787; lateral +h, medial -h, single precision.
    {"BasicNearLargerByThreeIsEqual",
     {17, 20, None, "N", "R"},
     {kInfantile + ", Basistyp", "RA"},
     {{M, 1, 1, 5.257867813110352f}, {M, 2, 1, -5.257867813110352f}}},
    // h = D(0.75, 20) / 2 = 0.75 * 20^0.92 / 2 = 5.90172;
    // y = D(0.75, 4) = 2.93419: h + y/3 = 6.87979, -(h - y/4) = -5.16818, single precision.
    {"BasicDistanceLargerByFour",
     {20, 16, None, "N", "R"},
     {kInfantile + ", Basistyp" + kFar, "RA"},
     {{M, 1, 1, 6.879786968231201f}, {M, 2, 1, -5.16817569732666f}}},
    // h = D(0.75, 16) / 2 = 0.75 * 16^0.936 / 2 = 5.02444;
    // y = D(0.75, 4) = 2.93419: h - y/4 = 4.29089, -(h + y/3) = -6.00250, single precision.
    {"BasicNearLargerByFour",
     {16, 20, None, "N", "R"},
     {kInfantile + ", Basistyp" + kNear, "RA"},
     {{M, 1, 1, 4.290891170501709f}, {M, 2, 1, -6.00250244140625f}}},
    // h = D(0.75, 20) / 2 = 0.75 * 20^0.92 / 2 = 5.90172;
    // y = D(0.75, 6) = 4.31059: h + y/3 = 7.33859, -(h - y/4) = -4.82408, single precision.
    {"BasicDistanceLargerBySix",
     {20, 14, None, "N", "R"},
     {kInfantile + ", Basistyp" + kFar, "RA"},
     {{M, 1, 1, 7.338587284088135f}, {M, 2, 1, -4.824075698852539f}}},
    // h = D(0.75, 14) / 2 = 0.75 * 14^0.944 / 2 = 4.52873;
    // y = D(0.75, 6) = 4.31059: h - y/4 = 3.45108, -(h + y/3) = -5.96559, single precision.
    {"BasicNearLargerBySix",
     {14, 20, None, "N", "R"},
     {kInfantile + ", Basistyp" + kNear, "RA"},
     {{M, 1, 1, 3.4510791301727295f}, {M, 2, 1, -5.965590953826904f}}},
    // h = D(0.75, 20) / 2 = 0.75 * 20^0.92 / 2 = 5.90172;
    // y = D(0.75, 7) = 4.97160: h + y/3 = 7.55892, -(h - y/4) = -4.65882, single precision.
    {"BasicDistanceLargerBySeven",
     {20, 13, None, "N", "R"},
     {kInfantile + ", Basistyp" + kFar, "RA"},
     {{M, 1, 1, 7.558924674987793f}, {M, 2, 1, -4.658822536468506f}}},
    // h = D(0.75, 10) / 2 = 0.75 * 10^0.96 / 2 = 3.42004;
    // y = D(0.75, 7) = 4.97160: h - y/4 = 2.17714, -(h + y/3) = -5.07724, single precision.
    {"BasicNearLargerBySeven",
     {10, 17, None, "N", "R"},
     {kInfantile + ", Basistyp" + kNear, "RA"},
     {{M, 1, 1, 2.1771395206451416f}, {M, 2, 1, -5.077241897583008f}}},
    // h = D(0.75, 2) / 2 = 0.74585, y = D(0.75, 7) = 4.97160: h - y/4 = -0.497 < 0 leaves the lateral
    // rectus alone; medial rectus -(h + y/3) = -2.40305, single precision.
    {"BasicNegativeDistanceAngleCountsByItsSize",
     {-2, 5, None, "N", "R"},
     {kInfantile + ", Basistyp" + kNear, "RA"},
     {{M, 2, 1, -2.4030539989471436f}}},
    // h = D(0.75, 20) / 2 = 0.75 * 20^0.92 / 2 = 5.90172;
    // y = D(0.75, 6) = 4.31059: h + y/3 = 7.33859, -(h - y/4) = -4.82408, single precision.
    {"BasicLabile",
     {20, 14, LabET, "N", "R"},
     {kLabile + ", Basistyp, geringgradig labile Esotropie" + kFar, "RA"},
     {{M, 1, 1, 7.338587284088135f}, {M, 2, 1, -4.824075698852539f}}},
    // Divergence insufficiency: distance angle larger by more than 7.
    // D(0.9, 20) / 2 = 0.9 * 20^0.92 / 2 = 7.08207 on both lateral recti, single precision.
    {"DivergenceByEight",
     {20, 12, None, "N", "R"},
     {kInfantile + ", Divergenzschwäche", "RA"},
     {{M, 1, 1, 7.08206844329834f}, {M, 1, 2, 7.08206844329834f}}},
    {"DivergenceLeavesTheEyeDesignation",
     {20, 10, None, "N", "L"},
     {kInfantile + ", Divergenzschwäche", "LA"},
     {{M, 1, 1, 7.08206844329834f}, {M, 1, 2, 7.08206844329834f}}},
    {"DivergenceLabile",
     {20, 10, LabET, "N", "R"},
     {kLabile + ", Divergenzschwäche, trotz labiler Esotropie?", "RA"},
     {{M, 1, 1, 7.08206844329834f}, {M, 1, 2, 7.08206844329834f}}},
    // Convergence excess: near angle larger by more than 7.
    {"ExcessSmallDistanceAngleOnlySutures",
     {5, 15, None, "N", "R"},
     {kInfantile + ", Konvergenzexzess", "bds."},
     {{F, 2, 1, 14}, {F, 2, 2, 14}}},
    {"ExcessSevenDegreesOnlySutures",
     {7, 15, None, "N", "R"},
     {kInfantile + ", Konvergenzexzess", "bds."},
     {{F, 2, 1, 14}, {F, 2, 2, 14}}},
    // z = 0.5 * 0.75 * 8 = 3; -z/2 = -1.5.
    {"ExcessEightDegreesStraightLine",
     {8, 16, None, "N", "R"},
     {kInfantile + ", Konvergenzexzess", "bds."},
     {{M, 2, 1, -1.5f}, {M, 2, 2, -1.5f}, {F, 2, 1, 14}, {F, 2, 2, 14}}},
    // z = 0.5 * 0.75 * 10 = 3.75; -z/2 = -1.875.
    {"ExcessTenDegrees",
     {10, 20, None, "N", "R"},
     {kInfantile + ", Konvergenzexzess", "bds."},
     {{M, 2, 1, -1.875f}, {M, 2, 2, -1.875f}, {F, 2, 1, 14}, {F, 2, 2, 14}}},
    // z = 0.5 * 0.75 * 10 = 3.75; -z/2 = -1.875.
    {"ExcessNearLargerByEight",
     {10, 18, None, "N", "R"},
     {kInfantile + ", Konvergenzexzess", "bds."},
     {{M, 2, 1, -1.875f}, {M, 2, 2, -1.875f}, {F, 2, 1, 14}, {F, 2, 2, 14}}},
    // z = 0.5 * 0.75 * 14 = 5.25; -z/2 = -2.625.
    {"ExcessFourteenStaysOnTheLine",
     {14, 30, None, "N", "R"},
     {kInfantile + ", Konvergenzexzess", "bds."},
     {{M, 2, 1, -2.625f}, {M, 2, 2, -2.625f}, {F, 2, 1, 14}, {F, 2, 2, 14}}},
    // S = 15 + (23 - 15) / 2 = 19; z = D(0.75, 19) = 11.39278; -z/2 = -5.69639, single precision.
    {"ExcessFifteenTakesTheCurve",
     {15, 23, None, "N", "R"},
     {kInfantile + ", Konvergenzexzess", "bds."},
     {{M, 2, 1, -5.696388244628906f}, {M, 2, 2, -5.696388244628906f}}},
    // S = 16 + (30 - 16) / 2 = 23; z = D(0.75, 23) = 12.92737; -z/2 = -6.46368, single precision.
    {"ExcessCurveAboveTwelveOffersCombinedOperation",
     {16, 30, None, "N", "R"},
     {kInfantile + ", Konvergenzexzess" + kExcessAlternative, "bds."},
     {{M, 2, 1, -6.463684558868408f}, {M, 2, 2, -6.463684558868408f}}},
    // z = 0.5 * 0.75 * 16 = 6; -z/2 = -3.
    {"ExcessLabileStaysOnTheLine",
     {16, 30, LabET, "N", "R"},
     {kLabile + ", Konvergenzexzess", "bds."},
     {{M, 2, 1, -3.0f}, {M, 2, 2, -3.0f}, {F, 2, 1, 14}, {F, 2, 2, 14}}},
    {"ExcessLabileWithNormalCorrespondence",
     {16, 30, LabET, "J", "R"},
     {kNormo + ", Konvergenzexzess", "bds."},
     {{M, 2, 1, -3.0f}, {M, 2, 2, -3.0f}, {F, 2, 1, 14}, {F, 2, 2, 14}}},
    // z = 0.5 * 0.75 * 26 = 9.75; -z/2 = -4.875.
    {"ExcessLabileTwentySixNoAlternative",
     {26, 34, LabET, "N", "R"},
     {kLabile + ", Konvergenzexzess", "bds."},
     {{M, 2, 1, -4.875f}, {M, 2, 2, -4.875f}, {F, 2, 1, 14}, {F, 2, 2, 14}}},
    // z = 0.5 * 0.75 * 27 = 10.125; -z/2 = -5.0625.
    {"ExcessLabileTwentySevenOffersCombinedOperation",
     {27, 35, LabET, "N", "R"},
     {kLabile + ", Konvergenzexzess" + kLabileAlternative, "bds."},
     {{M, 2, 1, -5.0625f}, {M, 2, 2, -5.0625f}, {F, 2, 1, 14}, {F, 2, 2, 14}}},
};

INSTANTIATE_TEST_SUITE_P(Table, Esocom, testing::ValuesIn(kEsocomCases),
                         [](const testing::TestParamInfo<EsocomCase>& info) { return info.param.name; });

// The smaller angle near 0: h - y/4 is below 0, so that muscle gets no operation, never the opposite one.
// hdpp 0, hdn 7: h = D(0.75, 0) / 2 = 0, y = D(0.75, 7) = 0.75 * 7^0.972 = 4.97160.
// Lateral rectus: h - y/4 = -1.243 -> none. Medial rectus: -(h + y/3) = -1.65720; a 30 mm eye scales it by
// 30/24 to -2.0715, doubled -4.143, nearest whole -4: recession 2,0 mm.
TEST(Kkon, NearLargerWithoutDistanceAngleRecessesOnlyTheMedialRectus) {
  CaseRecord r = concomitantEso(0, 7, None, "N", "R");
  r.alra = r.alla = 30;
  CaseRun run{r};
  EXPECT_EQ(run.out.indikation, "RA Rect. medialis Rücklagerung 2,0 mm\r\n");
  EXPECT_EQ(run.out.hinweis, kInfantile + ", Basistyp" + kNear + "\r\n");
}

// The driver sends no distance-larger pair this small to kkon (hdpp - hdn > 3 there needs hdpp >= 5,
// where h > y/4), so the routine itself is asked. hdpp 0, hdn -7: h = 0, y = D(0.75, 7) = 4.97160.
// Lateral rectus: h + y/3 = 1.65720 plication; medial rectus: h - y/4 = -1.243 -> none, not a plication.
TEST(Kkon, DistanceLargerWithoutDistanceAngleLeavesTheMedialRectusAlone) {
  CaseRecord r;
  ResultStore store;
  RunContext ctx{r, store};
  const int16_t hdpp = 0, hdn = -7;
  kkon(ctx, hdpp, hdn);
  EXPECT_FLOAT_EQ(store.doses.doseMain(RectLateralis, RightEye), 1.6572014f);
  EXPECT_EQ(store.doses.doseMain(RectMedialis, RightEye), 0.0f);
  EXPECT_EQ(ctx.DiagString.str(), kFar);
}

struct FinishedCase {
  const char* name;
  int16_t hdpp;
  int16_t hdn;
  std::string hinweis;
  std::string indikation;
};

class EsocomFinished : public testing::TestWithParam<FinishedCase> {};

TEST_P(EsocomFinished, EndsInTheOperationText) {
  const FinishedCase& c = GetParam();
  CaseRun run{concomitantEso(c.hdpp, c.hdn, None, "N", "R")};
  EXPECT_EQ(run.out.hinweis, c.hinweis);
  EXPECT_EQ(run.out.indikation, c.indikation);
  EXPECT_EQ(run.out.indikationColour, TextColour::Blue);
  EXPECT_FALSE(run.out.showLimitWarning);
}

const FinishedCase kFinishedCases[] = {
    // 5.9017 mm is 11.80 half millimetres, nearest 12: 6,0 mm.
    {"Basic", 20, 20, kInfantile + ", Basistyp\r\n",
     "RA Rect. lateralis Faltung 6,0 mm\r\nRA Rect. medialis Rücklagerung 6,0 mm\r\n"},
    // -1.875 mm is -3.75 half millimetres, nearest -4: 2,0 mm; the 14 mm sutures stay.
    {"ExcessWithSutures", 10, 20, kInfantile + ", Konvergenzexzess\r\n",
     "RA Rect. medialis Rücklagerung 2,0 mm\r\nRA Rect. medialis Fadenoperation 14,0 mm\r\n"
     "LA Rect. medialis Rücklagerung 2,0 mm\r\nLA Rect. medialis Fadenoperation 14,0 mm\r\n"},
    // -6.4637 mm is -12.93 half millimetres, nearest -13: 6,5 mm.
    {"ExcessOnTheCurve", 16, 30, kInfantile + ", Konvergenzexzess" + kExcessAlternative + "\r\n",
     "RA Rect. medialis Rücklagerung 6,5 mm\r\nLA Rect. medialis Rücklagerung 6,5 mm\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, EsocomFinished, testing::ValuesIn(kFinishedCases),
                         [](const testing::TestParamInfo<FinishedCase>& info) { return info.param.name; });

}  // namespace
