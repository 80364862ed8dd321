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

}  // namespace
