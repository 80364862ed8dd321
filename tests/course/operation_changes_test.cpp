/*
 * Checks how two versions of a recorded operation are compared and how the differences are listed
 * for the reader. Each test copies the same base record, edits the copy and expects the names of
 * what differs: plain fields first, then one entry for each changed muscle. Rows are matched by
 * eye and muscle rather than by position.
 */
#include "course/operation_changes.h"

#include <gtest/gtest.h>

namespace velaro::course {
namespace {

using Changes = std::vector<std::string>;

// Part, direction, line and cells keep their defaults, so a test that edits one of them changes
// just that one.
ProposedOperation row(int eye, int muscle, OperationKind kind, std::optional<float> amount) {
  ProposedOperation op;
  op.eye = eye;
  op.muscle = muscle;
  op.kind = kind;
  op.amount = amount;
  return op;
}

// The tests edit by index: row 0 is the lateralis and row 1 the medialis, both of the right eye.
OperationFacts recorded() {
  return {{2026, 3, 5},
          "Dr. Weber",
          true,
          "",
          {row(RightEye, RectLateralis, OperationKind::Plication, 6.0f),
           row(RightEye, RectMedialis, OperationKind::Recession, 6.0f)}};
}

TEST(OperationChanges, EachFieldAndEachMuscleIsNamedInTheWindowsOrder) {
  const OperationFacts before = recorded();
  OperationFacts after = before;
  EXPECT_EQ(operationChanges(before, after), Changes{});
  // No change reads as a dash, not as an empty text.
  EXPECT_EQ(operationChangesText(operationChanges(before, after)), "–");
  after.date = {2026, 3, 6};
  after.surgeon = "Dr. Lang";
  after.adjustableSuture = false;
  after.remark = "Faden verstellt";
  after.performed[1].amount = 5.5f;
  // This row exists only in the later version and has no amount; an added muscle must be named
  // just like an altered one.
  after.performed.push_back(row(LeftEye, OblInferior, OperationKind::Myotomy, std::nullopt));
  const Changes all = {"Datum",
                       "Operateur",
                       "Justierbare Naht",
                       "Bemerkung",
                       "Operation RA Rect. medialis",
                       "Operation LA Obl. inferior"};
  EXPECT_EQ(operationChanges(before, after), all);
  EXPECT_EQ(operationChangesText(all),
            "Datum, Operateur, Justierbare Naht, Bemerkung, Operation RA Rect. medialis, Operation LA Obl. inferior");
}

// A muscle's operation counts as changed by kind, part, direction or amount, by a row removed, but not
// by the line or cells the rows carry from the proposal.
TEST(OperationChanges, ARowDiffersByWhatIsStoredOnly) {
  const OperationFacts before = recorded();
  struct Case {
    const char* what;
    void (*edit)(Operations&);
    Changes expected;
  };
  // The removed case shifts the medialis to index 0, yet only the lateralis may be reported, and
  // swapping both rows reports nothing. A comparison index by index would fail both.
  const Case cases[] = {
      {"line and cells",
       [](Operations& r) {
         r[0].line = "anders", r[0].cells = {{Table::Main, 1, 1}};
       },
       {}},
      {"kind", [](Operations& r) { r[0].kind = OperationKind::Recession; }, {"Operation RA Rect. lateralis"}},
      {"part", [](Operations& r) { r[0].part = MusclePart::Anterior; }, {"Operation RA Rect. lateralis"}},
      {"direction", [](Operations& r) { r[1].direction = ShiftDirection::Up; }, {"Operation RA Rect. medialis"}},
      {"no amount", [](Operations& r) { r[1].amount.reset(); }, {"Operation RA Rect. medialis"}},
      {"removed", [](Operations& r) { r.erase(r.begin()); }, {"Operation RA Rect. lateralis"}},
      {"reordered", [](Operations& r) { std::swap(r[0], r[1]); }, {}},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one edit from leaking into the next.
    OperationFacts after = before;
    c.edit(after.performed);
    EXPECT_EQ(operationChanges(before, after), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace velaro::course
