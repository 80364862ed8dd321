/*
 * Checks the order rules between examination, operation and follow-up dates, and how a typed birth
 * date becomes a search prefix. Both refusal functions take the earlier event first and give back
 * nothing when the order is acceptable, or else a German message naming both dates. The same day
 * is accepted in both.
 */
#include "course/course_dates.h"

#include <gtest/gtest.h>

namespace velaro::course {
namespace {

TEST(CourseDates, OperationBeforeItsExaminationIsRefusedTheSameDayIsNot) {
  const Date exam{2026, 3, 10};
  EXPECT_FALSE(operationDateRefusal(exam, {2026, 3, 10}));
  EXPECT_FALSE(operationDateRefusal(exam, {2026, 3, 11}));
  // value_or turns an absent refusal into an empty text, so a lost refusal shows as a text
  // mismatch instead of reading an empty optional.
  EXPECT_EQ(operationDateRefusal(exam, {2026, 3, 9}).value_or(""),
            "Das Operationsdatum 09.03.2026 liegt vor der Untersuchung vom 10.03.2026. Bitte das Datum der Operation "
            "prüfen.");
  // The year decides before the month and the month before the day.
  EXPECT_TRUE(operationDateRefusal({2026, 1, 1}, {2025, 12, 31}));
  // Month 1 and day 1 are both smaller than month 12 and day 31, so a comparison starting with
  // either would refuse this pair.
  EXPECT_FALSE(operationDateRefusal({2025, 12, 31}, {2026, 1, 1}));
}

TEST(CourseDates, FollowUpBeforeItsOperationIsRefused) {
  const Date operation{2026, 4, 1};
  EXPECT_FALSE(followUpDateRefusal(operation, {2026, 4, 1}));
  EXPECT_EQ(followUpDateRefusal(operation, {2026, 3, 31}).value_or(""),
            "Die Nachuntersuchung vom 31.03.2026 liegt vor der Operation vom 01.04.2026. Bitte das "
            "Untersuchungsdatum prüfen.");
  EXPECT_EQ(followUpLabel(operation), "Nachuntersuchung zu OP vom 01.04.2026");
}

TEST(CourseDates, BirthDateBoxBecomesTheIsoPrefixTheSearchCompares) {
  // An empty or blank box gives an empty prefix, while unreadable input gives nullopt; callers
  // have to keep the two apart. Day and month need two digits, so 12.5.1980 is unreadable.
  const std::pair<const char*, std::optional<std::string>> cases[] = {{"", ""},
                                                                      {"  ", ""},
                                                                      {"1980", "1980"},
                                                                      {"05.1980", "1980-05"},
                                                                      {" 12.05.1980 ", "1980-05-12"},
                                                                      {"198", std::nullopt},
                                                                      {"12.5.1980", std::nullopt},
                                                                      {"1980-05", std::nullopt},
                                                                      {"ab.cd", std::nullopt}};
  for (const auto& [typed, expected] : cases) EXPECT_EQ(birthDatePrefix(typed), expected) << typed;
}

}  // namespace
}  // namespace velaro::course
