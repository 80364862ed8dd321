// The gaze diagram's geometry: where each finding is drawn, what is left out, what is written.
#include "gaze/gaze_diagram.h"

#include <gtest/gtest.h>

#include "form/form_model.h"

using namespace velaro;
using namespace velaro::gaze;

namespace {

using G = Gaze;

std::size_t at(Gaze gaze) { return static_cast<std::size_t>(gaze); }

struct PointCase {
  const char* name;
  int16_t CaseRecord::*hd;
  int16_t CaseRecord::*vd;
  int16_t hdValue, vdValue;
  Gaze gaze;
  Degrees expected;  // the target ±15°, x minus HD (ET towards left gaze), y plus VD
};

// Each target sits on the inner field: left gaze at x −15, up gaze at y +15.
const PointCase kPoints[] = {
    {"ET 20 primary position", &CaseRecord::hdpp, &CaseRecord::vdpp, 20, 0, G::Primary, {-20, 0}},
    {"XT 10, RA higher 4, up right", &CaseRecord::hdreo, &CaseRecord::vdreo, -10, 4, G::UpRight, {25, 19}},
    {"ET 5, LA higher 3, down left", &CaseRecord::hdliu, &CaseRecord::vdliu, 5, -3, G::DownLeft, {-20, -18}},
    {"nothing, up gaze", &CaseRecord::hdo, &CaseRecord::vdo, 0, 0, G::Up, {0, 15}},
    {"XT 8, right gaze", &CaseRecord::hdre, &CaseRecord::vdre, -8, 0, G::Right, {23, 0}},
    {"RA higher 6, left gaze", &CaseRecord::hdli, &CaseRecord::vdli, 0, 6, G::Left, {-15, 6}},
    {"LA higher 2, down gaze", &CaseRecord::hdu, &CaseRecord::vdu, 0, -2, G::Down, {0, -17}},
    {"ET 12, up left", &CaseRecord::hdlio, &CaseRecord::vdlio, 12, 0, G::UpLeft, {-27, 15}},
    {"ET 3, RA higher 1, down right", &CaseRecord::hdreu, &CaseRecord::vdreu, 3, 1, G::DownRight, {12, -14}},
};

TEST(GazeDiagram, EachFindingIsDrawnAtItsTargetDisplacedByItsDeviation) {
  for (const PointCase& c : kPoints) {
    CaseRecord record;
    record.*c.hd = c.hdValue;
    record.*c.vd = c.vdValue;
    const GazeDiagram diagram = gazeDiagram(findingsOf(record));
    ASSERT_TRUE(diagram.points[at(c.gaze)]) << c.name;
    EXPECT_EQ(*diagram.points[at(c.gaze)], c.expected) << c.name;
  }
}

TEST(GazeDiagram, RecordDrawsAllNinePointsJoinedByRingAndCross) {
  const GazeDiagram diagram = gazeDiagram(findingsOf(CaseRecord()));
  for (const auto& point : diagram.points) EXPECT_TRUE(point);
  EXPECT_EQ(diagram.lines.size(), 12u);  // eight around the primary position, four to it
}

// A box emptied in the working window stores 0 in the record but was not entered.
TEST(GazeDiagram, BlankBoxLeavesItsPointAndItsLinesOut) {
  CaseRecord record;
  form::FormModel model(record);
  model.load();
  model.boxFocused(FieldId::vdo);
  model.textEdited(FieldId::vdo, u"  ");
  model.boxFocused(FieldId::cdu);
  model.textEdited(FieldId::cdu, u"");
  const GazeDiagram diagram = gazeDiagram(findingsOf(model, record));
  EXPECT_FALSE(diagram.points[at(G::Up)]);
  EXPECT_TRUE(diagram.points[at(G::UpLeft)]);
  // Up's two ring neighbours and its arm of the cross are gone: 12 − 3.
  EXPECT_EQ(diagram.lines.size(), 9u);
  for (const Segment& line : diagram.lines) {
    EXPECT_NE(line.from, G::Up);
    EXPECT_NE(line.to, G::Up);
  }
  EXPECT_EQ(diagram.cycloDown, "");
  EXPECT_EQ(diagram.cycloUp, "ZD 0°");
}

TEST(GazeDiagram, TextsNameTheSignAsTheTooltipsDo) {
  CaseRecord record;
  record.cdo = 3;
  record.cdpp = -2;
  record.cdu = 0;
  record.hdn = 20;
  GazeDiagram diagram = gazeDiagram(findingsOf(record));
  EXPECT_EQ(diagram.cycloUp, "ZD 3° (ExZD)");
  EXPECT_EQ(diagram.cycloPrimary, "ZD −2° (InZD)");
  EXPECT_EQ(diagram.cycloDown, "ZD 0°");
  EXPECT_EQ(diagram.near, "HD Nähe 20° (ET)");
  record.hdn = -12;
  EXPECT_EQ(gazeDiagram(findingsOf(record)).near, "HD Nähe −12° (XT)");
  record.hdn = 0;
  EXPECT_EQ(gazeDiagram(findingsOf(record)).near, "HD Nähe 0°");
}

TEST(GazeDiagram, ChartWidensInGridStepsBeyondTheOuterField) {
  struct Case {
    int16_t hdli, vdo;
    int extent;  // left gaze lies at −15 − hdli, up gaze at 15 + vdo
  };
  const Case cases[] = {
      {0, 0, 30},     // all on the inner field
      {15, 0, 30},    // −30: on the outer field
      {16, 0, 35},    // −31: one step beyond
      {-20, 21, 40},  // right of −15 by 20 is +5; up gaze at 36
  };
  for (const Case& c : cases) {
    CaseRecord record;
    record.hdli = c.hdli;
    record.vdo = c.vdo;
    EXPECT_EQ(chartExtent(gazeDiagram(findingsOf(record)), nullptr), c.extent) << c.hdli << " " << c.vdo;
  }
  CaseRecord wide;
  wide.hdpp = -36;  // the primary position at +36
  const GazeDiagram after = gazeDiagram(findingsOf(wide));
  EXPECT_EQ(chartExtent(gazeDiagram(findingsOf(CaseRecord())), &after), 40);
}

}  // namespace
