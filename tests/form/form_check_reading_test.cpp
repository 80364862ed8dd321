// The form fuzz check's own reading of box texts: a fault here would let the fuzzer pass a wrong
// model, so it is held to hand-worked values.
#include <gtest/gtest.h>

#include <string>

#include "checks/box_reading.h"
#include "form_test_names.h"
#include "refusal_texts.h"

using namespace velaro;
using namespace velaro::fuzz;

namespace {

TEST(FormCheckReading, NumbersRoundTiesToEvenAndClampTo16Bits) {
  struct Row {
    std::u16string_view text;
    int value;
    bool alone;
  };
  const Row kRows[] = {
      {u"", 0, false},
      {u"-", 0, false},
      {u".", 0, false},
      {u" \t-7 ", -7, true},
      {u"12a", 12, false},
      {u"1 2", 1, false},   // a blank ends the number
      {u"2,5", 2, false},   // so does a comma
      {u"2.5", 2, true},    // tie: to the even 2
      {u"3.5", 4, true},    // tie: to the even 4
      {u".5", 0, true},     // tie: to the even 0
      {u"-.5", 0, true},    // -0.5, tie to 0
      {u"0.51", 1, true},   // above the tie
      {u"5.", 5, true},     // a point without fraction digits
      {u"15e-1", 2, true},  // 1.5, tie to the even 2
      {u"25E-1", 2, true},  // 2.5, tie to the even 2
      {u"0.000e3", 0, true},
      {u"5e", 5, false},  // an exponent without digits is no part of the number
      {u"5e+", 5, false},
      {u"1e5", 32767, true},        // 100000 clamped to 2^15 - 1
      {u"-1e5", -32768, true},      // clamped to -2^15
      {u"32767.5", 32767, true},    // 32768 after the tie, clamped
      {u"-32768.5", -32768, true},  // -32768 after the tie
      {u"1e99999999999", 32767, true},
      {u"\uFF15", 0, false},   // a full-width 5 is not ASCII
      {u"5\u00A0", 5, false},  // nor is a no-break space a blank
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(shown(row.text));
    const BoxNumber number = boxNumber(row.text);
    EXPECT_EQ(number.value, row.value);
    EXPECT_EQ(number.alone, row.alone);
  }
}

TEST(FormCheckReading, DatesFollowTheCalendar) {
  struct Row {
    std::u16string_view text;
    bool strict, withBlanks;
  };
  const Row kRows[] = {
      {u"29.2.2000", true, true},     // 2000 is divisible by 400: leap year
      {u"29.02.1900", false, false},  // 1900 by 100 but not 400: none
      {u"29.02.2024", true, true},    // by 4: leap year
      {u"28.2.2023", true, true},    {u"29.2.2023", false, false}, {u"31.4.2020", false, false},
      {u"31.12.9999", true, true},   {u"1.1.0000", false, false},  // no year 0
      {u"01.01.0001", true, true},   {u"1.13.2000", false, false}, {u"0.1.2000", false, false},
      {u" 1.1.2000\t", false, true}, {u"1.1.20000", false, false}, {u"001.1.2000", false, false},
      {u"1.1.200", false, false},    {u"1.1.2000.", false, false}, {u"TT.MM.JJJJ", false, false},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(shown(row.text));
    EXPECT_EQ(calendarDate(row.text, false).has_value(), row.strict);
    EXPECT_EQ(calendarDate(row.text, true).has_value(), row.withBlanks);
  }
  EXPECT_EQ(calendarDate(u"3.10.1990", false), (Date{1990, 10, 3}));
}

TEST(FormCheckReading, LeavingJudgesEachFamilyByItsLimits) {
  struct Row {
    FieldId box;
    std::u16string text;
    LeaveVerdict verdict;
  };
  const Row kRows[] = {
      {FieldId::hdpp, u"50", LeaveVerdict::Accept},
      {FieldId::hdpp, u"-51", LeaveVerdict::Refuse},
      {FieldId::alra, u"-17", LeaveVerdict::Accept},  // the absolute value counts
      {FieldId::alla, u"16", LeaveVerdict::Refuse},
      {FieldId::laauf, u"8.4", LeaveVerdict::Accept},
      {FieldId::raabw, u"12a", LeaveVerdict::Refuse},
      {FieldId::nrc, u"j", LeaveVerdict::Accept},
      {FieldId::sqe, u"RL", LeaveVerdict::Refuse},
      {FieldId::name, std::u16string(30, u'a'), LeaveVerdict::Accept},
      {FieldId::name, std::u16string(31, u'a'), LeaveVerdict::Refuse},
      {FieldId::firstname, std::u16string(21, u'a'), LeaveVerdict::Refuse},
      {FieldId::dobirth, u"TT.MM.JJJJ", LeaveVerdict::Accept},
      {FieldId::doexam, u" 1.1.2000", LeaveVerdict::Either},
      {FieldId::doexam, u"", LeaveVerdict::Refuse},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(field(row.box).boxName) + " " + shown(row.text));
    EXPECT_EQ(expectedLeave(field(row.box), row.text).verdict, row.verdict);
  }
  EXPECT_EQ(expectedLeave(field(FieldId::hdpp), u"12a").message, refusal::kNotANumber);
  EXPECT_EQ(expectedLeave(field(FieldId::alla), u"36").message, refusal::kAxialLength);
}

TEST(FormCheckReading, Utf8ReplacesLoneSurrogates) {
  EXPECT_EQ(utf8Of(u"M\u00FCller"), "M\xC3\xBCller");
  EXPECT_EQ(utf8Of(u"\u20AC"), "\xE2\x82\xAC");
  EXPECT_EQ(utf8Of(u"\U0001F600"), "\xF0\x9F\x98\x80");
  const char16_t lone[] = {0xD800, u'a', 0xDC00, 0};
  EXPECT_EQ(utf8Of(lone),
            "\xEF\xBF\xBD"
            "a\xEF\xBF\xBD");  // U+FFFD for each
}

}  // namespace
