/*
 * Checks the command line engine through its exit status, standard output and standard error. One
 * test starts the real binary through a pipe; the others call it in this process with runCommand
 * and share no state, so they can run in any order. Output is either parsed and probed key by key,
 * or handed to expectBatchLines, which runs each expected line again as a single case and compares
 * the two results. Refused arguments must give status 2 and no output, while a bad batch line
 * gives an error object and a final status of 1.
 */
#include "cli/engine_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "command_runs.h"
#include "engine/indication.h"

namespace {

using nlohmann::json;

using Result = velaro::test::CommandRun;
using velaro::test::repeated;
using velaro::test::runCommand;

// json::parse throws on a line that is not JSON, so a blank or plain text line in the output fails
// the calling test.
std::vector<json> jsonLines(const std::string& text) {
  std::vector<json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

TEST(EngineCommand, ProcessPrintsOneJsonObjectForTheDefaultCase) {
  // Standard error is folded into the same pipe, so a stray diagnostic would spoil the JSON and
  // make the parse below throw.
  std::string command = std::string(VELARO_ENGINE_BINARY) + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char buffer[4096];
  // Read to the end of the stream before pclose: closing earlier could break the pipe while the
  // child is still writing.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  json result = json::parse(text);
  EXPECT_EQ(result["hinweis"],
            "Kein Indikationsvorschlag möglich. Schielwinkel zu klein, unvollständige oder widersprüchliche Daten? "
            "Bitte Eingaben ändern!");
  EXPECT_EQ(result["indikation"], "");
  EXPECT_EQ(result["indikationColour"], "blue");
  EXPECT_EQ(result["diagnosisLines"].size(), 20u);
  // Slots are counted from 1 and this is the list's next() position, so the value here is 1 and
  // not 0.
  EXPECT_EQ(result["diagCount"], 1);
  EXPECT_TRUE(result["warn3Text"].is_null());
  EXPECT_EQ(result["augStr"], "RA");
  EXPECT_EQ(result["doses"]["doseMain"]["1"]["RA"], 0.0);
}

// 0 is accepted although it lies outside the 17 … 35 that the refusal table expects for alra. The
// lower-case j and b show that letter case does not matter for these two values.
TEST(EngineCommand, AxialLengthZeroComesBackAs24) {
  Result r = runCommand({"alra=0", "nrc=j", "sqe=b", "group=optLabET", "hideLimitWarning=1"});
  ASSERT_EQ(r.status, 0) << r.err;
  json result = json::parse(r.out);
  EXPECT_EQ(result["alra"], 24);
  EXPECT_EQ(result["augStr"], "BA");
}

// Runs the same case directly through the engine and through the command; the field values in both
// places must stay equal.
TEST(EngineCommand, AmountsReadBackAsTheExactSinglePrecisionValues) {
  velaro::CaseRecord record;
  record.hdpp = record.hdn = record.hdo = record.hdu = 20;
  record.alra = 26;
  velaro::IndicationResult output = velaro::Indication(record, false);
  const velaro::ResultStore& store = output.store;

  Result r = runCommand({"hdpp=20", "hdn=20", "hdo=20", "hdu=20", "alra=26"});
  ASSERT_EQ(r.status, 0) << r.err;
  json result = json::parse(r.out);
  for (int m = 1; m <= velaro::kMuscles; ++m) {
    std::string muscle = std::to_string(m);
    // JSON numbers are read as double; narrowing gives back the engine's float only if enough
    // digits were printed, hence exact equality instead of a tolerance.
    EXPECT_EQ(static_cast<float>(result["rawDoses"]["doseMain"][muscle]["RA"].get<double>()),
              output.rawDoses.doseMain(m, velaro::RightEye));
    EXPECT_EQ(static_cast<float>(result["doses"]["doseMain"][muscle]["RA"].get<double>()),
              store.doses.doseMain(m, velaro::RightEye));
  }
  // Without an amount other than 0, the loop would also pass on tables full of zeros.
  EXPECT_NE(store.doses.doseMain(velaro::RectLateralis, velaro::RightEye), 0);
}

struct BadInput {
  std::vector<std::string> args;
  std::string mentions;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadInput.
void PrintTo(const BadInput& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << a << ' ';
  *os << "-> mentions " << c.mentions;
}

class EngineCommandRefuses : public testing::TestWithParam<BadInput> {};

TEST_P(EngineCommandRefuses, WithStatus2AndAMessageNamingTheField) {
  Result r = runCommand(GetParam().args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
}

// Numeric cases sit just outside a limit where they can: 51 against 50, 9 against 8, -12 against
// -11, 16 against 17. In the "twice" case both words are valid alone, so only the repetition can
// be refused.
INSTANTIATE_TEST_SUITE_P(BadFields, EngineCommandRefuses,
                         testing::Values(BadInput{{"hdpq=3"}, "hdpq"}, BadInput{{"hdpp=abc"}, "-50 … 50"},
                                         BadInput{{"hdpp=2.5"}, "hdpp"}, BadInput{{"hdpp=51"}, "-50 … 50"},
                                         BadInput{{"raauf=9"}, "-8 … 8"}, BadInput{{"raabd=-12"}, "-11 … 11"},
                                         BadInput{{"alra=16"}, "17 … 35"}, BadInput{{"nrc=X"}, "J or N"},
                                         BadInput{{"sqe=RL"}, "R or L or B"}, BadInput{{"group=optFoo"}, "optRetrakt"},
                                         BadInput{{"hdpp=1", "hdpp=2"}, "twice"}, BadInput{{"hdpp"}, "FIELD=VALUE"},
                                         BadInput{{"hideLimitWarning=2"}, "0 or 1"}, BadInput{{"hdpp="}, "hdpp"}));

TEST(EngineCommand, BatchReportsBadLinesAndGoesOn) {
  Result r = runCommand({"--batch"}, "hdpp=20 hdn=20\n# a comment\nhdpp=99\n\nhdpp=x hdn=1\n");
  EXPECT_EQ(r.status, 1);
  auto lines = jsonLines(r.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].contains("hinweis"));
  EXPECT_EQ(lines[1]["line"], 3);
  EXPECT_NE(lines[1]["error"].get<std::string>().find("hdpp"), std::string::npos);
  EXPECT_TRUE(lines[2].contains("hinweis"));
  EXPECT_EQ(lines[3]["line"], 5);
}

// The parser rejects invalid UTF-8, so jsonLines would throw if the error object repeated the raw
// byte.
TEST(EngineCommand, BatchLineWithInvalidUtf8IsRefusedAndTheRunGoesOn) {
  Result r = runCommand({"--batch"}, "hdpp=\xff\nhdpp=5\n");
  EXPECT_EQ(r.status, 1);
  auto lines = jsonLines(r.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["line"], 1);
  EXPECT_TRUE(lines[1].contains("hinweis"));
}

TEST(EngineCommand, BatchOfGoodLinesExitsZero) {
  Result r = runCommand({"--batch"}, "\nhdpp=5\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(jsonLines(r.out).size(), 2u);
}

struct LineEnds {
  std::string input;
  std::vector<std::string> lines;  // as expectBatchLines takes them; "" is the default case
};

class EngineCommandLineEnds : public testing::TestWithParam<LineEnds> {};

// Each input is also read one and two bytes at a time, so that a CR LF pair or the byte-order mark
// is split between two reads.
TEST_P(EngineCommandLineEnds, EndLinesAtLfCrLfAndLoneCrWhateverTheReadSize) {
  // With reads of 2 bytes, the CR at offset 7 of "hdpp=20\r\n" ends one read and its LF begins the
  // next.
  for (size_t readSize : {1, 2, 65536}) {
    SCOPED_TRACE("read size " + std::to_string(readSize));
    Result r = runCommand({"--batch"}, GetParam().input, {.readSize = readSize});
    EXPECT_EQ(r.err, "");
    velaro::test::expectBatchLines(r.out, GetParam().lines);
  }
}

// In the first input the lone CR ends "hdn=3" and the following CR LF ends an empty line, hence
// the third, default case. A last line needs no line end, and a final CR adds no empty case.
INSTANTIATE_TEST_SUITE_P(Inputs, EngineCommandLineEnds,
                         testing::Values(LineEnds{"hdpp=20\r\nhdn=3\r\r\n", {"hdpp=20", "hdn=3", ""}},
                                         LineEnds{"\n\r\r\n", {"", "", ""}},  // LF, lone CR, CR LF
                                         LineEnds{"hdpp=20\rhdn=3", {"hdpp=20", "hdn=3"}},
                                         LineEnds{"\xEF\xBB\xBFhdpp=5\r", {"hdpp=5"}},
                                         LineEnds{"\xEF\xBB\xBF#\rhdn=5", {"hdn=5"}}));

TEST(EngineCommand, LineAtTheLengthLimitIsReadAndOneByteMoreIsRefused) {
  // "hdpp=20" is 7 bytes: exactly the limit; "hdpp=-20" is 8, and its 9 would be too long even
  // when split over reads of 3 bytes.
  for (size_t readSize : {3, 65536}) {
    Result r = runCommand({"--batch"}, "hdpp=20\r\nhdpp=-20\r\nhdn=3\n", {.maxLine = 7, .readSize = readSize});
    EXPECT_EQ(r.status, 1);
    velaro::test::expectBatchLines(r.out, {"hdpp=20", R"({"error":"line too long","line":2})", "hdn=3"});
  }
}

TEST(EngineCommand, ErrorQuotesAtMost80CharactersOfABadValue) {
  struct Case {
    std::string value;
    std::string quoted;
  };
  const std::string a80(80, 'a'), ae80 = repeated("ä", 80);
  // The 80/81 pair fixes the edge: 80 characters are quoted whole, the 81st brings the ellipsis.
  // The last case has 41 pairs, or 82 one-byte characters, and is cut after 40 pairs.
  for (const Case& c : {Case{a80, a80}, Case{a80 + "b", a80 + "…"},
                        // characters, not bytes, and never half a character: "ä" takes two bytes
                        Case{ae80 + "ä", ae80 + "…"},
                        // a byte that leads no character is one, as it becomes one replacement character
                        Case{std::string(81, '\xBF'), std::string(80, '\xBF') + "…"},
                        // "\xE0\x80" would be an overlong form: two bytes that lead nothing
                        Case{repeated("\xE0\x80", 41), repeated("\xE0\x80", 40) + "…"}}) {
    Result r = runCommand({"hdpp=" + c.value});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "velaro-engine: field hdpp: \"" + c.quoted + "\" is not accepted; accepted: whole number -50 … 50\n");
  }
}

TEST(EngineCommand, OptionsComeFirstAndAlone) {
  struct Case {
    std::vector<std::string> args;
    std::string firstLine;
  };
  for (const Case& c :
       {Case{{"--batch", "hdpp=5"},
             "velaro-engine: --batch takes no further words (\"hdpp=5\"): batch cases are read from standard "
             "input, one per line"},
        Case{{"--help", "x"}, "velaro-engine: --help takes no argument"},
        Case{{"--version", "--help"}, "velaro-engine: --version takes no argument"},
        Case{{"hdpp=5", "--batch"}, "velaro-engine: --batch must be the first word"},
        Case{{"hdpp=5", "--bench"}, "velaro-engine: unknown option --bench"}}) {
    Result r = runCommand(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Only the first line is compared, so text after it may change freely; without a line end,
    // find gives npos and substr takes everything.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.firstLine);
  }
}

TEST(EngineCommand, HelpAndVersion) {
  Result help = runCommand({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("hideLimitWarning"), std::string::npos);
  Result version = runCommand({"--version"});
  EXPECT_EQ(version.status, 0);
  // This literal has to change together with the version the command prints.
  EXPECT_NE(version.out.find("2.0.4"), std::string::npos);
}

}  // namespace
