#include "cli/engine_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/indication.h"

namespace {

using nlohmann::json;

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result run(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  int status = velaro::cli::runEngineCommand(args, in, out, err);
  return {status, out.str(), err.str()};
}

std::vector<json> jsonLines(const std::string& text) {
  std::vector<json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

TEST(EngineCommand, ProcessPrintsOneJsonObjectForTheDefaultCase) {
  std::string command = std::string(VELARO_ENGINE_BINARY) + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  json result = json::parse(text);
  EXPECT_EQ(result["hinweis"],
            "Kein Indikationsvorschlag möglich. Schielwinkel zu klein, unvollständige oder widersprüchliche Daten? "
            "Bitte Eingaben ändern!");
  EXPECT_EQ(result["indikation"], "");
  EXPECT_EQ(result["indikationColour"], "blue");
  EXPECT_EQ(result["diagnosisLines"].size(), 20u);
  EXPECT_EQ(result["diagCount"], 1);
  EXPECT_TRUE(result["warn3Text"].is_null());
  EXPECT_EQ(result["augStr"], "RA");
  EXPECT_EQ(result["doses"]["doseMain"]["1"]["RA"], 0.0);
}

TEST(EngineCommand, AxialLengthZeroComesBackAs24) {
  Result r = run({"alra=0", "nrc=j", "sqe=b", "group=optLabET", "hideLimitWarning=1"});
  ASSERT_EQ(r.status, 0) << r.err;
  json result = json::parse(r.out);
  EXPECT_EQ(result["alra"], 24);
  EXPECT_EQ(result["augStr"], "BA");
}

TEST(EngineCommand, AmountsReadBackAsTheExactSinglePrecisionValues) {
  velaro::CaseRecord record;
  record.hdpp = record.hdn = record.hdo = record.hdu = 20;
  record.alra = 26;
  velaro::ResultStore store;
  velaro::IndicationOutput output = velaro::Indication(record, store, false);

  Result r = run({"hdpp=20", "hdn=20", "hdo=20", "hdu=20", "alra=26"});
  ASSERT_EQ(r.status, 0) << r.err;
  json result = json::parse(r.out);
  for (int m = 1; m <= velaro::kMuscles; ++m) {
    std::string muscle = std::to_string(m);
    EXPECT_EQ(static_cast<float>(result["rawDoses"]["doseMain"][muscle]["RA"].get<double>()),
              output.rawDoses.doseMain(m, velaro::RightEye));
    EXPECT_EQ(static_cast<float>(result["doses"]["doseMain"][muscle]["RA"].get<double>()),
              store.doseMain(m, velaro::RightEye));
  }
  EXPECT_NE(store.doseMain(velaro::RectLateralis, velaro::RightEye), 0);
}

struct BadInput {
  std::vector<std::string> args;
  std::string mentions;
};

void PrintTo(const BadInput& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << a << ' ';
  *os << "-> mentions " << c.mentions;
}

class EngineCommandRefuses : public testing::TestWithParam<BadInput> {};

TEST_P(EngineCommandRefuses, WithStatus2AndAMessageNamingTheField) {
  Result r = run(GetParam().args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(BadFields, EngineCommandRefuses,
                         testing::Values(BadInput{{"hdpq=3"}, "hdpq"}, BadInput{{"hdpp=abc"}, "-50 … 50"},
                                         BadInput{{"hdpp=2.5"}, "hdpp"}, BadInput{{"hdpp=51"}, "-50 … 50"},
                                         BadInput{{"raauf=9"}, "-8 … 8"}, BadInput{{"raabd=-12"}, "-11 … 11"},
                                         BadInput{{"alra=16"}, "17 … 35"}, BadInput{{"nrc=X"}, "J or N"},
                                         BadInput{{"sqe=RL"}, "R or L or B"}, BadInput{{"group=optFoo"}, "optRetrakt"},
                                         BadInput{{"hdpp=1", "hdpp=2"}, "twice"}, BadInput{{"hdpp"}, "FIELD=VALUE"},
                                         BadInput{{"hideLimitWarning=2"}, "0 or 1"}, BadInput{{"hdpp="}, "hdpp"}));

TEST(EngineCommand, BatchReportsBadLinesAndGoesOn) {
  Result r = run({"--batch"}, "hdpp=20 hdn=20\n# a comment\nhdpp=99\n\nhdpp=x hdn=1\n");
  EXPECT_EQ(r.status, 1);
  auto lines = jsonLines(r.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].contains("hinweis"));
  EXPECT_EQ(lines[1]["line"], 3);
  EXPECT_NE(lines[1]["error"].get<std::string>().find("hdpp"), std::string::npos);
  EXPECT_TRUE(lines[2].contains("hinweis"));
  EXPECT_EQ(lines[3]["line"], 5);
}

TEST(EngineCommand, BatchLineWithInvalidUtf8IsRefusedAndTheRunGoesOn) {
  Result r = run({"--batch"}, "hdpp=\xff\nhdpp=5\n");
  EXPECT_EQ(r.status, 1);
  auto lines = jsonLines(r.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["line"], 1);
  EXPECT_TRUE(lines[1].contains("hinweis"));
}

TEST(EngineCommand, BatchOfGoodLinesExitsZero) {
  Result r = run({"--batch"}, "\nhdpp=5\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(jsonLines(r.out).size(), 2u);
}

TEST(EngineCommand, HelpAndVersion) {
  Result help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("hideLimitWarning"), std::string::npos);
  Result version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find("2.0.4"), std::string::npos);
}

}  // namespace
