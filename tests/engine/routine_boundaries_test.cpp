#include "boundary.h"

using namespace velaro;

namespace {

// Esotropia 10 at distance, near and in left gaze.
void eso10(CaseRecord& r) { r.hdpp = r.hdli = r.hdre = r.hdn = 10; }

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

}  // namespace
