// Each key of the command's dose tables holds the cell that the dosing rule wrote.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine_reference.h"

namespace {

using namespace velaro;
using namespace velaro::test;

constexpr int RA = RightEye;
constexpr int LA = LeftEye;

struct Amount {
  std::string_view table;
  int muscle;
  int eye;
  double value;  // raw, by hand from the rule
};

struct KeyCase {
  const char* name;
  const char* words;
  std::vector<Amount> amounts;  // every raw cell that is not 0
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Muscles: 1 lateral, 2 medial, 3 superior, 4 inferior rectus, 5 superior, 6 inferior oblique.
const KeyCase kKeyCases[] = {
    // Head turn 10 right: t = 0.5 + 0.749 * 10 - 0.00881 * 100 = 7.109, half 3.5545 plicating RA lateral and
    // LA medial, recessing RA medial and LA lateral. Chin up 10: d = 0.625 * 10 - 0.0063 * 100 = 5.62, half
    // 2.81 plicating both superior and recessing both inferior recti.
    {"HeadTurnAndChinUp",
     "zhorz=10 zvert=10",
     {{"doseMain", 1, RA, 3.5545},
      {"doseMain", 1, LA, -3.5545},
      {"doseMain", 2, RA, -3.5545},
      {"doseMain", 2, LA, 3.5545},
      {"doseMain", 3, RA, 2.81},
      {"doseMain", 3, LA, 2.81},
      {"doseMain", 4, RA, -2.81},
      {"doseMain", 4, LA, -2.81}}},
    // Head tilt 10 to the right shoulder: 0.9 * 10 / 2 = 4.5 on the front parts of the obliques, superior
    // oblique RA and inferior oblique LA recessed, the other two plicated.
    {"HeadTilt",
     "zneig=10",
     {{"doseAnterior", 5, RA, -4.5},
      {"doseAnterior", 5, LA, 4.5},
      {"doseAnterior", 6, RA, 4.5},
      {"doseAnterior", 6, LA, -4.5}}},
    // Upshoot in adduction of 15 or more on each eye (RA 16 in left gaze, LA 20 in right gaze): p = 0.625 * a,
    // both parts of the superior oblique plicated by p / 2.2 and of the inferior oblique recessed by p / 2.
    // RA: p = 10 -> 4.5455 and -5; LA: p = 12.5 -> 5.6818 and -6.25.
    {"LargeUpshootOnBothEyes",
     "vdli=16 vdre=-20",
     {{"doseMain", 5, RA, 10 / 2.2},
      {"doseMain", 5, LA, 12.5 / 2.2},
      {"doseMain", 6, RA, -5},
      {"doseMain", 6, LA, -6.25},
      {"doseAnterior", 5, RA, 10 / 2.2},
      {"doseAnterior", 5, LA, 12.5 / 2.2},
      {"doseAnterior", 6, RA, -5},
      {"doseAnterior", 6, LA, -6.25}}},
    // Upshoot 13 (RA) and 14 (LA), level in up and down gaze: x = 0.85 * a = 11.05 and 11.9, beyond 11, so
    // the inferior oblique is recessed by 9 and its insertion shifted by x - 9.
    {"UpshootBeyondTheRecession",
     "vdli=13 vdre=-14",
     {{"doseMain", 6, RA, -9},
      {"doseMain", 6, LA, -9},
      {"doseAnterior", 6, RA, -9},
      {"doseAnterior", 6, LA, -9},
      {"doseShift", 6, RA, -2.05},
      {"doseShift", 6, LA, -2.9}}},
    // Exodeviation growing in right gaze (hdre -10, hdpp -3): mild medial rectus palsy LA (adduction 8), angle
    // 3 <= 5: suture on the lateral rectus of the other eye, deficit 1 - 8/10 = 0.2 <= 0.35 -> 14.
    {"MildMedialPalsyLA", "hdpp=-3 hdre=-10 laadd=8", {{"doseFaden", 1, RA, 14}}},
    // The same of RA in left gaze with adduction 6: deficit 0.4 -> 17 on LA.
    {"MildMedialPalsyRA", "hdpp=-3 hdli=-10 raadd=6", {{"doseFaden", 1, LA, 17}}},
    // Esodeviation growing in right gaze with abduction RA 7: mild lateral rectus palsy RA, angle 3 <= 6:
    // suture on the medial rectus of LA, abduction over the other eye's adduction 7/10 = 0.7 -> 12.
    {"MildLateralPalsyRA", "hdpp=3 hdre=10 raabd=7", {{"doseFaden", 2, LA, 12}}},
    // The same of LA with abduction 8: 0.8 >= 0.75 -> 11 on RA.
    {"MildLateralPalsyLA", "hdpp=3 hdli=10 laabd=8", {{"doseFaden", 2, RA, 11}}},
    // Upshoots on both eyes with hdo - hdu = 6 > 5: dissociated vertical deviation, 14 on each superior rectus.
    {"DissociatedVerticalDeviation", "vdli=10 vdre=-10 hdo=6", {{"doseFaden", 3, RA, 14}, {"doseFaden", 3, LA, 14}}},
    // Superior oblique palsy RA (upshoot 20 in left gaze growing to 22 below, chin down, excyclo 5) spreading
    // into abduction (13/20 > 0.6) without head tilt: the inferior rectus of LA, q = 0.625 * 4 = 2.5 < 3 -> 12.
    {"ObliquePalsyOnTheFellowEye", "vdli=20 vdliu=22 vdre=13 vdpp=4 cdpp=5 zvert=-5", {{"doseFaden", 4, LA, 12}}},
    // Depression LA 5 against 10, VD changing sign from up (3) to down (-5) gaze with |vdpp| 4 <= 5: the
    // fellow eye's inferior rectus, deficit 1 - 5/10 = 0.5 > 0.45 -> 13.
    {"RestrictionOfLA", "vdo=3 vdpp=-4 vdu=-5 laabw=5", {{"doseFaden", 4, RA, 13}}},
    // Medial rectus palsy LA without adduction: the lateral rectus and the superior oblique of LA transposed.
    {"NoAdductionLA", "hdpp=-3 hdre=-10 laadd=0", {{"doseShift", 1, LA, 99}, {"doseShift", 5, LA, 99}}},
    {"NoAdductionRA", "hdpp=-3 hdli=-10 raadd=0", {{"doseShift", 1, RA, 99}, {"doseShift", 5, RA, 99}}},
    // Excyclo 14 > 12 with a V pattern (hdu - hdo = 7): both medial recti shifted by 6, both superior obliques
    // plicated in front by 1.4 * 14 / 2 = 9.8.
    {"ExcycloWithVPattern",
     "cdpp=14 hdu=7",
     {{"doseShift", 2, RA, 6}, {"doseShift", 2, LA, 6}, {"doseAnterior", 5, RA, 9.8}, {"doseAnterior", 5, LA, 9.8}}},
    // Lateral rectus palsy without abduction (1): the vertical recti of that eye transposed.
    {"NoAbductionRA", "hdpp=20 hdo=20 hdu=20 hdre=30 raabd=1", {{"doseShift", 3, RA, 99}, {"doseShift", 4, RA, 99}}},
    {"NoAbductionLA", "hdpp=20 hdo=20 hdu=20 hdli=30 laabd=1", {{"doseShift", 3, LA, 99}, {"doseShift", 4, LA, 99}}},
};

double expectedAmount(const KeyCase& c, std::string_view table, int muscle, int eye) {
  for (const Amount& a : c.amounts)
    if (a.table == table && a.muscle == muscle && a.eye == eye) return a.value;
  return 0;
}

class DoseKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(DoseKeys, HoldTheCellsTheRuleWrote) {
  const KeyCase& c = GetParam();
  const std::vector<std::string> words = wordsOf(c.words);
  const nlohmann::json json = commandJson(words);
  ASSERT_TRUE(json.is_object());
  for (std::string_view table : kTableNames)
    for (int m = 1; m <= kMuscles; ++m)
      for (int eye = RA; eye <= LA; ++eye)
        EXPECT_NEAR(jsonAmount(json.at("rawDoses"), table, m, eye), expectedAmount(c, table, m, eye), 1e-4)
            << table << " " << m << " " << eyeKey(eye);
  expectSameResult(json, referenceRun(recordOf(words), false));
}

INSTANTIATE_TEST_SUITE_P(Table, DoseKeys, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// No rule writes the front part of a rectus nor a suture on an oblique; every other cell is filled
// by at least one case above.
TEST(DoseKeys, TableFillsEveryCellARuleCanWrite) {
  std::set<std::tuple<std::string_view, int, int>> filled;
  for (const KeyCase& c : kKeyCases)
    for (const Amount& a : c.amounts) filled.insert({a.table, a.muscle, a.eye});
  for (std::string_view table : kTableNames)
    for (int m = 1; m <= kMuscles; ++m)
      for (int eye = RA; eye <= LA; ++eye) {
        const bool unreachable =
            (table == "doseAnterior" && m <= RectInferior) || (table == "doseFaden" && m >= OblSuperior);
        EXPECT_EQ(filled.count({table, m, eye}), unreachable ? 0u : 1u) << table << " " << m << " " << eyeKey(eye);
      }
}

}  // namespace
