// The command's --explain cells on concomitant esotropias whose amounts are derived by hand: the
// eye, the muscle, the table and the raw, scaled and final amounts, and the line showing each.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "command_runs.h"

namespace {

using nlohmann::json;
using namespace velaro::test;

json explanationOf(const std::string& words) { return caseObject("--explain", words).at("explanation"); }

struct Cell {
  const char* eye;
  int muscle;  // 1 lateralis, 2 medialis
  double raw;
  int axialLength;
  double scaled;
  double final;
  bool dropped;
  json line;
};

void expectCells(const json& cells, const std::vector<Cell>& expected) {
  ASSERT_EQ(cells.size(), expected.size()) << cells.dump();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const json& c = cells[i];
    const Cell& e = expected[i];
    SCOPED_TRACE("cell " + std::to_string(i));
    EXPECT_EQ(c.at("table"), "doseMain");
    EXPECT_EQ(c.at("eye"), e.eye);
    EXPECT_EQ(c.at("muscle"), e.muscle);
    EXPECT_NEAR(c.at("raw").get<double>(), e.raw, 1e-4);
    EXPECT_EQ(c.at("axialLength"), e.axialLength);
    EXPECT_NEAR(c.at("scaled").get<double>(), e.scaled, 1e-4);
    EXPECT_EQ(c.at("final").get<double>(), e.final);
    EXPECT_EQ(c.at("dropped"), e.dropped);
    EXPECT_EQ(c.at("special"), false);
    EXPECT_EQ(c.at("overLimit"), false);
    EXPECT_EQ(c.at("line"), e.line);
  }
}

// D(k; a) = k · a^(1 − a/250). hdpp 20: h = 0,75 · 20^0,92 / 2 = 5,9017 on each rectus of the
// squinting eye, the lateralis folded (+), the medialis recessed (−), cells in muscle order.
TEST(ExplanationJson, BothRectiOfTheRightEye) {
  const json e = explanationOf("hdpp=20 hdn=20 hdo=20 hdu=20 hdli=20 hdre=20");
  expectCells(e.at("cells"), {{"RA", 1, 5.9017, 24, 5.9017, 6.0, false, "RA Rect. lateralis Faltung 6,0 mm"},
                              {"RA", 2, -5.9017, 24, -5.9017, -6.0, false, "RA Rect. medialis Rücklagerung 6,0 mm"}});
}

// The left eye squints: its cells, scaled by its own axial length, 5,9017 · 26 / 24 = 6,3935 → 6,5 mm.
TEST(ExplanationJson, LeftEyeScaledByItsAxialLength) {
  const json e = explanationOf("sqe=L hdpp=20 hdn=20 hdo=20 hdu=20 hdli=20 hdre=20 alra=22 alla=26");
  expectCells(e.at("cells"), {{"LA", 1, 5.9017, 26, 6.3935, 6.5, false, "LA Rect. lateralis Faltung 6,5 mm"},
                              {"LA", 2, -5.9017, 26, -6.3935, -6.5, false, "LA Rect. medialis Rücklagerung 6,5 mm"}});
}

// hdn − hdpp = 4 > 3, the larger near angle: h = 0,75 · 5^0,98 / 2 = 1,8156, y = 0,75 · 4^0,984 =
// 2,9342; lateralis h − y/4 = 1,0821 → 1,0 mm, below 1,5 and dropped, shown by no line; medialis
// −(h + y/3) = −2,7937 → −3,0 mm. The one stored line is the horizontal stage's diagnosis.
TEST(ExplanationJson, AmountBelowTheSmallestIsDroppedWithoutALine) {
  const json e = explanationOf("hdpp=5 hdn=9 hdo=5 hdu=5 hdli=5 hdre=5");
  expectCells(e.at("cells"), {{"RA", 1, 1.0821, 24, 1.0821, 0.0, true, nullptr},
                              {"RA", 2, -2.7937, 24, -2.7937, -3.0, false, "RA Rect. medialis Rücklagerung 3,0 mm"}});
  const json& lines = e.at("lines");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].at("slot"), 1);
  EXPECT_EQ(lines[0].at("stage"), "horizontal");
  EXPECT_EQ(lines[0].at("text"),
            "(Infantile) Esotropie, Basistyp, größerer Nahwinkel,\r\n"
            "alternativ bds. R. medialis-Rücklagerung oder -Fadenoperation?");
}

}  // namespace
