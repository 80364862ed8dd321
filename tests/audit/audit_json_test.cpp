/*
 * Parses the JSON report back and checks it as a reading script would: first the names of the
 * keys, then selected values and their types, then the form of a report without cases. Comparing
 * parsed values keeps the tests independent of whitespace and key order in the written text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audit/audit.h"
#include "audit/audit_output.h"
#include "figures_fixture.h"

namespace velaro::audit::testing {
namespace {

using nlohmann::json;

// A nlohmann::json object keeps its keys sorted, so the expected lists must be alphabetical
// whatever order the writer uses.
std::vector<std::string> keysOf(const json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

using Keys = std::vector<std::string>;

TEST(AuditJson, KeysOfEveryObject) {
  const json j = json::parse(writeAuditJson(writerFigures()));
  // Whole lists are compared, so an added key fails as well as a missing or renamed one.
  EXPECT_EQ(keysOf(j), (Keys{"agreement", "cases", "doseResponse", "outcome", "residuals", "settings"}));
  EXPECT_EQ(keysOf(j["settings"]),
            (Keys{"amountToleranceMm", "hdLimitDeg", "histogramBinDeg", "minFollowUpDays", "vdLimitDeg"}));
  EXPECT_EQ(keysOf(j["agreement"]), (Keys{"agreeing", "amountDifferences", "planOrAlternative", "samePlan"}));
  EXPECT_EQ(keysOf(j["agreement"]["samePlan"]), (Keys{"fewCases", "hits", "n", "share"}));
  EXPECT_EQ(keysOf(j["agreement"]["amountDifferences"][0]),
            (Keys{"fewCases", "kind", "meanAbsoluteMm", "muscle", "n"}));
  EXPECT_EQ(keysOf(j["outcome"]), (Keys{"asProposed", "byGroup", "otherwise", "success", "withoutFollowUp"}));
  EXPECT_EQ(keysOf(j["outcome"]["byGroup"][0]), (Keys{"group", "success"}));
  EXPECT_EQ(keysOf(j["doseResponse"][0]),
            (Keys{"fewCases", "kind", "muscle", "n", "points", "slopeDegPerMm", "slopeInterval95"}));
  EXPECT_EQ(keysOf(j["doseResponse"][0]["points"][0]), (Keys{"amountMm", "correctionDeg"}));
  EXPECT_EQ(keysOf(j["residuals"]), (Keys{"binWidthDeg", "fewCases", "hd", "n", "vd"}));
  EXPECT_EQ(keysOf(j["residuals"]["hd"][0]), (Keys{"count", "lowerDeg"}));
}

TEST(AuditJson, ValuesAsScriptsReadThem) {
  const json j = json::parse(writeAuditJson(writerFigures()));
  EXPECT_EQ(j["cases"], 12);
  // The fixture sets no settings, so 42 is the default that AuditFigures carries.
  EXPECT_EQ(j["settings"]["minFollowUpDays"], 42);
  // The share is a fraction, 6 / 12 = 0.5, and not the percentage that the text and CSV show. It
  // is exact in binary, so plain equality works.
  EXPECT_EQ(j["agreement"]["samePlan"], (json{{"hits", 6}, {"n", 12}, {"share", 0.5}, {"fewCases", false}}));
  // Muscles are written as numbers but kinds as words, so renumbering the muscles would change
  // what scripts read.
  EXPECT_EQ(j["agreement"]["amountDifferences"][1],
            (json{{"muscle", 6}, {"kind", "plication"}, {"meanAbsoluteMm", 1.0}, {"n", 3}, {"fewCases", true}}));
  EXPECT_EQ(j["outcome"]["withoutFollowUp"], 2);
  // Groups appear under their enumerator name, not under the German label used in the text report.
  EXPECT_EQ(j["outcome"]["byGroup"][1]["group"], "optN4Par");
  EXPECT_EQ(j["outcome"]["byGroup"][0]["success"]["fewCases"], true);
  // Exact equality holds only if the writer emits enough digits for 2.9 to parse back to the same
  // double.
  EXPECT_EQ(j["doseResponse"][0]["slopeDegPerMm"], 2.9);
  EXPECT_EQ(j["doseResponse"][0]["slopeInterval95"], (json{{"lower", 2.5}, {"upper", 3.3}}));
  EXPECT_EQ(j["doseResponse"][0]["n"], 10);
  EXPECT_EQ(j["doseResponse"][0]["fewCases"], false);
  EXPECT_EQ(j["doseResponse"][1]["kind"], "recession");
  EXPECT_EQ(j["doseResponse"][1]["muscle"], 4);
  // A slope that could not be fitted keeps its key with the value null, so a script can tell it
  // from a slope of 0.
  EXPECT_TRUE(j["doseResponse"][1]["slopeDegPerMm"].is_null());
  EXPECT_TRUE(j["doseResponse"][1]["slopeInterval95"].is_null());
  // A bin stores only its lower edge. The upper one follows from binWidthDeg: -2 + 2 = 0.
  EXPECT_EQ(j["residuals"]["hd"][0], (json{{"lowerDeg", -2.0}, {"count", 3}}));
}

// Without cases a share is null, since 0 / 0 has no value, while the lists are empty arrays and
// not null, so scripts can loop over them unchecked.
TEST(AuditJson, AShareOfNoCasesIsNull) {
  const json j = json::parse(writeAuditJson(computeAudit({}, {})));
  EXPECT_TRUE(j["outcome"]["success"]["share"].is_null());
  EXPECT_EQ(j["outcome"]["success"]["fewCases"], true);
  EXPECT_EQ(j["doseResponse"], json::array());
  EXPECT_EQ(j["agreement"]["amountDifferences"], json::array());
}

}  // namespace
}  // namespace velaro::audit::testing
