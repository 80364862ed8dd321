#include "boundary.h"

using namespace velaro;

namespace {

// The same angle at distance, near and in every gaze: a concomitant esotropia of the basic type,
// dosed by kkon on the right eye as h = D(0.75, angle) / 2 on both horizontal recti.
void basicEso(CaseRecord& r, int16_t angle) { r.hdpp = r.hdli = r.hdre = r.hdo = r.hdu = r.hdn = angle; }

struct Warnings {
  const char* name;
  std::function<void(CaseRecord&)> build;
  std::string indikation;
  TextColour colour;
  bool limitWindow;
  bool rectiWindow;
};

void PrintTo(const Warnings& c, std::ostream* os) { *os << c.name; }

class ColourAndWarnings : public testing::TestWithParam<Warnings> {};

TEST_P(ColourAndWarnings, FollowTheFinishedAmounts) {
  const Warnings& c = GetParam();
  CaseRecord r;
  c.build(r);
  CaseRun run{r};
  EXPECT_EQ(run.out.indikation, c.indikation);
  EXPECT_EQ(run.out.indikationColour, c.colour);
  EXPECT_EQ(run.out.showLimitWarning, c.limitWindow);
  EXPECT_EQ(run.out.showWarn3, c.rectiWindow);
}

const Warnings kWarnings[] = {
    // D(0.75, 24) / 2 = 0.75 * 24^0.904 / 2 = 6.6335: 13.267 half millimetres, nearest 13: 6,5 mm, not beyond.
    {"RectusAt6Point5", [](CaseRecord& r) { basicEso(r, 24); },
     "RA Rect. lateralis Faltung 6,5 mm\r\nRA Rect. medialis Rücklagerung 6,5 mm\r\n", TextColour::Blue, false, false},
    // D(0.75, 25) / 2 = 0.75 * 25^0.9 / 2 = 6.7948: 13.59 half millimetres, nearest 14: 7,0 mm > 6,5.
    {"RectusAt7", [](CaseRecord& r) { basicEso(r, 25); },
     "RA Rect. lateralis Faltung 7,0 mm\r\nRA Rect. medialis Rücklagerung 7,0 mm\r\n", TextColour::Red, true, false},
    // Divergence insufficiency 20 / 10 plicates both lateral recti by D(0.9, 20) / 2 = 0.9 * 20^0.92 / 2 =
    // 7.0821; each eye scales by its own axial length: right 24/24 -> 14.16 half millimetres -> 7,0 mm
    // (beyond 6,5), left 20/24 -> 5.9017 -> 11.80 -> 6,0 mm.
    {"EachEyeScaledByItsOwnAxialLength",
     [](CaseRecord& r) {
       basicEso(r, 20);
       r.hdn = 10;
       r.alla = 20;
     },
     "RA Rect. lateralis Faltung 7,0 mm\r\nLA Rect. lateralis Faltung 6,0 mm\r\n", TextColour::Red, true, false},
    // Elevation palsy of RA (depression 8 below the left eye's 10, elevation 3): inferior rectus -0.5 * 12 = -6,
    // scaled by 30/24 to -7.5 (15 half millimetres): 7,5 mm, beyond 6,5 on the last rectus examined.
    {"InferiorRectusBeyondItsLimit",
     [](CaseRecord& r) {
       r.vdpp = 12;
       r.vdo = 14;
       r.vdu = 4;
       r.raauf = 3;
       r.raabw = 8;
       r.alra = r.alla = 30;
     },
     "RA Rect. inferior Rücklagerung 7,5 mm\r\n", TextColour::Red, true, false},
    // Head turn 10 to the right: t = 0.5 + 0.749 * 10 - 0.00881 * 100 = 7.109, half 3.5545 on the four
    // horizontal recti, 7.109 half millimetres -> 7: 3,5 mm. Two recti in each eye.
    {"TwoRectiInEachEye", [](CaseRecord& r) { r.zhorz = 10; },
     "RA Rect. lateralis Faltung 3,5 mm\r\nLA Rect. lateralis Rücklagerung 3,5 mm\r\n"
     "RA Rect. medialis Rücklagerung 3,5 mm\r\nLA Rect. medialis Faltung 3,5 mm\r\n",
     TextColour::Blue, false, false},
    // Esotropia 10: h = D(0.75, 10) / 2 = 0.75 * 10^0.96 / 2 = 3.4200 -> 3,5 mm on both horizontal recti of
    // RA; primary VD 5 adds the associated vertical deviation, d = 0.625 * 5 - 0.0063 * 25 = 2.9675 -> 3,0 mm
    // on the inferior rectus of RA (the higher eye): three recti, no amount beyond its limit, still red.
    {"ThreeRectiInOneEyeWithoutLimit",
     [](CaseRecord& r) {
       basicEso(r, 10);
       r.vdpp = 5;
     },
     "RA Rect. lateralis Faltung 3,5 mm\r\nRA Rect. medialis Rücklagerung 3,5 mm\r\nRA Rect. inferior Faltung 3,0 "
     "mm\r\n",
     TextColour::Red, false, true},
    // Head turn and chin up of 10: the four horizontal recti as above, and d = 0.625 * 10 - 0.0063 * 100 =
    // 5.62, half 2.81 on the vertical recti of both eyes (5.62 half millimetres -> 6: 3,0 mm).
    {"FourRectiInBothEyes",
     [](CaseRecord& r) {
       r.zhorz = 10;
       r.zvert = 10;
     },
     "RA Rect. lateralis Faltung 3,5 mm\r\nLA Rect. lateralis Rücklagerung 3,5 mm\r\n"
     "RA Rect. medialis Rücklagerung 3,5 mm\r\nLA Rect. medialis Faltung 3,5 mm\r\n"
     "RA Rect. superior Faltung 3,0 mm\r\nLA Rect. superior Faltung 3,0 mm\r\n"
     "RA Rect. inferior Rücklagerung 3,0 mm\r\nLA Rect. inferior Rücklagerung 3,0 mm\r\n",
     TextColour::Red, false, true},
};

INSTANTIATE_TEST_SUITE_P(Table, ColourAndWarnings, testing::ValuesIn(kWarnings),
                         [](const testing::TestParamInfo<Warnings>& info) { return std::string(info.param.name); });

// Fourth-nerve palsy pattern of the right eye (upshoot in adduction growing in down gaze, excyclo 8, head
// tilt to the left): the superior oblique is plicated by m = 0.9 * 7 = 6.3 behind and, as |m - c| with
// c = 1.2 * 8 = 9.6 is 3.3 > 3, by c in front. A 24 mm eye rounds them to 6,5 and 9,5 mm (12.6 and 19.2
// half millimetres -> 13, 19): 3,0 apart, one line for the whole muscle. A 25 mm eye scales them by 25/24
// to 6.5625 and 10.0 (13.125 -> 13, 20): 3,5 apart, two lines.
void obliquePlication(CaseRecord& r, int16_t alra) {
  r.vdli = 7;
  r.vdliu = 8;
  r.cdpp = 8;
  r.zneig = -10;
  r.alra = alra;
}

const Boundary kTextStage[] = {
    {"WholeObliqueUpToThreeApart",
     obliquePlication,
     Observe::Indikation,
     {24, "RA Obl. superior Faltung 6,5 mm\r\n"},
     {25, "RA Obl. superior Hinterrand Faltung 6,5 mm\r\nRA Obl. superior Vorderrand Faltung 10,0 mm\r\n"}},
};

INSTANTIATE_TEST_SUITE_P(TextStage, Boundaries, testing::ValuesIn(kTextStage), boundaryName);

const std::string kVertical = "Nicht berücksichtigt: Vertikaldeviation, erff. mit weiterem Eingriff korrigieren!";
const std::string kHorizontal = "Nicht berücksichtigt: Horizontaldeviation, erff. mit weiterem Eingriff korrigieren!";
const std::string kCyclo = "Nicht berücksichtigt: Zyklodeviation, erff. mit weiterem Eingriff korrigieren!";

void setAll(std::initializer_list<int16_t*> fields, int16_t v) {
  for (int16_t* f : fields) *f = v;
}

// Sixth-nerve palsy of the right eye: the vertical and cyclo stages are switched off, so each class is
// named unless one of its values is 4 or less in size.
void sixthNerve(CaseRecord& r) {
  r.diagGroup = DiagGroup::optN6Par;
  r.hdpp = 20;
  r.hdre = 30;
  r.raabd = 4;
}

void sixthNerveVD(CaseRecord& r, int16_t v) {
  sixthNerve(r);
  setAll({&r.vdlio, &r.vdo, &r.vdreo, &r.vdli, &r.vdpp, &r.vdre, &r.vdliu, &r.vdu, &r.vdreu}, 5);
  r.vdreu = v;
}

void sixthNerveCD(CaseRecord& r, int16_t v) {
  sixthNerve(r);
  r.cdo = r.cdpp = 5;
  r.cdu = v;
}

// Fourth-nerve palsy of both eyes with excyclo 14: only zyklo runs, the horizontal stage is off.
void fourthNerveHD(CaseRecord& r, int16_t v) {
  r.diagGroup = DiagGroup::optN4Par;
  r.sqe = "B";
  r.vdli = 8;
  r.cdpp = 14;
  setAll({&r.hdlio, &r.hdo, &r.hdreo, &r.hdli, &r.hdpp, &r.hdre, &r.hdliu, &r.hdu, &r.hdreu}, 5);
  r.hdlio = v;
}

const Boundary kNegligible[] = {
    {"VerticalPositive", sixthNerveVD, Observe::Hint, {5, kVertical}, {4, ""}},
    {"VerticalNegative", sixthNerveVD, Observe::Hint, {-5, kVertical}, {-4, ""}},
    {"CycloPositive", sixthNerveCD, Observe::Hint, {5, kCyclo}, {4, ""}},
    {"CycloNegative", sixthNerveCD, Observe::Hint, {-5, kCyclo}, {-4, ""}},
    {"HorizontalPositive", fourthNerveHD, Observe::Hint, {5, kHorizontal}, {4, ""}},
    {"HorizontalNegative", fourthNerveHD, Observe::Hint, {-5, kHorizontal}, {-4, ""}},
};

INSTANTIATE_TEST_SUITE_P(NegligibleValues, Boundaries, testing::ValuesIn(kNegligible), boundaryName);

}  // namespace
