/*
 * Exercises the indication driver from input to final text. A test fills a CaseRecord with
 * deviations and options, runs it through CaseRun or directly through Indication, then checks the
 * German messages in hinweis, the surgical steps in indikation and the state left in store. Two
 * parameterised suites feed tables of inputs through one shared body each, while the remaining
 * tests cover single routes through the stages. Expected strings are compared as exact text, so
 * rewording a message or changing a line break has to be matched here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "case_builder.h"

using namespace velaro;

namespace {

const char* const kNoProposal =
    "Kein Indikationsvorschlag möglich. Schielwinkel zu klein, unvollständige oder widersprüchliche Daten? "
    "Bitte Eingaben ändern!";

// The size check must come first: with a tail longer than the text, the unsigned subtraction would
// wrap and compare would throw std::out_of_range.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Fills the nine horizontal gaze fields through pointers, so the record itself changes. hdn is not
// among them; tests that need it set it separately.
void setAllHD(CaseRecord& r, int16_t v) {
  for (int16_t* f : {&r.hdlio, &r.hdo, &r.hdreo, &r.hdli, &r.hdpp, &r.hdre, &r.hdliu, &r.hdu, &r.hdreu}) *f = v;
}
void setAllVD(CaseRecord& r, int16_t v) {
  for (int16_t* f : {&r.vdlio, &r.vdo, &r.vdreo, &r.vdli, &r.vdpp, &r.vdre, &r.vdliu, &r.vdu, &r.vdreu}) *f = v;
}

TEST(Driver, DefaultRecordGivesTheNoProposalMessage) {
  CaseRun run{CaseRecord{}};
  EXPECT_EQ(run.out.hinweis, kNoProposal);
  EXPECT_EQ(run.out.indikation, "");
  EXPECT_EQ(run.out.indikationColour, TextColour::Blue);
  // next() gives the number of the line to be written next, so 1 means no diagnosis line was
  // counted even though hinweis holds the no-proposal message.
  EXPECT_EQ(run.store.diagnosisLines.next(), 1);
  EXPECT_FALSE(run.store.anyOperation);
  EXPECT_FALSE(run.store.diagnosisFound);
}

TEST(Driver, EyeDesignationFollowsTheSquintingEyeAndOtherwiseCarriesOver) {
  CaseRecord r;
  std::string previous;
  // The order of the pairs matters. The empty value comes after "B" and must keep "BA"; the
  // unrecognised "x" comes after "R" and must keep "RA".
  for (auto [sqe, aug] : {std::pair{"L", "LA"}, {"B", "BA"}, {"", "BA"}, {"R", "RA"}, {"x", "RA"}}) {
    r.sqe = sqe;
    // Feeding each result's augStr into the next call is what makes the carry-over visible.
    previous = Indication(r, false, previous).store.augStr;
    EXPECT_EQ(previous, aug) << "sqe " << sqe;
  }
}

struct DriverLine {
  const char* name;
  std::function<void(CaseRecord&)> setup;
  std::string firstLine;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of DriverLine. Failures then show the case name rather than raw bytes.
void PrintTo(const DriverLine& c, std::ostream* os) { *os << c.name; }

class DriverWritesItsOwnLine : public testing::TestWithParam<DriverLine> {};

TEST_P(DriverWritesItsOwnLine, AndEndsTheAnalysis) {
  CaseRecord r;
  // Each case changes a fresh default record, so its lambda needs to set only the fields that
  // matter to it.
  GetParam().setup(r);
  CaseRun run{r};
  EXPECT_EQ(run.line(1), GetParam().firstLine);
  EXPECT_TRUE(run.store.diagnosisFound);
}

INSTANTIATE_TEST_SUITE_P(
    VerticalStage, DriverWritesItsOwnLine,
    testing::Values(
        DriverLine{"contradictory primary row",
                   [](CaseRecord& r) {
                     r.raauf = 6;  // reduced elevation: the vertical rectus step
                     // Both side gazes are +5 while the primary position is -1, so the row
                     // contradicts itself in sign.
                     r.vdre = r.vdli = 5;
                     r.vdpp = -1;
                   },
                   "Widersprüchliche Eingaben, zu kleine Winkel oder fehlende VD-Werte!"},
        DriverLine{"downshoot LA with V difference",
                   [](CaseRecord& r) {
                     r.vdre = 5;
                     r.hdu = 4;
                   },
                   "Widersprüchliche Eingaben: Strab. deorsoadductorius LA mit V-Symptom?"},
        DriverLine{"downshoot RA with V difference",
                   [](CaseRecord& r) {
                     // Mirror of the LA case: the deviation moves from vdre to vdli and changes
                     // sign, while hdu stays at 4.
                     r.vdli = -5;
                     r.hdu = 4;
                   },
                   "Widersprüchliche Eingaben: Strab. deorsoadductorius RA mit V-Symptom?"},
        DriverLine{"upshoot RA, primary VD too large",
                   [](CaseRecord& r) {
                     r.vdli = 5;
                     // The primary value 6 exceeds the 5 measured in side gaze, which is what
                     // triggers the rejection.
                     r.vdpp = 6;
                     r.vdre = -1;
                   },
                   "Für RA keine Indikationsstellung möglich: Vertikaldeviation in PP passt nicht zu Strab. "
                   "sursoadductorius RA!"},
        DriverLine{"upshoot LA, primary VD too large",
                   [](CaseRecord& r) {
                     r.vdre = -5;
                     r.vdpp = -6;
                     r.vdli = 1;
                   },
                   "Für LA keine Indikationsstellung möglich: Vertikaldeviation in PP passt nicht zu Strab. "
                   "sursoadductorius LA!"},
        DriverLine{"downshoot RA, primary VD too large",
                   [](CaseRecord& r) {
                     // Same numbers as the LA upshoot case with vdli and vdre exchanged, which
                     // turns the finding into a downshoot of RA.
                     r.vdli = -5;
                     r.vdpp = -6;
                     r.vdre = 1;
                   },
                   "Für RA keine Indikationsstellung möglich: Vertikaldeviation in PP passt nicht zu Strab. "
                   "deorsoadductorius RA!"}));

struct EsoPreset {
  DiagGroup group;
  const char* nrc;
  std::string line;
};

void PrintTo(const EsoPreset& c, std::ostream* os) {
  *os << "group " << static_cast<int>(c.group) << ", nrc " << c.nrc << " -> " << c.line;
}

class ConcomitantEsoPreset : public testing::TestWithParam<EsoPreset> {};

TEST_P(ConcomitantEsoPreset, NamesTheDiagnosisBeforeTheClassification) {
  CaseRecord r;
  setAllHD(r, 10);
  r.hdn = 10;
  r.diagGroup = GetParam().group;
  r.nrc = GetParam().nrc;
  CaseRun run{r};
  EXPECT_EQ(run.line(1), GetParam().line);
  // Diagnosis and classification share one line, so the counter moves only from 1 to 2.
  EXPECT_EQ(run.store.diagnosisLines.next(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConcomitantEsoPreset,
    testing::Values(EsoPreset{DiagGroup::None, "N", "(Infantile) Esotropie, Basistyp"},
                    EsoPreset{DiagGroup::optBegleit, "N", "(Infantile) Esotropie, Basistyp"},
                    EsoPreset{DiagGroup::optLabET, "N",
                              "(Infantile) Esotropie, labile Esotropie, Basistyp, geringgradig labile Esotropie"},
                    EsoPreset{DiagGroup::None, "J", "Normosensorische Esotropie oder Esophorie, Basistyp"}));

TEST(Driver, ConcomitantExotropyPresetDependsOnCorrespondence) {
  CaseRecord r;
  r.hdn = -6;
  CaseRun infantile{r};
  // rfind with position 0 can match only at the start, making this a prefix test; the
  // classification that follows is left open.
  EXPECT_EQ(infantile.line(1).rfind("(Infantile) Exotropie", 0), 0u) << infantile.line(1);
  r.nrc = "J";
  CaseRun intermittent{r};
  EXPECT_EQ(intermittent.line(1).rfind("Intermittierende Exotropie oder Exophorie", 0), 0u) << intermittent.line(1);
}

TEST(Driver, SmallPrimaryAngleWithIncomitantSideGazeGoesToTheParesisRoutine) {
  CaseRecord r;
  // Only 2 in the primary position against 8 in hdli: the side gaze, not the primary angle,
  // decides the route.
  r.hdpp = 2;
  r.hdli = 8;
  CaseRun run{r};
  EXPECT_EQ(run.out.hinweis, "LA: Inkomitierende Esodeviation mit normaler Abduktion?\r\n");
  EXPECT_TRUE(run.store.diagnosisFound);
}

TEST(Driver, ParesisGroupWithMainlyHorizontalAnglesLeavesVerticalAndCycloAside) {
  CaseRecord r;
  setAllVD(r, 5);
  r.cdo = r.cdpp = r.cdu = 5;
  r.hdpp = r.hdli = r.hdre = r.hdn = 20;
  // Up and down gaze equal the primary 20, so no vertical difference in the horizontal angle
  // disturbs the basic type.
  r.hdo = r.hdu = 20;
  r.diagGroup = DiagGroup::optParese;
  CaseRun run{r};
  EXPECT_EQ(run.out.hinweis,
            "(Infantile) Esotropie, Basistyp\r\n"
            "Nicht berücksichtigt: Vertikal- und Zyklodeviation, erff. mit weiterem Eingriff korrigieren!");
  // kkon on 20 / 20: D(0.75, 20) / 2 = 5.9017, 11.80 half millimetres -> 12: 6,0 mm.
  EXPECT_EQ(run.out.indikation, "RA Rect. lateralis Faltung 6,0 mm\r\nRA Rect. medialis Rücklagerung 6,0 mm\r\n");
}

TEST(Driver, SixthNervePalsyGroupSkipsTheVerticalStage) {
  CaseRecord r;
  setAllVD(r, 5);
  r.hdpp = 20;
  r.hdre = 30;
  r.raabd = 4;
  r.diagGroup = DiagGroup::optN6Par;
  CaseRun run{r};
  EXPECT_EQ(run.out.hinweis,
            "Rect. lateralis-Parese RA\r\n"
            "Nicht berücksichtigt: Vertikaldeviation, erff. mit weiterem Eingriff korrigieren!");
  // Palsy of RA with abduction 4: s = 0.65 * 20 + 2 = 15, lateral 0.6 s = 9, medial -0.4 s = -6.
  EXPECT_EQ(run.out.indikation, "RA Rect. lateralis Faltung 9,0 mm\r\nRA Rect. medialis Rücklagerung 6,0 mm\r\n");
}

TEST(Driver, FourthNervePalsyOfBothEyesWithLargeCyclodeviationRunsOnlyTheCycloStage) {
  CaseRecord r;
  setAllHD(r, 5);
  r.sqe = "B";
  r.vdli = 8;
  r.cdpp = 14;
  r.diagGroup = DiagGroup::optN4Par;
  CaseRun run{r};
  EXPECT_EQ(run.store.diagnosisLines.next(), 2);  // zyklo alone
  EXPECT_TRUE(run.store.diagnosisFound);
  // The vertical deviation counts as considered although only the cyclo stage wrote a line, so the
  // closing note lists just the horizontal deviation.
  EXPECT_TRUE(run.store.verticalConsidered);
  EXPECT_TRUE(endsWith(run.out.hinweis,
                       "\r\nNicht berücksichtigt: Horizontaldeviation, erff. mit weiterem Eingriff korrigieren!"))
      << run.out.hinweis;
}

TEST(Driver, HeadPostureRoutinesRunIndependentlyAboveNineDegrees) {
  CaseRecord r;
  r.zhorz = 9;
  EXPECT_EQ(CaseRun{r}.store.diagnosisLines.next(), 1);
  // The limit applies to the magnitude: 9 adds nothing, while -10 adds one line.
  r.zhorz = -10;
  EXPECT_EQ(CaseRun{r}.store.diagnosisLines.next(), 2);
  r.zvert = 10;
  r.zneig = 12;
  // zhorz is still -10 from the previous step, so three routines each write a line and the counter
  // reaches 4.
  EXPECT_EQ(CaseRun{r}.store.diagnosisLines.next(), 4);
}

TEST(Driver, RepeatedRunsGiveTheSameOutput) {
  CaseRecord r;
  r.hdpp = r.hdn = r.hdo = r.hdu = 20;
  IndicationResult first = Indication(r, false);
  // Passing the first run's augStr back in checks that a carried-over designation does not alter
  // the output for an unchanged record.
  IndicationResult second = Indication(r, false, first.store.augStr);
  EXPECT_EQ(first.hinweis, second.hinweis);
  EXPECT_EQ(first.indikation, second.indikation);
}

}  // namespace
