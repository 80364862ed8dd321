/*
 * Checks how the text of an entry box becomes a 16-bit number and how a record is reset for new
 * measurements. Two tables drive the number reading, one for the stored value alone and one that
 * also asks whether the whole text was a number. The reset is compared both with a newly
 * constructed record and with literal defaults.
 */
#include "casedata/case_record.h"

#include <gtest/gtest.h>

#include <vector>

#include "casedata/result_store.h"

using namespace velaro;

namespace {

struct Capture {
  const char* text;
  int16_t value;
};

void PrintTo(const Capture& c, std::ostream* os) { *os << '"' << c.text << "\" -> " << c.value; }

class ValueCapture : public testing::TestWithParam<Capture> {};

// A half goes to the even neighbour: 1.5 and 2.5 both give 2, 3.5 gives 4 and .5 gives 0.
TEST_P(ValueCapture, ReadsTheLeadingNumberRoundedHalfToEven) {
  EXPECT_EQ(captureValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Values outside the int16_t range stop at its ends, so 1e5 gives 32767 and -1e9 gives -32768. An
// exponent without digits is dropped (1e gives 1), a comma ends the number (12,5 gives 12), and
// text without a leading number gives 0.
INSTANTIATE_TEST_SUITE_P(Table, ValueCapture,
                         testing::Values(Capture{"", 0}, Capture{"+7", 7}, Capture{"-7", -7}, Capture{"1.5", 2},
                                         Capture{"2.5", 2}, Capture{"3.5", 4}, Capture{"-2.5", -2},
                                         Capture{"12abc", 12}, Capture{"abc", 0}, Capture{"-", 0}, Capture{"+", 0},
                                         Capture{" 12", 12}, Capture{".5", 0}, Capture{"0.6", 1}, Capture{"1e1", 10},
                                         Capture{"2.5e1", 25}, Capture{"1e", 1}, Capture{"1e5", 32767},
                                         Capture{"-1e9", -32768}, Capture{"1e999", 32767}, Capture{"1e-999", 0},
                                         Capture{"12,5", 12}, Capture{"3.", 3}));

struct Reading {
  const char* text;
  int16_t value;
  // True if nothing but blanks or tabs surrounds the number. The value holds the leading number
  // even when this is false: 12a gives 12.
  bool whole;
};

class BoxReading : public testing::TestWithParam<Reading> {};

// What a box stores and whether its leave check takes the text as a number come from one reading.
TEST_P(BoxReading, TellsWhetherTheWholeTextIsTheNumberItStores) {
  const NumberReading reading = readNumber(GetParam().text);
  EXPECT_EQ(reading.value, GetParam().value) << '"' << GetParam().text << '"';
  EXPECT_EQ(reading.whole, GetParam().whole) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, BoxReading,
                         testing::Values(Reading{"20", 20, true}, Reading{" 20 ", 20, true}, Reading{"\t-7", -7, true},
                                         Reading{"3.", 3, true}, Reading{".5", 0, true}, Reading{"5e0", 5, true},
                                         // a control character is neither a blank nor a digit
                                         Reading{"\n20", 0, false}, Reading{"\f20", 0, false},
                                         Reading{"20\r", 20, false},
                                         // the leading number ends at the first blank inside
                                         Reading{"1 2", 1, false}, Reading{"- 5", 0, false}, Reading{"12a", 12, false},
                                         Reading{"1e", 1, false}, Reading{"", 0, false}, Reading{"-", 0, false},
                                         Reading{".", 0, false}));

// Gathers the int16_t fields so that one comparison covers them; a field left out here would
// escape that comparison in the reset test.
std::vector<int16_t> measurements(const CaseRecord& r) {
  return {r.hdlio, r.vdlio, r.hdo,   r.vdo,   r.cdo,   r.hdreo, r.vdreo, r.hdli,  r.vdli,  r.hdpp,  r.vdpp, r.cdpp,
          r.hdre,  r.vdre,  r.hdliu, r.vdliu, r.hdu,   r.vdu,   r.cdu,   r.hdreu, r.vdreu, r.hdn,   r.alra, r.alla,
          r.raauf, r.laauf, r.raabw, r.laabw, r.raabd, r.raadd, r.laabd, r.laadd, r.zhorz, r.zneig, r.zvert};
}

TEST(InitCaseData, RestoresTheDefaultsAndKeepsThePatient) {
  CaseRecord r;
  r.hdpp = r.vdu = r.cdo = r.hdn = r.zneig = 9;
  r.alra = 0;
  r.nrc = "J";
  r.sqe = "B";
  r.raauf = r.laabd = 1;
  r.name = "Muster";
  r.dobirth = Date{1990, 2, 3};
  r.diagGroup = DiagGroup::optParese;
  initCaseData(r);

  // The expected record is a new one plus the patient and the diagnosis group, which must survive
  // the reset.
  CaseRecord defaults;
  defaults.name = "Muster";
  defaults.dobirth = Date{1990, 2, 3};
  defaults.diagGroup = DiagGroup::optParese;
  EXPECT_EQ(measurements(r), measurements(defaults));
  EXPECT_EQ(r.nrc, "N");
  EXPECT_EQ(r.sqe, "R");
  // Literal values are checked as well, because the comparison with a new record would still pass
  // if the defaults themselves changed.
  EXPECT_EQ(r.raauf, 7);
  EXPECT_EQ(r.laabd, 10);
  EXPECT_EQ(r.zneig, 0);
  EXPECT_EQ(r.name, "Muster");
  EXPECT_EQ(r.dobirth, defaults.dobirth);
  EXPECT_EQ(r.diagGroup, DiagGroup::optParese);
}

}  // namespace
