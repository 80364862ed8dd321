#include "boundary.h"

using namespace velaro;

namespace {

// Esotropia 10 at distance, near and in left gaze.
void eso10(CaseRecord& r) { r.hdpp = r.hdli = r.hdre = r.hdn = 10; }

// Left abduction 4 with the angle growing from 20 to 30 in left gaze: a palsy of the left lateral rectus.
void leftPalsy(CaseRecord& r) {
  r.hdpp = 20;
  r.hdli = 30;
  r.laabd = 4;
}

// The same for the right eye.
void rightPalsy(CaseRecord& r) {
  r.hdpp = 20;
  r.hdre = 30;
  r.raabd = 4;
}

// No abduction either eye, angle 20 growing to 25 in both side gazes.
void noAbduction(CaseRecord& r) {
  r.hdpp = 20;
  r.hdli = r.hdre = 25;
  r.raabd = r.laabd = 0;
}

// Angle 30 growing to 35 in both side gazes: large enough for the severe bilateral palsy.
void severeAngle(CaseRecord& r) {
  r.hdpp = 30;
  r.hdli = r.hdre = 35;
}

// Angle 10 growing to 15 in both side gazes.
void growingBothSides(CaseRecord& r) {
  r.hdpp = 10;
  r.hdli = r.hdre = 15;
}

// Retraction syndrome selected, angle 20 growing to 25 towards the affected eye's side and 5 towards
// the other; the affected eye abducts 5 and adducts 8.
void rightRetraction(CaseRecord& r) {
  r.diagGroup = DiagGroup::optRetrakt;
  r.hdli = 5;
  r.hdpp = 20;
  r.hdre = 25;
  r.raabd = 5;
  r.raadd = 8;
}

void leftRetraction(CaseRecord& r) {
  r.diagGroup = DiagGroup::optRetrakt;
  r.hdli = 25;
  r.hdpp = 20;
  r.hdre = 5;
  r.laabd = 5;
  r.laadd = 8;
}

// Both abductions normal and no incomitance: only the sixth-nerve group makes this a palsy.
void sixthNerveWithNormalAbduction(CaseRecord& r) {
  r.diagGroup = DiagGroup::optN6Par;
  r.hdpp = r.hdli = r.hdre = 10;
}

const std::string kPalsyRA = "Rect. lateralis-Parese RA";
const std::string kPalsyLA = "Rect. lateralis-Parese LA";
const std::string kPalsyBoth = "Rect. lateralis-Parese bds.";
const std::string kNotSixthNerve =
    "Eingaben entsprechen Retraktions-Syndrom mit Esotropie, nicht aber Abduzensparese. Bitte überprüfen!";
const std::string kSmallSevereAngle =
    "Bei der schweren Rect. lateralis-Parese bds. sollte der Innenschielwinkel in Hauptblickrichtung größer als 15° "
    "sein.\r\nBitte überprüfen!";
const std::string kNoTurnRight = "Retraktions-Syndrom RA, Esotropie, ohne Kopfrechtsdrehung?";
const std::string kNoTurnLeft = "Retraktions-Syndrom LA, Esotropie, ohne Kopflinksdrehung?";
// Partial transposition of the vertical recti of both eyes (99 in their four shift cells).
const std::string kTranspositionBoth =
    "RA Rect. superior Teiltransposition nach Hummelsheim\r\nLA Rect. superior Teiltransposition nach Hummelsheim\r\n"
    "RA Rect. inferior Teiltransposition nach Hummelsheim\r\nLA Rect. inferior Teiltransposition nach Hummelsheim\r\n";

const Boundary kEsopar[] = {
    // Primary angle 2, left gaze 8: the left eye's abduction above 9 contradicts a palsy.
    {"NormalAbductionLine",
     [](CaseRecord& r, int16_t v) {
       r.hdpp = 2;
       r.hdli = 8;
       r.laabd = v;
     },
     Observe::FirstLine,
     {10, "LA: Inkomitierende Esodeviation mit normaler Abduktion?"},
     {9, "Rect. lateralis-Parese LA"}},
    // Right abduction 9 makes the esotropia paretic; right gaze not above primary contradicts that.
    {"ReducedAbductionWithoutIncomitance",
     [](CaseRecord& r, int16_t v) {
       eso10(r);
       r.raabd = 9;
       r.hdre = v;
     },
     Observe::FirstLine,
     {10, "RA: Verminderte Abduktion ohne inkomitierende Esodeviation?"},
     {11, "Rect. lateralis-Parese RA"}},
    // Left abduction 9 with right gaze 11 and a normal right abduction: the right eye contradicts.
    {"IncomitanceWithNormalAbduction",
     [](CaseRecord& r, int16_t v) {
       eso10(r);
       r.laabd = 9;
       r.hdre = v;
     },
     Observe::FirstLine,
     {11, "RA: Inkomitierende Esodeviation mit normaler Abduktion?"},
     {10, "LA: Verminderte Abduktion ohne inkomitierende Esodeviation?"}},
    // Sixth-nerve group: an exodeviation (below 0) in right gaze points to a retraction syndrome.
    {"SixthNerveGroupRightGaze",
     [](CaseRecord& r, int16_t v) {
       leftPalsy(r);
       r.diagGroup = DiagGroup::optN6Par;
       r.hdre = v;
     },
     Observe::FirstLine,
     {0, kPalsyLA},
     {-1, kNotSixthNerve}},
    // Sixth-nerve group: a left adduction below 9 points to a retraction syndrome.
    {"SixthNerveGroupLeftAdduction",
     [](CaseRecord& r, int16_t v) {
       leftPalsy(r);
       r.diagGroup = DiagGroup::optN6Par;
       r.laadd = v;
     },
     Observe::FirstLine,
     {9, kPalsyLA},
     {8, kNotSixthNerve}},
    // No abduction, angle above 15: both adductions above 9 make it a severe bilateral palsy.
    {"NoAbductionRightAdduction",
     [](CaseRecord& r, int16_t v) {
       noAbduction(r);
       r.raadd = v;
     },
     Observe::FirstLine,
     {10, kPalsyBoth},
     {9, kSmallSevereAngle}},
    // No abduction, right adduction 9: a retraction of both eyes needs the left adduction 9 or less.
    {"NoAbductionLeftAdduction",
     [](CaseRecord& r, int16_t v) {
       noAbduction(r);
       r.raadd = 9;
       r.laadd = v;
     },
     Observe::FirstLine,
     {9, "Retraktions-Syndrom, Esotropie bds."},
     {10, kSmallSevereAngle}},
    // Abduction 1 counts as none: transposition on both eyes; 2 is a bilateral palsy with unequal
    // abductions, which only names the asymmetry and proposes no operation.
    {"NoAbductionRightEye",
     [](CaseRecord& r, int16_t v) {
       severeAngle(r);
       r.laabd = 0;
       r.raabd = v;
     },
     Observe::Indikation,
     {1, kTranspositionBoth},
     {2, ""}},
    {"NoAbductionLeftEye",
     [](CaseRecord& r, int16_t v) {
       severeAngle(r);
       r.raabd = 0;
       r.laabd = v;
     },
     Observe::Indikation,
     {1, kTranspositionBoth},
     {2, ""}},
    // Angle 10 growing to 15 on both sides, left abduction 5: right abduction 9 is a bilateral palsy,
    // 10 is normal and contradicts the growing angle in right gaze.
    {"BilateralPalsyRightAbduction",
     [](CaseRecord& r, int16_t v) {
       growingBothSides(r);
       r.laabd = 5;
       r.raabd = v;
     },
     Observe::FirstLine,
     {9, kPalsyBoth},
     {10, "RA: Inkomitierende Esodeviation mit normaler Abduktion?"}},
    {"BilateralPalsyLeftAbduction",
     [](CaseRecord& r, int16_t v) {
       growingBothSides(r);
       r.raabd = 5;
       r.laabd = v;
     },
     Observe::FirstLine,
     {9, kPalsyBoth},
     {10, "LA: Inkomitierende Esodeviation mit normaler Abduktion?"}},
    // Without exodeviation in left gaze (0 or more) a right adduction above 9 is a palsy; -1 makes it a
    // retraction syndrome, which without a head turn to the right asks about it.
    {"RightAdductionGazeExo",
     [](CaseRecord& r, int16_t v) {
       rightPalsy(r);
       r.hdli = v;
     },
     Observe::FirstLine,
     {0, kPalsyRA},
     {-1, kNoTurnRight}},
    // Left gaze 5: a right adduction of 9 or less makes it a retraction syndrome.
    {"RightAdduction",
     [](CaseRecord& r, int16_t v) {
       rightPalsy(r);
       r.hdli = 5;
       r.raadd = v;
     },
     Observe::FirstLine,
     {10, kPalsyRA},
     {9, kNoTurnRight}},
    // Right retraction syndrome: only a head turn to the right (above 0) is dosed.
    {"RightRetractionHeadTurn",
     [](CaseRecord& r, int16_t v) {
       rightRetraction(r);
       r.zhorz = v;
     },
     Observe::FirstLine,
     {0, kNoTurnRight},
     {1, "Retraktions-Syndrom, Esotropie RA"}},
    // Left retraction syndrome: only a head turn to the left (below 0) is dosed.
    {"LeftRetractionHeadTurn",
     [](CaseRecord& r, int16_t v) {
       leftRetraction(r);
       r.zhorz = v;
     },
     Observe::FirstLine,
     {0, kNoTurnLeft},
     {-1, "Retraktions-Syndrom, Esotropie LA"}},
    // Both abductions normal: the right eye is examined only while it abducts less than the left.
    {"RightAbductionAgainstLeft",
     [](CaseRecord& r, int16_t v) {
       sixthNerveWithNormalAbduction(r);
       r.laabd = 11;
       r.raabd = v;
     },
     Observe::FirstLine,
     {10, kPalsyRA},
     {11, ""}},
    // The left eye only while it abducts less than the right.
    {"LeftAbductionAgainstRight",
     [](CaseRecord& r, int16_t v) {
       sixthNerveWithNormalAbduction(r);
       r.raabd = 11;
       r.laabd = v;
     },
     Observe::FirstLine,
     {10, kPalsyLA},
     {11, ""}},
};

INSTANTIATE_TEST_SUITE_P(Esopar, Boundaries, testing::ValuesIn(kEsopar), boundaryName);

const std::string kCycloPalsy = "Obl. superior-Parese bds.";

// zyklo runs on either size limit but treats only an excyclodeviation.
const Boundary kZyklo[] = {
    {"DownGazeExcyclo",
     [](CaseRecord& r, int16_t v) {
       r.cdpp = -13;
       r.cdu = v;
     },
     Observe::FirstLine,
     {16, kCycloPalsy},
     {15, ""}},
    {"PrimaryExcyclo",
     [](CaseRecord& r, int16_t v) {
       r.cdu = -16;
       r.cdpp = v;
     },
     Observe::FirstLine,
     {13, kCycloPalsy},
     {12, ""}},
};

INSTANTIATE_TEST_SUITE_P(Zyklo, Boundaries, testing::ValuesIn(kZyklo), boundaryName);

// Primary VD 8 with an elevation below 7: vrvd, and with equal excursions neither eye stands out.
void bothEyesLimited(CaseRecord& r) {
  r.vdpp = 8;
  r.raauf = 5;
}

// Right eye affected (down-gaze VD 4 > 0 and depression below the left eye's 10), up-gaze VD 10 the
// larger, primary VD 8: "fairly preserved" recesses the inferior rectus by 0.6 * 8 = 4.8 (9.6 half
// millimetres -> 10: 5,0 mm); otherwise the reduced excursions plicate the superior rectus by
// 0.65 * 8 = 5.2 (10.4 -> 10: 5,0 mm); depression 8 with elevation 3 or less is an elevation palsy,
// inferior rectus -0.5 * 8 = -4 mm.
void rightEyeAffected(CaseRecord& r) {
  r.vdpp = 8;
  r.vdo = 10;
  r.vdu = 4;
}

const std::string kPreserved = "RA Rect. inferior Rücklagerung 5,0 mm\r\n";
const std::string kReduced = "RA Rect. superior Faltung 5,0 mm\r\n";

const Boundary kVrvd[] = {
    {"EndocrineOrbitopathyElevation",
     [](CaseRecord& r, int16_t v) {
       bothEyesLimited(r);
       r.laauf = v;
     },
     Observe::FirstLine,
     {5, "Endokrine Orbitopathie bds. oder Aufblicklähmung"},
     {6, ""}},
    {"EndocrineOrbitopathyRightElevation",
     [](CaseRecord& r, int16_t v) {
       bothEyesLimited(r);
       r.laauf = 5;
       r.raauf = v;
     },
     Observe::FirstLine,
     {5, "Endokrine Orbitopathie bds. oder Aufblicklähmung"},
     {6, ""}},
    {"BilateralDepressionPalsy",
     [](CaseRecord& r, int16_t v) {
       r.vdpp = 8;
       r.raabw = 8;
       r.laabw = v;
     },
     Observe::FirstLine,
     {8, "Senkerparese bds. oder AbblickLähmung"},
     {9, ""}},
    {"BilateralDepressionPalsyRight",
     [](CaseRecord& r, int16_t v) {
       r.vdpp = 8;
       r.laabw = 8;
       r.raabw = v;
     },
     Observe::FirstLine,
     {8, "Senkerparese bds. oder AbblickLähmung"},
     {9, ""}},
    {"FairlyPreservedDepression",
     [](CaseRecord& r, int16_t v) {
       rightEyeAffected(r);
       r.raabw = v;
     },
     Observe::Indikation,
     {6, kPreserved},
     {5, kReduced}},
    {"FairlyPreservedElevation",
     [](CaseRecord& r, int16_t v) {
       rightEyeAffected(r);
       r.raabw = 6;
       r.raauf = v;
     },
     Observe::Indikation,
     {4, kPreserved},
     {3, kReduced}},
    {"ElevationPalsyDepression",
     [](CaseRecord& r, int16_t v) {
       rightEyeAffected(r);
       r.raauf = 3;
       r.raabw = v;
     },
     Observe::Indikation,
     {8, "RA Rect. inferior Rücklagerung 4,0 mm\r\n"},
     {7, kReduced}},
};

INSTANTIATE_TEST_SUITE_P(Vrvd, Boundaries, testing::ValuesIn(kVrvd), boundaryName);

// Side gazes equal to the centre of each row: the row checks pass and the oblique gates stay shut.
void verticalRows(CaseRecord& r, int16_t up, int16_t primary, int16_t down) {
  r.vdlio = r.vdo = r.vdreo = up;
  r.vdli = r.vdpp = r.vdre = primary;
  r.vdliu = r.vdu = r.vdreu = down;
}

const std::string kOculomotor = "\r\n=> Okulomotoriusparese, Endokrine Orbitopathie\r\noder restriktiver Strabismus ";
const std::string kOculomotorRA = "Rect. vert.-Parese oder -Pseudoparese RA" + kOculomotor + "RA";
const std::string kOculomotorLA = "Rect. vert.-Parese oder -Pseudoparese LA" + kOculomotor + "LA";
const std::string kElevationBoth = "Endokrine Orbitopathie bds. oder Aufblicklähmung";
const std::string kDepressionBoth = "Senkerparese bds. oder AbblickLähmung";

// Which eye vrvd takes as affected: a down-gaze deviation towards an eye whose depression is the
// smaller, or an up-gaze deviation away from an eye whose elevation is the smaller. Without one the
// findings fall to the bilateral limits, or to nothing.
const Boundary kVrvdAffectedEye[] = {
    // Right depression 8 below the left 10: the right eye once the right eye is higher in down gaze.
    {"RightHigherInDownGaze",
     [](CaseRecord& r, int16_t v) {
       verticalRows(r, 2, 4, v);
       r.raabw = 8;
     },
     Observe::FirstLine,
     {1, kOculomotorRA},
     {0, ""}},
    // Down gaze 4 with the left depression 8: the right eye while its depression is the smaller.
    {"RightDepressionAgainstLeft",
     [](CaseRecord& r, int16_t v) {
       verticalRows(r, 2, 4, 4);
       r.laabw = 8;
       r.raabw = v;
     },
     Observe::FirstLine,
     {7, kOculomotorRA},
     {8, kDepressionBoth}},
    // Right elevation 5 below the left 7: the right eye once it is lower in up gaze.
    {"RightLowerInUpGaze",
     [](CaseRecord& r, int16_t v) {
       verticalRows(r, v, -4, -4);
       r.raauf = 5;
     },
     Observe::FirstLine,
     {-1, kOculomotorRA},
     {0, ""}},
    // Up gaze -6 with the left elevation 5: the right eye while its elevation is the smaller.
    {"RightElevationAgainstLeft",
     [](CaseRecord& r, int16_t v) {
       verticalRows(r, -6, -4, -4);
       r.laauf = 5;
       r.raauf = v;
     },
     Observe::FirstLine,
     {4, kOculomotorRA},
     {5, kElevationBoth}},
    // Left depression 8 below the right 10: the left eye once it is higher in down gaze.
    {"LeftHigherInDownGaze",
     [](CaseRecord& r, int16_t v) {
       verticalRows(r, -4, -4, v);
       r.laabw = 8;
     },
     Observe::FirstLine,
     {-1, kOculomotorLA},
     {0, ""}},
    // Down gaze -4 with the right depression 8: the left eye while its depression is the smaller.
    {"LeftDepressionAgainstRight",
     [](CaseRecord& r, int16_t v) {
       verticalRows(r, -2, -4, -4);
       r.raabw = 8;
       r.laabw = v;
     },
     Observe::FirstLine,
     {7, kOculomotorLA},
     {8, kDepressionBoth}},
    // Left elevation 5 below the right 7: the left eye once it is lower in up gaze.
    {"LeftLowerInUpGaze",
     [](CaseRecord& r, int16_t v) {
       verticalRows(r, v, 4, 4);
       r.laauf = 5;
     },
     Observe::FirstLine,
     {1, kOculomotorLA},
     {0, ""}},
};

INSTANTIATE_TEST_SUITE_P(VrvdAffectedEye, Boundaries, testing::ValuesIn(kVrvdAffectedEye), boundaryName);

// Left gaze -7, right gaze -12 (left eye affected, "Rect. medialis-Parese LA") with left adduction 8:
// niiiph operates the right eye, t = 1 - 8/10 is just below 0.2 in double precision.
void leftMedialPalsy(CaseRecord& r) {
  r.hdli = -7;
  r.hdre = -12;
  r.laadd = 8;
}

const std::string kNormalAdduction = "Inkomitierende Exodeviation mit normaler Adduktion?";

const Boundary kExopar[] = {
    // |hdpp| 6 > 5: -0.9 * 6 = -5.4, finished to the half millimetre 5.5; at 5 neither recession applies
    // and t <= 0.35 gives the 14 mm suture.
    {"MildPalsyRecessionAngle",
     [](CaseRecord& r, int16_t v) {
       leftMedialPalsy(r);
       r.hdpp = v;
     },
     Observe::Indikation,
     {-6, "RA Rect. lateralis Rücklagerung 5,5 mm\r\n"},
     {-5, "RA Rect. lateralis Fadenoperation 14,0 mm\r\n"}},
    // Left adduction -1: with the exodeviation larger in right gaze the left eye is the palsied one; equal
    // side gazes name the right eye, whose adduction 10 > 9 is normal.
    {"AffectedEyeBySideGaze",
     [](CaseRecord& r, int16_t v) {
       r.hdli = -20;
       r.laadd = -1;
       r.hdre = v;
     },
     Observe::FirstLine,
     {-21, "Rect. medialis-Parese LA"},
     {-20, kNormalAdduction}},
};

INSTANTIATE_TEST_SUITE_P(Exopar, Boundaries, testing::ValuesIn(kExopar), boundaryName);

// Upshoot of the right eye in adduction (vdli 8), larger in down gaze (vdliu 10), with the chin lowered
// and excyclodeviation 5: the superior oblique palsy pattern.
void rightObliquePalsy(CaseRecord& r) {
  r.vdli = 8;
  r.vdliu = 10;
  r.zvert = -10;
  r.cdpp = 5;
}

// The same for the left eye (vdre -8, vdreu -10).
void leftObliquePalsy(CaseRecord& r) {
  r.vdre = -8;
  r.vdreu = -10;
  r.zvert = -10;
  r.cdpp = 5;
}

const std::string kObliquePalsyRA = "Obl. superior-Parese RA";
const std::string kUpshootRA = "Strab. sursoadductorius RA";

const Boundary kObliques[] = {
    // Left upshoot a = 8: x = 0.85 * 8 = 6.8, finished 7.0. Up in adduction at least as large as down
    // weakens the inferior oblique, smaller plicates the superior one.
    {"UpshootUpAgainstDownGaze",
     [](CaseRecord& r, int16_t v) {
       r.vdre = -8;
       r.vdreu = 6;
       r.vdreo = v;
     },
     Observe::Indikation,
     {-6, "LA Obl. inferior Rücklagerung 7,0 mm\r\n"},
     {-5, "LA Obl. superior Faltung 7,0 mm\r\n"}},
    // Right downshoot a = 5 (< 11): up 2 against down 1 plicates the inferior oblique by a, equal ones
    // recess the superior oblique by a.
    {"DownshootUpAgainstDownGaze",
     [](CaseRecord& r, int16_t v) {
       r.vdli = -5;
       r.vdliu = 1;
       r.vdlio = v;
     },
     Observe::Indikation,
     {2, "RA Obl. inferior Faltung 5,0 mm\r\n"},
     {1, "RA Obl. superior Rücklagerung 5,0 mm\r\n"}},
    // The palsy pattern needs an excyclodeviation: cdpp 1 gives it (dosed by nivea), 0 a plain upshoot.
    {"PalsyPatternExcyclo",
     [](CaseRecord& r, int16_t v) {
       rightObliquePalsy(r);
       r.cdpp = v;
     },
     Observe::FirstLine,
     {1, kObliquePalsyRA},
     {0, kUpshootRA}},
    // Up in adduction 9 below down 10 is the palsy pattern, 10 is not.
    {"PalsyPatternUpAgainstDownGaze",
     [](CaseRecord& r, int16_t v) {
       rightObliquePalsy(r);
       r.vdlio = v;
     },
     Observe::FirstLine,
     {9, kObliquePalsyRA},
     {10, kUpshootRA}},
    // No tilt: a lowered chin (-1) is dosed, a raised one (1) does not fit. 0 with no tilt is no palsy
    // pattern at all.
    {"PalsyChinPosition",
     [](CaseRecord& r, int16_t v) {
       rightObliquePalsy(r);
       r.zvert = v;
     },
     Observe::FirstLine,
     {-1, kObliquePalsyRA},
     {1, "Obl. superior-Parese ohne stimmige Kopfneigung, Kinnsenkung oder Zyklotropie!"}},
    // A tilt to the right (1) is towards the palsied right eye and questioned; 0 is no tilt.
    {"PalsyTiltTowardsRightEye",
     [](CaseRecord& r, int16_t v) {
       rightObliquePalsy(r);
       r.zneig = v;
     },
     Observe::FirstLine,
     {1, kObliquePalsyRA + " mit Kopfneigung nach rechts?"},
     {0, kObliquePalsyRA}},
    {"PalsyTiltTowardsLeftEye",
     [](CaseRecord& r, int16_t v) {
       leftObliquePalsy(r);
       r.zneig = v;
     },
     Observe::FirstLine,
     {-1, "Obl. superior-Parese LA mit Kopfneigung nach links?"},
     {0, "Obl. superior-Parese LA"}},
    // vdre 5 spreads the deviation into abduction (5/8 > 0.6) and opens the depression gate for LA
    // (a = 5, up not above down: superior oblique -5). A tilt below 5 operates the other eye's inferior
    // rectus (q = 0.625 * 0 < 3: 12 mm suture); at 5, m = 0.9 * 8 = 7.2 (finished 7.0) with c = 1.2 * 5 = 6
    // within 3 of it.
    {"PalsySpreadWithSmallTilt",
     [](CaseRecord& r, int16_t v) {
       rightObliquePalsy(r);
       r.vdre = 5;
       r.zneig = v;
     },
     Observe::Indikation,
     {-4, "LA Rect. inferior Fadenoperation 12,0 mm\r\nLA Obl. superior Rücklagerung 5,0 mm\r\n"},
     {-5, "RA Obl. superior Faltung 7,0 mm\r\nLA Obl. superior Rücklagerung 5,0 mm\r\n"}},
    // An incyclodeviation questions the upshoot; none lets surso dose it.
    {"UpshootWithIncyclo",
     [](CaseRecord& r, int16_t v) {
       r.vdli = 8;
       r.cdpp = v;
     },
     Observe::FirstLine,
     {-1, kUpshootRA + " mit Inzyklotropie?"},
     {0, kUpshootRA}},
};

INSTANTIATE_TEST_SUITE_P(Obliques, Boundaries, testing::ValuesIn(kObliques), boundaryName);

}  // namespace
