// A cell's derivation shows the formula with its numbers as the routine computed them, then the
// scaling and the rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_builder.h"
#include "engine/indication.h"

using namespace velaro;

namespace {

using R = CaseRecord;

struct DerivationCase {
  const char* name;
  std::vector<Setting> fields;
  Table table;
  int muscle;
  int eye;
  std::string derivation;
};

void PrintTo(const DerivationCase& c, std::ostream* os) { *os << c.name; }

// D(k; a) = k · a^(1 − a/250); 20^0.92 = 15.7379, 5^0.98 = 4.8415.
const DerivationCase kCases[] = {
    // Near angle larger by 5 (> 3): h = 0.75 · 15.7379 / 2 = 5.9017, y = 0.75 · 4.8415 = 3.6312; the lateral
    // rectus h − y/4 = 5.9017 − 0.9078 = 4.9939, rounded 5.0.
    {"nearLargerLateralis",
     {{&R::hdpp, 20}, {&R::hdn, 25}},
     Table::Main,
     RectLateralis,
     RightEye,
     "kkon: h = D(0,75; 20) / 2 = 5,9017; y = D(0,75; 5) = 3,6312; h − y/4 = 4,9939 mm; × Achsenlänge 24 / 24 = "
     "4,9939 mm; auf 0,5 mm gerundet 5,0 mm"},
    // The medial rectus −(h + y/3) = −(5.9017 + 1.2104) = −7.1121, rounded −7.0, beyond its 6.5 mm.
    {"nearLargerMedialis",
     {{&R::hdpp, 20}, {&R::hdn, 25}},
     Table::Main,
     RectMedialis,
     RightEye,
     "kkon: h = D(0,75; 20) / 2 = 5,9017; y = D(0,75; 5) = 3,6312; −(h + y/3) = −7,1121 mm; × Achsenlänge 24 / 24 "
     "= −7,1121 mm; auf 0,5 mm gerundet −7,0 mm (über der Grenze von 6,5 mm)"},
    // Convergence excess with a distance angle below 8: both medial recti get the suture at 14 mm.
    {"faden",
     {{&R::hdpp, 5}, {&R::hdn, 15}},
     Table::Faden,
     RectMedialis,
     LeftEye,
     "kexz: Fadenabstand = 14 mm; × Achsenlänge 24 / 24 = 14 mm; auf 0,5 mm gerundet 14,0 mm"},
    // Cyclodeviation 14 with a V pattern (down minus up gaze 7 ≥ 7): the medial recti are shifted 6 mm and
    // the factor is 1.4: r = 1.4 · 14 / 2 = 9.8.
    {"ansatzverlagerung",
     {{&R::cdpp, 14}, {&R::hdu, 7}},
     Table::Shift,
     RectMedialis,
     RightEye,
     "nivba: Verlagerung bei V-Symptom = 6 mm; × Achsenlänge 24 / 24 = 6 mm; auf 0,5 mm gerundet 6,0 mm"},
    {"vPatternFactor",
     {{&R::cdpp, 14}, {&R::hdu, 7}},
     Table::Anterior,
     OblSuperior,
     RightEye,
     "nivba: r = 1,4 · |14| / 2 = 9,8; r = 9,8 mm; × Achsenlänge 24 / 24 = 9,8 mm; auf 0,5 mm gerundet 10,0 mm"},
    // Lateral rectus palsy, abduction 4 (< 6): s = 0.65 · 20 + 2 = 15; the medial rectus −0.4 · 15 = −6.
    {"pareticLinear",
     {{&R::hdpp, 20}, {&R::hdn, 20}, {&R::hdre, 30}, {&R::hdli, 20}, {&R::raabd, 4}},
     Table::Main,
     RectMedialis,
     RightEye,
     "nviea: s = 0,65 · 20 + 2 = 15; −0,4 · s = −6 mm; × Achsenlänge 24 / 24 = −6 mm; auf 0,5 mm gerundet −6,0 mm"},
};

class Derivation : public testing::TestWithParam<DerivationCase> {};

TEST_P(Derivation, ShowsTheArithmetic) {
  const DerivationCase& c = GetParam();
  Explanation x;
  Indication(with(CaseRecord{}, c.fields), false, {}, &x);
  const auto cell = std::find_if(x.cells.begin(), x.cells.end(), [&](const CellReason& r) {
    return r.table == c.table && r.muscle == c.muscle && r.eye == c.eye;
  });
  ASSERT_NE(cell, x.cells.end());
  EXPECT_EQ(cell->derivation, c.derivation);
}

INSTANTIATE_TEST_SUITE_P(Routines, Derivation, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DerivationCase>& info) { return info.param.name; });

}  // namespace
