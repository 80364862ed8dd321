// The field rules of the working window's boxes without widgets: keys, leaving, dates.
#include "form/field_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "form_test_names.h"
#include "refusal_texts.h"

using namespace velaro;
using namespace velaro::form;
using namespace velaro::refusal;

namespace {

using I = FieldId;

struct Leave {
  FieldId id;
  std::u16string text;
  std::string_view refusal;  // empty: accepted
};

void PrintTo(const Leave& leave, std::ostream* out) {
  *out << field(leave.id).boxName << " \"" << std::string(leave.text.begin(), leave.text.end()) << '"';
}

class LeaveCheck : public testing::TestWithParam<Leave> {};

TEST_P(LeaveCheck, AcceptsInsideTheLimitsAndRefusesBeyond) {
  EXPECT_EQ(leaveRefusal(field(GetParam().id), GetParam().text), GetParam().refusal);
}

// Limits from the field table: 50 for angles, 11 excursions, 8 elevations, 17 to 35 axial lengths,
// 30 and 20 characters for the names; each tested on both sides.
INSTANTIATE_TEST_SUITE_P(
    Table, LeaveCheck,
    testing::Values(Leave{I::hdpp, u"50", {}}, Leave{I::hdpp, u"-51", kAngle}, Leave{I::hdn, u"51", kAngle},
                    Leave{I::zhorz, u"-50", {}}, Leave{I::cdu, u"51", kCyclo}, Leave{I::cdu, u"-50", {}},
                    Leave{I::laabd, u"11", {}}, Leave{I::raabw, u"-12", kExcursion}, Leave{I::laauf, u"8", {}},
                    Leave{I::raauf, u"9", kElevation}, Leave{I::alra, u"17", {}}, Leave{I::alra, u"16", kAxialLength},
                    Leave{I::alla, u"35", {}}, Leave{I::alla, u"36", kAxialLength},
                    // 50.5 rounds to 50 (ties to even) and passes; 50.6 rounds to 51
                    Leave{I::hdpp, u"50.5", {}}, Leave{I::hdpp, u"50.6", kAngle}, Leave{I::hdpp, u"12a", kNotANumber},
                    Leave{I::hdpp, u" 12 ", {}}, Leave{I::hdpp, u"1 2", kNotANumber},
                    Leave{I::hdpp, u"\u00bd", kNotANumber}, Leave{I::nrc, u"j", {}}, Leave{I::nrc, u"x", kNrc},
                    Leave{I::sqe, u"b", {}}, Leave{I::sqe, u"RL", kSqe}, Leave{I::name, std::u16string(30, u'ü'), {}},
                    Leave{I::name, std::u16string(31, u'a'), kSurname},
                    Leave{I::firstname, std::u16string(20, u'b'), {}},
                    Leave{I::firstname, std::u16string(21, u'b'), kFirstName}, Leave{I::dobirth, u"TT.MM.JJJJ", {}},
                    Leave{I::dobirth, u"29.02.2000", {}}, Leave{I::dobirth, u"29.02.1900", kDate},
                    Leave{I::doexam, u"1.2.99", kDate}, Leave{I::doexam, u"", kDate}));

TEST(ParseDate, ReadsDayMonthFourDigitYearOfRealDays) {
  EXPECT_EQ(parseDate(u" 3.10.1990 "), (Date{1990, 10, 3}));
  EXPECT_EQ(parseDate(u"29.02.2004"), (Date{2004, 2, 29}));  // divisible by 4
  EXPECT_EQ(parseDate(u"29.02.2100"), std::nullopt);         // by 100, not by 400
  EXPECT_EQ(parseDate(u"31.04.2000"), std::nullopt);         // April has 30 days
  EXPECT_EQ(parseDate(u"30.04.2000"), (Date{2000, 4, 30}));
  EXPECT_EQ(parseDate(u"1.13.2000"), std::nullopt);
  EXPECT_EQ(parseDate(u"1.1.0000"), std::nullopt);  // no year 0
  EXPECT_EQ(parseDate(u"1.1.20000"), std::nullopt);
  EXPECT_EQ(parseDate(u"123.1.2000"), std::nullopt);
}

TEST(KeyOutcome, EmptiesBeforeSignsBackspaceAndAFullBoxAndTakesLettersWhole) {
  EXPECT_TRUE(keyOutcome(field(I::hdpp), u"12", u'-').emptyFirst);
  EXPECT_FALSE(keyOutcome(field(I::hdpp), u"12", u'3').emptyFirst);  // two of three characters
  EXPECT_TRUE(keyOutcome(field(I::hdpp), u"+10", u'5').emptyFirst);  // three of three
  EXPECT_FALSE(keyOutcome(field(I::alla), u"2", u'-').emptyFirst);   // no sign rule for axial lengths
  EXPECT_TRUE(keyOutcome(field(I::alla), u"24", u'2').emptyFirst);   // two of two
  EXPECT_TRUE(keyOutcome(field(I::name), u"Meier", kBackspace).emptyFirst);
  EXPECT_EQ(keyOutcome(field(I::nrc), u"N", u'j').replaceText, u"j");
  EXPECT_EQ(keyOutcome(field(I::nrc), u"N", u'x').message, kNrc);
  EXPECT_EQ(keyOutcome(field(I::sqe), u"R", kBackspace).message, kSqe);
}

}  // namespace
