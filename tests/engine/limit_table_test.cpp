// Every cell of the dose-limit table, reached by whole records on both sides of its limit.
//
// Each case doses the cell by a rule whose raw amount lies near the limit; the axial length
// of that eye then scales the amount (raw * length / 24, rounded to half millimetres) onto the limit
// and half a millimetre beyond it. Where the rule doses both eyes alike, the other eye keeps the
// shorter length, so that only the cell under test can pass its limit. No case operates more than two
// recti of one eye, so red can only come from the limit.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "case_builder.h"

using namespace velaro;

namespace {

using R = CaseRecord;

struct LimitCase {
  const char* name;
  std::vector<Setting> fields;
  DoseTable DoseTables::*table;
  int muscle;
  int eye;
  int16_t atLimitLength;  // axial length of that eye that finishes the amount at its limit
  bool bothEyes;          // the rule doses both eyes alike
  float atLimit;          // finished amounts, by hand
  float beyond;           // with the axial length one more
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

std::string caseName(const testing::TestParamInfo<LimitCase>& info) { return info.param.name; }

struct Finished {
  float cell;
  TextColour colour;
  bool limitExceeded;
  bool limitWindow;
  bool tooManyRecti;
};

// The one place that runs the engine here.
Finished finish(CaseRecord record, DoseTable DoseTables::*table, int muscle, int eye) {
  const IndicationResult out = Indication(record, false);
  const ResultStore& store = out.store;
  return {(store.doses.*table)(muscle, eye), out.indikationColour, store.doseLimitExceeded, out.showLimitWarning,
          store.tooManyRecti};
}

int16_t R::*axialLength(int eye) { return eye == RightEye ? &R::alra : &R::alla; }

class LimitTable : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitTable, AmountAtTheLimitIsBlueAndHalfAMillimetreBeyondIsRed) {
  const LimitCase& c = GetParam();
  CaseRecord r = with(CaseRecord{}, c.fields);
  r.*axialLength(c.eye) = c.atLimitLength;
  if (c.bothEyes) r.alra = r.alla = c.atLimitLength;

  const Finished at = finish(r, c.table, c.muscle, c.eye);
  EXPECT_EQ(at.cell, c.atLimit);
  EXPECT_EQ(at.colour, TextColour::Blue);
  EXPECT_FALSE(at.limitExceeded);
  EXPECT_FALSE(at.limitWindow);

  r.*axialLength(c.eye) = static_cast<int16_t>(c.atLimitLength + 1);
  const Finished beyond = finish(r, c.table, c.muscle, c.eye);
  EXPECT_EQ(beyond.cell, c.beyond);
  EXPECT_EQ(beyond.colour, TextColour::Red);
  EXPECT_TRUE(beyond.limitExceeded);
  EXPECT_TRUE(beyond.limitWindow);
  EXPECT_FALSE(beyond.tooManyRecti);
}

constexpr int RA = RightEye;
constexpr int LA = LeftEye;
constexpr auto kMain = &DoseTables::doseMain;
constexpr auto kAnterior = &DoseTables::doseAnterior;
constexpr auto kFaden = &DoseTables::doseFaden;

// Divergence insufficiency 20 / 10: D(0.9, 20) / 2 = 0.9 * 20^0.92 / 2 = 7.0821 on both lateral recti.
// At 22 mm 6.4919 (12.98 half millimetres -> 13): 6,5; at 23 mm 6.7870 (13.57 -> 14): 7,0.
const std::vector<Setting> kDivergenceInsufficiency = {{&R::hdpp, 20}, {&R::hdo, 20}, {&R::hdu, 20}, {&R::hdn, 10}};
// Convergence excess 15 / 25: z = D(0.75, 20) = 0.75 * 20^0.92 = 11.803, -z / 2 = -5.9017 on both medial
// recti. At 27 mm -6.6394 (13.28 -> 13): -6,5; at 28 mm -6.8853 (13.77 -> 14): -7,0.
const std::vector<Setting> kConvergenceExcess = {{&R::hdpp, 15}, {&R::hdo, 15}, {&R::hdu, 15}, {&R::hdn, 25}};

// Associated vertical deviation 9: d = 0.625 * 9 - 0.0063 * 81 = 5.1147 on one vertical rectus of the higher
// eye, recessing the superior rectus when the deviation is larger in up gaze and plicating the inferior
// rectus otherwise. At 31 mm 6.6065 (13.21 -> 13): 6,5; at 32 mm 6.8196 (13.64 -> 14): 7,0.
const std::vector<Setting> kLargerUpRA = {{&R::vdo, 9}, {&R::vdpp, 9}, {&R::vdu, 3}};
const std::vector<Setting> kLargerUpLA = {{&R::vdo, -9}, {&R::vdpp, -9}, {&R::vdu, -3}};
const std::vector<Setting> kLargerDownRA = {{&R::vdo, 3}, {&R::vdpp, 9}, {&R::vdu, 9}};
const std::vector<Setting> kLargerDownLA = {{&R::vdo, -3}, {&R::vdpp, -9}, {&R::vdu, -9}};

// clang-format off
const LimitCase kRecti[] = {
    {"LateralRectusRA",  kDivergenceInsufficiency, kMain, RectLateralis, RA, 22, true,  6.5f,  7.0f},
    {"LateralRectusLA",  kDivergenceInsufficiency, kMain, RectLateralis, LA, 22, true,  6.5f,  7.0f},
    {"MedialRectusRA",   kConvergenceExcess,       kMain, RectMedialis,  RA, 27, true,  -6.5f, -7.0f},
    {"MedialRectusLA",   kConvergenceExcess,       kMain, RectMedialis,  LA, 27, true,  -6.5f, -7.0f},
    {"SuperiorRectusRA", kLargerUpRA,              kMain, RectSuperior,  RA, 31, false, -6.5f, -7.0f},
    {"SuperiorRectusLA", kLargerUpLA,              kMain, RectSuperior,  LA, 31, false, -6.5f, -7.0f},
    {"InferiorRectusRA", kLargerDownRA,            kMain, RectInferior,  RA, 31, false, 6.5f,  7.0f},
    {"InferiorRectusLA", kLargerDownLA,            kMain, RectInferior,  LA, 31, false, 6.5f,  7.0f},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Recti, LimitTable, testing::ValuesIn(kRecti), caseName);

// Superior oblique palsy (upshoot 11 in adduction growing to 12 below, excyclo 5, head tilt away from the
// eye, no spread into abduction): |vdadd| 11 < 12 plicates the muscle by m = 0.9 * 11 = 9.9 behind and, as
// c = 1.2 * 5 = 6 lies more than 3 below, by 6 in front. At 29 mm 11.9625 (23.93 -> 24): 12,0; at 30 mm
// 12.375 (24.75 -> 25): 12,5. The front part stays at 7,5 at most.
// With an upshoot of 30, growing to 31, both obliques: m = 0.625 * 30 = 18.75, the inferior oblique
// recessed behind by m / 2 = 9.375: at 26 mm 10.156 (20.31 -> 20): 10,0; at 27 mm 10.547 (21.09 -> 21):
// 10,5. The superior oblique behind gets the same 10,5 at most (limit 12), the front parts c / 2 = 3.
// Excyclo 22 > 12: both superior obliques plicated in front by 1.1 * 22 / 2 = 12.1: at 24 mm (24.2 -> 24)
// 12,0; at 25 mm 12.604 (25.2 -> 25): 12,5.
// Head tilt 22 to the right shoulder: 0.9 * 22 / 2 = 9.9 on the front parts of all four obliques. At 24 mm
// (19.8 -> 20) 10,0; at 25 mm 10.3125 (20.63 -> 21): 10,5, beyond 10 for the inferior oblique and within 12
// for the superior one.
const std::vector<Setting> kPalsyUpshoot11RA = {{&R::vdli, 11}, {&R::vdliu, 12}, {&R::cdpp, 5}, {&R::zneig, -10}};
const std::vector<Setting> kPalsyUpshoot11LA = {{&R::vdre, -11}, {&R::vdreu, -12}, {&R::cdpp, 5}, {&R::zneig, 10}};
const std::vector<Setting> kPalsyUpshoot30RA = {{&R::vdli, 30}, {&R::vdliu, 31}, {&R::cdpp, 5}, {&R::zneig, -10}};
const std::vector<Setting> kPalsyUpshoot30LA = {{&R::vdre, -30}, {&R::vdreu, -31}, {&R::cdpp, 5}, {&R::zneig, 10}};

// clang-format off
const LimitCase kObliques[] = {
    {"SuperiorObliqueRA",      kPalsyUpshoot11RA, kMain,     OblSuperior, RA, 29, false, 12.0f,  12.5f},
    {"SuperiorObliqueLA",      kPalsyUpshoot11LA, kMain,     OblSuperior, LA, 29, false, 12.0f,  12.5f},
    {"InferiorObliqueRA",      kPalsyUpshoot30RA, kMain,     OblInferior, RA, 26, false, -10.0f, -10.5f},
    {"InferiorObliqueLA",      kPalsyUpshoot30LA, kMain,     OblInferior, LA, 26, false, -10.0f, -10.5f},
    {"SuperiorObliqueFrontRA", {{&R::cdpp, 22}},  kAnterior, OblSuperior, RA, 24, true,  12.0f,  12.5f},
    {"SuperiorObliqueFrontLA", {{&R::cdpp, 22}},  kAnterior, OblSuperior, LA, 24, true,  12.0f,  12.5f},
    {"InferiorObliqueFrontRA", {{&R::zneig, 22}}, kAnterior, OblInferior, RA, 24, true,  10.0f,  10.5f},
    {"InferiorObliqueFrontLA", {{&R::zneig, 22}}, kAnterior, OblInferior, LA, 24, true,  -10.0f, -10.5f},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Obliques, LimitTable, testing::ValuesIn(kObliques), caseName);

// Mild medial rectus palsy (exodeviation 3 growing to 10 where the eye adducts, adduction 6): the suture
// goes on the other eye's lateral rectus, deficit 1 - 6/11 = 0.455 > 0.45 -> 20. At 25 mm 20.833
// (41.67 -> 42): 21,0; at 26 mm 21.667 (43.33 -> 43): 21,5.
// Mild lateral rectus palsy (esodeviation 3 growing to 10 where the eye abducts, abduction 6): the suture
// goes on the other eye's medial rectus, 6/10 = 0.6 < 0.65 -> 13. At 28 mm 15.167 (30.33 -> 30): 15,0; at
// 29 mm 15.708 (31.42 -> 31): 15,5.
// Restriction of one eye, VD changing sign between up and down gaze with |vdpp| 4 <= 5: suture 13 on the
// fellow eye's superior rectus (elevation 3 against 7, deficit 0.57 > 0.45, deviation larger in up gaze)
// or inferior rectus (depression 5 against 10, deficit 0.5, larger in down gaze); 28 and 29 mm as above.
const std::vector<Setting> kMedialPalsyLA = {{&R::hdpp, -3}, {&R::hdre, -10}, {&R::laadd, 6}, {&R::raabd, 11}};
const std::vector<Setting> kMedialPalsyRA = {{&R::hdpp, -3}, {&R::hdli, -10}, {&R::raadd, 6}, {&R::laabd, 11}};
const std::vector<Setting> kLateralPalsyLA = {{&R::hdpp, 3}, {&R::hdli, 10}, {&R::laabd, 6}};
const std::vector<Setting> kLateralPalsyRA = {{&R::hdpp, 3}, {&R::hdre, 10}, {&R::raabd, 6}};
const std::vector<Setting> kElevationShortLA = {{&R::vdo, 5}, {&R::vdpp, -4}, {&R::vdu, -3}, {&R::laauf, 3}};
const std::vector<Setting> kElevationShortRA = {{&R::vdo, -5}, {&R::vdpp, 4}, {&R::vdu, 3}, {&R::raauf, 3}};
const std::vector<Setting> kDepressionShortLA = {{&R::vdo, 3}, {&R::vdpp, -4}, {&R::vdu, -5}, {&R::laabw, 5}};
const std::vector<Setting> kDepressionShortRA = {{&R::vdo, -3}, {&R::vdpp, 4}, {&R::vdu, 5}, {&R::raabw, 5}};

// clang-format off
const LimitCase kSutures[] = {
    {"LateralRectusSutureRA",  kMedialPalsyLA,     kFaden, RectLateralis, RA, 25, false, 21.0f, 21.5f},
    {"LateralRectusSutureLA",  kMedialPalsyRA,     kFaden, RectLateralis, LA, 25, false, 21.0f, 21.5f},
    {"MedialRectusSutureRA",   kLateralPalsyLA,    kFaden, RectMedialis,  RA, 28, false, 15.0f, 15.5f},
    {"MedialRectusSutureLA",   kLateralPalsyRA,    kFaden, RectMedialis,  LA, 28, false, 15.0f, 15.5f},
    {"SuperiorRectusSutureRA", kElevationShortLA,  kFaden, RectSuperior,  RA, 28, false, 15.0f, 15.5f},
    {"SuperiorRectusSutureLA", kElevationShortRA,  kFaden, RectSuperior,  LA, 28, false, 15.0f, 15.5f},
    {"InferiorRectusSutureRA", kDepressionShortLA, kFaden, RectInferior,  RA, 28, false, 15.0f, 15.5f},
    {"InferiorRectusSutureLA", kDepressionShortRA, kFaden, RectInferior,  LA, 28, false, 15.0f, 15.5f},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sutures, LimitTable, testing::ValuesIn(kSutures), caseName);

// The 99 of a tenotomy or myotomy marks an operation, not an amount, and passes no limit even in long eyes:
// an A pattern (hdo 10 > hdpp 5 > hdu 0) marks both superior obliques, a V pattern both inferior ones.
TEST(LimitTable, MarkerOfAPatternIsNoAmount) {
  for (auto [pattern, muscle] : {std::pair{&R::hdo, OblSuperior}, {&R::hdu, OblInferior}}) {
    const CaseRecord r = with(CaseRecord{}, {{pattern, 10}, {&R::hdpp, 5}, {&R::alra, 35}, {&R::alla, 35}});
    for (int eye : {RA, LA}) {
      const Finished f = finish(r, kMain, muscle, eye);
      EXPECT_EQ(f.cell, kMarker);
      EXPECT_EQ(f.colour, TextColour::Blue);
      EXPECT_FALSE(f.limitExceeded);
    }
  }
}

}  // namespace
