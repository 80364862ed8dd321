/*
 * Works out what a finished run must hold and requires the store and the result to agree with it.
 * checkFinishing tests the axial lengths first, then each finished amount against its raw one, and
 * last the flags, counts, colour and warnings. That last step starts from the finished tables,
 * which examineEye reads one eye at a time into a shared Implied.
 */
#include "finishing_check.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "dose_cells.h"
#include "invariant.h"

namespace velaro::fuzz {

namespace {

// Because floor rounds downwards, the rest lies between 0 and 1 for negative amounts too: -2.5 has
// below -3, which is odd, and so gives -2.
double halfToEven(double x) {
  const double below = std::floor(x);
  const double rest = x - below;
  if (rest != 0.5) return rest < 0.5 ? below : below + 1;
  return std::fmod(below, 2) == 0 ? below : below + 1;
}

// A length of 0 counts as 24, the divisor used in finished, so the factor becomes 1.
int16_t usedAxialLength(int16_t length) { return length == 0 ? 24 : length; }

// The right eye's factor is held in single precision, the left eye's in double; each eye its own.
float finished(float raw, int16_t axialLength, int eye) {
  // The marker passes through unscaled and unrounded, so that later comparisons with it still
  // hold.
  if (raw == kMarker) return raw;
  // An axial length may be negative; just its magnitude scales the amount.
  const double length = std::abs(usedAxialLength(axialLength));
  const double factor = eye == RightEye ? static_cast<double>(static_cast<float>(length / 24.0)) : length / 24.0;
  // Doubling before rounding and halving after gives half steps. A raw 5 at length 26 becomes
  // 10.83, rounds to 11 and ends as 5.5.
  const auto amount = static_cast<float>(halfToEven(factor * raw * 2) / 2);
  return std::fabs(amount) < 1.5f ? 0.0f : amount;
}

void checkAmounts(const CaseRecord& input, const ResultStore& store, const DoseTables& raw) {
  forEachCell(raw, [&](int t, int m, int e, float rawAmount) {
    // The lengths come from the record before the run, so a wrong change to them during the run
    // cannot alter the expected amount.
    const float expected = finished(rawAmount, e == RightEye ? input.alra : input.alla, e);
    const float actual = table(store.doses, t)(m, e);
    // The comparison is exact, which is why finished has to follow the same float and double
    // widths for each eye.
    require(actual == expected, [&] {
      return cellName("finished", t, m, e) + " of raw " + std::to_string(rawAmount) + " (axial lengths " +
             std::to_string(input.alra) + "/" + std::to_string(input.alla) + ") is " + std::to_string(actual) +
             ", the rules give " + std::to_string(expected);
    });
  });
}

// What the finished tables imply, worked out from the tables alone.
struct Implied {
  bool anyOperation = false;
  bool limitExceeded = false;
  int recti[3] = {0, 0, 0};  // by eye
};

bool beyond(float amount, float limit) { return std::fabs(amount) > limit; }

// Adds one eye's findings to implied. The two flags can only turn true, so the second call keeps
// what the first one found, while the rectus counts stay separate by eye.
void examineEye(const ResultStore& s, int e, Implied& implied) {
  auto operation = [&](float v) { implied.anyOperation = implied.anyOperation || v != 0; };
  auto limit = [&](bool exceeded) { implied.limitExceeded = implied.limitExceeded || exceeded; };
  for (int m = RectLateralis; m <= RectInferior; ++m) {
    const float main = s.doses.doseMain(m, e);
    // A rectus counts once, by its main amount; a Faden amount alone does not raise the count.
    if (main != 0) ++implied.recti[e];
    limit(beyond(main, 6.5f));
    limit(beyond(s.doses.doseFaden(m, e), m == RectLateralis ? 21.0f : 15.0f));
    operation(main);
    operation(s.doses.doseFaden(m, e));
  }
  // Indexed by distance from OblSuperior, so OblInferior has to follow it directly in the
  // numbering.
  const float obliqueLimit[] = {12.0f, 10.0f};
  for (int m : {OblSuperior, OblInferior}) {
    const float main = s.doses.doseMain(m, e);
    // The marker is kept out of the limit test, but it is still passed to operation below.
    limit(main != kMarker && beyond(main, obliqueLimit[m - OblSuperior]));
    limit(beyond(s.doses.doseAnterior(m, e), obliqueLimit[m - OblSuperior]));
    operation(main);
    operation(s.doses.doseAnterior(m, e));
  }
  // Shifts count as operations for each muscle but are held to no limit here.
  for (int m = 1; m <= kMuscles; ++m) operation(s.doses.doseShift(m, e));
}

// Expects at least one true argument; with neither, the text would name the left eye.
std::string warn3Start(bool right, bool left) {
  return std::string("Achtung: Für ") +
         (right && left ? "beide Augen"
          : right       ? "das rechte Auge"
                        : "das linke Auge") +
         " hat VELARO";
}

void checkDecisions(bool hideLimitWarning, const ResultStore& s, const IndicationResult& out) {
  Implied implied;
  examineEye(s, RightEye, implied);
  examineEye(s, LeftEye, implied);
  // Three recti on one eye are too many, while two on each eye are not, because the eyes are not
  // added together.
  const bool right = implied.recti[RightEye] > 2, left = implied.recti[LeftEye] > 2;
  const bool tooMany = right || left;
  auto flags = [&] {
    return "anyOperation " + std::to_string(s.anyOperation) + " limit " + std::to_string(s.doseLimitExceeded) +
           " recti " + std::to_string(s.rectusCountRA) + "/" + std::to_string(s.rectusCountLA) + "; the tables give " +
           std::to_string(implied.anyOperation) + " " + std::to_string(implied.limitExceeded) + " " +
           std::to_string(implied.recti[RightEye]) + "/" + std::to_string(implied.recti[LeftEye]);
  };
  require(s.anyOperation == implied.anyOperation && s.doseLimitExceeded == implied.limitExceeded &&
              s.rectusCountRA == implied.recti[RightEye] && s.rectusCountLA == implied.recti[LeftEye] &&
              s.tooManyRecti == tooMany,
          flags);
  const TextColour colour = implied.limitExceeded || tooMany ? TextColour::Red : TextColour::Blue;
  require(out.indikationColour == colour,
          [&] { return "operation text colour disagrees with the tables: " + flags(); });
  // Hiding the warning does not affect the colour: an exceeded limit still requires red above.
  require(out.showLimitWarning == (implied.limitExceeded && !hideLimitWarning),
          [&] { return "limit warning decision disagrees with the tables: " + flags(); });
  // Just the start of the text is compared, as that part names the eye. Without too many recti the
  // text must be empty.
  require(out.showWarn3 == tooMany &&
              (tooMany ? out.warn3Text.rfind(warn3Start(right, left), 0) == 0 : out.warn3Text.empty()),
          [&] { return "recti warning disagrees with the tables: " + flags() + " text " + out.warn3Text; });
}

}  // namespace

void checkFinishing(const CaseRecord& input, const CaseRecord& record, bool hideLimitWarning, const ResultStore& store,
                    const IndicationResult& out) {
  // Checked first because the amounts below are scaled on the assumption that 0 was replaced by 24
  // and other lengths were left alone.
  require(record.alra == usedAxialLength(input.alra) && record.alla == usedAxialLength(input.alla), [&] {
    return "axial lengths " + std::to_string(input.alra) + "/" + std::to_string(input.alla) + " left as " +
           std::to_string(record.alra) + "/" + std::to_string(record.alla);
  });
  checkAmounts(input, store, out.rawDoses);
  checkDecisions(hideLimitWarning, store, out);
}

}  // namespace velaro::fuzz
