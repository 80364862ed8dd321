// Each boolean of the command's object, on cases where it is true and where it is false.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_reference.h"

namespace {

using namespace velaro::test;

const std::vector<std::string> kFlagKeys = {"showLimitWarning",   "diagnosisFound", "anyOperation",
                                            "doseLimitExceeded",  "tooManyRecti",   "horizontalConsidered",
                                            "verticalConsidered", "cycloConsidered"};

struct FlagCase {
  const char* name;
  const char* words;
  std::vector<std::string> trueFlags;  // by hand; every other flag is false
  bool warn3;                          // warn3Text is a text, not null
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

bool isTrue(const FlagCase& c, const std::string& key) {
  return std::find(c.trueFlags.begin(), c.trueFlags.end(), key) != c.trueFlags.end();
}

const FlagCase kFlagCases[] = {
    // Nothing above 4 anywhere: no stage finds anything, and each class, having a value of 4 or less,
    // counts as considered.
    {"NewCase", "", {"horizontalConsidered", "verticalConsidered", "cycloConsidered"}, false},
    // Divergence insufficiency 26 / 11: D(0.9, 26) / 2 = 0.9 * 26^0.896 / 2 = 8.337 -> 8,5 mm on both lateral
    // recti, beyond 6,5. rlfl ends nothing, hdo = hdpp = hdu is no pattern, nothing else is set.
    {"LateralRectiBeyondTheirLimit",
     "hdpp=26 hdo=26 hdu=26 hdn=11",
     {"showLimitWarning", "anyOperation", "doseLimitExceeded", "horizontalConsidered", "verticalConsidered",
      "cycloConsidered"},
     false},
    // Esotropia 10: D(0.75, 10) / 2 = 0.75 * 10^0.96 / 2 = 3.42 -> 3,5 mm on both horizontal recti of RA;
    // vdpp 5 then gives the associated deviation d = 0.625 * 5 - 0.0063 * 25 = 2.9675 -> 3,0 mm on the
    // inferior rectus of RA, which ends the analysis: three recti of one eye, none beyond its limit.
    {"ThreeRectiOfOneEye",
     "hdpp=10 hdli=10 hdre=10 hdo=10 hdu=10 hdn=10 vdpp=5",
     {"diagnosisFound", "anyOperation", "tooManyRecti", "horizontalConsidered", "verticalConsidered",
      "cycloConsidered"},
     true},
    // Fourth-nerve palsy of both eyes: no horizontal and, for BA, no vertical stage; excyclo 14 > 12 runs
    // zyklo, which plicates both superior obliques in front by 1.1 * 14 / 2 = 7.7 -> 7,5 mm and ends the
    // analysis. HD 5 in all nine gazes keeps the horizontal class out.
    {"FourthNerveGroupLeavesHorizontalOut",
     "group=optN4Par sqe=B vdli=8 cdpp=14 hdlio=5 hdo=5 hdreo=5 hdli=5 hdpp=5 hdre=5 hdliu=5 hdu=5 hdreu=5",
     {"diagnosisFound", "anyOperation", "verticalConsidered", "cycloConsidered"},
     false},
    // Paresis with mean HD 12 above twice the mean VD 5: the horizontal stage alone, a basic esotropia
    // with D(0.75, 12) / 2 = 3.994 -> 4,0 mm on two recti of RA. VD 5 in all nine gazes stays out.
    {"ParesisGroupLeavesVerticalOut",
     "group=optParese hdpp=12 hdli=12 hdre=12 hdn=12 vdlio=5 vdo=5 vdreo=5 vdli=5 vdpp=5 vdre=5 vdliu=5 vdu=5 "
     "vdreu=5",
     {"anyOperation", "horizontalConsidered", "cycloConsidered"},
     false},
    // Sixth-nerve palsy RA with abduction 4 < 6: s = 0.65 * 20 + 2 = 15, lateral rectus 0.6 * s = 9,0 mm
    // (beyond 6,5) and medial rectus 0.4 * s = 6,0 mm; the group leaves out the cyclodeviation, 5 in all
    // three gazes, and no routine on the way ends the analysis.
    {"SixthNerveGroupLeavesCycloOut",
     "group=optN6Par hdpp=20 hdre=30 raabd=4 cdo=5 cdpp=5 cdu=5",
     {"showLimitWarning", "anyOperation", "doseLimitExceeded", "horizontalConsidered", "verticalConsidered"},
     false},
};

class OutputFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(OutputFlags, AreTheEnginesFlagsUnderTheirOwnKeys) {
  const FlagCase& c = GetParam();
  const std::vector<std::string> words = wordsOf(c.words);
  const nlohmann::json json = commandJson(words);
  ASSERT_TRUE(json.is_object());
  for (const std::string& key : kFlagKeys) EXPECT_EQ(json.at(key), isTrue(c, key)) << key;
  EXPECT_EQ(!json.at("warn3Text").is_null(), c.warn3);
  expectSameResult(json, referenceRun(recordOf(words), false));
}

INSTANTIATE_TEST_SUITE_P(Table, OutputFlags, testing::ValuesIn(kFlagCases),
                         [](const testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST(OutputFlags, TableShowsEveryFlagBothWays) {
  for (const std::string& key : kFlagKeys) {
    const auto trueIn =
        std::count_if(std::begin(kFlagCases), std::end(kFlagCases), [&](const FlagCase& c) { return isTrue(c, key); });
    EXPECT_GT(trueIn, 0) << key;
    EXPECT_LT(trueIn, std::ssize(kFlagCases)) << key;
  }
}

}  // namespace
