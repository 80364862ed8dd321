/*
 * Turns the raw amounts in the result store into finished ones, in place, and sets the flags
 * behind the colour and the warnings. Scaling, rounding and dropping come first; the rectus count
 * and the limit test then read the same cells, so they judge finished amounts and skip dropped
 * ones. As the cells are overwritten, a caller that needs the raw amounts must copy them
 * beforehand, and a second pass over the same store would scale them again.
 */
#include "engine/dose_finishing.h"

#include <cmath>
#include <cstdlib>

namespace velaro {

namespace {

constexpr float kRectusLimit = 6.5f;
constexpr float kOblSupLimit = 12.0f;
constexpr float kOblInfLimit = 10.0f;
constexpr float kFadenLimit = 15.0f;
constexpr float kLateralFadenLimit = 21.0f;

// With 24 mm assumed the eye's factor is exactly 1, so its amounts are rounded but not scaled.
int16_t axialLengthUsed(int16_t measured) { return measured == 0 ? kAssumedAxialLength : measured; }

// The right eye's factor is single precision and the left eye's double, so exact ties can round
// apart between the two eyes; both products are exact in double for the right eye.
void scaleToHalfMillimetres(FinishingOutcome& outcome, ResultStore& s, bool recordSteps) {
  const float factorRA = static_cast<float>(std::abs(outcome.axialLengthRA) / 24.0);
  const double factorLA = std::abs(outcome.axialLengthLA) / 24.0;
  for (Table t : kTables)
    for (int m = 1; m <= kMuscles; ++m)
      for (int e = RightEye; e <= LeftEye; ++e) {
        float& cell = s.doses[t](m, e);
        if (cell == 0) continue;
        const double scaled = cell == kMarker ? cell
                              : e == RightEye ? static_cast<double>(factorRA) * cell
                                              : factorLA * cell;
        // Under the default rounding mode a tie goes to the even number of half millimetres: at
        // axial length 27 an amount of 2 scales to 2.25 and becomes 2.0, while 6 scales to 6.75
        // and becomes 7.0.
        const float rounded = cell == kMarker ? cell : static_cast<float>(std::nearbyint(scaled * 2) / 2);
        // The test comes after rounding: 1.3 is rounded to 1.5 and stays, 1.2 is rounded to 1.0
        // and goes.
        const bool dropped = std::fabs(rounded) < kSmallestAmount;
        cell = dropped ? 0 : rounded;
        // Dropped cells are recorded too; beyondLimit gets the zeroed cell for them, so they never
        // count as over the limit.
        if (recordSteps)
          outcome.steps.push_back(
              {t, m, e, static_cast<int16_t>(std::abs(e == RightEye ? outcome.axialLengthRA : outcome.axialLengthLA)),
               scaled, rounded, dropped, beyondLimit(t, m, cell)});
      }
}

std::string warn3Text(bool right, bool left) {
  std::string eyes = right && left ? "beide Augen" : right ? "das rechte Auge" : "das linke Auge";
  return "Achtung: Für " + eyes + " hat VELARO Eingriffe an mehr als zwei geraden" +
         " Augenmuskeln errechnet. Wenn möglich (kein Lähmungschielen, keine" +
         " Voroperationen, keine beiderseitig symmetrischen Eingriffe u. ä.) die" +
         " vertikalen Recti am vorgeschlagenen operieren und die horizontalen Recti" +
         " am anderen Auge, anderenfalls die vertikalen Recti in einer zweiten" +
         " Sitzung mindestens 6 Monate später operieren.";
}

void countRecti(ResultStore& s, FinishingOutcome& outcome) {
  s.rectusCountRA = s.rectusCountLA = 0;
  for (int m = RectLateralis; m <= RectInferior; ++m) {
    if (s.doses.doseMain(m, RightEye) != 0) ++s.rectusCountRA;
    if (s.doses.doseMain(m, LeftEye) != 0) ++s.rectusCountLA;
  }
  if (s.rectusCountRA > 2 || s.rectusCountLA > 2) {
    s.tooManyRecti = true;
    outcome.showWarn3 = true;
    outcome.warn3Text = warn3Text(s.rectusCountRA > 2, s.rectusCountLA > 2);
  }
}

// Cells the finishing does not examine: the anterior part of a rectus, a suture on an oblique.
bool examined(Table table, int muscle) {
  if (table == Table::Anterior) return muscle >= OblSuperior;
  if (table == Table::Faden) return muscle <= RectInferior;
  // A shift is examined on each muscle: it has no limit, but it still counts as an operation.
  return true;
}

void testLimits(ResultStore& s, int eye) {
  for (Table t : kTables) {
    const DoseTable& table = s.doses[t];
    for (int m = 1; m <= kMuscles; ++m) {
      const float cell = table(m, eye);
      if (cell == 0 || !examined(t, m)) continue;
      s.anyOperation = true;
      if (beyondLimit(t, m, cell)) s.doseLimitExceeded = true;
    }
  }
}

}  // namespace

float doseLimit(Table table, int muscle) {
  switch (table) {
    case Table::Main:
      return muscle <= RectInferior ? kRectusLimit : muscle == OblSuperior ? kOblSupLimit : kOblInfLimit;
    case Table::Anterior:
      return muscle == OblSuperior ? kOblSupLimit : muscle == OblInferior ? kOblInfLimit : 0;
    case Table::Faden:
      return muscle == RectLateralis ? kLateralFadenLimit : muscle <= RectInferior ? kFadenLimit : 0;
    case Table::Shift:
      return 0;
  }
  return 0;
}

bool beyondLimit(Table table, int muscle, float amount) {
  // A limit of 0 means there is none, so it has to leave here; compared below, each nonzero amount
  // would exceed it.
  const float limit = doseLimit(table, muscle);
  // The marker of an oblique's tenotomy or myotomy carries no amount.
  if (limit == 0 || (table == Table::Main && muscle >= OblSuperior && amount == kMarker)) return false;
  // The sign gives the direction, so the magnitude counts, and the limit itself is allowed: a
  // rectus at −6.5 passes, one at −7.0 does not.
  return std::fabs(amount) > limit;
}

FinishingOutcome finishDoses(const CaseRecord& record, ResultStore& s, bool recordSteps) {
  FinishingOutcome outcome;
  outcome.axialLengthRA = axialLengthUsed(record.alra);
  outcome.axialLengthLA = axialLengthUsed(record.alla);
  scaleToHalfMillimetres(outcome, s, recordSteps);
  // Cleared first because countRecti and testLimits set these flags but never reset them.
  s.anyOperation = s.doseLimitExceeded = s.tooManyRecti = false;
  countRecti(s, outcome);
  testLimits(s, RightEye);
  testLimits(s, LeftEye);
  return outcome;
}

}  // namespace velaro
