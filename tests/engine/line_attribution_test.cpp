// The routine of a diagnosis line is the one innermost at work at the last write of its text: an
// assignment is a write, also of an empty text, and a routine that stores a line is its writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_builder.h"
#include "engine/indication.h"

using namespace velaro;

namespace {

using R = CaseRecord;

struct AttributionCase {
  const char* name;
  DiagGroup group;
  std::vector<Setting> fields;
  int slot;
  std::string text, stage, routine;
};

void PrintTo(const AttributionCase& c, std::ostream* os) { *os << c.name; }

const AttributionCase kCases[] = {
    // The driver writes "(Infantile) Esotropie", esocom appends ", Basistyp"; kkon, called last, leaves
    // the text alone.
    {"extendedByEsocom",
     DiagGroup::None,
     {{&R::hdpp, 20}, {&R::hdn, 20}},
     1,
     "(Infantile) Esotropie, Basistyp",
     "horizontal",
     "esocom"},
    // Sixth nerve palsy group: 20 / 20 is not concomitant, esopar empties DiagString; both abductions 10
    // (> 9) and no angle beyond the primary one: no side contradicts, neither eye is examined.
    {"emptiedByEsopar", DiagGroup::optN6Par, {{&R::hdpp, 20}, {&R::hdn, 20}}, 1, "", "horizontal", "esopar"},
    // Elevation of the right eye 3: a vertical rectus case; vrvd empties DiagString, no eye is the
    // affected one (up and down gaze 5, equal depressions, the right eye elevates less) and only one eye
    // is limited: nothing more is written.
    {"emptiedByVrvd",
     DiagGroup::None,
     {{&R::vdpp, 5}, {&R::vdo, 5}, {&R::vdu, 5}, {&R::vdre, 5}, {&R::vdli, 5}, {&R::raauf, 3}},
     1,
     "",
     "vertical",
     "vrvd"},
    // Incyclodeviation 14: out of range (|cdpp| > 12), zyklo empties DiagString and treats only an
    // excyclodeviation.
    {"emptiedByZyklo", DiagGroup::None, {{&R::cdpp, -14}}, 1, "", "cyclo", "zyklo"},
    // Both abductions reduced (5 and 7, ≤ 9) with the side angles 25 beyond the primary 20: esopar writes
    // "Rect. lateralis-Parese bds." and nviba2, as the abductions differ, stores it itself, then writes
    // the worse eye's line, which the driver stores.
    {"storedByNviba2",
     DiagGroup::None,
     {{&R::hdpp, 20}, {&R::hdn, 20}, {&R::hdre, 25}, {&R::hdli, 25}, {&R::raabd, 5}, {&R::laabd, 7}},
     1,
     "Rect. lateralis-Parese bds.",
     "horizontal",
     "nviba2"},
    {"writtenByNviba2",
     DiagGroup::None,
     {{&R::hdpp, 20}, {&R::hdn, 20}, {&R::hdre, 25}, {&R::hdli, 25}, {&R::raabd, 5}, {&R::laabd, 7}},
     2,
     "Rect. lateralis-Parese RA > LA",
     "horizontal",
     "nviba2"},
};

class LineAttribution : public testing::TestWithParam<AttributionCase> {};

TEST_P(LineAttribution, NamesTheLastWriter) {
  const AttributionCase& c = GetParam();
  CaseRecord record = with(CaseRecord{}, c.fields);
  record.diagGroup = c.group;
  Explanation x;
  Indication(record, false, {}, &x);
  const auto line = std::find_if(x.lines.begin(), x.lines.end(), [&](const LineReason& l) { return l.slot == c.slot; });
  ASSERT_NE(line, x.lines.end());
  EXPECT_EQ(line->text, c.text);
  EXPECT_EQ(line->stage, c.stage);
  EXPECT_EQ(line->routine, c.routine);
}

INSTANTIATE_TEST_SUITE_P(Writes, LineAttribution, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AttributionCase>& info) { return info.param.name; });

}  // namespace
