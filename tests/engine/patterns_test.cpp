/*
 * Checks how the engine recognises the letter patterns V, A, X, Y and Lambda from the horizontal
 * angle in up gaze, primary position and down gaze. One table pins the limits of each pattern and
 * the oblique muscle marked for it on both eyes. A second table adds vertical or cyclo deviations
 * to a clear V and checks whether the pattern is still named. The last test follows the markers
 * into the printed operation lines.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "case_builder.h"

using namespace velaro;

namespace {

// Muscles are numbered from 1, so 0 matches none in the loop below and every cell is then expected
// to be empty.
constexpr int kNone = 0;

// The arguments run from up gaze to down gaze; negative angles are exodeviations. Everything else
// keeps the record's defaults, which must stay within the vertical and cyclo limits for a pattern
// to be tested.
CaseRecord horizontalSpread(int16_t hdo, int16_t hdpp, int16_t hdu) {
  CaseRecord r;
  r.hdo = hdo;
  r.hdpp = hdpp;
  r.hdu = hdu;
  return r;
}

struct PatternCase {
  const char* name;
  int16_t hdo, hdpp, hdu;
  const char* line;  // empty: no pattern
  int markedMuscle;
};

class AlphabetPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(AlphabetPattern, NameThePatternAndMarkOneObliqueOfBothEyes) {
  const PatternCase& c = GetParam();
  CaseRun run{horizontalSpread(c.hdo, c.hdpp, c.hdu)};
  const bool found = c.markedMuscle != kNone;
  EXPECT_EQ(run.line(1), c.line);
  EXPECT_EQ(run.store.diagnosisLines.next(), found ? 2 : 1);
  EXPECT_EQ(run.store.diagnosisFound, found);
  // Visits every muscle of both eyes, not just the marked one, so a stray dose elsewhere fails as
  // well.
  for (int muscle = 1; muscle <= kMuscles; ++muscle) {
    for (int eye : {RightEye, LeftEye}) {
      // Adds the muscle and eye to a failure message, which would otherwise not tell the loop
      // passes apart.
      SCOPED_TRACE(testing::Message() << "muscle " << muscle << ", eye " << eye);
      EXPECT_EQ(run.rawMain(muscle, eye), muscle == c.markedMuscle ? kMarker : 0.0f);
      EXPECT_EQ(run.out.rawDoses.doseAnterior(muscle, eye), 0.0f);
    }
  }
}

// V needs angles rising strictly from up to down by at least 8 in all (5 - -3 = 8), A strictly
// falling ones by at least 6. X needs the primary angle at least 5 above both others. Y needs a
// rise of 8 from up gaze to primary with down gaze within 2 of it; Lambda allows the same 2 on the
// up side. Order matters where two fit: 0, 9, 10 is also a Y (rise 9, down side off 1) but is
// named V, and 10, 9, 0 is named A before Lambda.
INSTANTIATE_TEST_SUITE_P(Table, AlphabetPattern,
                         ::testing::Values(PatternCase{"V", -10, 0, 5, "V-Symptom", OblInferior},
                                           PatternCase{"VSpreadOf8", -3, 0, 5, "V-Symptom", OblInferior},
                                           PatternCase{"VSpreadOf7IsNone", -2, 0, 5, "", kNone},
                                           PatternCase{"VNeedsPrimaryAboveUp", -10, -10, 5, "", kNone},
                                           PatternCase{"PrimaryEqualToDownFallsToY", -10, 5, 5, "Y-Symptom",
                                                       OblInferior},
                                           PatternCase{"A", 6, 3, 0, "A-Symptom", OblSuperior},
                                           PatternCase{"ASpreadOf5IsNone", 5, 3, 0, "", kNone},
                                           PatternCase{"X", -10, 0, -10, "X-Symptom", OblSuperior},
                                           PatternCase{"XBothSidesOf5", 0, 5, 0, "X-Symptom", OblSuperior},
                                           PatternCase{"XBothSidesOf4IsNone", 0, 4, 0, "", kNone},
                                           PatternCase{"Lambda", 10, 10, 0, "Lambda-Symptom", OblSuperior},
                                           PatternCase{"LambdaUpSideOff2", 8, 10, 0, "Lambda-Symptom", OblSuperior},
                                           PatternCase{"LambdaUpSideOff3IsNone", 7, 10, 0, "", kNone},
                                           PatternCase{"Y", 0, 8, 6, "Y-Symptom", OblInferior},
                                           PatternCase{"YDownSideOff3IsNone", 0, 8, 5, "", kNone},
                                           PatternCase{"YUpSpreadOf7IsNone", 1, 8, 6, "", kNone},
                                           PatternCase{"VBeforeY", 0, 9, 10, "V-Symptom", OblInferior},
                                           PatternCase{"ABeforeLambda", 10, 9, 0, "A-Symptom", OblSuperior}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each setting pairs a CaseRecord member pointer with the value to store there, so a row lists
// only what departs from the V.
struct GateCase {
  const char* name;
  std::vector<Setting> settings;  // applied to a clear V pattern
  bool patternTested;
};

class AlphabetPatternGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(AlphabetPatternGate, PatternsAreOnlyTestedWithoutRelevantVerticalOrCycloDeviation) {
  CaseRun run{with(horizontalSpread(-10, 0, 5), GetParam().settings)};
  // Compares only whether the V was named; a closed gate may lead to some other diagnosis, whose
  // text is left open here.
  EXPECT_EQ(run.line(1) == "V-Symptom", GetParam().patternTested);
}

// The first row puts all five vertical fields at 3 or -3 together and the V is still named, while
// a single 4 closes the gate. The down-gaze cyclo row does so with a negative value, so the sign
// does not exempt it.
INSTANTIATE_TEST_SUITE_P(Table, AlphabetPatternGate,
                         ::testing::Values(GateCase{"VerticalLimitsOf3AreInclusive",
                                                    {{&CaseRecord::vdpp, 3},
                                                     {&CaseRecord::vdo, -3},
                                                     {&CaseRecord::vdu, 3},
                                                     {&CaseRecord::vdli, -3},
                                                     {&CaseRecord::vdre, 3}},
                                                    true},
                                           GateCase{"SideGazeOf4GoesToTheObliques", {{&CaseRecord::vdli, 4}}, false},
                                           GateCase{"ExcycloInPrimaryPosition", {{&CaseRecord::cdpp, 13}}, false},
                                           GateCase{"CycloInDownGaze", {{&CaseRecord::cdu, -16}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AlphabetPatternText, MarkersBecomeMyotomyAndTenotomyLines) {
  CaseRun v{horizontalSpread(-10, 0, 5)};
  EXPECT_EQ(v.out.hinweis, "V-Symptom\r\n");
  // One marker value yields different wording by muscle: myotomy for the inferior oblique,
  // tenotomy for the superior one. The right eye is printed first.
  EXPECT_EQ(v.out.indikation, "RA Obl. inferior Hinterrand Myotomie\r\nLA Obl. inferior Hinterrand Myotomie\r\n");
  EXPECT_EQ(v.out.indikationColour, TextColour::Blue);
  // A marker is no millimetre amount, so it must not count as exceeding a limit.
  EXPECT_FALSE(v.out.showLimitWarning);

  CaseRun lambdaRun{horizontalSpread(10, 10, 0)};
  EXPECT_EQ(lambdaRun.out.hinweis, "Lambda-Symptom\r\n");
  EXPECT_EQ(lambdaRun.out.indikation,
            "RA Obl. superior Hinterrand Tenotomie\r\nLA Obl. superior Hinterrand Tenotomie\r\n");
}

}  // namespace
