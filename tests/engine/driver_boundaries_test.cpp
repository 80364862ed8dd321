#include "boundary.h"

using namespace velaro;

namespace {

const std::string kNoIndicationLA =
    "Für LA keine Indikationsstellung möglich: Vertikaldeviation in PP passt nicht zu Strab. sursoadductorius LA!";
const std::string kNoIndicationRA =
    "Für RA keine Indikationsstellung möglich: Vertikaldeviation in PP passt nicht zu Strab. sursoadductorius RA!";
const std::string kCycloPalsy = "Obl. superior-Parese bds.";
const std::string kExoBasic = "(Infantile) Exotropie, Basistyp";
const std::string kExoFar = kExoBasic + ", größerer Fernwinkel,\r\nalternativ bds. R. lateralis-Rücklagerung";
const std::string kNormalAdduction = "Inkomitierende Exodeviation mit normaler Adduktion?";

// Fourth-nerve group with an excyclodeviation of 13 in primary position: without a vertical gate the
// run goes straight to zyklo. With the gate open, the vertical stage meets a primary VD (-6 / +6) that
// does not fit an upshoot and says so before zyklo could run.
void fourthNerve(CaseRecord& r) {
  r.diagGroup = DiagGroup::optN4Par;
  r.cdpp = 13;
}

const Boundary kDriverGates[] = {
    {"FourthNerveGateRightEyeVD",
     [](CaseRecord& r, int16_t v) {
       fourthNerve(r);
       r.vdpp = -6;
       r.vdre = v;
     },
     Observe::FirstLine,
     {-5, kNoIndicationLA},
     {-4, kCycloPalsy}},
    {"FourthNerveGateLeftEyeVD",
     [](CaseRecord& r, int16_t v) {
       fourthNerve(r);
       r.vdpp = 6;
       r.vdli = v;
     },
     Observe::FirstLine,
     {5, kNoIndicationRA},
     {4, kCycloPalsy}},
    // cdpp 12 opens the gate by itself: the vertical stage runs although vdre is only -4.
    {"FourthNerveGatePrimaryCyclo",
     [](CaseRecord& r, int16_t v) {
       fourthNerve(r);
       r.vdpp = -6;
       r.vdre = -4;
       r.cdpp = v;
     },
     Observe::FirstLine,
     {12, kNoIndicationLA},
     {13, kCycloPalsy}},
    // Only the near angle is exotropic: -5 is an exodeviation, -4 is nothing at all.
    {"ExodeviationNearAngle",
     [](CaseRecord& r, int16_t v) { r.hdn = v; },
     Observe::FirstLine,
     {-5, kExoBasic},
     {-4, ""}},
    // Side gaze -6: a primary angle of -5 is an exodeviation, -4 a small primary angle with incomitance.
    {"ExodeviationPrimaryAngle",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = v;
       r.hdli = r.hdre = -6;
     },
     Observe::FirstLine,
     {-5, kExoFar},
     {-4, kNormalAdduction}},
    {"ExodeviationSideGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = -6;
       r.hdli = -3;
       r.hdre = v;
     },
     Observe::FirstLine,
     {-5, kExoFar},
     {-4, ""}},
    // Adduction 9 or less is reduced: the paretic route.
    {"ExoparRightAdduction",
     [](CaseRecord& r, int16_t v) {
       r.hdn = -6;
       r.raadd = v;
     },
     Observe::FirstLine,
     {9, "Rect. medialis-Parese RA"},
     {10, kExoBasic}},
    {"ExoparLeftAdduction",
     [](CaseRecord& r, int16_t v) {
       r.hdn = -6;
       r.laadd = v;
     },
     Observe::FirstLine,
     {9, kNormalAdduction},  // the right eye, examined, adducts normally
     {10, kExoBasic}},
    // An exotropia 4 degrees larger in right gaze than in primary position is incomitant.
    {"ExoparSideGazeDifference",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = r.hdli = r.hdn = -10;
       r.hdre = v;
     },
     Observe::FirstLine,
     {-14, kNormalAdduction},
     {-13, kExoBasic}},
    // Both eyes have VD: RA upshoot (vdli 0 >= -2) only with a V difference of more than 8.
    {"SignificantVPattern",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -5;
       r.hdu = v;
     },
     Observe::FirstLine,
     {9, "Signifikantes V-Symptom"},
     {8, "Strab. sursoadductorius LA"}},
    {"SignificantAPattern",
     [](CaseRecord& r, int16_t v) {
       r.vdre = 5;
       r.hdo = v;
     },
     Observe::FirstLine,
     {9, "Signifikantes A-Symptom"},
     {8, "Strab. deorsoadductorius LA"}},
    // A V difference of more than 3 contradicts a downshoot.
    {"DownshootWithVDifference",
     [](CaseRecord& r, int16_t v) {
       r.vdre = 5;
       r.hdu = v;
     },
     Observe::FirstLine,
     {4, "Widersprüchliche Eingaben: Strab. deorsoadductorius LA mit V-Symptom?"},
     {3, "Strab. deorsoadductorius LA"}},
    // A primary VD above 15 is a vertical rectus case: vrvd instead of the oblique gate.
    {"VerticalRectusCasePrimaryVD",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -5;
       r.vdpp = v;
     },
     Observe::FirstLine,
     {16, "Assoziierte Vertikaldeviation RA"},
     {15, "Strab. sursoadductorius LA"}},
    {"VerticalRectusCaseNegativePrimaryVD",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -5;
       r.vdpp = v;
     },
     Observe::FirstLine,
     {-16, "Assoziierte Vertikaldeviation RA"},
     {-15, kNoIndicationLA}},
    // Paresis group (no vertical rectus case): elevation 5 limits the excursion and closes the oblique
    // gate, so vrvd finds the right eye affected (vdo < 0 and raauf < laauf).
    {"ExcursionLimitedByElevation",
     [](CaseRecord& r, int16_t v) {
       r.diagGroup = DiagGroup::optParese;
       r.vdre = -5;
       r.vdpp = 5;
       r.vdo = -4;
       r.raauf = v;
     },
     Observe::FirstLine,
     {5, "Rect. vert.-Parese oder -Pseudoparese RA\r\n=> Blowout-Fraktur oder restriktiver Strabismus RA"},
     {6, "Strab. sursoadductorius LA"}},
};

INSTANTIATE_TEST_SUITE_P(DriverGates, Boundaries, testing::ValuesIn(kDriverGates), boundaryName);

// Paresis group: a mean more than twice both others selects its class alone. Every value of the
// classes left aside is 5 or more in size, so only the selection decides the hint; the HD, VD and
// cyclo means are |sum of left gaze, primary, right gaze| / 3 (cyclo: up, primary, down).
void paresis(CaseRecord& r, int16_t hd[3], int16_t vd[3], int16_t cd[3]) {
  r.diagGroup = DiagGroup::optParese;
  for (int16_t* f : {&r.hdlio, &r.hdo, &r.hdreo, &r.hdliu, &r.hdu, &r.hdreu}) *f = 5;
  for (int16_t* f : {&r.vdlio, &r.vdo, &r.vdreo, &r.vdliu, &r.vdu, &r.vdreu}) *f = 5;
  r.hdli = hd[0], r.hdpp = hd[1], r.hdre = hd[2];
  r.vdli = vd[0], r.vdpp = vd[1], r.vdre = vd[2];
  r.cdo = cd[0], r.cdpp = cd[1], r.cdu = cd[2];
}

const std::string kVerticalAndCyclo =
    "Nicht berücksichtigt: Vertikal- und Zyklodeviation, erff. mit weiterem Eingriff korrigieren!";
const std::string kHorizontalAndCyclo =
    "Nicht berücksichtigt: Horizontal- und Zyklodeviation, erff. mit weiterem Eingriff korrigieren!";
const std::string kHorizontalOnly =
    "Nicht berücksichtigt: Horizontaldeviation, erff. mit weiterem Eingriff korrigieren!";

const Boundary kParesisMeans[] = {
    // VD sum 5 (5 + 5 - 5), cyclo 0 (5 + 5 - 10): HD sum 10 is exactly twice, 11 more.
    {"HorizontalAgainstVertical",
     [](CaseRecord& r, int16_t v) {
       int16_t hd[] = {v, 5, 5}, vd[] = {-5, 5, 5}, cd[] = {5, 5, -10};
       paresis(r, hd, vd, cd);
     },
     Observe::Hint,
     {0, ""},
     {1, kVerticalAndCyclo}},
    // VD sum 0 (5 + 5 - 10), cyclo sum 3 (5 + 5 - 7): HD sum 6 (hdpp 6 with hdn 6 for a finding) is twice.
    {"HorizontalAgainstCyclo",
     [](CaseRecord& r, int16_t v) {
       int16_t hd[] = {0, v, 0}, vd[] = {-10, 5, 5}, cd[] = {5, 5, -7};
       paresis(r, hd, vd, cd);
       r.hdn = v;
     },
     Observe::Hint,
     {6, ""},
     {7, kVerticalAndCyclo}},
    // HD sum 5 (-5 + 5 + 5), cyclo 0: VD sum 10 is twice, 11 more.
    {"VerticalAgainstHorizontal",
     [](CaseRecord& r, int16_t v) {
       int16_t hd[] = {-5, 5, 5}, vd[] = {v, 5, 5}, cd[] = {5, 5, -10};
       paresis(r, hd, vd, cd);
     },
     Observe::Hint,
     {0, ""},
     {1, kHorizontalAndCyclo}},
    // HD sum 0 (-10 + 5 + 5), cyclo sum 3: VD sum 6 (1 + 0 + 5) is twice, 7 more. vdre 5 with vdli 1 is
    // a downshoot of the left eye, so the vertical stage has a finding.
    {"VerticalAgainstCyclo",
     [](CaseRecord& r, int16_t v) {
       int16_t hd[] = {-10, 5, 5}, vd[] = {1, v, 5}, cd[] = {5, 5, -7};
       paresis(r, hd, vd, cd);
     },
     Observe::Hint,
     {0, ""},
     {1, kHorizontalAndCyclo}},
    // HD sum 3 (-7 + 5 + 5), VD 0: cyclo sum 6 (0 + 13 - 7) is twice, 7 (cdu -6) more. zyklo then also
    // counts the vertical deviation as considered, so only the horizontal one is named.
    {"CycloAgainstHorizontal",
     [](CaseRecord& r, int16_t v) {
       int16_t hd[] = {-7, 5, 5}, vd[] = {-10, 5, 5}, cd[] = {0, 13, v};
       paresis(r, hd, vd, cd);
     },
     Observe::Hint,
     {-7, ""},
     {-6, kHorizontalOnly}},
    // VD sum 3, HD 0: the same cyclo sums.
    {"CycloAgainstVertical",
     [](CaseRecord& r, int16_t v) {
       int16_t hd[] = {-10, 5, 5}, vd[] = {-7, 5, 5}, cd[] = {0, 13, v};
       paresis(r, hd, vd, cd);
     },
     Observe::Hint,
     {-7, ""},
     {-6, kHorizontalOnly}},
};

INSTANTIATE_TEST_SUITE_P(ParesisMeans, Boundaries, testing::ValuesIn(kParesisMeans), boundaryName);

}  // namespace
