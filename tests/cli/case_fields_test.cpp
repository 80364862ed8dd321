// The command's own fields, group and hideLimitWarning, mean what the window's options mean.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "cli/case_parser.h"
#include "engine_reference.h"

namespace {

using namespace velaro;
using namespace velaro::test;

// An esotropia of 20 in every gaze and at near, with a vertical deviation of 5 in every gaze: every
// horizontal and vertical value is above 4, so a class the run leaves out is named in the hint.
const char* const kEsoWithVertical =
    "hdlio=20 hdo=20 hdreo=20 hdli=20 hdpp=20 hdre=20 hdliu=20 hdu=20 hdreu=20 hdn=20 "
    "vdlio=5 vdo=5 vdreo=5 vdli=5 vdpp=5 vdre=5 vdliu=5 vdu=5 vdreu=5";

struct GroupCase {
  DiagGroup group;
  const char* words;
  const char* hinweis;  // under this group, by hand
};

std::string_view nameOf(DiagGroup group) {
  for (const GroupName& g : kGroupNames)
    if (g.group == group) return g.name;
  return "";
}

void PrintTo(const GroupCase& c, std::ostream* os) { *os << "group=" << nameOf(c.group) << " " << c.words; }

// The engine reads optBegleit nowhere: it only changes which boxes the window enables.
bool engineTellsApart(DiagGroup a, DiagGroup b) {
  auto plain = [](DiagGroup g) { return g == DiagGroup::None || g == DiagGroup::optBegleit; };
  return a != b && !(plain(a) && plain(b));
}

class GroupField : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupField, NamesTheWindowsGroupAndTheProposalFollowsIt) {
  const GroupCase& c = GetParam();
  std::vector<std::string> words = wordsOf(c.words);
  words.push_back("group=" + std::string(nameOf(c.group)));

  const auto parsed = cli::parseCase(words);
  ASSERT_TRUE(std::holds_alternative<cli::ParsedCase>(parsed));
  EXPECT_EQ(std::get<cli::ParsedCase>(parsed).record.diagGroup, c.group);

  CaseRecord record = recordOf(words);
  const Reference expected = referenceRun(record, false);
  EXPECT_EQ(expected.hinweis, c.hinweis);
  // The case must tell its group from every other one, or a swapped name would pass unseen.
  for (const GroupName& other : kGroupNames) {
    if (!engineTellsApart(c.group, other.group)) continue;
    record.diagGroup = other.group;
    const Reference otherRun = referenceRun(record, false);
    EXPECT_NE(otherRun.hinweis + otherRun.indikation, expected.hinweis + expected.indikation)
        << "same proposal under " << other.name;
  }
  expectSameResult(commandJson(words), expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryName, GroupField,
    testing::Values(
        // Concomitant basic esotropia (distance equals near), then the vertical stage: VD 5 alike in all
        // gazes opens neither oblique gate, and with normal excursions it is an associated deviation of
        // the higher right eye.
        GroupCase{DiagGroup::None, kEsoWithVertical,
                  "(Infantile) Esotropie, Basistyp\r\nAssoziierte Vertikaldeviation RA\r\n"},
        GroupCase{DiagGroup::optBegleit, kEsoWithVertical,
                  "(Infantile) Esotropie, Basistyp\r\nAssoziierte Vertikaldeviation RA\r\n"},
        // The labile group adds its words to the esotropia and to its basic type.
        GroupCase{DiagGroup::optLabET, kEsoWithVertical,
                  "(Infantile) Esotropie, labile Esotropie, Basistyp, geringgradig labile Esotropie\r\n"
                  "Assoziierte Vertikaldeviation RA\r\n"},
        // Paresis: mean HD 20 is above twice the mean VD 5 and the mean cyclo 0, so only the horizontal
        // stage runs and the vertical deviation, 5 everywhere, is named as left out.
        GroupCase{DiagGroup::optParese, kEsoWithVertical,
                  "(Infantile) Esotropie, Basistyp\r\nNicht berücksichtigt: Vertikaldeviation, erff. mit "
                  "weiterem Eingriff korrigieren!"},
        // Fourth-nerve palsy: no horizontal stage; the vertical one runs as cdpp 0 <= 12 and cdu 0 <= 15,
        // and its associated deviation is named as a superior oblique palsy.
        GroupCase{DiagGroup::optN4Par, kEsoWithVertical,
                  "Obl. superior-Parese RA\r\nNicht berücksichtigt: Horizontaldeviation, erff. mit weiterem "
                  "Eingriff korrigieren!"},
        // Incomitant esotropia with reduced abduction RA (4); its adduction 8 below 9 speaks against a
        // sixth-nerve palsy, which only this group checks. Without a group the same record is a
        // retraction syndrome without head turn.
        GroupCase{DiagGroup::optN6Par, "hdpp=20 hdre=30 raabd=4 raadd=8",
                  "Eingaben entsprechen Retraktions-Syndrom mit Esotropie, nicht aber Abduzensparese. Bitte "
                  "überprüfen!\r\n"},
        // Exotropia growing in right gaze (hdre -30 against hdpp -20) with adduction LA 5: a palsy of LA,
        // named a retraction syndrome only in this group (abduction LA 10 is not below 8).
        GroupCase{DiagGroup::optRetrakt, "hdpp=-20 hdre=-30 hdli=-20 laadd=5",
                  "Retraktions-Syndrom, Exotropie LA\r\n"}),
    [](const testing::TestParamInfo<GroupCase>& info) { return std::string(nameOf(info.param.group)); });

struct HideCase {
  const char* word;  // "" leaves the field out
  bool hidden;
  bool shown;
};

void PrintTo(const HideCase& c, std::ostream* os) { *os << (*c.word ? c.word : "(no hideLimitWarning)"); }

class HideLimitWarning : public testing::TestWithParam<HideCase> {};

// Divergence insufficiency 26 / 11 plicates both lateral recti by D(0.9, 26) / 2 = 0.9 * 26^0.896 / 2 =
// 8.337: 8,5 mm, beyond 6,5, in a red indication whether or not the window opens.
TEST_P(HideLimitWarning, KeepsTheWindowClosedOnlyWhenSet) {
  const HideCase& c = GetParam();
  std::vector<std::string> words = wordsOf("hdpp=26 hdo=26 hdu=26 hdn=11");
  if (*c.word) words.push_back(c.word);
  const nlohmann::json json = commandJson(words);
  ASSERT_TRUE(json.is_object());
  EXPECT_EQ(json.at("showLimitWarning"), c.shown);
  EXPECT_EQ(json.at("doseLimitExceeded"), true);
  EXPECT_EQ(json.at("indikationColour"), "red");
  expectSameResult(json, referenceRun(recordOf(words), c.hidden));
}

INSTANTIATE_TEST_SUITE_P(Values, HideLimitWarning,
                         testing::Values(HideCase{"", false, true}, HideCase{"hideLimitWarning=0", false, true},
                                         HideCase{"hideLimitWarning=1", true, false}));

}  // namespace
