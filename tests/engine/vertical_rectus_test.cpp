/*
 * Runs records with chosen vertical deviations and excursions through the complete analysis and
 * checks which diagnosis is named and which rectus muscles of which eye are dosed. A short set of
 * findings is widened into a full record, handed to a CaseRun, and the results are read back from
 * its store and its output. The table rows share one test body and compare raw, unrounded amounts.
 * The four plain tests at the end reuse findings from the tables and compare the finished German
 * text, some of them also its colour and the warnings. Many rows stand on either side of a limit,
 * so moving a threshold by one breaks a row named after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_builder.h"

using namespace velaro;

namespace {

// The defaults describe normal excursions, no chin deviation, a right squinting eye and no preset
// group, so a row states only what departs from that. Designated initialisers must follow the
// declaration order, and rows such as {8, 8, 8} fill the first three members by position, so
// reordering the members breaks or silently changes rows.
struct Findings {
  // Deviation in up gaze, primary position and down gaze. A positive value means the right eye is
  // higher, a negative one the left. These three have no default, and a row that leaves one out
  // gets 0, which the analysis takes as level eyes.
  int16_t vdo, vdpp, vdu;
  // Elevation and depression of the right eye, then of the left. The rows fix the limits: 6 and 9
  // still count as normal, while elevation 5 or depression 8 in both eyes counts as a bilateral
  // limitation. A negative excursion means the eye does not even reach the primary position.
  int16_t raauf = 7, raabw = 10, laauf = 7, laabw = 10;
  // Counts only in the bilateral rows, and there by size alone: 20 and -20 both give h = 6.25. At
  // 0 the share h vanishes and just the eye that receives x is dosed.
  int16_t zvert = 0;
  // In an associated deviation this picks the eye named in the text. The dose follows it only from
  // 10 degrees on: at -12 with "R" the right eye is moved up, with "L" the left eye is moved down.
  // Below 10 the higher eye is dosed whatever stands here, so -1 with "R" still doses the left
  // inferior.
  const char* sqe = "R";
  // optN4Par changes just the text: the fourth nerve row has the same doses as the -12 row without
  // a group. optParese changes the path, so that elevations of 8 against 7, both normal, are read
  // as a palsy of the left eye.
  DiagGroup group = DiagGroup::None;
};

// Side gaze equal to the centre of each row: the oblique gates stay shut and the row test passes,
// so the driver hands the findings to the vertical rectus analysis.
CaseRecord verticalCase(const Findings& f) {
  CaseRecord r;
  // Each gaze row gets one value three times, so findings of -6, -2, 1 become the rows -6 -6 -6,
  // -2 -2 -2 and 1 1 1. If the side values differed from the centre, the record could be taken up
  // by another analysis before it reaches the one tested here.
  r.vdlio = r.vdo = r.vdreo = f.vdo;
  r.vdli = r.vdpp = r.vdre = f.vdpp;
  r.vdliu = r.vdu = r.vdreu = f.vdu;
  r.raauf = f.raauf;
  r.raabw = f.raabw;
  r.laauf = f.laauf;
  r.laabw = f.laabw;
  r.zvert = f.zvert;
  r.sqe = f.sqe;
  r.diagGroup = f.group;
  return r;
}

// These texts come before the ones built from them because strings at namespace scope are
// constructed in the order of their definition within a file. Moved below kBlowoutRA, this one
// would still be unconstructed when it is read.
const std::string kPalsyRA = "Rect. vert.-Parese oder -Pseudoparese RA";
const std::string kPalsyLA = "Rect. vert.-Parese oder -Pseudoparese LA";
// The text spans two screen lines but is stored as a single diagnosis entry, which is why the
// shared test body expects one line for these rows too.
const std::string kBlowoutRA = kPalsyRA + "\r\n=> Blowout-Fraktur oder restriktiver Strabismus RA";
const std::string kBlowoutLA = kPalsyLA + "\r\n=> Blowout-Fraktur oder restriktiver Strabismus LA";
// Common to both eyes. It ends in a space because the eye is appended directly after it, and it
// starts with a line break because it follows the palsy text.
const std::string kOculomotor = "\r\n=> Okulomotoriusparese, Endokrine Orbitopathie\r\noder restriktiver Strabismus ";
const std::string kOculomotorRA = kPalsyRA + kOculomotor + "RA";
const std::string kOculomotorLA = kPalsyLA + kOculomotor + "LA";
// Names no eye, since both are limited. Both eyes are moved up, superior positive and inferior
// negative, and the lower eye receives the extra x: with vdpp 4 that is the left eye. This
// limitation is tested before the one in depression, so a record that meets both gets this text.
const std::string kElevationBoth = "Endokrine Orbitopathie bds. oder Aufblicklähmung";
// The mirror image: both eyes are moved down, superior negative and inferior positive, and x goes
// to the higher eye. With vdpp 8 and no chin deviation x = 0.5 * 8 / 2 = 2, so the right eye alone
// gets -2 on the superior and 2 on the inferior.
const std::string kDepressionBoth = "Senkerparese bds. oder AbblickLähmung";

struct VrvdCase {
  // Becomes part of the test's name through caseName. GoogleTest accepts only letters, digits and
  // underscores there and requires each name to be unique within its instantiation, so a space or
  // a repeated name stops the whole test program at start-up.
  const char* name;
  Findings in;
  // Empty for the rows in which no rule applies. They still pass through the same checks as the
  // others.
  std::string diagnosis;
  // Each cell holds the kind of operation, the muscle, the eye and the amount before rounding. For
  // Kind::Main a positive amount is a plication and a negative one a recession. A dose of zero is
  // expressed by leaving its cell out, so an empty list stands for no operation at all.
  std::vector<Cell> cells;
  // Not necessarily the eye in the diagnosis. For an associated deviation it is the higher eye, or
  // RA when the eyes are level: at -12 the text can say RA while this says LA. For a one-eyed
  // palsy it is the affected eye, and for the bilateral limitations it is RA even when the left
  // eye is higher.
  std::string augStr;
};

class VerticalRectus : public testing::TestWithParam<VrvdCase> {};

// One body serves all four instantiations, so a check added here must hold for the rows without a
// diagnosis as well. It looks at the stored amounts and not at the text, because rounding would
// hide small differences in the dose formulas.
TEST_P(VerticalRectus, ClassifiesAndDosesTheRawAmounts) {
  const VrvdCase& c = GetParam();
  // Constructing the CaseRun carries out the analysis; no further call is needed before the
  // results are read.
  CaseRun run{verticalCase(c.in)};
  ASSERT_EQ(run.store.diagnosisLines.next(), 2) << "one line, then the analysis ends";
  EXPECT_EQ(run.line(1), c.diagnosis);
  expectRawCells(run.out.rawDoses, c.cells);
  EXPECT_EQ(run.store.augStr, c.augStr);
  // Holds for the rows with an empty diagnosis too: the flag says that this analysis took the
  // case, not that it has something to propose.
  EXPECT_TRUE(run.store.diagnosisFound);
}

// Short forms that keep the tables readable. They are used in the order of a cell: kind, muscle,
// eye.
constexpr Kind M = Kind::Main;
constexpr Kind F = Kind::Faden;
constexpr int RS = RectSuperior;
constexpr int RI = RectInferior;
constexpr int R = RightEye;
constexpr int L = LeftEye;

std::string caseName(const testing::TestParamInfo<VrvdCase>& info) { return info.param.name; }

// d = 0.625 a - 0.0063 a^2 of a = |vdpp|, single precision: a = 8: 5 - 0.4032 = 4.5968; a = 9: 5.625 - 0.5103 =
// 5.1147; a = 10: 6.25 - 0.63 = 5.62, split in halves of 2.81; a = 12: 7.5 - 0.9072 = 6.5928, halves of 3.2964.
INSTANTIATE_TEST_SUITE_P(
    Associated, VerticalRectus,
    testing::Values(
        VrvdCase{"EqualUpAndDownGazeLowersTheInferior",
                 {8, 8, 8},
                 "Assoziierte Vertikaldeviation RA",
                 {{M, RI, R, 4.5968f}},
                 "RA"},
        VrvdCase{"LargerInUpGazeRecessesTheSuperior",
                 {9, 8, 8},
                 "Assoziierte Vertikaldeviation RA",
                 {{M, RS, R, -4.5968f}},
                 "RA"},
        VrvdCase{
            "NineDegreesStillOneMuscle", {9, 9, 9}, "Assoziierte Vertikaldeviation RA", {{M, RI, R, 5.1147f}}, "RA"},
        VrvdCase{"TenDegreesSplitOnTheHigherOperatedEye",
                 {10, 10, 10},
                 "Assoziierte Vertikaldeviation RA",
                 {{M, RS, R, -2.81f}, {M, RI, R, 2.81f}},
                 "RA"},
        VrvdCase{"LeftHigherRightEyeOperatedUpwards",
                 {-12, -12, -12},
                 "Assoziierte Vertikaldeviation RA",
                 {{M, RS, R, 3.2964f}, {M, RI, R, -3.2964f}},
                 "LA"},
        VrvdCase{"LeftSquintingEyeOperatedDownwards",
                 {.vdo = -12, .vdpp = -12, .vdu = -12, .sqe = "L"},
                 "Assoziierte Vertikaldeviation LA",
                 {{M, RS, L, -3.2964f}, {M, RI, L, 3.2964f}},
                 "LA"},
        VrvdCase{"FourthNervePalsyGroupNamesTheOblique",
                 {.vdo = -12, .vdpp = -12, .vdu = -12, .group = DiagGroup::optN4Par},
                 "Obl. superior-Parese RA",
                 {{M, RS, R, 3.2964f}, {M, RI, R, -3.2964f}},
                 "LA"},
        VrvdCase{"BothEyesSquintingKeepTheTextButDoseTheHigherEye",
                 {.vdo = -8, .vdpp = -8, .vdu = -8, .sqe = "B"},
                 "Assoziierte Vertikaldeviation BA",
                 {{M, RI, L, 4.5968f}},
                 "LA"},
        // The left eye is higher from vdpp -1 on: a = 1, d = 0.625 - 0.0063 = 0.6187 on its inferior.
        VrvdCase{"LeftHigherByOneDosesTheLeftEye",
                 {-4, -1, -4},
                 "Assoziierte Vertikaldeviation RA",
                 {{M, RI, L, 0.6187f}},
                 "LA"},
        // Level eyes: a = 0, d = 0, and the right eye is named.
        VrvdCase{"LevelEyesNameTheRightEye", {-4, 0, -4}, "Assoziierte Vertikaldeviation RA", {}, "RA"},
        VrvdCase{"ExcursionsSixAndNineStillNormal",
                 {.vdo = 8, .vdpp = 8, .vdu = 8, .raauf = 6, .raabw = 9, .laauf = 6, .laabw = 9},
                 "Assoziierte Vertikaldeviation RA",
                 {{M, RI, R, 4.5968f}},
                 "RA"},
        VrvdCase{"ParesisGroupGoesToTheOneEyedPalsy",
                 {.vdo = 10, .vdpp = 8, .vdu = 6, .raauf = 8, .group = DiagGroup::optParese},
                 kOculomotorLA,
                 {{M, RI, L, -4.8f}},
                 "LA"}),
    caseName);

// In every row up and down gaze have opposite signs, which separates this group from the
// oculomotor one. Up to |vdpp| 5 a suture goes on the fellow eye: on its superior if up gaze is
// larger in size, otherwise on its inferior. From 6 on p = 0.6 |vdpp| recesses the affected eye,
// the inferior if it is lower and the superior if higher: 6 gives 3.6. Once p reaches 8 it is
// halved with the antagonist. With a fellow excursion of 0 there is no ratio, so the suture is 13
// if the affected excursion is negative and 11 if not.
INSTANTIATE_TEST_SUITE_P(
    Blowout, VerticalRectus,
    testing::Values(VrvdCase{"LargeElevationDeficitGives13",
                             {.vdo = -6, .vdpp = -2, .vdu = 1, .raauf = 3},
                             kBlowoutRA,
                             {{F, RS, L, 13}},
                             "RA"},
                    VrvdCase{"MiddleElevationDeficitGives12",
                             {.vdo = -6, .vdpp = -2, .vdu = 1, .raauf = 4},
                             kBlowoutRA,
                             {{F, RS, L, 12}},
                             "RA"},
                    VrvdCase{"SmallElevationDeficitGives11",
                             {.vdo = -6, .vdpp = -2, .vdu = 1, .raauf = 5},
                             kBlowoutRA,
                             {{F, RS, L, 11}},
                             "RA"},
                    // Up and down gaze 4 apart in size: the depression deficit 1 - 10/10 = 0
                    // gives 11 on the inferior; up gaze 5 the elevation deficit 1 - 3/7 =
                    // 0.571 gives 13 on the superior.
                    VrvdCase{"EqualUpAndDownGazeUseTheDepressionDeficit",
                             {.vdo = -4, .vdpp = -2, .vdu = 4, .raauf = 3},
                             kBlowoutRA,
                             {{F, RI, L, 11}},
                             "RA"},
                    VrvdCase{"UpGazeLargerByOneUsesTheElevationDeficit",
                             {.vdo = -5, .vdpp = -2, .vdu = 4, .raauf = 3},
                             kBlowoutRA,
                             {{F, RS, L, 13}},
                             "RA"},
                    VrvdCase{"DepressionDeficitSutureOnTheFellowInferior",
                             {.vdo = -2, .vdpp = 2, .vdu = 6, .raabw = 6},
                             kBlowoutRA,
                             {{F, RI, L, 12}},
                             "RA"},
                    VrvdCase{"FivePrismInPrimaryStillSuture",
                             {.vdo = -10, .vdpp = -5, .vdu = 2, .raauf = 3},
                             kBlowoutRA,
                             {{F, RS, L, 13}},
                             "RA"},
                    VrvdCase{"SixInPrimaryRecessesTheDeviatingSide",
                             {.vdo = -10, .vdpp = -6, .vdu = 2, .raauf = 3},
                             kBlowoutRA,
                             {{M, RI, R, -3.6f}},
                             "RA"},
                    VrvdCase{"RightEyeLowRecessesItsInferior",
                             {.vdo = -10, .vdpp = -10, .vdu = 2, .raauf = 3},
                             kBlowoutRA,
                             {{M, RI, R, -6}},
                             "RA"},
                    VrvdCase{"BelowEightOneMuscleOnly",
                             {.vdo = -10, .vdpp = -13, .vdu = 2, .raauf = 3},
                             kBlowoutRA,
                             {{M, RI, R, -7.8f}},
                             "RA"},
                    // p = 0.6 * 14 = 8.4, not below 8: halves of 4.2.
                    VrvdCase{"FourteenSplitsWithTheAntagonist",
                             {.vdo = -10, .vdpp = -14, .vdu = 2, .raauf = 3},
                             kBlowoutRA,
                             {{M, RI, R, -4.2f}, {M, RS, R, 4.2f}},
                             "RA"},
                    VrvdCase{"FromEightSplitWithTheAntagonist",
                             {.vdo = -10, .vdpp = -15, .vdu = 2, .raauf = 3},
                             kBlowoutRA,
                             {{M, RI, R, -4.5f}, {M, RS, R, 4.5f}},
                             "RA"},
                    VrvdCase{"LeftEyeLowRecessesItsInferior",
                             {.vdo = 10, .vdpp = 10, .vdu = -2, .laauf = 3},
                             kBlowoutLA,
                             {{M, RI, L, -6}},
                             "LA"},
                    VrvdCase{"LeftEyeHighRecessesItsSuperior",
                             {.vdo = 2, .vdpp = -10, .vdu = -10, .raabw = 10, .laabw = 6},
                             kBlowoutLA,
                             {{M, RS, L, -6}},
                             "LA"},
                    // A fellow eye without excursion gives no ratio.
                    VrvdCase{"StillFellowEyeAffectedEyeNotShort",
                             {.vdo = -6, .vdpp = -2, .vdu = 2, .raauf = 0, .raabw = 5, .laauf = 0},
                             kBlowoutRA,
                             {{F, RS, L, 11}},
                             "RA"},
                    VrvdCase{"StillFellowEyeAffectedEyeOneBelowPrimary",
                             {.vdo = -6, .vdpp = -2, .vdu = 2, .raauf = -1, .raabw = 5, .laauf = 0},
                             kBlowoutRA,
                             {{F, RS, L, 13}},
                             "RA"},
                    VrvdCase{"StillFellowEyeAffectedEyeBelowPrimary",
                             {.vdo = -6, .vdpp = -2, .vdu = 2, .raauf = -3, .raabw = 5, .laauf = 0},
                             kBlowoutRA,
                             {{F, RS, L, 13}},
                             "RA"},
                    VrvdCase{"StillFellowEyeInDepression",
                             {.vdo = 2, .vdpp = 2, .vdu = -6, .raabw = 0, .laauf = 5, .laabw = 4},
                             kBlowoutLA,
                             {{F, RI, R, 11}},
                             "LA"},
                    VrvdCase{"StillFellowEyeInDepressionAffectedBelowPrimary",
                             {.vdo = 2, .vdpp = 2, .vdu = -6, .raabw = 0, .laauf = 5, .laabw = -2},
                             kBlowoutLA,
                             {{F, RI, R, 13}},
                             "LA"}),
    caseName);

// In every row up and down gaze have the same sign. Three tiers follow from the excursions of the
// affected eye. An elevation palsy (elevation 2, or 3 with depression 8) takes 0.5 |vdpp| up to
// 12, then 0.4. Reduced excursions (3 with 7) take 0.65 up to 10, then 0.5. Preserved ones take
// 0.6 up to 10, then 0.4. Beyond its limit a tier splits p over both recti of the affected eye,
// raising it if lower and lowering it if higher. Equal up and down gaze at small angles selects
// the inferior in the reduced tier but no operation in the preserved one.
INSTANTIATE_TEST_SUITE_P(Oculomotor, VerticalRectus,
                         testing::Values(VrvdCase{"ElevationPalsyRecessesTheInferior",
                                                  {.vdo = -12, .vdpp = -8, .vdu = -4, .raauf = 2},
                                                  kOculomotorRA,
                                                  {{M, RI, R, -4}},
                                                  "RA"},
                                         VrvdCase{"ElevationPalsyTwelveStillOneMuscle",
                                                  {.vdo = -12, .vdpp = -12, .vdu = -4, .raauf = 2},
                                                  kOculomotorRA,
                                                  {{M, RI, R, -6}},
                                                  "RA"},
                                         // p = 0.4 * 13 = 5.2, halves of 2.6.
                                         VrvdCase{"ElevationPalsyThirteenBothRecti",
                                                  {.vdo = -12, .vdpp = -13, .vdu = -4, .raauf = 2},
                                                  kOculomotorRA,
                                                  {{M, RS, R, 2.6f}, {M, RI, R, -2.6f}},
                                                  "RA"},
                                         VrvdCase{"ElevationPalsyAboveTwelveBothRecti",
                                                  {.vdo = -12, .vdpp = -14, .vdu = -4, .raauf = 2},
                                                  kOculomotorRA,
                                                  {{M, RS, R, 2.8f}, {M, RI, R, -2.8f}},
                                                  "RA"},
                                         VrvdCase{"DepressionEightCountsForElevationPalsy",
                                                  {.vdo = -6, .vdpp = -4, .vdu = -2, .raauf = 3, .raabw = 8},
                                                  kOculomotorRA,
                                                  {{M, RI, R, -2}},
                                                  "RA"},
                                         VrvdCase{"ReducedExcursionsPlicateTheSuperior",
                                                  {.vdo = -6, .vdpp = -4, .vdu = -2, .raauf = 3, .raabw = 7},
                                                  kOculomotorRA,
                                                  {{M, RS, R, 2.6f}},
                                                  "RA"},
                                         VrvdCase{"ReducedExcursionsPlicateTheInferior",
                                                  {.vdo = -2, .vdpp = -4, .vdu = -6, .raauf = 3, .raabw = 7},
                                                  kOculomotorRA,
                                                  {{M, RI, R, 2.6f}},
                                                  "RA"},
                                         // p = 0.65 * 4 = 2.6 on the inferior unless up gaze is the larger.
                                         VrvdCase{"ReducedExcursionsEqualUpAndDownGazePlicateTheInferior",
                                                  {.vdo = -4, .vdpp = -4, .vdu = -4, .raauf = 3, .raabw = 7},
                                                  kOculomotorRA,
                                                  {{M, RI, R, 2.6f}},
                                                  "RA"},
                                         VrvdCase{"ReducedExcursionsUpGazeLargerByOne",
                                                  {.vdo = -5, .vdpp = -4, .vdu = -4, .raauf = 3, .raabw = 7},
                                                  kOculomotorRA,
                                                  {{M, RS, R, 2.6f}},
                                                  "RA"},
                                         // |vdpp| 10 still one muscle: p = 0.65 * 10 = 6.5; 11 both recti with
                                         // p = 0.5 * 11 = 5.5, halves of 2.75, the lower right eye moved up.
                                         VrvdCase{"ReducedExcursionsTenOneMuscle",
                                                  {.vdo = -12, .vdpp = -10, .vdu = -8, .raauf = 3, .raabw = 7},
                                                  kOculomotorRA,
                                                  {{M, RS, R, 6.5f}},
                                                  "RA"},
                                         VrvdCase{"ReducedExcursionsElevenBothRecti",
                                                  {.vdo = -12, .vdpp = -11, .vdu = -10, .raauf = 3, .raabw = 7},
                                                  kOculomotorRA,
                                                  {{M, RS, R, 2.75f}, {M, RI, R, -2.75f}},
                                                  "RA"},
                                         VrvdCase{"ReducedExcursionsLargeAngleBothRecti",
                                                  {.vdo = -14, .vdpp = -12, .vdu = -10, .raauf = 3, .raabw = 7},
                                                  kOculomotorRA,
                                                  {{M, RS, R, 3}, {M, RI, R, -3}},
                                                  "RA"},
                                         VrvdCase{"PreservedExcursionsRecessTheInferior",
                                                  {.vdo = -6, .vdpp = -4, .vdu = -2, .raauf = 5, .raabw = 7},
                                                  kOculomotorRA,
                                                  {{M, RI, R, -2.4f}},
                                                  "RA"},
                                         VrvdCase{"ElevationFourCountsAsPreserved",
                                                  {.vdo = -6, .vdpp = -4, .vdu = -2, .raauf = 4},
                                                  kOculomotorRA,
                                                  {{M, RI, R, -2.4f}},
                                                  "RA"},
                                         VrvdCase{"PreservedLargerInDownGazeRecessesTheFellowSuperior",
                                                  {.vdo = -8, .vdpp = -10, .vdu = -12, .raauf = 5},
                                                  kOculomotorRA,
                                                  {{M, RS, L, -6}},
                                                  "RA"},
                                         // p = 0.6 * 10 = 6: down gaze larger by one on the fellow superior, up
                                         // gaze larger by one on the affected inferior.
                                         VrvdCase{"PreservedDownGazeLargerByOne",
                                                  {.vdo = -9, .vdpp = -10, .vdu = -10, .raauf = 5},
                                                  kOculomotorRA,
                                                  {{M, RS, L, -6}},
                                                  "RA"},
                                         VrvdCase{"PreservedUpGazeLargerByOne",
                                                  {.vdo = -10, .vdpp = -10, .vdu = -9, .raauf = 5},
                                                  kOculomotorRA,
                                                  {{M, RI, R, -6}},
                                                  "RA"},
                                         VrvdCase{"PreservedEqualUpAndDownGazeNoOperation",
                                                  {.vdo = -10, .vdpp = -10, .vdu = -10, .raauf = 5},
                                                  kOculomotorRA,
                                                  {},
                                                  "RA"},
                                         // |vdpp| 11 is above 10: p = 0.4 * 11 = 4.4, halves of 2.2.
                                         VrvdCase{"PreservedElevenLowerEyeMovedUp",
                                                  {.vdo = -11, .vdpp = -11, .vdu = -11, .raauf = 5},
                                                  kOculomotorRA,
                                                  {{M, RS, R, 2.2f}, {M, RI, R, -2.2f}},
                                                  "RA"},
                                         VrvdCase{"PreservedLargeAngleLowerEyeMovedUp",
                                                  {.vdo = -12, .vdpp = -12, .vdu = -12, .raauf = 5},
                                                  kOculomotorRA,
                                                  {{M, RS, R, 2.4f}, {M, RI, R, -2.4f}},
                                                  "RA"},
                                         VrvdCase{"PreservedLargeAngleHigherEyeMovedDown",
                                                  {.vdo = 10, .vdpp = 12, .vdu = 14, .raabw = 7},
                                                  kOculomotorRA,
                                                  {{M, RS, R, -2.4f}, {M, RI, R, 2.4f}},
                                                  "RA"},
                                         VrvdCase{"PreservedLargeAngleLeftEyeLower",
                                                  {.vdo = 14, .vdpp = 12, .vdu = 10, .laauf = 5},
                                                  kOculomotorLA,
                                                  {{M, RS, L, 2.4f}, {M, RI, L, -2.4f}},
                                                  "LA"}),
                         caseName);

// Both eyes limited: x = 0.5 |vdpp| / 2 goes to one eye on top of h = 0.625 |zvert| / 2 on both; vdpp 4: x = 1;
// chin 10: h = 3.125 (3.125 + 1 = 4.125); chin -20: h = 6.25 (7.25).
INSTANTIATE_TEST_SUITE_P(
    BothEyes, VerticalRectus,
    testing::Values(
        VrvdCase{"ElevationLimitedLeftEyeLower",
                 {.vdo = 0, .vdpp = 4, .vdu = 0, .raauf = 4, .laauf = 4, .zvert = 20},
                 kElevationBoth,
                 {{M, RS, R, 6.25f}, {M, RS, L, 7.25f}, {M, RI, R, -6.25f}, {M, RI, L, -7.25f}},
                 "RA"},
        VrvdCase{"ElevationLimitedRightEyeLowerChinDown",
                 {.vdo = 0, .vdpp = -4, .vdu = 0, .raauf = 4, .laauf = 4, .zvert = -20},
                 kElevationBoth,
                 {{M, RS, R, 7.25f}, {M, RS, L, 6.25f}, {M, RI, R, -7.25f}, {M, RI, L, -6.25f}},
                 "RA"},
        VrvdCase{"DepressionLimitedRightEyeHigher",
                 {.vdo = 0, .vdpp = 4, .vdu = 0, .raabw = 8, .laabw = 8, .zvert = 10},
                 kDepressionBoth,
                 {{M, RS, R, -4.125f}, {M, RS, L, -3.125f}, {M, RI, R, 4.125f}, {M, RI, L, 3.125f}},
                 "RA"},
        VrvdCase{"DepressionLimitedLeftEyeHigher",
                 {.vdo = 0, .vdpp = -4, .vdu = 0, .raabw = 8, .laabw = 8, .zvert = 10},
                 kDepressionBoth,
                 {{M, RS, R, -3.125f}, {M, RS, L, -4.125f}, {M, RI, R, 3.125f}, {M, RI, L, 4.125f}},
                 "RA"},
        // vdpp -1: the right eye is lower and gets x = 0.5 * 1 / 2 = 0.25 on h = 0.625 * 20 / 2 = 6.25; level eyes:
        // x = 0, both eyes h.
        VrvdCase{"ElevationLimitedRightEyeLowerByOne",
                 {.vdo = 4, .vdpp = -1, .vdu = 4, .raauf = 4, .laauf = 4, .zvert = 20},
                 kElevationBoth,
                 {{M, RS, R, 6.5f}, {M, RS, L, 6.25f}, {M, RI, R, -6.5f}, {M, RI, L, -6.25f}},
                 "RA"},
        VrvdCase{"ElevationLimitedLevelEyes",
                 {.vdo = 4, .vdpp = 0, .vdu = 4, .raauf = 4, .laauf = 4, .zvert = 20},
                 kElevationBoth,
                 {{M, RS, R, 6.25f}, {M, RS, L, 6.25f}, {M, RI, R, -6.25f}, {M, RI, L, -6.25f}},
                 "RA"},
        VrvdCase{"ElevationTestedBeforeDepression",
                 {.vdo = 0, .vdpp = 4, .vdu = 0, .raauf = 4, .raabw = 8, .laauf = 4, .laabw = 8},
                 kElevationBoth,
                 {{M, RS, L, 1}, {M, RI, L, -1}},
                 "RA"},
        VrvdCase{"ElevationFiveIsLimited",
                 {.vdo = 8, .vdpp = 8, .vdu = 8, .raauf = 5, .laauf = 5},
                 kElevationBoth,
                 {{M, RS, L, 2}, {M, RI, L, -2}},
                 "RA"},
        VrvdCase{"DepressionEightIsLimited",
                 {.vdo = 8, .vdpp = 8, .vdu = 8, .raabw = 8, .laabw = 8},
                 kDepressionBoth,
                 {{M, RS, R, -2}, {M, RI, R, 2}},
                 "RA"},
        VrvdCase{"OneEyeLimitedWithoutCriterionNothing", {.vdo = 0, .vdpp = 4, .vdu = 0, .raauf = 5}, "", {}, "RA"},
        VrvdCase{"SignChangeWithNormalExcursionsNothing", {.vdo = 8, .vdpp = 4, .vdu = -8}, "", {}, "RA"}),
    caseName);

// Follows the first associated row through to the text. With a = 8 the raw dose is 4.5968 on the
// right inferior, and its positive sign turns into the word Faltung.
TEST(VerticalRectusText, AssociatedDeviationEndToEnd) {
  CaseRun run{verticalCase({8, 8, 8})};
  // Amounts appear in steps of half a millimetre with a decimal comma, so 4.5968 is shown as 4,5.
  // Each operation ends with its own line break.
  EXPECT_EQ(run.out.indikation, "RA Rect. inferior Faltung 4,5 mm\r\n");
  EXPECT_EQ(run.out.hinweis, "Assoziierte Vertikaldeviation RA\r\n");
  EXPECT_EQ(run.out.indikationColour, TextColour::Blue);
}

// The suture counterpart. Up gaze 6 is larger than down gaze 1, so the elevation deficit counts: 1
// - 3/7 = 0.571 gives 13, while elevations 4 (0.429) and 5 (0.286) would give 12 and 11.
TEST(VerticalRectusText, BlowoutSutureEndToEnd) {
  CaseRun run{verticalCase({.vdo = -6, .vdpp = -2, .vdu = 1, .raauf = 3})};
  // The operation names the left eye although the diagnosis names the right one: the suture is
  // placed on the fellow eye of the palsy.
  EXPECT_EQ(run.out.indikation, "LA Rect. superior Fadenoperation 13,0 mm\r\n");
  // The break inside the diagnosis is kept, and one more is added after the entry.
  EXPECT_EQ(run.out.hinweis,
            "Rect. vert.-Parese oder -Pseudoparese RA\r\n=> Blowout-Fraktur oder restriktiver Strabismus RA\r\n");
}

// Here h = 0.625 * 20 / 2 = 6.25 for both eyes, and the left eye, lower at vdpp 4, gets x = 0.5 *
// 4 / 2 = 1 on top, which makes 7.25.
TEST(VerticalRectusText, BilateralElevationLimitEndsTheAnalysisAndWarns) {
  // The chin elevation doses the bilateral limitation; the head-posture stage is not reached.
  CaseRun run{verticalCase({.vdo = 0, .vdpp = 4, .vdu = 0, .raauf = 4, .laauf = 4, .zvert = 20})};
  // The order is by muscle first and by eye second, right before left. 6.25 is shown as 6,0 and
  // 7.25 as 7,0, and the negative inferior amounts appear without their sign as Rücklagerung.
  EXPECT_EQ(run.out.indikation,
            "RA Rect. superior Faltung 6,0 mm\r\nLA Rect. superior Faltung 7,0 mm\r\n"
            "RA Rect. inferior Rücklagerung 6,0 mm\r\nLA Rect. inferior Rücklagerung 7,0 mm\r\n");
  EXPECT_EQ(run.out.hinweis, kElevationBoth + "\r\n");
  // Red goes together with the limit warning checked next, whereas the single plication of 4,5 mm
  // above stays blue.
  EXPECT_EQ(run.out.indikationColour, TextColour::Red);
  EXPECT_TRUE(run.out.showLimitWarning);
  EXPECT_FALSE(run.out.showWarn3);
}

// Elevation 5 limits one eye only, so the bilateral rule does not apply, and with 0 in both up and
// down gaze there is neither the change of sign of the blowout rows nor the common sign of the
// oculomotor ones. The same findings appear in the table as OneEyeLimitedWithoutCriterionNothing.
TEST(VerticalRectusText, NoFindingGivesTheNoProposalMessage) {
  CaseRun run{verticalCase({.vdo = 0, .vdpp = 4, .vdu = 0, .raauf = 5})};
  EXPECT_EQ(run.out.indikation, "");
  // The message takes the place of the empty diagnosis and, unlike a diagnosis, has no line break
  // at its end.
  EXPECT_EQ(run.out.hinweis,
            "Kein Indikationsvorschlag möglich. Schielwinkel zu klein, unvollständige oder widersprüchliche Daten? "
            "Bitte Eingaben ändern!");
}

}  // namespace
