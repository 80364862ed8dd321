/*
 * Builds records with a vertical deviation in adduction, runs them through the engine and checks
 * which oblique muscle is dosed, by how much and under which diagnosis line. rows turns values
 * seen from the examined eye into record fields where a higher right eye is positive; palsy,
 * significantV, significantA and fourthNerveGroup build on such records. The suites go through
 * overaction of either oblique, patterns, dissociated deviation, palsy and its spread to the other
 * eye, contradictory findings, and then the finished texts. Raw amounts are compared exactly, so
 * the expected values are single-precision results.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "case_builder.h"

using namespace velaro;

namespace {

// The adduction row of the examined eye (up, level and down gaze) and the level value in its abduction,
// each seen from that eye: positive means the examined eye stands higher.
CaseRecord rows(Eye eye, int16_t addUp, int16_t add, int16_t addDown, int16_t abd = 0) {
  CaseRecord r;
  if (eye == RightEye) {
    // The right eye adducts in left gaze, so its row goes into the vdli fields and its abduction
    // into vdre.
    r.vdlio = addUp;
    r.vdli = add;
    r.vdliu = addDown;
    r.vdre = abd;
  } else {
    // The record counts a higher right eye as positive, so values seen from the left eye change
    // sign: rows(LeftEye, 10, 8, 4) stores -10, -8 and -4. The casts narrow explicitly, since
    // unary minus promotes int16_t to int.
    r.vdreo = static_cast<int16_t>(-addUp);
    r.vdre = static_cast<int16_t>(-add);
    r.vdreu = static_cast<int16_t>(-addDown);
    r.vdli = static_cast<int16_t>(-abd);
  }
  return r;
}

// Upshoot larger down than up in adduction, with excyclo and a head posture: the palsy pattern.
CaseRecord palsy(Eye eye, int16_t add, int16_t abd, int16_t cdpp, int16_t zneig, int16_t zvert = 0, int16_t vdpp = 0) {
  // Up gaze is fixed at 4 and down gaze is add + 2, so down exceeds up for any add above 2.
  // palsy(RightEye, 10, 2, 5, -10) gives 4, 10, 12 in adduction, 2 in abduction, excyclo 5 and a
  // tilt of 10 to the left shoulder.
  return with(
      rows(eye, 4, add, static_cast<int16_t>(add + 2), abd),
      {{&CaseRecord::cdpp, cdpp}, {&CaseRecord::zneig, zneig}, {&CaseRecord::zvert, zvert}, {&CaseRecord::vdpp, vdpp}});
}

std::string eyeName(Eye eye) { return eye == RightEye ? "RA" : "LA"; }
Eye otherEye(Eye eye) { return eye == RightEye ? LeftEye : RightEye; }

struct Obliques {
  // The zero defaults let a case name only the cells it expects, in the declared order, and make
  // {} stand for an eye with zero in these five cells.
  float supMain = 0, supAnt = 0, infMain = 0, infAnt = 0, infShift = 0;
};

void expectRawObliques(const CaseRun& run, Eye eye, const Obliques& want) {
  // Tests call this once per eye, so the trace tells which call failed.
  SCOPED_TRACE("eye " + eyeName(eye));
  const DoseTables& raw = run.out.rawDoses;
  EXPECT_EQ(raw.doseMain(OblSuperior, eye), want.supMain);
  EXPECT_EQ(raw.doseAnterior(OblSuperior, eye), want.supAnt);
  EXPECT_EQ(raw.doseMain(OblInferior, eye), want.infMain);
  EXPECT_EQ(raw.doseAnterior(OblInferior, eye), want.infAnt);
  EXPECT_EQ(raw.doseShift(OblInferior, eye), want.infShift);
}

bool noRawDose(const DoseTables& raw) {
  // Goes through the four tables by address and stops at the first cell that is not zero. Muscles
  // count from 1 up to and including kMuscles.
  for (const DoseTable* table : {&raw.doseMain, &raw.doseAnterior, &raw.doseFaden, &raw.doseShift})
    for (int muscle = 1; muscle <= kMuscles; ++muscle)
      for (int eye : {RightEye, LeftEye})
        if ((*table)(muscle, eye) != 0) return false;
  return true;
}

// Generic, so that it serves the different case types here that have a name member. GoogleTest
// needs the names unique within a suite and free of blanks and punctuation.
auto caseName = [](const auto& info) { return std::string(info.param.name); };

// The examined eye's adduction row and the oblique cells expected for it.
struct AdductionRowCase {
  const char* name;
  Eye eye;
  // level sets the amount, while up and down are only compared to pick the muscle. In the upshoot
  // table 10, 8, 4 recesses the inferior oblique by 6.8; 4, 8, 10 plicates the superior one by
  // 6.8; a tie is treated like the first. From 15 on both are dosed whatever the comparison says.
  int16_t up, level, down;
  // A shift such as -0.35000038f is what float arithmetic leaves of 9 - 9.35; -0.35f would not
  // compare equal.
  Obliques want;
};

// Upshoot in adduction without palsy pattern: inferior oblique overaction.
class SursoDosing : public ::testing::TestWithParam<AdductionRowCase> {};

TEST_P(SursoDosing, DosesTheObliquesOfTheUpshootingEye) {
  const AdductionRowCase& c = GetParam();
  // No cyclodeviation and no head posture are set, which keeps a larger down value from being read
  // as a palsy.
  CaseRun run{rows(c.eye, c.up, c.level, c.down)};
  EXPECT_EQ(run.line(1), "Strab. sursoadductorius " + eyeName(c.eye));
  EXPECT_EQ(run.store.diagnosisLines.next(), 2);
  EXPECT_TRUE(run.store.diagnosisFound);
  expectRawObliques(run, c.eye, c.want);
  // The other eye has 0 in its adduction and must get no oblique dose.
  expectRawObliques(run, otherEye(c.eye), {});
}

// a = |VD in adduction|: below 5 the marker; below 15 x = 0.85 a on the inferior oblique (5: 4.25, 8: 6.8,
// 10: 8.5), beyond 9 limited to 9 with the rest -(x - 9) as a shift (11: 9.35 -> -0.35; 13: 11.05 -> -2.05;
// 14: 11.9 -> -2.9) except x from 10 to under 11, which gets 10 (12: 10.2); from 15 p = 0.625 a on both obliques,
// superior p / 2.2 and inferior -p / 2 (15: 9.375 -> 4.26136, -4.6875; 16: 10 -> 4.54545, -5). Single precision.
INSTANTIATE_TEST_SUITE_P(
    Table, SursoDosing,
    ::testing::Values(
        AdductionRowCase{"MarkerBelow5", RightEye, 6, 4, 2, {.infMain = kMarker}},
        AdductionRowCase{"Recess5", RightEye, 6, 5, 2, {.infMain = -4.25f, .infAnt = -4.25f}},
        AdductionRowCase{"Recess8", RightEye, 10, 8, 4, {.infMain = -6.8f, .infAnt = -6.8f}},
        AdductionRowCase{"UpEqualToDown", RightEye, 8, 8, 8, {.infMain = -6.8f, .infAnt = -6.8f}},
        AdductionRowCase{"Recess10", RightEye, 12, 10, 4, {.infMain = -8.5f, .infAnt = -8.5f}},
        AdductionRowCase{"XAbove9Shifts", RightEye, 12, 11, 4, {.infMain = -9, .infAnt = -9, .infShift = -0.35000038f}},
        AdductionRowCase{"XFrom10To11Recesses10", RightEye, 12, 12, 4, {.infMain = -10, .infAnt = -10}},
        AdductionRowCase{"XAbove11Shifts", RightEye, 14, 13, 4, {.infMain = -9, .infAnt = -9, .infShift = -2.0500002f}},
        AdductionRowCase{"Recess14", RightEye, 14, 14, 4, {.infMain = -9, .infAnt = -9, .infShift = -2.8999996f}},
        AdductionRowCase{"DownLargerPlicatesSuperior", RightEye, 4, 8, 10, {.supMain = 6.8f, .supAnt = 6.8f}},
        AdductionRowCase{"Both15",
                         RightEye,
                         16,
                         15,
                         4,
                         {.supMain = 4.2613635f, .supAnt = 4.2613635f, .infMain = -4.6875f, .infAnt = -4.6875f}},
        AdductionRowCase{"Both16WhateverUpAndDown",
                         RightEye,
                         4,
                         16,
                         18,
                         {.supMain = 4.5454545f, .supAnt = 4.5454545f, .infMain = -5, .infAnt = -5}},
        AdductionRowCase{"LeftRecess8", LeftEye, 10, 8, 4, {.infMain = -6.8f, .infAnt = -6.8f}},
        AdductionRowCase{
            "LeftXAbove11Shifts", LeftEye, 14, 13, 4, {.infMain = -9, .infAnt = -9, .infShift = -2.0500002f}}),
    caseName);

// Downshoot in adduction: superior oblique overaction.
class DeorsoDosing : public ::testing::TestWithParam<AdductionRowCase> {};

TEST_P(DeorsoDosing, DosesTheObliquesOfTheDownshootingEye) {
  const AdductionRowCase& c = GetParam();
  // The values are negative here and their sizes are compared: -2, -8, -10 recesses the superior
  // oblique by 8; -10, -8, -2 plicates the inferior one by 8; a tie recesses.
  CaseRun run{rows(c.eye, c.up, c.level, c.down)};
  EXPECT_EQ(run.line(1), "Strab. deorsoadductorius " + eyeName(c.eye));
  EXPECT_EQ(run.store.diagnosisLines.next(), 2);
  EXPECT_TRUE(run.store.diagnosisFound);
  // Signs are the reverse of the upshoot: when both are dosed, the superior oblique is recessed
  // and the inferior one plicated, by 0.625 * 12 / 2 = 3.75 each for a deviation of 12.
  expectRawObliques(run, c.eye, c.want);
  expectRawObliques(run, otherEye(c.eye), {});
}

// a = |VD in adduction|: below 5 the marker, below 11 a itself, from 11 p = 0.625 a halved on both obliques
// (11: 6.875 -> 3.4375).
INSTANTIATE_TEST_SUITE_P(
    Table, DeorsoDosing,
    ::testing::Values(
        AdductionRowCase{"MarkerBelow5", RightEye, -4, -4, -4, {.supMain = kMarker}},
        AdductionRowCase{"Recess5", RightEye, -2, -5, -6, {.supMain = -5, .supAnt = -5}},
        AdductionRowCase{"Recess8", RightEye, -2, -8, -10, {.supMain = -8, .supAnt = -8}},
        AdductionRowCase{"UpEqualToDownRecesses", RightEye, -8, -8, -8, {.supMain = -8, .supAnt = -8}},
        AdductionRowCase{"UpLargerPlicatesInferior", RightEye, -10, -8, -2, {.infMain = 8, .infAnt = 8}},
        AdductionRowCase{"Recess10", RightEye, -2, -10, -12, {.supMain = -10, .supAnt = -10}},
        AdductionRowCase{"Both11",
                         RightEye,
                         -2,
                         -11,
                         -12,
                         {.supMain = -3.4375f, .supAnt = -3.4375f, .infMain = 3.4375f, .infAnt = 3.4375f}},
        AdductionRowCase{"Both12WhateverUpAndDown",
                         RightEye,
                         -10,
                         -12,
                         -2,
                         {.supMain = -3.75f, .supAnt = -3.75f, .infMain = 3.75f, .infAnt = 3.75f}},
        AdductionRowCase{"LeftRecess8", LeftEye, -2, -8, -10, {.supMain = -8, .supAnt = -8}},
        AdductionRowCase{"LeftUpLargerPlicatesInferior", LeftEye, -10, -8, -2, {.infMain = 8, .infAnt = 8}}),
    caseName);

// A small deviation in adduction reaches the routine through the other eye and a significant pattern.
struct SignificantCase {
  const char* name;
  CaseRecord record;
  // The lines sit in slots 1 and 2: the right eye's comes first and depends on its small
  // deviation, the left eye's follows from its deviation of 8.
  const char* rightLine;
  const char* leftLine;
  int markedMuscle;
};

CaseRecord significantV(int16_t vdli) {
  // hdo -5 against hdu 5 is the V pattern. with() replaces the vdli of 0 that rows stored as the
  // left eye's abduction; for the right eye the same field is the level value in adduction.
  return with(rows(LeftEye, 10, 8, 4), {{&CaseRecord::hdo, -5}, {&CaseRecord::hdu, 5}, {&CaseRecord::vdli, vdli}});
}

CaseRecord significantA(int16_t vdli) {
  return with(rows(LeftEye, -2, -8, -10), {{&CaseRecord::hdo, 5}, {&CaseRecord::hdu, -5}, {&CaseRecord::vdli, vdli}});
}

class SignificantObliquePattern : public ::testing::TestWithParam<SignificantCase> {};

TEST_P(SignificantObliquePattern, NamesThePatternOnlyForSmallDeviations) {
  const SignificantCase& c = GetParam();
  CaseRun run{c.record};
  // Up to 3 in size, of either sign, the line names the pattern; at 4 it names the right eye. Only
  // the wording changes, as the marker below is expected in both cases.
  EXPECT_EQ(run.line(1), c.rightLine);
  EXPECT_EQ(run.line(2), c.leftLine);
  EXPECT_EQ(run.rawMain(c.markedMuscle, RightEye), kMarker);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SignificantObliquePattern,
    ::testing::Values(
        SignificantCase{"V2", significantV(2), "Signifikantes V-Symptom", "Strab. sursoadductorius LA", OblInferior},
        SignificantCase{"V3", significantV(3), "Signifikantes V-Symptom", "Strab. sursoadductorius LA", OblInferior},
        SignificantCase{"VMinus2", significantV(-2), "Signifikantes V-Symptom", "Strab. sursoadductorius LA",
                        OblInferior},
        SignificantCase{"V4NamesTheEye", significantV(4), "Strab. sursoadductorius RA", "Strab. sursoadductorius LA",
                        OblInferior},
        SignificantCase{"AMinus2", significantA(-2), "Signifikantes A-Symptom", "Strab. deorsoadductorius LA",
                        OblSuperior},
        SignificantCase{"AMinus3", significantA(-3), "Signifikantes A-Symptom", "Strab. deorsoadductorius LA",
                        OblSuperior},
        SignificantCase{"A2", significantA(2), "Signifikantes A-Symptom", "Strab. deorsoadductorius LA", OblSuperior},
        SignificantCase{"AMinus4NamesTheEye", significantA(-4), "Strab. deorsoadductorius RA",
                        "Strab. deorsoadductorius LA", OblSuperior}),
    caseName);

// Up gaze exodeviation larger than down gaze: dissociated vertical deviation.
struct DissociatedCase {
  const char* name;
  Eye eye;
  // The difference hdo - hdu decides: 6 and 8 give the suture alone, 9 adds the A pattern, and 5
  // stays an overaction. 4 and -4 count as 8.
  int16_t hdo, hdu;
  const char* line;
  // Zero marks the row where no dissociated deviation is expected, and the last check in the test
  // reads it that way.
  float faden;
  bool superiorMarked;
};

class DissociatedVertical : public ::testing::TestWithParam<DissociatedCase> {};

TEST_P(DissociatedVertical, PutsASutureOnTheSuperiorRectus) {
  const DissociatedCase& c = GetParam();
  // 10, 8, 4 alone would be an inferior oblique overaction with 6.8 mm, so the horizontal values
  // are what changes the diagnosis.
  CaseRun run{with(rows(c.eye, 10, 8, 4), {{&CaseRecord::hdo, c.hdo}, {&CaseRecord::hdu, c.hdu}})};
  EXPECT_EQ(run.line(1), c.line);
  EXPECT_EQ(run.out.rawDoses.doseFaden(RectSuperior, c.eye), c.faden);
  EXPECT_EQ(run.out.rawDoses.doseFaden(RectSuperior, otherEye(c.eye)), 0.0f);
  // The A pattern marks both superior obliques, while the suture is put on the examined eye alone.
  for (int eye : {RightEye, LeftEye}) EXPECT_EQ(run.rawMain(OblSuperior, eye) == kMarker, c.superiorMarked);
  // The suture replaces the inferior oblique dose: exactly one of them is present.
  EXPECT_EQ(run.rawMain(OblInferior, c.eye) != 0, c.faden == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DissociatedVertical,
    ::testing::Values(DissociatedCase{"Spread6", RightEye, 6, 0, "Dissoziierte Vertikaldeviation RA", 14, false},
                      DissociatedCase{"Spread8", RightEye, 4, -4, "Dissoziierte Vertikaldeviation RA", 14, false},
                      DissociatedCase{"Spread9WithA", RightEye, 9, 0,
                                      "Dissoziierte Vertikaldeviation RA, signifikantes A-Symptom", 14, true},
                      DissociatedCase{"LeftSpread6", LeftEye, 6, 0, "Dissoziierte Vertikaldeviation LA", 14, false},
                      DissociatedCase{"Spread5IsOveraction", RightEye, 5, 0, "Strab. sursoadductorius RA", 0, false}),
    caseName);

// Superior oblique palsy dosed on the palsied eye.
struct PalsyCase {
  const char* name;
  CaseRecord record;
  Eye eye;
  Obliques want;
};

// Works on its own copy, so it can wrap a record built in place. The group changes no dose when
// the posture fits, but turns a record without posture from an overaction into a question.
CaseRecord fourthNerveGroup(CaseRecord r) {
  r.diagGroup = DiagGroup::optN4Par;
  return r;
}

class SuperiorObliquePalsy : public ::testing::TestWithParam<PalsyCase> {};

TEST_P(SuperiorObliquePalsy, DosesTheSuperiorObliqueByDeviationAndCyclo) {
  const PalsyCase& c = GetParam();
  CaseRun run{c.record};
  EXPECT_EQ(run.line(1), "Obl. superior-Parese " + eyeName(c.eye));
  EXPECT_EQ(run.store.diagnosisLines.next(), 2);
  // Behind, 0.9 * 10 = 9; in front, 1.2 * cdpp counts only when it is more than 3 away from that.
  // cdpp 5 gives 6, exactly 3 less, so the front gets 9; cdpp 11 gives 13.2 and is used. At a
  // deviation of 12 the amount is 0.625 * 12 = 7.5, halved over both obliques, and the cyclo
  // amount is halved too: cdpp 10 gives 12 / 2 = 6 in front.
  expectRawObliques(run, c.eye, c.want);
  expectRawObliques(run, otherEye(c.eye), {});
}

INSTANTIATE_TEST_SUITE_P(
    Table, SuperiorObliquePalsy,
    ::testing::Values(
        PalsyCase{"Plicate9", palsy(RightEye, 10, 2, 5, -10), RightEye, {.supMain = 9, .supAnt = 9}},
        PalsyCase{"AnteriorFollowsCyclo", palsy(RightEye, 10, 2, 11, -10), RightEye, {.supMain = 9, .supAnt = 13.2f}},
        PalsyCase{"ChinDownWithoutTilt", palsy(RightEye, 10, 2, 5, 0, -10), RightEye, {.supMain = 9, .supAnt = 9}},
        PalsyCase{
            "DifferenceOfExactly3InSingle", palsy(RightEye, 6, 2, 2, -10), RightEye, {.supMain = 5.4f, .supAnt = 5.4f}},
        PalsyCase{"Vertical11", palsy(RightEye, 11, 2, 5, -10), RightEye, {.supMain = 9.9f, .supAnt = 6}},
        PalsyCase{"Both12",
                  palsy(RightEye, 12, 2, 5, -10),
                  RightEye,
                  {.supMain = 3.75f, .supAnt = 3.75f, .infMain = -3.75f, .infAnt = -3.75f}},
        PalsyCase{"Both12AnteriorFollowsCyclo",
                  palsy(RightEye, 12, 2, 10, -10),
                  RightEye,
                  {.supMain = 3.75f, .supAnt = 6, .infMain = -3.75f, .infAnt = -6}},
        PalsyCase{"TiltOf5IsNoSpread", palsy(RightEye, 9, 6, 5, -5, 0, 8), RightEye, {.supMain = 8.1f, .supAnt = 8.1f}},
        PalsyCase{"RatioOf06IsNoSpread", palsy(RightEye, 10, 6, 5, -3, 0, 8), RightEye, {.supMain = 9, .supAnt = 9}},
        PalsyCase{"LeftEye", palsy(LeftEye, 10, 2, 5, 10), LeftEye, {.supMain = 9, .supAnt = 9}},
        PalsyCase{"FourthNerveGroup",
                  fourthNerveGroup(palsy(RightEye, 10, 2, 5, -10)),
                  RightEye,
                  {.supMain = 9, .supAnt = 9}}),
    caseName);

// Palsy with a hardly tilted head and the deviation spread into abduction: inferior rectus of the other eye.
struct SpreadCase {
  const char* name;
  int16_t vdpp;
  // One of the two is zero in each row, since a suture replaces a recession that comes out below
  // 3.
  float recession, suture;
};

class SuperiorObliquePalsySpread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(SuperiorObliquePalsySpread, OperatesTheInferiorRectusOfTheOtherEye) {
  const SpreadCase& c = GetParam();
  // Abduction over adduction is 6 / 9 = 0.67 and the tilt is 3. The palsy table holds the two
  // neighbours that are no spread: a ratio of 6 / 10 = 0.6, and a tilt of 5 with the ratio
  // unchanged.
  CaseRun run{palsy(RightEye, 9, 6, 5, -3, 0, c.vdpp)};
  EXPECT_EQ(run.line(1), "Obl. superior-Parese RA");
  // augStr switches to the eye that is dosed, while the line keeps naming the palsied eye.
  EXPECT_EQ(run.store.augStr, "LA");
  EXPECT_EQ(run.rawMain(RectInferior, LeftEye), c.recession);
  EXPECT_EQ(run.out.rawDoses.doseFaden(RectInferior, LeftEye), c.suture);
  // The rectus dose stands in for oblique surgery, so neither eye may have any.
  expectRawObliques(run, RightEye, {});
  expectRawObliques(run, LeftEye, {});
}

// q = 0.625 |vdpp| on the other eye's inferior rectus: 8 -> 5; 5 -> 3.125; 4 -> 2.5 < 3, a 12 mm suture instead.
INSTANTIATE_TEST_SUITE_P(Table, SuperiorObliquePalsySpread,
                         ::testing::Values(SpreadCase{"Recession", 8, -5, 0},
                                           SpreadCase{"SmallRecession", 5, -3.125f, 0},
                                           SpreadCase{"SutureBelow3", 4, 0, 12}),
                         caseName);

// Findings that contradict the diagnosis: questions instead of doses.
struct QuestionCase {
  const char* name;
  // A fitting tilt leans away from the palsied eye, minus for the right and plus for the left; the
  // same 10 with the other sign asks a question.
  CaseRecord record;
  const char* firstLine;
  // The text for incomplete data holds a CR LF of its own but occupies one slot, so diagCount is 3
  // there and not 4.
  const char* secondLine;
  int diagCount;
  const char* augStrAfter;
};

class ObliqueQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(ObliqueQuestion, AsksInsteadOfDosing) {
  const QuestionCase& c = GetParam();
  CaseRun run{c.record};
  EXPECT_EQ(run.line(1), c.firstLine);
  EXPECT_EQ(run.line(2), c.secondLine);
  EXPECT_EQ(run.store.diagnosisLines.next(), c.diagCount);
  EXPECT_EQ(run.store.augStr, c.augStrAfter);
  // A question counts as a diagnosis although nothing is dosed.
  EXPECT_TRUE(run.store.diagnosisFound);
  // Looks at the recti as well, so a dose on any muscle fails the case.
  EXPECT_TRUE(noRawDose(run.out.rawDoses));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ObliqueQuestion,
    ::testing::Values(
        QuestionCase{"Incyclotropia", with(rows(RightEye, 10, 8, 4), {{&CaseRecord::cdpp, -3}}),
                     "Strab. sursoadductorius RA mit Inzyklotropie?", "Bitte Eingaben überprüfen!", 3, ""},
        QuestionCase{"TiltTowardsRightEye", palsy(RightEye, 10, 2, 5, 10),
                     "Obl. superior-Parese RA mit Kopfneigung nach rechts?", "Bitte Eingaben überprüfen!", 3, "RA"},
        QuestionCase{"TiltTowardsLeftEye", palsy(LeftEye, 10, 2, 5, -10),
                     "Obl. superior-Parese LA mit Kopfneigung nach links?", "Bitte Eingaben überprüfen!", 3, "LA"},
        QuestionCase{"FourthNerveGroupWithoutPosture", fourthNerveGroup(rows(RightEye, 10, 8, 4)),
                     "Obl. superior-Parese RA , unvollständige Daten!",
                     "Kopfzwangshaltung oder Zyklodeviation fehlt oder falsch.\r\nBitte überprüfen!", 3, "RA"},
        QuestionCase{"FourthNerveGroupWithIncyclo", fourthNerveGroup(palsy(RightEye, 10, 2, -3, -10)),
                     "Obl. superior-Parese RA , unvollständige Daten!",
                     "Kopfzwangshaltung oder Zyklodeviation fehlt oder falsch.\r\nBitte überprüfen!", 3, "RA"},
        QuestionCase{"ChinUpWithoutTilt", palsy(RightEye, 10, 2, 5, 0, 10),
                     "Obl. superior-Parese ohne stimmige Kopfneigung, Kinnsenkung oder Zyklotropie!", "", 2, "RA"}),
    caseName);

// Whole runs down to the two output texts.
struct EndToEndCase {
  const char* name;
  CaseRecord record;
  const char* hinweis;
  const char* indikation;
  // True together with red, in the row where 13.2 rounds to 13,0 in front, past the limit of 12.
  bool limitExceeded;
  TextColour colour;
};

class ObliqueText : public ::testing::TestWithParam<EndToEndCase> {};

TEST_P(ObliqueText, FinishedOperationsAndHints) {
  const EndToEndCase& c = GetParam();
  CaseRun run{c.record};
  EXPECT_EQ(run.out.hinweis, c.hinweis);
  // Lines follow the muscle and not the diagnosis: with both eyes diagnosed, the left superior
  // oblique comes before the right inferior one. The latter shows the rounding, 6.8 -> 13.6 half
  // millimetres -> 14: 7,0.
  EXPECT_EQ(run.out.indikation, c.indikation);
  EXPECT_EQ(run.out.showLimitWarning, c.limitExceeded);
  EXPECT_EQ(run.out.indikationColour, c.colour);
}

// Rounded to half millimetres: a = 13: -9 and shift -2.05 (-4.1 half millimetres -> -4: 2,0); a = 11: shift -0.35,
// dropped below 1,5; a = 16: 4.5455 -> 9.09 -> 9: 4,5 and -5; downshoot 12: p = 7.5, halves 3.75 -> 7.5 half
// millimetres, the tie to the even 8: 4,0; palsy: 0.9 * 10 = 9 behind, 1.2 * 11 = 13.2 -> 26.4 -> 26: 13,0 in front,
// beyond 12.
INSTANTIATE_TEST_SUITE_P(
    Table, ObliqueText,
    ::testing::Values(
        EndToEndCase{"RecessionAndShift", rows(RightEye, 14, 13, 4), "Strab. sursoadductorius RA\r\n",
                     "RA Obl. inferior Rücklagerung 9,0 mm\r\nRA Obl. inferior Ansatz zum Limbus 2,0 mm\r\n", false,
                     TextColour::Blue},
        EndToEndCase{"SmallShiftDropped", rows(RightEye, 12, 11, 4), "Strab. sursoadductorius RA\r\n",
                     "RA Obl. inferior Rücklagerung 9,0 mm\r\n", false, TextColour::Blue},
        EndToEndCase{"BothObliquesForLargeUpshoot", rows(RightEye, 4, 16, 18), "Strab. sursoadductorius RA\r\n",
                     "RA Obl. superior Faltung 4,5 mm\r\nRA Obl. inferior Rücklagerung 5,0 mm\r\n", false,
                     TextColour::Blue},
        EndToEndCase{"DownshootHalvesRoundToEven", rows(RightEye, -10, -12, -2), "Strab. deorsoadductorius RA\r\n",
                     "RA Obl. superior Rücklagerung 4,0 mm\r\nRA Obl. inferior Faltung 4,0 mm\r\n", false,
                     TextColour::Blue},
        EndToEndCase{"DissociatedWithAPattern", with(rows(RightEye, 10, 8, 4), {{&CaseRecord::hdo, 9}}),
                     "Dissoziierte Vertikaldeviation RA, signifikantes A-Symptom\r\n",
                     "RA Rect. superior Fadenoperation 14,0 mm\r\nRA Obl. superior Hinterrand Tenotomie\r\n"
                     "LA Obl. superior Hinterrand Tenotomie\r\n",
                     false, TextColour::Blue},
        EndToEndCase{"PalsyAnteriorPartOverLimit", palsy(RightEye, 10, 2, 11, -10), "Obl. superior-Parese RA\r\n",
                     "RA Obl. superior Hinterrand Faltung 9,0 mm\r\nRA Obl. superior Vorderrand Faltung 13,0 mm\r\n",
                     true, TextColour::Red},
        EndToEndCase{"PalsySpreadToOtherEye", palsy(RightEye, 9, 6, 5, -3, 0, 8), "Obl. superior-Parese RA\r\n",
                     "LA Rect. inferior Rücklagerung 5,0 mm\r\n", false, TextColour::Blue},
        EndToEndCase{"Incyclotropia", with(rows(RightEye, 10, 8, 4), {{&CaseRecord::cdpp, -3}}),
                     "Strab. sursoadductorius RA mit Inzyklotropie?\r\nBitte Eingaben überprüfen!\r\n", "", false,
                     TextColour::Blue},
        EndToEndCase{"FourthNerveGroupWithoutPosture", fourthNerveGroup(rows(RightEye, 10, 8, 4)),
                     "Obl. superior-Parese RA , unvollständige Daten!\r\nKopfzwangshaltung oder Zyklodeviation fehlt "
                     "oder falsch.\r\nBitte überprüfen!\r\n",
                     "", false, TextColour::Blue},
        EndToEndCase{
            "BothGatesInOneRequest",
            with(rows(RightEye, 10, 8, 4), {{&CaseRecord::vdreo, 2}, {&CaseRecord::vdre, 8}, {&CaseRecord::vdreu, 10}}),
            "Strab. sursoadductorius RA\r\nStrab. deorsoadductorius LA\r\n",
            "LA Obl. superior Rücklagerung 8,0 mm\r\nRA Obl. inferior Rücklagerung 7,0 mm\r\n", false,
            TextColour::Blue}),
    caseName);

// The left eye reaches the palsy through a significant V pattern alone, with no deviation in its adduction
// (vdadd = 0) but one in its abduction and a head hardly tilted. Nothing can have spread from adduction, so
// the other eye's inferior rectus stays untouched and the anterior part of the superior oblique follows
// the excyclo.
TEST(SuperiorObliquePalsyWithoutAdductionDeviation, IsNoSpreadAndDosesTheAnteriorPartByCyclo) {
  // Seen from the left eye, vdreu -4 is 4 in down gaze against 0 in up gaze, which together with
  // the excyclo makes the palsy pattern. vdli 8 serves twice: as the right eye's upshoot in
  // adduction and as the left eye's deviation in abduction.
  CaseRun run{with(rows(RightEye, 10, 8, 4), {{&CaseRecord::hdo, -5},
                                              {&CaseRecord::hdu, 5},
                                              {&CaseRecord::vdreo, 0},
                                              {&CaseRecord::vdre, 0},
                                              {&CaseRecord::vdreu, -4},
                                              {&CaseRecord::cdpp, 5},
                                              {&CaseRecord::zneig, 3}})};
  EXPECT_EQ(run.line(1), "Strab. sursoadductorius RA");
  EXPECT_EQ(run.line(2), "Obl. superior-Parese LA");
  EXPECT_EQ(run.store.augStr, "LA");
  // Behind, 0.9 * 0 = 0; in front, 1.2 * 5 = 6, which is more than 3 away and so is used.
  expectRawObliques(run, LeftEye, {.supMain = 0, .supAnt = 6});
  // vdpp is 0 here, so q would be 0, below 3, and a spread would show as the 12 mm suture on this
  // muscle, not as a recession.
  EXPECT_EQ(run.out.rawDoses.doseFaden(RectInferior, RightEye), 0.0f);
  EXPECT_EQ(run.out.indikation,
            "LA Obl. superior Vorderrand Faltung 6,0 mm\r\nRA Obl. inferior Rücklagerung 7,0 mm\r\n");
}

}  // namespace
