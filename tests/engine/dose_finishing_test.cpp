/*
 * Checks how raw dose amounts become finished ones: scaled by axial length over 24, rounded to
 * half millimetres, dropped when too small, then tested against a limit per table and muscle. Most
 * tests fill a store through a setup callback, finish it once, and read both the store, which is
 * changed in place, and the returned outcome. The last test runs a whole case record instead, to
 * show how an exceeded limit reaches the output colour and warning.
 */
#include "engine/dose_finishing.h"

#include <gtest/gtest.h>

#include "case_builder.h"

using namespace velaro;

namespace {

// Keeps the record and store next to the outcome, because finishing reports through two of them:
// amounts and flags in the store, axial lengths, steps and warning text in the outcome.
struct Finished {
  CaseRecord record;
  ResultStore store;
  FinishingOutcome outcome;
};

// Finishes a store whose raw amounts the caller sets.
template <typename Setup>
Finished finish(int alra, int alla, Setup setup) {
  Finished f;
  f.record.alra = static_cast<int16_t>(alra);
  f.record.alla = static_cast<int16_t>(alla);
  // The setup must run before finishDoses, which reads the raw amounts from this store and
  // overwrites them with the finished ones.
  setup(f.store);
  f.outcome = finishDoses(f.record, f.store);
  return f;
}

struct Rounding {
  int axialLength;
  float raw;
  float right;
  float left;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type; without it a failing row would print as raw bytes.
void PrintTo(const Rounding& c, std::ostream* os) {
  *os << "raw " << c.raw << " at axial length " << c.axialLength << " -> " << c.right << " / " << c.left;
}

class DoseRounding : public testing::TestWithParam<Rounding> {};

TEST_P(DoseRounding, ScalesByAxialLengthAndRoundsToHalfMillimetresPerEye) {
  const Rounding& c = GetParam();
  // Both eyes get the same length and raw amount, so any difference between right and left comes
  // from the per-eye arithmetic alone.
  Finished f = finish(c.axialLength, c.axialLength, [&](ResultStore& s) {
    s.doses.doseMain(RectMedialis, RightEye) = c.raw;
    s.doses.doseMain(RectMedialis, LeftEye) = c.raw;
  });
  // Exact float comparison works here because multiples of 0.5 have an exact binary form.
  EXPECT_EQ(f.store.doses.doseMain(RectMedialis, RightEye), c.right);
  EXPECT_EQ(f.store.doses.doseMain(RectMedialis, LeftEye), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DoseRounding,
    testing::Values(Rounding{24, 2.25f, 2.0f, 2.0f}, Rounding{24, 2.75f, 3.0f, 3.0f}, Rounding{24, 3.3f, 3.5f, 3.5f},
                    // exact ties: the single-precision right-eye factor rounds apart from the left eye's
                    Rounding{26, 3.0f, 3.5f, 3.0f}, Rounding{23, 6.0f, 5.5f, 6.0f}, Rounding{24, 1.2f, 0.0f, 0.0f},
                    Rounding{24, 1.3f, 1.5f, 1.5f}, Rounding{24, -1.0f, 0.0f, 0.0f},
                    Rounding{24, -99.0f, -99.0f, -99.0f}, Rounding{30, 99.0f, 99.0f, 99.0f},
                    Rounding{-24, -5.9017f, -6.0f, -6.0f}));

TEST(DoseFinishing, MissingAxialLengthCountsAs24AndIsReported) {
  Finished f = finish(0, 0, [](ResultStore& s) {
    s.doses.doseFaden(RectMedialis, RightEye) = 14;
    s.doses.doseFaden(RectMedialis, LeftEye) = 14;
  });
  // The default of 24 is reported in the outcome and not written back, so the record still shows
  // that no length was entered.
  EXPECT_EQ(f.record.alra, 0);
  EXPECT_EQ(f.outcome.axialLengthRA, 24);
  EXPECT_EQ(f.outcome.axialLengthLA, 24);
  EXPECT_EQ(f.store.doses.doseFaden(RectMedialis, RightEye), 14.0f);
  EXPECT_EQ(f.store.doses.doseFaden(RectMedialis, LeftEye), 14.0f);
}

// Each step as the finishing took it: 3.2 at 26 mm is 3.2 · 26/24 = 3.4667, rounded 3.5; 1.2 at
// 24 mm rounds to 1.0 and is dropped, being under 1.5; 7 at 24 mm stays 7.0, beyond the rectus' 6.5.
TEST(DoseFinishing, RecordsEachStepOfACell) {
  CaseRecord record;
  record.alra = 26;
  record.alla = 0;
  ResultStore store;
  store.doses.doseMain(RectMedialis, RightEye) = 3.2f;
  store.doses.doseMain(RectLateralis, LeftEye) = 1.2f;
  store.doses.doseMain(RectMedialis, LeftEye) = -7;
  const FinishingOutcome outcome = finishDoses(record, store, true);
  // Must be an ASSERT, since the indexing below would run past the end of a shorter vector.
  // Untouched cells yield no step. The order is by muscle, then right eye before left, regardless
  // of the order in which the amounts were set.
  ASSERT_EQ(outcome.steps.size(), 3u);
  const FinishingStep& lateralis = outcome.steps[0];
  EXPECT_EQ(lateralis.muscle, RectLateralis);
  EXPECT_EQ(lateralis.axialLength, 24);
  EXPECT_EQ(lateralis.rounded, 1.0f);
  EXPECT_TRUE(lateralis.dropped);
  const FinishingStep& medialisRA = outcome.steps[1];
  EXPECT_EQ(medialisRA.eye, RightEye);
  EXPECT_NEAR(medialisRA.scaled, 3.4667, 1e-4);
  EXPECT_EQ(medialisRA.rounded, 3.5f);
  EXPECT_FALSE(medialisRA.dropped);
  EXPECT_FALSE(medialisRA.overLimit);
  EXPECT_TRUE(outcome.steps[2].overLimit);
  // Without the third argument no steps are recorded. This call finishes the already finished
  // store a second time, so the amounts in it are no longer meaningful afterwards.
  EXPECT_TRUE(finishDoses(record, store).steps.empty());
}

struct Limit {
  // A pointer to member, so one row can name which of the dose tables its amount goes into.
  DoseTable DoseTables::*table;
  int muscle;
  float amount;
  bool exceeded;
};

void PrintTo(const Limit& c, std::ostream* os) {
  *os << "muscle " << c.muscle << " amount " << c.amount << (c.exceeded ? " exceeds" : " within");
}

class DoseLimits : public testing::TestWithParam<Limit> {};

TEST_P(DoseLimits, AmountBeyondItsLimitIsFlaggedAndCountsAsOperation) {
  const Limit& c = GetParam();
  // The parentheses are needed because a call binds tighter than .* does. At length 24 the factor
  // is 1 and the amounts are multiples of 0.5, so each reaches the limit check unchanged.
  Finished f = finish(24, 24, [&](ResultStore& s) { (s.doses.*c.table)(c.muscle, LeftEye) = c.amount; });
  EXPECT_EQ(f.store.doseLimitExceeded, c.exceeded);
  EXPECT_TRUE(f.store.anyOperation);
}

INSTANTIATE_TEST_SUITE_P(Table, DoseLimits,
                         testing::Values(Limit{&DoseTables::doseMain, RectLateralis, -6.5f, false},
                                         Limit{&DoseTables::doseMain, RectSuperior, 7.0f, true},
                                         Limit{&DoseTables::doseMain, OblSuperior, -12.0f, false},
                                         Limit{&DoseTables::doseMain, OblSuperior, 12.5f, true},
                                         Limit{&DoseTables::doseMain, OblSuperior, 99.0f, false},
                                         Limit{&DoseTables::doseMain, OblInferior, 99.0f, false},
                                         Limit{&DoseTables::doseMain, OblInferior, -10.5f, true},
                                         Limit{&DoseTables::doseMain, OblInferior, -99.0f, true},
                                         Limit{&DoseTables::doseAnterior, OblSuperior, 12.5f, true},
                                         Limit{&DoseTables::doseAnterior, OblInferior, 10.0f, false},
                                         Limit{&DoseTables::doseFaden, RectLateralis, 21.0f, false},
                                         Limit{&DoseTables::doseFaden, RectLateralis, 21.5f, true},
                                         Limit{&DoseTables::doseFaden, RectMedialis, 15.5f, true},
                                         Limit{&DoseTables::doseFaden, RectInferior, 15.0f, false},
                                         Limit{&DoseTables::doseShift, RectSuperior, 99.0f, false},
                                         Limit{&DoseTables::doseShift, OblSuperior, 40.0f, false}));

// An anterior amount on a rectus and a suture on an oblique are ignored, although 30 would exceed
// the limits tested above.
TEST(DoseFinishing, CellsNotExaminedDoNotCountAsOperation) {
  Finished f = finish(24, 24, [](ResultStore& s) {
    s.doses.doseAnterior(RectLateralis, RightEye) = 30;
    s.doses.doseFaden(OblSuperior, RightEye) = 30;
  });
  EXPECT_FALSE(f.store.anyOperation);
  EXPECT_FALSE(f.store.doseLimitExceeded);
}

struct Recti {
  int right;
  int left;
  const char* eyes;  // nullptr: no warning
};

// Streaming a null char pointer is undefined behaviour, hence the substitute text.
void PrintTo(const Recti& c, std::ostream* os) {
  *os << c.right << " recti right, " << c.left << " left -> " << (c.eyes ? c.eyes : "no warning");
}

class RectusCount : public testing::TestWithParam<Recti> {};

TEST_P(RectusCount, MoreThanTwoRectiInOneEyeComposeTheWarning) {
  const Recti& c = GetParam();
  Finished f = finish(24, 24, [&](ResultStore& s) {
    // Relies on the recti having consecutive indices from RectLateralis. The left eye gets
    // negative amounts to show that the count ignores the sign.
    for (int m = RectLateralis; m < RectLateralis + c.right; ++m) s.doses.doseMain(m, RightEye) = 3;
    for (int m = RectLateralis; m < RectLateralis + c.left; ++m) s.doses.doseMain(m, LeftEye) = -3;
    s.doses.doseFaden(RectInferior, RightEye) = 10;  // a suture alone does not count
    s.doses.doseShift(RectInferior, LeftEye) = 99;   // nor does a transposition
  });
  EXPECT_EQ(f.store.rectusCountRA, c.right);
  EXPECT_EQ(f.store.rectusCountLA, c.left);
  EXPECT_EQ(f.outcome.showWarn3, c.eyes != nullptr);
  EXPECT_EQ(f.store.tooManyRecti, c.eyes != nullptr);
  if (c.eyes) {
    // rfind with position 0 matches only at the start of the text, so this is a prefix check.
    EXPECT_EQ(f.outcome.warn3Text.rfind(std::string("Achtung: Für ") + c.eyes + " hat VELARO Eingriffe", 0), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RectusCount,
                         testing::Values(Recti{3, 0, "das rechte Auge"}, Recti{3, 3, "beide Augen"},
                                         Recti{2, 3, "das linke Auge"}, Recti{2, 2, nullptr},
                                         Recti{3, 2, "das rechte Auge"}));

TEST(DoseFinishing, RectiWarningTextIsComposedInFull) {
  Finished f = finish(24, 24, [](ResultStore& s) {
    for (int m = RectLateralis; m <= RectInferior; ++m) s.doses.doseMain(m, LeftEye) = 2;
  });
  EXPECT_EQ(f.outcome.warn3Text,
            "Achtung: Für das linke Auge hat VELARO Eingriffe an mehr als zwei geraden Augenmuskeln errechnet. "
            "Wenn möglich (kein Lähmungschielen, keine Voroperationen, keine beiderseitig symmetrischen Eingriffe "
            "u. ä.) die vertikalen Recti am vorgeschlagenen operieren und die horizontalen Recti am anderen Auge, "
            "anderenfalls die vertikalen Recti in einer zweiten Sitzung mindestens 6 Monate später operieren.");
}

// Convergence excess with a small distance angle: 14 mm sutures on both medial recti, which a long
// eye scales to 16 mm, beyond the 15 mm limit.
CaseRecord sutureBeyondLimit() {
  CaseRecord r;
  r.hdpp = r.hdo = r.hdu = 5;
  r.hdn = 15;
  r.alra = r.alla = 27;
  return r;
}

TEST(DoseFinishing, ExceededLimitColoursRedAndOpensTheWarningUnlessHidden) {
  CaseRun shown{sutureBeyondLimit()};
  EXPECT_EQ(shown.faden(RectMedialis, RightEye), 16.0f);  // 15.75 mm, its tie rounded to even
  EXPECT_TRUE(shown.store.doseLimitExceeded);
  EXPECT_TRUE(shown.out.showLimitWarning);
  EXPECT_EQ(shown.out.indikationColour, TextColour::Red);

  // The second argument suppresses only the warning; the red colour still marks the exceeded
  // limit.
  CaseRun hidden{sutureBeyondLimit(), true};
  EXPECT_FALSE(hidden.out.showLimitWarning);
  EXPECT_EQ(hidden.out.indikationColour, TextColour::Red);
}

}  // namespace
