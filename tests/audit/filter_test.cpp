/*
 * Runs computeAudit over a small fixed set of cases to check how many an AuditFilter lets through
 * and with which message unusable input is refused. Both tests start from threeCases(), whose
 * dates, groups, surgeons and versions differ just enough for each criterion to give a telling
 * count. refusal() turns the thrown AuditInputError into text, so that a refusal can be compared
 * like any other value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audit_builders.h"

namespace velaro::audit::testing {
namespace {

// Three cases: examined 2021-03-01 (Begleitschielen, Dr. A, 2.0.3), 2021-03-15 (Parese, Dr. B, 2.0.4),
// 2021-04-01 (Begleitschielen, Dr. B, 2.0.4).
std::vector<AuditCase> threeCases() {
  const Operations ops = {op(RightEye, RectMedialis, K::Recession, 5.0f)};
  // Fields not set below keep what operatedCase gives them, so the counts in the filter table also
  // rest on its group, surgeon and version.
  std::vector<AuditCase> cases(3, operatedCase(ops, ops));
  cases[0].examDate = {2021, 3, 1};
  cases[0].programVersion = "2.0.3";
  cases[1].examDate = {2021, 3, 15};
  cases[1].diagGroup = DiagGroup::optParese;
  cases[1].performed.surgeon = "Dr. B";
  cases[2].examDate = {2021, 4, 1};
  cases[2].performed.surgeon = "Dr. B";
  // Later than every examination: a filter that read the operation date would find 0 cases up to
  // 2021-04-01, not 3.
  for (AuditCase& c : cases) c.performed.date = {2021, 4, 20};
  return cases;
}

struct FilterCase {
  const char* what;
  AuditFilter filter;
  int cases;
};

TEST(AuditFilter, EachCriterionTakesItsCases) {
  // Both date bounds are inclusive. In the last row the start date leaves the second and third
  // case, and the group then leaves the third alone.
  const FilterCase table[] = {
      {"none", {}, 3},
      {"from the first day", {Date{2021, 3, 1}, {}, {}, {}, {}}, 3},
      {"from the day after", {Date{2021, 3, 2}, {}, {}, {}, {}}, 2},
      {"to the last day", {{}, Date{2021, 4, 1}, {}, {}, {}}, 3},
      {"to the day before", {{}, Date{2021, 3, 31}, {}, {}, {}}, 2},
      {"one day", {Date{2021, 3, 15}, Date{2021, 3, 15}, {}, {}, {}}, 1},
      {"group", {{}, {}, DiagGroup::optBegleit, {}, {}}, 2},
      {"surgeon", {{}, {}, {}, std::string("Dr. B"), {}}, 2},
      {"version", {{}, {}, {}, {}, std::string("2.0.3")}, 1},
      {"all four", {Date{2021, 3, 2}, {}, DiagGroup::optBegleit, std::string("Dr. B"), std::string("2.0.4")}, 1},
  };
  for (const FilterCase& t : table) EXPECT_EQ(computeAudit(threeCases(), t.filter).cases, t.cases) << t.what;
}

// The refusal's message, or "" when the audit computes.
std::string refusal(const std::vector<AuditCase>& cases, const AuditSettings& settings = {}) {
  try {
    computeAudit(cases, {}, settings);
    return "";
  } catch (const AuditInputError& e) {
    return e.what();
  }
}

struct RefusalCase {
  void (*spoil)(std::vector<AuditCase>&);
  const char* message;
};

TEST(AuditFilter, InputTheAuditCannotComputeWithIsRefusedByItsCase) {
  const RefusalCase table[] = {
      {[](std::vector<AuditCase>& c) {
         // 2021 is no leap year, so 29 February does not exist. The message counts cases from 1,
         // hence c[1] is "Fall 2".
         c[1].followUps.push_back({{2021, 2, 29}, {}});
       },
       "Fall 2: Operations- oder Verlaufsdatum ist kein gültiges Datum"},
      {[](std::vector<AuditCase>& c) {
         c[2].performed.date = {2021, 13, 1};
       },
       "Fall 3: Untersuchungs- oder Operationsdatum ist kein gültiges Datum"},
      {[](std::vector<AuditCase>& c) {
         c[0].examDate = {2021, 4, 0};
       },
       "Fall 1: Untersuchungs- oder Operationsdatum ist kein gültiges Datum"},
      {[](std::vector<AuditCase>& c) { c[0].preOperative.hdpp = std::nan(""); }, "Fall 1: Winkel ist keine Zahl"},
      {[](std::vector<AuditCase>& c) {
         c[2].followUps.push_back({{2021, 9, 1}, {0, std::numeric_limits<double>::infinity()}});
       },
       "Fall 3: Winkel ist keine Zahl"},
  };
  for (const RefusalCase& t : table) {
    // A fresh set for each row, or the fault of an earlier row would still be there.
    std::vector<AuditCase> cases = threeCases();
    t.spoil(cases);
    EXPECT_EQ(refusal(cases), t.message);
  }
  AuditSettings noWidth;
  noWidth.histogramBinDeg = 0;
  EXPECT_EQ(refusal(threeCases(), noWidth), "Klassenbreite des Histogramms nicht größer als 0");
  // The counter-check: unspoiled cases with default settings pass, so the messages above come from
  // the spoiled value.
  EXPECT_EQ(refusal(threeCases()), "");
}

}  // namespace
}  // namespace velaro::audit::testing
