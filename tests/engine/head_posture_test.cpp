/*
 * Sets head turn, chin and tilt in a case record, runs the engine on it through CaseRun and
 * compares the diagnosis lines and raw dose cells with hand-worked amounts. A table covers single
 * postures, combinations and values too small to count; later tests check that a head turn is
 * added to amounts an earlier stage left, and how the doses read as finished text. Results are
 * read as soon as the run object is built, so the record has to be complete before that point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_builder.h"

using namespace velaro;

namespace {

struct PostureCase {
  const char* name;
  // Degrees with a sign: plus means a right turn, chin up or a tilt to the right shoulder, minus
  // the opposite. In each of the three, ten is dosed and nine is ignored.
  int16_t zhorz, zvert, zneig;
  std::vector<std::string> lines;
  std::vector<Cell> cells;
  // Reads "bds." in the rows with a dosed tilt and "RA" in the others, the ignored row included.
  std::string augStr;
};

class HeadPosture : public testing::TestWithParam<PostureCase> {};

TEST_P(HeadPosture, DosesBothEyesInThePlaneOfThePosture) {
  const PostureCase& c = GetParam();
  CaseRecord r;
  r.zhorz = c.zhorz;
  r.zvert = c.zvert;
  r.zneig = c.zneig;
  CaseRun run{r};
  // next() is the first free slot, counted from 1, so three lines give 4 and the ignored row gives
  // 1. The ASSERT ends the test on a wrong count, before the loop compares slots that may not be
  // filled.
  ASSERT_EQ(run.store.diagnosisLines.next(), static_cast<int>(c.lines.size()) + 1);
  for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(run.line(static_cast<int>(i) + 1), c.lines[i]);
  // These are the amounts before rounding: 3.5545 can be checked here, while the finished tables
  // would hold 3.5.
  expectRawCells(run.out.rawDoses, c.cells);
  EXPECT_EQ(run.store.augStr, c.augStr);
  // A head posture is dosed without counting as a found diagnosis.
  EXPECT_FALSE(run.store.diagnosisFound);
}

constexpr Kind M = Kind::Main;
constexpr Kind A = Kind::Anterior;
constexpr int R = RightEye;
constexpr int L = LeftEye;

// Stems shared by the rows, which append the direction. They are std::string because two character
// literals cannot be joined with +; the tilt suffix starts with a blank where the other two start
// with a comma.
const std::string kTurn = "Horizontale Blicklähmung oder Nystagmus";
const std::string kChin = "Vertikale Blickparese oder Nystagmus";
const std::string kTilt = "Kopfneigung (keine Parese)";

// Amounts, half on each muscle:
// turn z: t = 0.5 + 0.749 |z| - 0.00881 z^2; z = 20: 0.5 + 14.98 - 3.524 = 11.956, half 5.978;
//   z = 10: 0.5 + 7.49 - 0.881 = 7.109, half 3.5545.
// chin z: d = 0.625 |z| - 0.0063 z^2; z = 20: 12.5 - 2.52 = 9.98, half 4.99; z = 10: 6.25 - 0.63 = 5.62, half 2.81.
// tilt z: w = 0.9 |z|; z = 20: 18, half 9; z = 15: 13.5, half 6.75; z = 10: 9, half 4.5.
INSTANTIATE_TEST_SUITE_P(
    Table, HeadPosture,
    testing::Values(
        PostureCase{"TurnRight20",
                    20,
                    0,
                    0,
                    {kTurn + ", Rechtsdrehung"},
                    {{M, RectLateralis, R, 5.978f},
                     {M, RectMedialis, R, -5.978f},
                     {M, RectLateralis, L, -5.978f},
                     {M, RectMedialis, L, 5.978f}},
                    "RA"},
        PostureCase{"TurnLeft20",
                    -20,
                    0,
                    0,
                    {kTurn + ", Linksdrehung"},
                    {{M, RectLateralis, R, -5.978f},
                     {M, RectMedialis, R, 5.978f},
                     {M, RectLateralis, L, 5.978f},
                     {M, RectMedialis, L, -5.978f}},
                    "RA"},
        PostureCase{"TurnRight10",
                    10,
                    0,
                    0,
                    {kTurn + ", Rechtsdrehung"},
                    {{M, RectLateralis, R, 3.5545f},
                     {M, RectMedialis, R, -3.5545f},
                     {M, RectLateralis, L, -3.5545f},
                     {M, RectMedialis, L, 3.5545f}},
                    "RA"},
        PostureCase{"TurnLeft10",
                    -10,
                    0,
                    0,
                    {kTurn + ", Linksdrehung"},
                    {{M, RectLateralis, R, -3.5545f},
                     {M, RectMedialis, R, 3.5545f},
                     {M, RectLateralis, L, 3.5545f},
                     {M, RectMedialis, L, -3.5545f}},
                    "RA"},
        PostureCase{"NineDegreesIgnored", 9, -9, 9, {}, {}, "RA"},
        PostureCase{"ChinUp20",
                    0,
                    20,
                    0,
                    {kChin + ", Kinnhebung"},
                    {{M, RectSuperior, R, 4.99f},
                     {M, RectSuperior, L, 4.99f},
                     {M, RectInferior, R, -4.99f},
                     {M, RectInferior, L, -4.99f}},
                    "RA"},
        PostureCase{"ChinDown10",
                    0,
                    -10,
                    0,
                    {kChin + ", Kinnsenkung"},
                    {{M, RectSuperior, R, -2.81f},
                     {M, RectSuperior, L, -2.81f},
                     {M, RectInferior, R, 2.81f},
                     {M, RectInferior, L, 2.81f}},
                    "RA"},
        PostureCase{"TiltRight20",
                    0,
                    0,
                    20,
                    {kTilt + " zur rechten Schulter"},
                    {{A, OblSuperior, R, -9}, {A, OblInferior, R, 9}, {A, OblSuperior, L, 9}, {A, OblInferior, L, -9}},
                    "bds."},
        PostureCase{"TiltLeft15",
                    0,
                    0,
                    -15,
                    {kTilt + " zur linken Schulter"},
                    {{A, OblSuperior, R, 6.75f},
                     {A, OblInferior, R, -6.75f},
                     {A, OblSuperior, L, -6.75f},
                     {A, OblInferior, L, 6.75f}},
                    "bds."},
        PostureCase{"TurnAndTiltTwoLines",
                    20,
                    0,
                    -15,
                    {kTurn + ", Rechtsdrehung", kTilt + " zur linken Schulter"},
                    {{M, RectLateralis, R, 5.978f},
                     {M, RectMedialis, R, -5.978f},
                     {M, RectLateralis, L, -5.978f},
                     {M, RectMedialis, L, 5.978f},
                     {A, OblSuperior, R, 6.75f},
                     {A, OblInferior, R, -6.75f},
                     {A, OblSuperior, L, -6.75f},
                     {A, OblInferior, L, 6.75f}},
                    "bds."},
        PostureCase{"AllThreeInOrder",
                    -10,
                    10,
                    10,
                    {kTurn + ", Linksdrehung", kChin + ", Kinnhebung", kTilt + " zur rechten Schulter"},
                    {{M, RectLateralis, R, -3.5545f},
                     {M, RectMedialis, R, 3.5545f},
                     {M, RectLateralis, L, 3.5545f},
                     {M, RectMedialis, L, -3.5545f},
                     {M, RectSuperior, R, 2.81f},
                     {M, RectSuperior, L, 2.81f},
                     {M, RectInferior, R, -2.81f},
                     {M, RectInferior, L, -2.81f},
                     {A, OblSuperior, R, -4.5f},
                     {A, OblInferior, R, 4.5f},
                     {A, OblSuperior, L, 4.5f},
                     {A, OblInferior, L, -4.5f}},
                    "bds."}),
    [](const testing::TestParamInfo<PostureCase>& info) { return std::string(info.param.name); });

// A concomitant esodeviation (convergence excess) leaves recessions on both medial recti and does not end
// the analysis: the head turn adds to them instead of replacing them.
TEST(HeadPostureSums, TurnAddsToTheAmountsOfTheHorizontalStage) {
  CaseRecord r;
  r.hdpp = r.hdli = r.hdre = r.hdo = r.hdu = 10;
  r.hdn = 20;
  // Has to run before zhorz is set, since it supplies the amounts without a head turn.
  CaseRun before{r};
  r.zhorz = 20;
  CaseRun after{r};
  // If the horizontal stage left nothing here, adding and replacing would give the same cell and
  // the comparison below would prove nothing.
  ASSERT_NE(before.rawMain(RectMedialis, RightEye), 0);
  ASSERT_NE(before.rawMain(RectMedialis, LeftEye), 0);
  const double half = 5.978;  // head turn 20: (0.5 + 0.749 * 20 - 0.00881 * 400) / 2
  // A right turn deepens the recession of the right medial rectus and takes 5.978 off that of the
  // left one.
  struct Sum {
    int muscle, eye;
    double added;
  } sums[] = {{RectLateralis, R, half}, {RectMedialis, R, -half}, {RectLateralis, L, -half}, {RectMedialis, L, half}};
  // The sum is formed in double and narrowed to float once, because EXPECT_EQ compares without
  // tolerance.
  for (const Sum& s : sums)
    EXPECT_EQ(after.rawMain(s.muscle, s.eye), static_cast<float>(before.rawMain(s.muscle, s.eye) + s.added))
        << "muscle " << s.muscle << " eye " << s.eye;
  // next() - 1 is the last filled slot: the posture line is appended behind the horizontal
  // diagnosis, which keeps slot 1.
  EXPECT_EQ(after.line(after.store.diagnosisLines.next() - 1), kTurn + ", Rechtsdrehung");
  EXPECT_EQ(after.line(1), before.line(1));
}

// Turn 20: half 5.978 -> 11.956 half millimetres -> 12: 6,0 mm.
TEST(HeadPostureSums, TurnEndToEnd) {
  CaseRecord r;
  r.zhorz = 20;
  CaseRun run{r};
  // Lines run by muscle, right eye before left, and the sign picks the word: +5.978 on the right
  // lateral rectus becomes Faltung 6,0 mm, -5.978 on the left one Rücklagerung 6,0 mm.
  EXPECT_EQ(run.out.indikation,
            "RA Rect. lateralis Faltung 6,0 mm\r\nLA Rect. lateralis Rücklagerung 6,0 mm\r\n"
            "RA Rect. medialis Rücklagerung 6,0 mm\r\nLA Rect. medialis Faltung 6,0 mm\r\n");
  EXPECT_EQ(run.out.hinweis, kTurn + ", Rechtsdrehung\r\n");
  // Blue holds with two recti operated on each eye and 6,0 mm on each muscle, below the 6,5 mm
  // limit of the horizontal recti.
  EXPECT_EQ(run.out.indikationColour, TextColour::Blue);
}

// Tilt 20: 0.9 * 20 / 2 = 9 on the anterior parts, already whole millimetres.
TEST(HeadPostureSums, TiltEndToEnd) {
  CaseRecord r;
  r.zneig = 20;
  CaseRun run{r};
  // The amounts stand in the anterior table alone, which is why each line names the Vorderrand
  // instead of the whole muscle.
  EXPECT_EQ(run.out.indikation,
            "RA Obl. superior Vorderrand Rücklagerung 9,0 mm\r\nLA Obl. superior Vorderrand Faltung 9,0 mm\r\n"
            "RA Obl. inferior Vorderrand Faltung 9,0 mm\r\nLA Obl. inferior Vorderrand Rücklagerung 9,0 mm\r\n");
  EXPECT_EQ(run.out.hinweis, kTilt + " zur rechten Schulter\r\n");
}

}  // namespace
