/*
 * Runs records of an inward squint with limited abduction through the engine and checks what it
 * concludes. Each table row lists only the findings that differ from a normal default; record
 * turns them into a CaseRecord, and building a CaseRun from it yields store and output. Esopar
 * compares the diagnosis slots, eye text, found flag and raw doses, and so pins the thresholds at
 * which one rule gives way to the next. EsoparFinished checks the texts and colour that the same
 * kind of run ends in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_builder.h"

using namespace velaro;

namespace {

// The findings that matter here; everything else keeps its default.
struct Input {
  // The rows use designated initialisers, which must follow declaration order, so reordering these
  // members breaks the tables. In the horizontal angles positive is eso and negative exo; hdli is
  // also the adduction side of the right eye and hdre that of the left.
  int16_t hdli = 0, hdpp = 0, hdre = 0, hdn = 0;
  // The sign of wnd matters: retraction of the right eye is dosed only in rows with a positive
  // value, of the left eye only with a negative one.
  int16_t vdli = 0, vdpp = 0, vdre = 0, wnd = 0;
  // 10 is full motility. An abduction of 9 already counts as reduced, so a row that leaves these
  // alone describes eyes that move normally.
  int16_t raabd = 10, raadd = 10, laabd = 10, laadd = 10;
  // The group shifts limits: with an adduction of 9, N6Par still gives a palsy where None gives a
  // retraction syndrome.
  DiagGroup group = DiagGroup::None;
};

// Up and down gaze equal the primary position, so no pattern follows a routine that lets the run go on.
CaseRecord record(const Input& in) {
  CaseRecord r;
  r.hdli = in.hdli;
  r.hdpp = r.hdo = r.hdu = in.hdpp;
  r.hdre = in.hdre;
  r.hdn = in.hdn;
  r.vdli = in.vdli;
  r.vdpp = in.vdpp;
  r.vdre = in.vdre;
  r.zhorz = in.wnd;
  r.raabd = in.raabd;
  r.raadd = in.raadd;
  r.laabd = in.laabd;
  r.laadd = in.laadd;
  r.diagGroup = in.group;
  return r;
}

// These strings are built at start-up and copied into the tables below. Within one source file
// that happens in order of definition, so they must stay above the tables.
const std::string kPalsyRA = "Rect. lateralis-Parese RA";
const std::string kPalsyLA = "Rect. lateralis-Parese LA";
const std::string kPalsyBoth = "Rect. lateralis-Parese bds.";
const std::string kRetractionRA = "Retraktions-Syndrom, Esotropie RA";
const std::string kRetractionLA = "Retraktions-Syndrom, Esotropie LA";
const std::string kNoTurnRight = "Retraktions-Syndrom RA, Esotropie, ohne Kopfrechtsdrehung?";
const std::string kNoTurnLeft = "Retraktions-Syndrom LA, Esotropie, ohne Kopflinksdrehung?";
// Holds a line break of its own but fills a single diagnosis slot, so a row expecting it lists one
// line.
const std::string kSmallSevereAngle =
    "Bei der schweren Rect. lateralis-Parese bds. sollte der Innenschielwinkel in Hauptblickrichtung größer als 15° "
    "sein.\r\nBitte überprüfen!";
const std::string kNotSixthNerve =
    "Eingaben entsprechen Retraktions-Syndrom mit Esotropie, nicht aber Abduzensparese. Bitte überprüfen!";
// Shares the output with the palsy line: it takes slot 1 and the palsy moves to slot 2.
const std::string kNoAdductionLA =
    "Für LA keine Indikationsstellung möglich: keine Adduktion bei Rect. lateralis-Parese RA? Bitte Eingaben "
    "überprüfen!";

constexpr DiagGroup N6Par = DiagGroup::optN6Par;
constexpr DiagGroup Retrakt = DiagGroup::optRetrakt;
// In the cells below these stand before muscle, eye and amount. Muscles 1 to 4 are the lateral,
// medial, superior and inferior rectus; eye 1 is RA and eye 2 is LA.
constexpr Kind M = Kind::Main;
constexpr Kind F = Kind::Faden;
constexpr Kind S = Kind::Shift;

struct Outcome {
  // Entry 0 is slot 1. An empty string is a slot that was used but left blank, and it counts
  // towards the expected number.
  std::vector<std::string> lines;
  // Not always the eye named in the diagnosis: a mild palsy of RA is operated on LA and expects
  // "LA" here.
  std::string augStr;
  // Independent of whether a line was written: a one-sided palsy is named and leaves this false,
  // while a contradiction in the findings sets it although nothing is dosed.
  bool found;
};

struct EsoparCase {
  const char* name;
  Input in;
  Outcome expected;
  // The long decimals are results of single-precision arithmetic and may differ from the worked
  // value in the last digits: -2.36 comes out as -2.3600001335144043.
  std::vector<Cell> cells;
};

class Esopar : public testing::TestWithParam<EsoparCase> {};

TEST_P(Esopar, DiagnosesAndDosesTheRawAmounts) {
  const EsoparCase& c = GetParam();
  CaseRun run{record(c.in)};
  // next() is the first free slot, one past the last used, hence the + 1. As an ASSERT it stops
  // before the loop reads slots that were not filled.
  ASSERT_EQ(run.store.diagnosisLines.next(), static_cast<int>(c.expected.lines.size()) + 1);
  for (size_t i = 0; i < c.expected.lines.size(); ++i)
    EXPECT_EQ(run.line(static_cast<int>(i) + 1), c.expected.lines[i]) << "slot " << i + 1;
  EXPECT_EQ(run.store.augStr, c.expected.augStr);
  EXPECT_EQ(run.store.diagnosisFound, c.expected.found);
  // Looks at the amounts as the rules computed them; the wording and colour made from the finished
  // ones are checked by EsoparFinished.
  expectRawCells(run.out.rawDoses, c.cells);
}

// The angle must grow towards the side of an eye exactly when that eye's abduction is below 10.
// With hdpp 10 and hdre 20, RA needs reduced abduction; with hdre 10, an abduction of 9 is the
// contradiction. A finding on RA also uses up slot 2, blank if LA is consistent, whereas one on LA
// alone fills only slot 1 and leaves the eye text at "RA".
const EsoparCase kConsistencyCases[] = {
    {"RightGrowsWithNormalAbduction",
     {.hdpp = 10, .hdre = 20},
     {{"RA: Inkomitierende Esodeviation mit normaler Abduktion?", ""}, "RA", true},
     {}},
    {"RightReducedAbductionWithoutGrowth",
     {.hdli = 20, .hdpp = 10, .hdre = 10, .raabd = 9, .laabd = 5},
     {{"RA: Verminderte Abduktion ohne inkomitierende Esodeviation?", ""}, "RA", true},
     {}},
    {"LeftReducedAbductionWithoutGrowth",
     {.hdli = 10, .hdpp = 10, .hdre = 20, .raabd = 5, .laabd = 9},
     {{"LA: Verminderte Abduktion ohne inkomitierende Esodeviation?"}, "RA", true},
     {}},
    // s = 0.65 * 10 + 2 = 8.5 on the palsied eye: lateral 0.6 s = 5.1, medial -0.4 s = -3.4.
    {"LeftAbductionTenIsNormal",
     {.hdli = 10, .hdpp = 10, .hdre = 20, .raabd = 5, .laabd = 10},
     {{kPalsyRA}, "RA", false},
     {{M, 1, 1, 5.099999904632568f}, {M, 2, 1, -3.4000000953674316f}}},
    {"BothSidesGrowWithNormalAbduction",
     {.hdli = 20, .hdpp = 10, .hdre = 20},
     {{"RA: Inkomitierende Esodeviation mit normaler Abduktion?",
       "LA: Inkomitierende Esodeviation mit normaler Abduktion?"},
      "RA",
      true},
     {}},
};

// Choosing the sixth nerve group does not force a palsy: adduction 8, or an exodeviation of just 1
// in adduction, is answered with a question and no dose. Adduction 9 passes, and hdpp 20 gives s =
// 0.65 * 20 + 2 = 15, so lateral 9 and medial -6. Without the group the same 9 counts as short and
// leads to retraction. The last row has the findings of RetractionBothEyes below; the group alone
// turns its result into the question about the angle.
const EsoparCase kSixthNerveGroupCases[] = {
    {"ShortAdductionMeansRetraction",
     {.hdpp = 20, .hdre = 30, .raabd = 4, .raadd = 8, .group = N6Par},
     {{kNotSixthNerve}, "RA", true},
     {}},
    {"ExoInAdductionMeansRetraction",
     {.hdli = -1, .hdpp = 20, .hdre = 30, .raabd = 4, .group = N6Par},
     {{kNotSixthNerve}, "RA", true},
     {}},
    {"AdductionNineIsAPalsy",
     {.hdpp = 20, .hdre = 30, .raabd = 4, .raadd = 9, .group = N6Par},
     {{kPalsyRA}, "RA", false},
     {{M, 1, 1, 9.0f}, {M, 2, 1, -6.0f}}},
    {"WithoutGroupAdductionNineIsRetraction",
     {.hdpp = 20, .hdre = 30, .raabd = 4, .raadd = 9},
     {{kNoTurnRight}, "RA", true},
     {}},
    {"NoAbductionWithShortAdductionAsksForTheAngle",
     {.hdli = 25, .hdpp = 20, .hdre = 25, .raabd = 0, .raadd = 9, .laabd = 0, .laadd = 9, .group = N6Par},
     {{kSmallSevereAngle}, "RA", false},
     {}},
};

// Abduction 0 or 1 on both eyes means no abduction; 2 already leads to ordinary recession and
// plication. Without abduction there are three ways out. Normal adduction and an angle of at least
// 16 degrees transpose the superior and inferior rectus of each eye, 15 degrees asks for the
// angle. Adduction below 10 on both eyes is a retraction syndrome, on one eye only it asks again.
// Choosing the retraction group while adduction is normal asks as well, even at 30 degrees.
const EsoparCase kNoAbductionCases[] = {
    {"SeverePalsyBothEyes",
     {.hdli = 35, .hdpp = 30, .hdre = 35, .raabd = 0, .laabd = 0},
     {{kPalsyBoth}, "RA", true},
     {{S, 3, 1, 99}, {S, 3, 2, 99}, {S, 4, 1, 99}, {S, 4, 2, 99}}},
    {"AbductionOneCountsAsNone",
     {.hdli = 35, .hdpp = 30, .hdre = 35, .raabd = 1, .laabd = 1},
     {{kPalsyBoth}, "RA", true},
     {{S, 3, 1, 99}, {S, 3, 2, 99}, {S, 4, 1, 99}, {S, 4, 2, 99}}},
    {"SixteenDegreesIsEnough",
     {.hdli = 21, .hdpp = 16, .hdre = 21, .raabd = 0, .laabd = 0},
     {{kPalsyBoth}, "RA", true},
     {{S, 3, 1, 99}, {S, 3, 2, 99}, {S, 4, 1, 99}, {S, 4, 2, 99}}},
    {"FifteenDegreesAsksForTheAngle",
     {.hdli = 35, .hdpp = 15, .hdre = 35, .raabd = 0, .laabd = 0},
     {{kSmallSevereAngle}, "RA", false},
     {}},
    {"RetractionGroupWithNormalAdductionAsksForTheAngle",
     {.hdli = 35, .hdpp = 30, .hdre = 35, .raabd = 0, .laabd = 0, .group = Retrakt},
     {{kSmallSevereAngle}, "RA", false},
     {}},
    {"OneShortAdductionAsksForTheAngle",
     {.hdli = 25, .hdpp = 20, .hdre = 25, .raabd = 0, .raadd = 10, .laabd = 0, .laadd = 9},
     {{kSmallSevereAngle}, "RA", false},
     {}},
    {"RetractionBothEyes",
     {.hdli = 25, .hdpp = 20, .hdre = 25, .raabd = 0, .raadd = 9, .laabd = 0, .laadd = 9},
     {{"Retraktions-Syndrom, Esotropie bds."}, "bds.", true},
     {{M, 2, 1, -7.0f}, {M, 2, 2, -7.0f}}},
    // s = 0.65 * 30 + 2 = 21.5, h = s/2 = 10.75: lateral 0.6 h = 6.45, medial -0.4 h = -4.3.
    {"AbductionTwoIsABilateralPalsy",
     {.hdli = 35, .hdpp = 30, .hdre = 35, .raabd = 2, .laabd = 2},
     {{kPalsyBoth}, "bds.", true},
     {{M, 1, 1, 6.449999809265137f},
      {M, 1, 2, 6.449999809265137f},
      {M, 2, 1, -4.300000190734863f},
      {M, 2, 2, -4.300000190734863f}}},
};

// Equal abduction on both eyes is dosed as one bilateral palsy from 7 degrees on. From 12 to 13
// degrees the lateral amount drops from 7.35 to 3.135 because the medial recti now take a share. A
// difference of a single step in abduction only names the worse eye, the one with the lower value,
// and doses nothing. At 6 degrees or less each eye is handled in turn: the doses of both remain,
// but the left eye's pass starts the lines again, so only its palsy is named.
const EsoparCase kBilateralPalsyCases[] = {
    // s = 0.65 * 10 + 2 = 8.5, up to 12 degrees lateral s * 1.5 / 2 = 6.375.
    {"TenDegreesPlicationOnly",
     {.hdli = 15, .hdpp = 10, .hdre = 15, .raabd = 5, .laabd = 5},
     {{kPalsyBoth}, "bds.", true},
     {{M, 1, 1, 6.375f}, {M, 1, 2, 6.375f}}},
    // s = 0.65 * 7 + 2 = 6.55, lateral s * 1.5 / 2 = 4.9125.
    {"SevenDegreesIsBilateral",
     {.hdli = 12, .hdpp = 7, .hdre = 12, .raabd = 5, .laabd = 5},
     {{kPalsyBoth}, "bds.", true},
     {{M, 1, 1, 4.912500381469727f}, {M, 1, 2, 4.912500381469727f}}},
    // s = 0.65 * 12 + 2 = 9.8, lateral s * 1.5 / 2 = 7.35.
    {"TwelveDegreesPlicationOnly",
     {.hdli = 17, .hdpp = 12, .hdre = 17, .raabd = 5, .laabd = 5},
     {{kPalsyBoth}, "bds.", true},
     {{M, 1, 1, 7.350000381469727f}, {M, 1, 2, 7.350000381469727f}}},
    // s = 0.65 * 13 + 2 = 10.45, h = 5.225: lateral 0.6 h = 3.135, medial -0.4 h = -2.09.
    {"ThirteenDegreesAddsMedialRecession",
     {.hdli = 18, .hdpp = 13, .hdre = 18, .raabd = 5, .laabd = 5},
     {{kPalsyBoth}, "bds.", true},
     {{M, 1, 1, 3.134999990463257f},
      {M, 1, 2, 3.134999990463257f},
      {M, 2, 1, -2.0899999141693115f},
      {M, 2, 2, -2.0899999141693115f}}},
    {"RightWorseOnlyNamesTheAsymmetry",
     {.hdli = 15, .hdpp = 10, .hdre = 15, .raabd = 4, .laabd = 6},
     {{kPalsyBoth, "Rect. lateralis-Parese RA > LA"}, "RA", true},
     {}},
    {"LeftWorseOnlyNamesTheAsymmetry",
     {.hdli = 15, .hdpp = 10, .hdre = 15, .raabd = 6, .laabd = 4},
     {{kPalsyBoth, "Rect. lateralis-Parese LA > RA"}, "LA", true},
     {}},
    {"RightWorseByOneStep",
     {.hdli = 15, .hdpp = 10, .hdre = 15, .raabd = 5, .laabd = 6},
     {{kPalsyBoth, "Rect. lateralis-Parese RA > LA"}, "RA", true},
     {}},
    {"LeftWorseByOneStep",
     {.hdli = 15, .hdpp = 10, .hdre = 15, .raabd = 6, .laabd = 5},
     {{kPalsyBoth, "Rect. lateralis-Parese LA > RA"}, "LA", true},
     {}},
    // Abduction 5 < 6 on each eye: s = 0.65 * 6 + 2 = 5.9, lateral 0.6 s = 3.54, medial -0.4 s = -2.36.
    {"SixDegreesDosesEachEyeOnItsOwn",
     {.hdli = 11, .hdpp = 6, .hdre = 11, .raabd = 5, .laabd = 5},
     {{kPalsyLA}, "LA", false},
     {{M, 1, 1, 3.5399999618530273f},
      {M, 2, 1, -2.3600001335144043f},
      {M, 1, 2, 3.5399999618530273f},
      {M, 2, 2, -2.3600001335144043f}}},
    // Abduction 9 is still reduced on each eye; angle 5: a mild palsy of each eye, each dosed on the
    // other eye's medial rectus with abduction / adduction = 9/10 = 0.9, at least 0.75: suture 11.
    {"AbductionNineOnEachEyeWithASmallAngle",
     {.hdli = 10, .hdpp = 5, .hdre = 10, .raabd = 9, .laabd = 9},
     {{kPalsyLA}, "RA", false},
     {{F, 2, 2, 11}, {F, 2, 1, 11}}},
};

// Two findings decide which eye is operated on. From 9 degrees, or with abduction below 6, it is
// the paralysed eye; otherwise the medial rectus of the other eye. At abduction 8, 9 degrees
// therefore doses RA and 8 degrees LA. The ratio divides the abduction of the paralysed eye by the
// adduction of the other: 6 / 8 = 0.75 gives suture 11, 6 / 10 = 0.6 gives 13. An adduction of 0
// allows no ratio, so that is reported and nothing dosed. The last row adds only hdn and must not
// gain a second line.
const EsoparCase kUnilateralPalsyCases[] = {
    {"Right", {.hdpp = 20, .hdre = 30, .raabd = 4}, {{kPalsyRA}, "RA", false}, {{M, 1, 1, 9.0f}, {M, 2, 1, -6.0f}}},
    {"Left", {.hdli = 30, .hdpp = 20, .laabd = 4}, {{kPalsyLA}, "LA", false}, {{M, 1, 2, 9.0f}, {M, 2, 2, -6.0f}}},
    {"NoAbductionTransposes",
     {.hdpp = 20, .hdre = 30, .raabd = 0},
     {{kPalsyRA}, "RA", false},
     {{S, 3, 1, 99}, {S, 4, 1, 99}}},
    {"AbductionOneTransposes",
     {.hdpp = 20, .hdre = 30, .raabd = 1},
     {{kPalsyRA}, "RA", false},
     {{S, 3, 1, 99}, {S, 4, 1, 99}}},
    {"AbductionTwoRecessesAndPlicates",
     {.hdpp = 20, .hdre = 30, .raabd = 2},
     {{kPalsyRA}, "RA", false},
     {{M, 1, 1, 9.0f}, {M, 2, 1, -6.0f}}},
    // s = 0.65 * 9 + 2 = 7.85: lateral 0.6 s = 4.71, medial -0.4 s = -3.14.
    {"NineDegreesOnTheParalysedEye",
     {.hdpp = 9, .hdre = 15, .raabd = 8},
     {{kPalsyRA}, "RA", false},
     {{M, 1, 1, 4.710000038146973f}, {M, 2, 1, -3.1399998664855957f}}},
    // Abduction 5 < 6: s = 0.65 * 5 + 2 = 5.25, lateral 0.6 s = 3.15, medial -0.4 s = -2.1.
    {"AbductionFiveOnTheParalysedEye",
     {.hdpp = 5, .hdre = 12, .raabd = 5},
     {{kPalsyRA}, "RA", false},
     {{M, 1, 1, 3.1500000953674316f}, {M, 2, 1, -2.0999999046325684f}}},
    // Abduction ratio at least 0.8 and angle above 6: medial -0.9 * 8 = -7.2.
    {"MildEightDegreesRecessesTheOtherEye",
     {.hdpp = 8, .hdre = 15, .raabd = 8},
     {{kPalsyRA}, "LA", false},
     {{M, 2, 2, -7.199999809265137f}}},
    // Ratio 8/10 = 0.8: medial -0.9 * 7 = -6.3.
    {"MildSevenDegreesRatioEight",
     {.hdpp = 7, .hdre = 12, .raabd = 8},
     {{kPalsyRA}, "LA", false},
     {{M, 2, 2, -6.300000190734863f}}},
    // Ratio 7/10 below 0.8: medial -0.75 * 7 = -5.25.
    {"MildSevenDegreesRatioSeven", {.hdpp = 7, .hdre = 12, .raabd = 7}, {{kPalsyRA}, "LA", false}, {{M, 2, 2, -5.25f}}},
    // Angle 6 is not above 6: a suture instead, 11 for the ratio 8/10 (at least 0.75), 12 for 7/10 (at least 0.65).
    {"MildSixDegreesRatioEight", {.hdpp = 6, .hdre = 12, .raabd = 8}, {{kPalsyRA}, "LA", false}, {{F, 2, 2, 11}}},
    {"MildSixDegreesRatioSeven", {.hdpp = 6, .hdre = 12, .raabd = 7}, {{kPalsyRA}, "LA", false}, {{F, 2, 2, 12}}},
    // Medial -0.9 * 7 = -6.3.
    {"MildLeftPalsyRecessesTheRightEye",
     {.hdli = 12, .hdpp = 7, .laabd = 8},
     {{kPalsyLA}, "RA", false},
     {{M, 2, 1, -6.300000190734863f}}},
    {"MildSmallAngleRatioEight", {.hdpp = 5, .hdre = 12, .raabd = 8}, {{kPalsyRA}, "LA", false}, {{F, 2, 2, 11}}},
    {"MildSmallAngleRatioSevenAndAHalfTenths",
     {.hdpp = 5, .hdre = 12, .raabd = 6, .laadd = 8},
     {{kPalsyRA}, "LA", false},
     {{F, 2, 2, 11}}},
    {"MildSmallAngleRatioSeven", {.hdpp = 5, .hdre = 12, .raabd = 7}, {{kPalsyRA}, "LA", false}, {{F, 2, 2, 12}}},
    {"MildSmallAngleRatioSix", {.hdpp = 5, .hdre = 12, .raabd = 6}, {{kPalsyRA}, "LA", false}, {{F, 2, 2, 13}}},
    {"MildWithoutAdductionOfTheOtherEyeAsksForTheFindings",
     {.hdpp = 7, .hdre = 12, .raabd = 8, .laadd = 0},
     {{kNoAdductionLA, kPalsyRA}, "LA", false},
     {}},
    {"MildSmallAngleWithoutAdductionOfTheOtherEyeAsksForTheFindings",
     {.hdpp = 5, .hdre = 12, .raabd = 8, .laadd = 0},
     {{kNoAdductionLA, kPalsyRA}, "LA", false},
     {}},
    // s = 0.65 * 2 + 2 = 3.3 on the left eye: lateral 0.6 s = 1.98, medial -0.4 s = -1.32.
    {"SmallPrimaryAngle",
     {.hdli = 8, .hdpp = 2, .laabd = 5},
     {{kPalsyLA}, "LA", false},
     {{M, 1, 2, 1.9800000190734863f}, {M, 2, 2, -1.3199999332427979f}}},
    // As SmallPrimaryAngle: 1.98 and -1.32.
    {"SecondCallStartsTheLinesAgain",
     {.hdli = 8, .hdpp = 2, .hdn = 10, .laabd = 5},
     {{kPalsyLA}, "LA", false},
     {{M, 1, 2, 1.9800000190734863f}, {M, 2, 2, -1.3199999332427979f}}},
};

// A missing head turn, or one to the wrong side, ends in a question. Otherwise hdpp 20 recesses
// the medial rectus by 0.4 * 20 + 1 = 9. Adduction 5 or less adds the lateral rectus; 6 does not.
// A vertical deviation of 2 in primary position or 3 in adduction, of either sign, spreads the
// operation over four recti, while -1 and -2 stay below those limits. With both eyes affected RA
// comes first: if its turn fits, its dose stays although LA then replaces the message; if not, LA
// is not reached.
const EsoparCase kRetractionCases[] = {
    {"RightWithoutHeadTurn",
     {.hdli = 5, .hdpp = 20, .hdre = 25, .raabd = 5, .raadd = 8, .group = Retrakt},
     {{kNoTurnRight}, "RA", true},
     {}},
    {"RightWithHeadTurnToTheLeft",
     {.hdli = 5, .hdpp = 20, .hdre = 25, .wnd = -10, .raabd = 5, .raadd = 8, .group = Retrakt},
     {{kNoTurnRight}, "RA", true},
     {}},
    {"RightMedialRecession",
     {.hdli = 5, .hdpp = 20, .hdre = 25, .wnd = 10, .raabd = 5, .raadd = 8, .group = Retrakt},
     {{kRetractionRA}, "RA", true},
     {{M, 2, 1, -9.0f}}},
    {"RightExoTenInAdduction",
     {.hdli = -10, .hdpp = 20, .hdre = 25, .wnd = 10, .raabd = 5, .raadd = 8, .group = Retrakt},
     {{kRetractionRA}, "RA", true},
     {{M, 2, 1, -9.0f}}},
    // Exodeviation 11 in adduction, beyond 10: p = 0.4 * 20 = 8, lateral -p, medial -2p.
    {"RightExoElevenInAdductionRecessesBoth",
     {.hdli = -11, .hdpp = 20, .hdre = 25, .wnd = 10, .raabd = 5, .raadd = 8, .group = Retrakt},
     {{kRetractionRA}, "RA", true},
     {{M, 1, 1, -8.0f}, {M, 2, 1, -16.0f}}},
    {"RightExoTwelveInAdductionRecessesBoth",
     {.hdli = -12, .hdpp = 20, .hdre = 25, .wnd = 10, .raabd = 5, .raadd = 8, .group = Retrakt},
     {{kRetractionRA}, "RA", true},
     {{M, 1, 1, -8.0f}, {M, 2, 1, -16.0f}}},
    {"RightAdductionFiveRecessesBoth",
     {.hdli = 5, .hdpp = 20, .hdre = 25, .wnd = 10, .raabd = 5, .raadd = 5, .group = Retrakt},
     {{kRetractionRA}, "RA", true},
     {{M, 1, 1, -8.0f}, {M, 2, 1, -16.0f}}},
    {"RightAdductionSix",
     {.hdli = 5, .hdpp = 20, .hdre = 25, .wnd = 10, .raabd = 5, .raadd = 6, .group = Retrakt},
     {{kRetractionRA}, "RA", true},
     {{M, 2, 1, -9.0f}}},
    {"RightSmallVerticalDeviations",
     {.hdli = 5, .hdpp = 20, .hdre = 25, .vdli = -2, .vdpp = -1, .wnd = 10, .raabd = 5, .raadd = 8, .group = Retrakt},
     {{kRetractionRA}, "RA", true},
     {{M, 2, 1, -9.0f}}},
    {"RightVerticalDeviationInPrimaryPosition",
     {.hdli = 5, .hdpp = 20, .hdre = 25, .vdpp = 4, .wnd = 10, .raabd = 5, .raadd = 8, .group = Retrakt},
     {{kRetractionRA}, "RA", true},
     {{M, 1, 1, 2.0f}, {M, 2, 1, -3.0f}, {M, 1, 2, -3.0f}, {M, 2, 2, 2.0f}}},
    {"RightVerticalDeviationTwoInPrimaryPosition",
     {.hdli = 5, .hdpp = 20, .hdre = 25, .vdpp = -2, .wnd = 10, .raabd = 5, .raadd = 8, .group = Retrakt},
     {{kRetractionRA}, "RA", true},
     {{M, 1, 1, 2.0f}, {M, 2, 1, -3.0f}, {M, 1, 2, -3.0f}, {M, 2, 2, 2.0f}}},
    // Head turn 12 sizes s = 0.4 * 12 + 1 = 5.8: RA lateral 0.4 s = 2.32, medial -0.6 s = -3.48; LA the other way
    // round.
    {"RightVerticalDeviationThreeInAdduction",
     {.hdli = 5, .hdpp = 20, .hdre = 25, .vdli = -3, .wnd = 12, .raabd = 5, .raadd = 8, .group = Retrakt},
     {{kRetractionRA}, "RA", true},
     {{M, 1, 1, 2.320000171661377f},
      {M, 2, 1, -3.4800000190734863f},
      {M, 1, 2, -3.4800000190734863f},
      {M, 2, 2, 2.320000171661377f}}},
    {"LeftWithoutHeadTurn",
     {.hdli = 25, .hdpp = 20, .hdre = 5, .laabd = 5, .laadd = 8, .group = Retrakt},
     {{kNoTurnLeft}, "LA", true},
     {}},
    {"LeftWithHeadTurnToTheRight",
     {.hdli = 25, .hdpp = 20, .hdre = 5, .wnd = 10, .laabd = 5, .laadd = 8, .group = Retrakt},
     {{kNoTurnLeft}, "LA", true},
     {}},
    {"LeftVerticalDeviationInPrimaryPosition",
     {.hdli = 25, .hdpp = 20, .hdre = 5, .vdpp = 4, .wnd = -10, .laabd = 5, .laadd = 8, .group = Retrakt},
     {{kRetractionLA}, "LA", true},
     {{M, 1, 1, -3.0f}, {M, 2, 1, 2.0f}, {M, 1, 2, 2.0f}, {M, 2, 2, -3.0f}}},
    {"WithoutGroupFromExoInAdduction",
     {.hdli = -5, .hdpp = 20, .hdre = 25, .wnd = 10, .raabd = 5},
     {{kRetractionRA}, "RA", true},
     {{M, 2, 1, -9.0f}}},
    // s = 0.4 * 4 + 1 = 2.6 on the medial rectus of RA.
    {"BothEyesRightDosedThenLeftWithoutHeadTurn",
     {.hdli = 10, .hdpp = 4, .hdre = 10, .wnd = 10, .raabd = 5, .raadd = 8, .laabd = 5, .laadd = 8, .group = Retrakt},
     {{kNoTurnLeft}, "LA", true},
     {{M, 2, 1, -2.5999999046325684f}}},
    {"BothEyesRightWithoutHeadTurnEndsAtOnce",
     {.hdli = 10, .hdpp = 4, .hdre = 10, .wnd = -10, .raabd = 5, .raadd = 8, .laabd = 5, .laadd = 8, .group = Retrakt},
     {{kNoTurnRight}, "RA", true},
     {}},
};

// GoogleTest accepts only letters, digits and underscores here and wants each name once per
// instantiation, so the row names are written without spaces.
const auto caseName = [](const testing::TestParamInfo<EsoparCase>& info) { return info.param.name; };

// One instantiation per table puts the table's name in front of the test name, so a single group
// of rules can be run with a filter.
INSTANTIATE_TEST_SUITE_P(Consistency, Esopar, testing::ValuesIn(kConsistencyCases), caseName);
INSTANTIATE_TEST_SUITE_P(SixthNerveGroup, Esopar, testing::ValuesIn(kSixthNerveGroupCases), caseName);
INSTANTIATE_TEST_SUITE_P(NoAbduction, Esopar, testing::ValuesIn(kNoAbductionCases), caseName);
INSTANTIATE_TEST_SUITE_P(BilateralPalsy, Esopar, testing::ValuesIn(kBilateralPalsyCases), caseName);
INSTANTIATE_TEST_SUITE_P(UnilateralPalsy, Esopar, testing::ValuesIn(kUnilateralPalsyCases), caseName);
INSTANTIATE_TEST_SUITE_P(Retraction, Esopar, testing::ValuesIn(kRetractionCases), caseName);

struct FinishedCase {
  const char* name;
  Input in;
  // Each diagnosis slot is followed by \r\n, a blank one too, so the contradiction row ends in two
  // breaks.
  std::string hinweis;
  // Sorted by muscle, then eye, not by order of dosing: the transposition lists RA and LA for the
  // superior rectus before the inferior one.
  std::string indikation;
  // Red where an amount goes beyond its limit, as with 9,0 mm against 6,5; Blue also where the
  // indication is empty.
  TextColour colour;
};

class EsoparFinished : public testing::TestWithParam<FinishedCase> {};

// Follows the same records to the very end, so the steps after the raw doses count here too. The
// texts must match including their line breaks.
TEST_P(EsoparFinished, EndsInTheOutputTexts) {
  const FinishedCase& c = GetParam();
  CaseRun run{record(c.in)};
  EXPECT_EQ(run.out.hinweis, c.hinweis);
  EXPECT_EQ(run.out.indikation, c.indikation);
  EXPECT_EQ(run.out.indikationColour, c.colour);
}

// Unilateral palsy: s = 0.65 * 20 + 2 = 15, lateral 9, medial -6 (9 beyond 6,5); mild palsy ratio 7/10: suture 12;
// retraction with head turn 10: s = 0.4 * 10 + 1 = 5, 0.4 s = 2 and 0.6 s = 3 on the four horizontal recti.
const FinishedCase kFinishedCases[] = {
    {"UnilateralPalsyAboveTheLimit",
     {.hdpp = 20, .hdre = 30, .raabd = 4},
     kPalsyRA + "\r\n",
     "RA Rect. lateralis Faltung 9,0 mm\r\nRA Rect. medialis Rücklagerung 6,0 mm\r\n",
     TextColour::Red},
    {"SeverePalsyTransposition",
     {.hdli = 35, .hdpp = 30, .hdre = 35, .raabd = 0, .laabd = 0},
     kPalsyBoth + "\r\n",
     "RA Rect. superior Teiltransposition nach Hummelsheim\r\nLA Rect. superior Teiltransposition nach Hummelsheim\r\n"
     "RA Rect. inferior Teiltransposition nach Hummelsheim\r\nLA Rect. inferior Teiltransposition nach Hummelsheim\r\n",
     TextColour::Blue},
    {"MildPalsySutureOnTheOtherEye",
     {.hdpp = 5, .hdre = 12, .raabd = 7},
     kPalsyRA + "\r\n",
     "LA Rect. medialis Fadenoperation 12,0 mm\r\n",
     TextColour::Blue},
    {"RetractionShiftsFourRecti",
     {.hdli = 5, .hdpp = 20, .hdre = 25, .vdpp = 4, .wnd = 10, .raabd = 5, .raadd = 8, .group = Retrakt},
     kRetractionRA + "\r\n",
     "RA Rect. lateralis Faltung 2,0 mm\r\nLA Rect. lateralis Rücklagerung 3,0 mm\r\n"
     "RA Rect. medialis Rücklagerung 3,0 mm\r\nLA Rect. medialis Faltung 2,0 mm\r\n",
     TextColour::Blue},
    {"Contradiction",
     {.hdpp = 10, .hdre = 20},
     "RA: Inkomitierende Esodeviation mit normaler Abduktion?\r\n\r\n",
     "",
     TextColour::Blue},
    {"MissingAdductionOfTheOtherEye",
     {.hdpp = 7, .hdre = 12, .raabd = 8, .laadd = 0},
     kNoAdductionLA + "\r\n" + kPalsyRA + "\r\n",
     "",
     TextColour::Blue},
};

// Needs a lambda of its own, because caseName accepts only the parameter info of EsoparCase.
INSTANTIATE_TEST_SUITE_P(Table, EsoparFinished, testing::ValuesIn(kFinishedCases),
                         [](const testing::TestParamInfo<FinishedCase>& info) { return info.param.name; });

}  // namespace
