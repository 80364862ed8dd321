// The command's --stability object on cases whose variations are derived by hand, and each
// tolerance pinned by a value one step inside and one step outside it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "command_runs.h"

namespace {

using nlohmann::json;
using namespace velaro::test;

json stabilityOf(const std::string& words) { return caseObject("--stability", words).at("stability"); }

const std::string kEsotropia20 = "hdpp=20 hdn=20 hdo=20 hdu=20 hdli=20 hdre=20";

json variation(const char* field, int value, int variedTo, bool atDefault) {
  return {{"field", field}, {"value", value}, {"variedTo", variedTo}, {"atDefault", atDefault}};
}

json change(json variation, const char* kind, const char* indikation) {
  variation["kind"] = kind;
  variation["indikation"] = indikation;
  return variation;
}

constexpr const char* k55 = "RA Rect. lateralis Faltung 5,5 mm\r\nRA Rect. medialis Rücklagerung 5,5 mm\r\n";
constexpr const char* k65 = "RA Rect. lateralis Faltung 6,5 mm\r\nRA Rect. medialis Rücklagerung 6,5 mm\r\n";

// Concomitant esotropia of 20°, right eye: kkon doses ±h on the lateral and medial rectus, h =
// D(0,75; hdpp) / 2 with D(k; a) = k · a^(1 − a/250), as long as |hdpp − hdn| ≤ 3 (so hdn ±2 changes
// nothing). hdpp 18: 0,75 · 18^0,928 / 2 = 5,48 → 5,5; 19: 5,70 → 5,5; 20: 5,90 → 6,0 (the proposal);
// 21: 6,10 → 6,0; 22: 6,29 → 6,5. An abduction of 9 is no longer above 9, which the concomitant route
// needs, and the incomitant one proposes nothing. alra 23 scales 5,9017 to 5,656 → 5,5, alra 25 to
// 6,148 → 6,0; the left eye is not operated, so alla changes nothing. hdli and hdre within ±2 of hdpp
// stay below the incomitance gate at 4, hdo and hdu below every pattern gate (≥ 4 apart).
TEST(StabilityJson, EsotropiaOfTwentyDegreesByHand) {
  const json expected = {
      {"tolerance", {{"angle", 2}, {"excursion", 1}, {"axialLength", 1}}},
      {"changes",
       {change(variation("hdpp", 20, 18, false), "dose", k55), change(variation("hdpp", 20, 19, false), "dose", k55),
        change(variation("hdpp", 20, 22, false), "dose", k65), change(variation("raabd", 10, 9, true), "plan", ""),
        change(variation("laabd", 10, 9, true), "plan", ""), change(variation("alra", 24, 23, true), "dose", k55)}},
      {"alternatives",
       {{{"kind", "dose"},
         {"indikation", k55},
         {"maxDoseDifference", 0.5},
         {"via",
          {variation("hdpp", 20, 18, false), variation("hdpp", 20, 19, false), variation("alra", 24, 23, true)}}},
        {{"kind", "dose"},
         {"indikation", k65},
         {"maxDoseDifference", 0.5},
         {"via", {variation("hdpp", 20, 22, false)}}},
        {{"kind", "plan"},
         {"indikation", ""},
         {"maxDoseDifference", nullptr},
         {"via", {variation("raabd", 10, 9, true), variation("laabd", 10, 9, true)}}}}}};
  EXPECT_EQ(stabilityOf(kEsotropia20), expected);
}

// Nothing above the gates at 4° and every value at least 3 from one: stable, both lists empty.
TEST(StabilityJson, NewCaseIsStable) {
  const json s = stabilityOf("");
  EXPECT_EQ(s.at("changes"), json::array());
  EXPECT_EQ(s.at("alternatives"), json::array());
}

struct ToleranceCase {
  const char* name;
  const char* words;
  const char* field;
  std::vector<int> variedTo;  // by hand: the variations of `field` that change the proposal
};

void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << c.name; }

class StabilityTolerance : public testing::TestWithParam<ToleranceCase> {};

TEST_P(StabilityTolerance, ListsExactlyTheVariationsThatCrossAGate) {
  const ToleranceCase& c = GetParam();
  const json stability = stabilityOf(c.words);
  std::vector<int> listed;
  for (const json& change : stability.at("changes"))
    if (change.at("field") == c.field) listed.push_back(change.at("variedTo").get<int>());
  EXPECT_EQ(listed, c.variedTo);
}

// Angles ±2, excursions (elevation and depression too) ±1, axial lengths ±1: each family at a value
// whose gate lies exactly one tolerance away (listed) and one step further (not listed).
const ToleranceCase kToleranceCases[] = {
    // Incomitance: hdli − hdpp < 4 keeps the concomitant route; hdli 24 leaves it.
    {"GridAngleInside", "hdpp=20 hdn=20 hdo=20 hdu=20 hdre=20 hdli=22", "hdli", {24}},
    {"GridAngleOutside", "hdpp=20 hdn=20 hdo=20 hdu=20 hdre=20 hdli=21", "hdli", {}},
    // hdn − hdpp > 3 is the larger near angle: lateralis h − D(0,75; 4)/4 = 5,90 − 0,73 → 5,0 mm,
    // medialis h + D(0,75; 4)/3 = 6,88 → 7,0 mm.
    {"NearAngleInside", "hdpp=20 hdo=20 hdu=20 hdli=20 hdre=20 hdn=22", "hdn", {24}},
    {"NearAngleOutside", "hdpp=20 hdo=20 hdu=20 hdli=20 hdre=20 hdn=21", "hdn", {}},
    // A cyclodeviation is operated above 12° in the primary position.
    {"CycloInside", "cdpp=11", "cdpp", {13}},
    {"CycloOutside", "cdpp=10", "cdpp", {}},
    // A head turn, chin position or tilt is operated above 9°.
    {"HeadTurnInside", "zhorz=8", "zhorz", {10}},
    {"HeadTurnOutside", "zhorz=7", "zhorz", {}},
    {"ChinInside", "zvert=8", "zvert", {10}},
    {"ChinOutside", "zvert=7", "zvert", {}},
    {"TiltInside", "zneig=8", "zneig", {10}},
    {"TiltOutside", "zneig=7", "zneig", {}},
    // The concomitant route needs both abductions above 9; 12 would be refused.
    {"AbductionInside", "hdpp=20 hdn=20 hdo=20 hdu=20 hdli=20 hdre=20 raabd=10", "raabd", {9}},
    {"AbductionOutside", "hdpp=20 hdn=20 hdo=20 hdu=20 hdli=20 hdre=20 raabd=11", "raabd", {}},
    // A vertical deviation of 10° in all gazes: the excursions count as limited once an elevation is
    // below 6 or a depression below 9, and the proposal then is none.
    {"ElevationInside", "vdpp=10 vdo=10 vdu=10 vdli=10 vdre=10 raauf=6", "raauf", {5}},
    {"ElevationOutside", "vdpp=10 vdo=10 vdu=10 vdli=10 vdre=10 raauf=7", "raauf", {}},
    {"DepressionInside", "vdpp=10 vdo=10 vdu=10 vdli=10 vdre=10 raabw=9", "raabw", {8}},
    {"DepressionOutside", "vdpp=10 vdo=10 vdu=10 vdli=10 vdre=10 raabw=10", "raabw", {}},
    // Esotropia of 10°: h = 0,75 · 10^0,96 / 2 = 3,4200; × 25/24 = 3,5625, × 26/24 = 3,7051, both 3,5 mm;
    // × 27/24 = 3,8475 → 4,0 mm; × 24/24 → 3,5 mm.
    {"AxialLengthInside", "hdpp=10 hdn=10 hdo=10 hdu=10 hdli=10 hdre=10 alra=26", "alra", {27}},
    {"AxialLengthOutside", "hdpp=10 hdn=10 hdo=10 hdu=10 hdli=10 hdre=10 alra=25", "alra", {}},
};

INSTANTIATE_TEST_SUITE_P(Table, StabilityTolerance, testing::ValuesIn(kToleranceCases),
                         [](const testing::TestParamInfo<ToleranceCase>& info) { return info.param.name; });

}  // namespace
