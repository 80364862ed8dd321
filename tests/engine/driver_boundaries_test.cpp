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
const std::string kNoProposal =
    "Kein Indikationsvorschlag möglich. Schielwinkel zu klein, unvollständige oder widersprüchliche Daten? "
    "Bitte Eingaben ändern!";
const std::string kNotSixthNerve =
    "Eingaben entsprechen Retraktions-Syndrom mit Esotropie, nicht aber Abduzensparese. Bitte überprüfen!";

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
    // Both eyes squinting: only the cyclo values open the gate, cdu 15 still does.
    {"FourthNerveGateDownGazeCyclo",
     [](CaseRecord& r, int16_t v) {
       fourthNerve(r);
       r.sqe = "B";
       r.cdpp = 0;
       r.vdpp = -6;
       r.vdre = -5;
       r.cdu = v;
     },
     Observe::FirstLine,
     {15, kNoIndicationLA},
     {16, kCycloPalsy}},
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

const std::string kEsoBasic = "(Infantile) Esotropie, Basistyp";
const std::string kEsoNear =
    kEsoBasic + ", größerer Nahwinkel,\r\nalternativ bds. R. medialis-Rücklagerung oder -Fadenoperation?";
const std::string kEsoFar = kEsoBasic + ", größerer Fernwinkel,\r\nalternativ bds. R. lateralis-Faltung?";
const std::string kEsoNormalAbductionLA = "LA: Inkomitierende Esodeviation mit normaler Abduktion?";
const std::string kEsoNormalAbductionRA = "RA: Inkomitierende Esodeviation mit normaler Abduktion?";

// Primary angle 5 above 0 in up and down gaze, when no horizontal finding stops the run.
const std::string kXPattern = "X-Symptom";

void basicEso(CaseRecord& r) { r.hdpp = r.hdli = r.hdre = r.hdn = 10; }

const Boundary kHorizontalStage[] = {
    {"EsodeviationNearAngle", [](CaseRecord& r, int16_t v) { r.hdn = v; }, Observe::FirstLine, {5, kEsoNear}, {4, ""}},
    {"EsodeviationLeftGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = 5;
       r.hdli = v;
     },
     Observe::FirstLine,
     {5, kEsoFar},
     {4, kXPattern}},
    {"EsodeviationRightGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = 5;
       r.hdre = v;
     },
     Observe::FirstLine,
     {5, kEsoFar},
     {4, kXPattern}},
    {"EsodeviationPrimaryWithNear",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = 5;
       r.hdn = v;
     },
     Observe::FirstLine,
     {5, kEsoBasic},
     {4, kXPattern}},
    // Primary angle 0: a side gaze beyond 4 either way is an incomitance of its own.
    {"SmallPrimaryAngleLeftGazeEso",
     [](CaseRecord& r, int16_t v) { r.hdli = v; },
     Observe::FirstLine,
     {5, kEsoNormalAbductionLA},
     {4, ""}},
    {"SmallPrimaryAngleRightGazeEso",
     [](CaseRecord& r, int16_t v) { r.hdre = v; },
     Observe::FirstLine,
     {5, kEsoNormalAbductionRA},
     {4, ""}},
    {"SmallPrimaryAngleLeftGazeExo",
     [](CaseRecord& r, int16_t v) { r.hdli = v; },
     Observe::FirstLine,
     {-5, kNormalAdduction},
     {-4, ""}},
    {"SmallPrimaryAngleRightGazeExo",
     [](CaseRecord& r, int16_t v) { r.hdre = v; },
     Observe::FirstLine,
     {-5, kNormalAdduction},
     {-4, ""}},
    // With an exotropic side gaze of -5 as well, an esotropic one decides for esopar only above 4.
    {"SmallPrimaryAngleEsoBeforeExoLeft",
     [](CaseRecord& r, int16_t v) {
       r.hdre = -5;
       r.hdli = v;
     },
     Observe::FirstLine,
     {5, kEsoNormalAbductionLA},
     {4, kNormalAdduction}},
    {"SmallPrimaryAngleEsoBeforeExoRight",
     [](CaseRecord& r, int16_t v) {
       r.hdli = -5;
       r.hdre = v;
     },
     Observe::FirstLine,
     {5, kEsoNormalAbductionRA},
     {4, kNormalAdduction}},
    {"ExoparLeftGazeDifference",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = r.hdre = r.hdn = -10;
       r.hdli = v;
     },
     Observe::FirstLine,
     {-14, kNormalAdduction},
     {-13, kExoBasic}},
    // Esotropia 10 becomes incomitant when a side gaze is 4 larger, or an abduction 9 or less.
    {"ConcomitantEsoLeftGaze",
     [](CaseRecord& r, int16_t v) {
       basicEso(r);
       r.hdli = v;
     },
     Observe::FirstLine,
     {13, kEsoBasic},
     {14, kEsoNormalAbductionLA}},
    {"ConcomitantEsoRightGaze",
     [](CaseRecord& r, int16_t v) {
       basicEso(r);
       r.hdre = v;
     },
     Observe::FirstLine,
     {13, kEsoBasic},
     {14, kEsoNormalAbductionRA}},
    {"ConcomitantEsoRightAbduction",
     [](CaseRecord& r, int16_t v) {
       basicEso(r);
       r.raabd = v;
     },
     Observe::FirstLine,
     {10, kEsoBasic},
     {9, "RA: Verminderte Abduktion ohne inkomitierende Esodeviation?"}},
    {"ConcomitantEsoLeftAbduction",
     [](CaseRecord& r, int16_t v) {
       basicEso(r);
       r.laabd = v;
     },
     Observe::FirstLine,
     {10, kEsoBasic},
     {9, "LA: Verminderte Abduktion ohne inkomitierende Esodeviation?"}},
    // Retraction group, side gazes -12, adductions 3: with hdpp -4 the small-angle step sends them to
    // esopar, which stores an empty line; -5 opens the exodeviation gate and exopar (side gaze 7 larger)
    // names the right eye (equal side gazes) with the retraction syndrome of the group.
    {"ExodeviationPrimaryAngleRetraction",
     [](CaseRecord& r, int16_t v) {
       r.diagGroup = DiagGroup::optRetrakt;
       r.hdli = r.hdre = -12;
       r.raadd = r.laadd = 3;
       r.hdpp = v;
     },
     Observe::Hinweis,
     {-5, "Retraktions-Syndrom, Exotropie RA\r\n"},
     {-4, kNoProposal}},
    // hdpp -12 with left gaze -5 is an exodeviation: side gaze 7 smaller, adductions 10, so concomitant;
    // exocom: hdn - hdpp = 12 > 7 is a convergence excess. Left gaze -4 leaves nothing.
    {"ExodeviationPrimaryWithLeftGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = -12;
       r.hdli = v;
     },
     Observe::FirstLine,
     {-5, "(Infantile) Exotropie, Konvergenzexzess"},
     {-4, ""}},
    // Primary -5 (no exodeviation: side gazes not below -4): only the near angle can open the eso gate,
    // left gaze 8 being the second condition. esopar: right gaze 0 > hdpp -5 with abduction 10 > 9.
    {"EsodeviationNearAngleWithLeftGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = -5;
       r.hdli = 8;
       r.hdn = v;
     },
     Observe::FirstLine,
     {5, kEsoNormalAbductionRA},
     {4, ""}},
    // Sixth-nerve group: an exo left gaze of -5 beyond the small primary angle still goes to esopar, where
    // hdli < 0 does not fit the group; -4 is no incomitance.
    {"SmallPrimaryAngleSixthNerveLeftGaze",
     [](CaseRecord& r, int16_t v) {
       r.diagGroup = DiagGroup::optN6Par;
       r.hdli = v;
     },
     Observe::FirstLine,
     {-5, kNotSixthNerve},
     {-4, ""}},
    // Retraction group, right gaze 5: esopar finds it larger than hdpp 0 with abduction 10 > 9.
    {"SmallPrimaryAngleRetractionRightGaze",
     [](CaseRecord& r, int16_t v) {
       r.diagGroup = DiagGroup::optRetrakt;
       r.hdre = v;
     },
     Observe::FirstLine,
     {5, kEsoNormalAbductionRA},
     {4, ""}},
};

INSTANTIATE_TEST_SUITE_P(HorizontalStage, Boundaries, testing::ValuesIn(kHorizontalStage), boundaryName);

const std::string kUpshootRA = "Strab. sursoadductorius RA";
const std::string kUpshootLA = "Strab. sursoadductorius LA";
const std::string kDownshootRA = "Strab. deorsoadductorius RA";
const std::string kDownshootLA = "Strab. deorsoadductorius LA";
const std::string kAssociated = "Assoziierte Vertikaldeviation RA";
const std::string kDissociatedLA = "Dissoziierte Vertikaldeviation LA, signifikantes A-Symptom";
const std::string kBlowoutRA =
    "Rect. vert.-Parese oder -Pseudoparese RA\r\n=> Blowout-Fraktur oder restriktiver Strabismus RA";
const std::string kContradictory = "Widersprüchliche Eingaben, zu kleine Winkel oder fehlende VD-Werte!";
const std::string kNoDownshootRA =
    "Für RA keine Indikationsstellung möglich: Vertikaldeviation in PP passt nicht zu Strab. deorsoadductorius RA!";
const std::string kNoDownshootLA =
    "Für LA keine Indikationsstellung möglich: Vertikaldeviation in PP passt nicht zu Strab. deorsoadductorius LA!";

// Paresis group (never a vertical rectus case) with an upshoot of the left eye: a reduced excursion
// closes the oblique gate, and vrvd then finds neither eye affected and nothing to say.
void paresisUpshootLA(CaseRecord& r) {
  r.diagGroup = DiagGroup::optParese;
  r.vdre = -5;
  r.vdpp = 5;
}

const Boundary kVerticalStage[] = {
    // Everything else 0: a primary VD of 4 is a vertical deviation, 3 leaves only the patterns.
    {"PrimaryVDNotSmall", [](CaseRecord& r, int16_t v) { r.vdpp = v; }, Observe::FirstLine, {4, kAssociated}, {3, ""}},
    // Elevation 6 (< 7) sends the vertical deviation to vrvd; vdo < 0 with the lower elevation marks RA.
    {"UpGazeVDNotSmall",
     [](CaseRecord& r, int16_t v) {
       r.raauf = 6;
       r.vdo = v;
     },
     Observe::FirstLine,
     {-4, kBlowoutRA},
     {-3, ""}},
    {"DownGazeVDNotSmall",
     [](CaseRecord& r, int16_t v) {
       r.raabw = 8;
       r.vdu = v;
     },
     Observe::FirstLine,
     {4, kBlowoutRA},
     {3, ""}},
    {"ExcursionLimitedByRightDepression",
     [](CaseRecord& r, int16_t v) {
       paresisUpshootLA(r);
       r.raabw = v;
     },
     Observe::FirstLine,
     {8, ""},
     {9, kUpshootLA}},
    {"ExcursionLimitedByLeftElevation",
     [](CaseRecord& r, int16_t v) {
       paresisUpshootLA(r);
       r.laauf = v;
     },
     Observe::FirstLine,
     {5, ""},
     {6, kUpshootLA}},
    {"ExcursionLimitedByLeftDepression",
     [](CaseRecord& r, int16_t v) {
       paresisUpshootLA(r);
       r.laabw = v;
     },
     Observe::FirstLine,
     {8, ""},
     {9, kUpshootLA}},
    {"SideGazeVDNotSmall", [](CaseRecord& r, int16_t v) { r.vdli = v; }, Observe::FirstLine, {4, kUpshootRA}, {3, ""}},
    {"PatternsUnlessPrimaryCyclo",
     [](CaseRecord& r, int16_t v) {
       r.vdli = 5;
       r.cdpp = v;
     },
     Observe::FirstLine,
     {12, kUpshootRA},
     {13, kCycloPalsy}},
    // Primary VD 0 with an upshoot of LA: a reduced excursion makes it a vertical rectus case, and vrvd
    // finds the excursions normal (associated deviation) or not (nothing to say).
    {"VerticalRectusCaseLeftDepression",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -5;
       r.laabw = v;
     },
     Observe::FirstLine,
     {8, ""},
     {9, kUpshootLA}},
    {"VerticalRectusCaseRightDepression",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -5;
       r.raabw = v;
     },
     Observe::FirstLine,
     {8, ""},
     {9, kUpshootLA}},
    {"VerticalRectusCaseLeftElevation",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -5;
       r.laauf = v;
     },
     Observe::FirstLine,
     {6, kAssociated},
     {7, kUpshootLA}},
    // Same signs in both side gazes, ratio 5/4 < 2: only a small primary VD opens the gate.
    {"SmallPrimaryVDOpensTheGate",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -5;
       r.vdli = -4;
       r.vdpp = v;
     },
     Observe::FirstLine,
     {3, kUpshootLA},
     {4, kAssociated}},
    {"ElevationGateRatio",
     [](CaseRecord& r, int16_t v) {
       r.vdli = -4;
       r.vdpp = -5;
       r.vdre = v;
     },
     Observe::FirstLine,
     {-8, kUpshootLA},
     {-7, kAssociated}},
    {"ElevationGateRightGaze",
     [](CaseRecord& r, int16_t v) { r.vdre = v; },
     Observe::FirstLine,
     {-4, kUpshootLA},
     {-3, ""}},
    {"UpshootRightEyePrimaryVD",
     [](CaseRecord& r, int16_t v) {
       r.vdli = 5;
       r.vdpp = v;
     },
     Observe::FirstLine,
     {4, kUpshootRA},
     {5, kNoIndicationRA}},
    {"VPatternRightEyeVD",
     [](CaseRecord& r, int16_t v) {
       r.hdu = 9;
       r.vdre = -5;
       r.vdli = v;
     },
     Observe::FirstLine,
     {-2, "Signifikantes V-Symptom"},
     {-3, kUpshootLA}},
    {"NoUpshootIndicationRightEye",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -5;
       r.vdpp = 6;
       r.vdli = v;
     },
     Observe::FirstLine,
     {4, kNoIndicationRA},
     {3, kUpshootLA}},
    {"UpshootLeftEyePrimaryVD",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -5;
       r.vdpp = v;
     },
     Observe::FirstLine,
     {-4, kUpshootLA},
     {-5, kNoIndicationLA}},
    // vdli 5 with vdre 2 or 3 rounds to a ratio of 2: the gate is open, RA has its upshoot.
    {"VPatternLeftEyeVD",
     [](CaseRecord& r, int16_t v) {
       r.hdu = 9;
       r.vdli = 5;
       r.vdre = v;
     },
     Observe::Hinweis,
     {2, kUpshootRA + "\r\nSignifikantes V-Symptom\r\n"},
     {3, kUpshootRA + "\r\n"}},
    {"NoUpshootIndicationLeftEye",
     [](CaseRecord& r, int16_t v) {
       r.vdli = 5;
       r.vdpp = -6;
       r.vdre = v;
     },
     Observe::Hinweis,
     {-4, kUpshootRA + "\r\n" + kNoIndicationLA + "\r\n"},
     {-3, kUpshootRA + "\r\n"}},
    {"DepressionGateRightGaze",
     [](CaseRecord& r, int16_t v) { r.vdre = v; },
     Observe::FirstLine,
     {4, kDownshootLA},
     {3, ""}},
    {"DepressionGateRatio",
     [](CaseRecord& r, int16_t v) {
       r.vdli = 4;
       r.vdpp = 5;
       r.vdre = v;
     },
     Observe::FirstLine,
     {8, kDownshootLA},
     {7, kAssociated}},
    {"DepressionGateLeftGaze",
     [](CaseRecord& r, int16_t v) { r.vdli = v; },
     Observe::FirstLine,
     {-4, kDownshootRA},
     {-3, ""}},
    // vdli / vdre = -5 / -3 rounds to 2, -4 / -3 to 1.
    {"DepressionGateLeftRatio",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -3;
       r.vdpp = -4;
       r.vdli = v;
     },
     Observe::FirstLine,
     {-5, kDownshootRA},
     {-4, kAssociated}},
    {"DownshootContradictionNamesTheEye",
     [](CaseRecord& r, int16_t v) {
       r.vdre = 5;
       r.hdu = 4;
       r.vdli = v;
     },
     Observe::FirstLine,
     {-4, "Widersprüchliche Eingaben: Strab. deorsoadductorius RA mit V-Symptom?"},
     {-3, "Widersprüchliche Eingaben: Strab. deorsoadductorius LA mit V-Symptom?"}},
    {"DownshootRightEyePrimaryVD",
     [](CaseRecord& r, int16_t v) {
       r.vdli = -5;
       r.vdpp = v;
     },
     Observe::FirstLine,
     {-4, kDownshootRA},
     {-5, kNoDownshootRA}},
    {"APatternRightEyeVD",
     [](CaseRecord& r, int16_t v) {
       r.hdo = 9;
       r.vdre = 5;
       r.vdli = v;
     },
     Observe::FirstLine,
     {2, "Signifikantes A-Symptom"},
     {3, kDownshootLA}},
    {"NoDownshootIndicationRightEye",
     [](CaseRecord& r, int16_t v) {
       r.vdre = 5;
       r.vdpp = -6;
       r.vdli = v;
     },
     Observe::FirstLine,
     {-4, kNoDownshootRA},
     {-3, kDownshootLA}},
    {"DownshootLeftEyePrimaryVD",
     [](CaseRecord& r, int16_t v) {
       r.vdre = 5;
       r.vdpp = v;
     },
     Observe::FirstLine,
     {4, kDownshootLA},
     {5, kNoDownshootLA}},
    {"APatternLeftEyeVD",
     [](CaseRecord& r, int16_t v) {
       r.hdo = 9;
       r.vdli = -5;
       r.vdre = v;
     },
     Observe::Hinweis,
     {-2, kDownshootRA + "\r\nSignifikantes A-Symptom\r\n"},
     {-3, kDownshootRA + "\r\n"}},
    {"NoDownshootIndicationLeftEye",
     [](CaseRecord& r, int16_t v) {
       r.vdli = -5;
       r.vdpp = 6;
       r.vdre = v;
     },
     Observe::Hinweis,
     {4, kDownshootRA + "\r\n" + kNoDownshootLA + "\r\n"},
     {3, kDownshootRA + "\r\n"}},
    // A gaze row is contradictory when its centre differs in sign from two equal sides and is below 3.
    {"ContradictoryUpGazeRow",
     [](CaseRecord& r, int16_t v) {
       r.raauf = 6;
       r.vdpp = 5;
       r.vdreo = r.vdlio = 5;
       r.vdo = v;
     },
     Observe::FirstLine,
     {-2, kContradictory},
     {-3, kBlowoutRA}},
    {"ContradictoryPrimaryRow",
     [](CaseRecord& r, int16_t v) {
       r.raauf = 6;
       r.vdre = r.vdli = 5;
       r.vdpp = v;
     },
     Observe::FirstLine,
     {-2, kContradictory},
     {-3, kAssociated}},
    {"ContradictoryDownGazeRow",
     [](CaseRecord& r, int16_t v) {
       r.raauf = 6;
       r.vdpp = 5;
       r.vdreu = r.vdliu = 5;
       r.vdu = v;
     },
     Observe::FirstLine,
     {-2, kContradictory},
     {-3, ""}},
    // Down-shoot of the right eye (vdli -8, rounded ratio 8/3 >= 2) with a V difference of 9: vdre -4
    // also opens the elevation gate (small vdpp) and names the left upshoot (|vdre| 4 > 3) before the
    // contradiction; at -3 only the depression gate opens and the V difference 9 > 3 contradicts it.
    {"ElevationGateLeftEyeWithVPattern",
     [](CaseRecord& r, int16_t v) {
       r.hdu = 9;
       r.vdli = -8;
       r.vdre = v;
     },
     Observe::FirstLine,
     {-4, kUpshootLA},
     {-3, "Widersprüchliche Eingaben: Strab. deorsoadductorius RA mit V-Symptom?"}},
    // vdpp 4 and V difference 9: vdli 4 (signs differ from vdre 0) opens the elevation gate, vdpp not
    // below vdli, so only the significant V pattern calls sursoadd, |vdli| 4 > 3 names the eye; vdli 3
    // leaves the gates closed and vrvd reads vdpp 4 as in PrimaryVDNotSmall.
    {"ElevationGateRightEyeWithVPattern",
     [](CaseRecord& r, int16_t v) {
       r.hdu = 9;
       r.vdpp = 4;
       r.vdli = v;
     },
     Observe::FirstLine,
     {4, kUpshootRA},
     {3, kAssociated}},
    // vdre -12 opens the gate (signs differ); the right eye takes its own upshoot only beyond 3.
    {"UpshootRightEyeSideGaze",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -12;
       r.vdli = v;
     },
     Observe::FirstLine,
     {4, kUpshootRA},
     {3, kUpshootLA}},
    // vdli 8 opens the gate and names RA; the left eye follows only below -3.
    {"UpshootLeftEyeSideGaze",
     [](CaseRecord& r, int16_t v) {
       r.vdli = 8;
       r.vdre = v;
     },
     Observe::Hinweis,
     {-4, kUpshootRA + "\r\n" + kUpshootLA + "\r\n"},
     {-3, kUpshootRA + "\r\n"}},
    // The mirror of ElevationGateLeftEyeWithVPattern: vdre -8 (ratio 8/3 >= 2) opens the elevation gate,
    // and hdo - hdu = 9 > 5 makes sursoadd a dissociated deviation, 9 > 8 adding the A pattern; vdli -4
    // also opens the depression gate (small vdpp) and names the right downshoot (|vdli| 4 > 3).
    {"DepressionGateRightEyeWithAPattern",
     [](CaseRecord& r, int16_t v) {
       r.hdo = 9;
       r.vdre = -8;
       r.vdli = v;
     },
     Observe::Hinweis,
     {-4, kDissociatedLA + "\r\n" + kDownshootRA + "\r\n"},
     {-3, kDissociatedLA + "\r\n"}},
    // Only the V difference 4 > 3 decides; the contradiction names LA when vdre > 3 opened the gate.
    {"DownshootContradictionLeftEye",
     [](CaseRecord& r, int16_t v) {
       r.hdu = 4;
       r.vdre = v;
     },
     Observe::FirstLine,
     {4, "Widersprüchliche Eingaben: Strab. deorsoadductorius LA mit V-Symptom?"},
     {3, ""}},
    // vdre 12 opens the depression gate (signs differ); the right eye takes its own downshoot below -3.
    {"DownshootRightEyeSideGaze",
     [](CaseRecord& r, int16_t v) {
       r.vdre = 12;
       r.vdli = v;
     },
     Observe::FirstLine,
     {-4, kDownshootRA},
     {-3, kDownshootLA}},
    // vdli -8 opens the gate and names RA; the left eye follows only beyond 3.
    {"DownshootLeftEyeSideGaze",
     [](CaseRecord& r, int16_t v) {
       r.vdli = -8;
       r.vdre = v;
     },
     Observe::Hinweis,
     {4, kDownshootRA + "\r\n" + kDownshootLA + "\r\n"},
     {3, kDownshootRA + "\r\n"}},
};

INSTANTIATE_TEST_SUITE_P(VerticalStage, Boundaries, testing::ValuesIn(kVerticalStage), boundaryName);

// Small vertical values: the first pattern that holds is called; "" when none does.
const Boundary kPatterns[] = {
    {"VPatternPrimaryBelowDownGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdu = 10;
       r.hdpp = v;
     },
     Observe::FirstLine,
     {9, "V-Symptom"},
     {10, "Y-Symptom"}},
    {"APatternPrimaryBelowUpGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdo = 10;
       r.hdpp = v;
     },
     Observe::FirstLine,
     {9, "A-Symptom"},
     {10, "Lambda-Symptom"}},
    {"XPatternAboveDownGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdo = -1;
       r.hdpp = v;
     },
     Observe::FirstLine,
     {5, "X-Symptom"},
     {4, ""}},
    {"XPatternAboveUpGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdu = -1;
       r.hdpp = v;
     },
     Observe::FirstLine,
     {5, "X-Symptom"},
     {4, ""}},
    {"LambdaPatternUpGazeClose",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = 5;
       r.hdo = v;
     },
     Observe::FirstLine,
     {3, "Lambda-Symptom"},
     {2, ""}},
    // hdu - hdo = 10 > 7 and hdu above hdpp: the primary angle must also lie above the up gaze.
    {"VPatternPrimaryAboveUpGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdu = 10;
       r.hdpp = v;
     },
     Observe::FirstLine,
     {1, "V-Symptom"},
     {0, ""}},
    // hdo - hdu = 10 > 5 and hdpp below hdo: the primary angle must also lie above the down gaze.
    {"APatternPrimaryAboveDownGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdo = 10;
       r.hdpp = v;
     },
     Observe::FirstLine,
     {1, "A-Symptom"},
     {0, ""}},
    // |hdpp - hdo| = 2 < 3: Lambda once hdpp - hdu = 5 > 4 (X needs hdpp - hdo > 4 as well).
    {"LambdaPatternAboveDownGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = 2;
       r.hdu = v;
     },
     Observe::FirstLine,
     {-3, "Lambda-Symptom"},
     {-2, ""}},
};

INSTANTIATE_TEST_SUITE_P(Patterns, Boundaries, testing::ValuesIn(kPatterns), boundaryName);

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
