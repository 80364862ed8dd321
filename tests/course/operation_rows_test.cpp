/*
 * Covers the operation rows from proposal to entry: prefilling them from the engine's result,
 * checking an amount against its limit, wording the question asked beyond it, and reading an
 * amount typed by hand. The first test runs the real engine, so it also depends on the dosing
 * rules; the others build their rows directly.
 */
#include "course/operation_rows.h"

#include <gtest/gtest.h>

#include "engine/indication.h"

namespace velaro::course {
namespace {

// The eye is fixed to the right one, which is why the question text below begins with RA.
ProposedOperation row(int muscle, OperationKind kind, std::optional<float> amount,
                      MusclePart part = MusclePart::Whole) {
  ProposedOperation r;
  r.eye = RightEye;
  r.muscle = muscle;
  r.kind = kind;
  r.part = part;
  r.amount = amount;
  return r;
}

// A concomitant esotropia of 20° (the README's example) proposes RA lateral plication and medial
// recession of 6,0 mm each; the rows are those operations with their lines and without cells.
TEST(OperationRows, PrefilledFromTheProposalWithoutCells) {
  CaseRecord record;
  record.hdpp = record.hdn = record.hdo = record.hdu = 20;
  const IndicationResult result = Indication(record, false, "");
  // The count is asserted before the loop indexes both lists, since a shorter list would be read
  // past its end.
  ASSERT_EQ(result.operations.size(), 2u);
  const Operations rows = prefilledRows(result.operations);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].line, "RA Rect. lateralis Faltung 6,0 mm");
  EXPECT_EQ(rows[1].line, "RA Rect. medialis Rücklagerung 6,0 mm");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_TRUE(rows[i].cells.empty());
    // Equality has to hold although the row's cells are emptied, so a proposal that carries cells
    // must still equal its row.
    EXPECT_EQ(rows[i], result.operations[i]);
  }
}

// The rules' limits, written out: a rectus recession 6,5 mm, a rectus Faden 15 mm (the lateral's
// 21 mm), the inferior oblique's anterior part 10 mm; a shift has none.
TEST(OperationRows, AnAmountBeyondTheRulesLimitIsFoundOnBothSidesOfIt) {
  struct Case {
    ProposedOperation row;
    std::optional<float> limit;
  };
  // The limit itself is still allowed: 6.5 gives nothing, while 7.0 gives back 6.5, the limit and
  // not the excess of 0.5. A tenotomy without an amount has nothing to compare. The limits are
  // exactly representable as float, so plain equality works.
  const Case cases[] = {
      {row(RectMedialis, OperationKind::Recession, 6.5f), std::nullopt},
      {row(RectMedialis, OperationKind::Recession, 7.0f), 6.5f},
      {row(RectMedialis, OperationKind::PosteriorFixation, 15.0f), std::nullopt},
      {row(RectMedialis, OperationKind::PosteriorFixation, 15.5f), 15.0f},
      {row(RectLateralis, OperationKind::PosteriorFixation, 21.0f), std::nullopt},
      {row(RectLateralis, OperationKind::PosteriorFixation, 21.5f), 21.0f},
      {row(OblInferior, OperationKind::Recession, 10.5f, MusclePart::Anterior), 10.0f},
      {row(RectSuperior, OperationKind::Shift, 20.0f), std::nullopt},
      {row(RectSuperior, OperationKind::Tenotomy, std::nullopt), std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(exceededLimit(c.row), c.limit) << c.row.muscle << " " << c.row.amount.value_or(0);
}

TEST(OperationRows, LimitQuestionNamesMuscleKindAmountAndLimit) {
  // The limit is passed in by the caller and not looked up here. Both numbers are written with a
  // decimal comma and one decimal.
  EXPECT_EQ(limitQuestion(row(RectMedialis, OperationKind::Recession, 7.0f), 6.5f),
            "RA Rect. medialis Rücklagerung 7,0 mm liegt über der Grenze von 6,5 mm, die die Regeln verwenden. "
            "Trotzdem speichern?");
}

TEST(OperationRows, TypedAmounts) {
  // An empty box is a valid reading without an amount, whereas zero, negative numbers and text
  // with a unit are refused. Comma and point both work as the decimal sign.
  const std::pair<const char*, AmountReading> cases[] = {{"", {true, std::nullopt}},
                                                         {" 5 ", {true, 5.0f}},
                                                         {"5,5", {true, 5.5f}},
                                                         {"5.5", {true, 5.5f}},
                                                         {"0", {}},
                                                         {"-3", {}},
                                                         {"5 mm", {}},
                                                         {"x", {}}};
  for (const auto& [typed, expected] : cases) {
    const AmountReading reading = readAmount(typed);
    // An empty box and a refused entry both lack an amount, so only the valid flag tells them
    // apart.
    EXPECT_EQ(reading.valid, expected.valid) << typed;
    EXPECT_EQ(reading.amount, expected.amount) << typed;
  }
}

}  // namespace
}  // namespace velaro::course
