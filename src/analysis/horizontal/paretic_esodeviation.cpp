/*
 * Tests the findings of an inward deviation that changes with gaze, names the cause and doses the
 * muscles. esopar first stops on contradictory entries, then tries the cases that involve both
 * eyes, and only then examines single eyes through examineEye, so later tests rely on earlier ones
 * having returned. The chosen eye travels in ctx.augStr, from which nviea and duanetea set
 * ctx.eyeIdx; augStr therefore has to be written before either is called.
 */
#include "analysis/horizontal/paretic_esodeviation.h"

#include <cstdlib>

#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

constexpr const char* kBothPalsy = "Rect. lateralis-Parese bds.";

// The examined eye with what esopar checks before it doses that eye.
struct Side {
  EsoparSide eye;
  bool noHeadTurn;  // no head turn towards the affected side
  const char* noHeadTurnText;
};

enum class Outcome { GoOn, Final };

void transposeVerticalRecti(RunContext& ctx, int eye) {
  ctx.setDose(Table::Shift, RectSuperior, eye, kMarker);
  ctx.setDose(Table::Shift, RectInferior, eye, kMarker);
}

bool group(const RunContext& ctx, DiagGroup g) { return ctx.group() == g; }

// A side angle above hdpp must come with an abduction of at most 9, any other with more than 9.
// With hdpp 10, side angle 15 and abduction 10 give the first message, side angle 10 and abduction
// 9 the second. Empty means consistent.
std::string sideContradiction(const std::string& eye, int hdSide, int hdpp, int abd) {
  if (hdSide > hdpp && abd > kNormalExcursion) return eye + ": Inkomitierende Esodeviation mit normaler Abduktion?";
  if (hdSide <= hdpp && abd <= kNormalExcursion)
    return eye + ": Verminderte Abduktion ohne inkomitierende Esodeviation?";
  return "";
}

// Angles and abductions must tell the same story on both sides; the right message is stored at once.
bool contradictorySides(RunContext& ctx, const HorizontalFindings& f) {
  const std::string right = sideContradiction("RA", f.hdre, f.hdpp, f.raabd);
  const std::string left = sideContradiction("LA", f.hdli, f.hdpp, f.laabd);
  if (right.empty() && left.empty()) return false;
  // With two contradictions the right eye's text goes through ausvar and the left eye's stays in
  // DiagString; with only a right one DiagString ends up empty.
  if (!right.empty()) ausvar(ctx, right);
  ctx.DiagString = left;
  return true;
}

// Only for group optN6Par: an outward angle in either side gaze or an adduction below 9 speaks
// against the palsy. Exactly 9 still passes here, while later tests treat it as limited.
bool retractionRatherThanSixthNerve(const RunContext& ctx, const HorizontalFindings& f) {
  return group(ctx, DiagGroup::optN6Par) &&
         (f.hdli < 0 || f.raadd < kNormalExcursion || f.hdre < 0 || f.laadd < kNormalExcursion);
}

// Entered with both abductions at most 1. One adduction above 9 and one not fit neither diagnosis
// and end in the request to check, as do two normal adductions at 15 degrees or less; no dose is
// set then.
void noAbductionEitherEye(RunContext& ctx, const HorizontalFindings& f) {
  const bool normalAdduction = f.laadd > kNormalExcursion && f.raadd > kNormalExcursion;
  if (!group(ctx, DiagGroup::optRetrakt) && f.hdpp > 15 && normalAdduction) {
    ctx.DiagString = kBothPalsy;
    nviba1(ctx);
  } else if (!group(ctx, DiagGroup::optN6Par) && f.laadd <= kNormalExcursion && f.raadd <= kNormalExcursion) {
    ctx.DiagString = "Retraktions-Syndrom, Esotropie bds.";
    duanetba(ctx, f.hdpp);
  } else {
    ctx.DiagString = std::string("Bei der schweren Rect. lateralis-Parese bds. ") +
                     "sollte der Innenschielwinkel in Hauptblickrichtung größer als 15° sein." + kLineBreak +
                     "Bitte überprüfen!";
  }
}

Outcome examineEye(RunContext& ctx, const Side& side) {
  const EsoparSide& e = side.eye;
  ctx.augStr = e.eye;
  // When this test fails, hdadd is below 0 or padd is at most 9, and either meets the next
  // condition, so an examined eye takes one of the two branches.
  if (group(ctx, DiagGroup::optN6Par) || (e.hdadd >= 0 && e.padd > kNormalExcursion)) {
    ctx.DiagString = "Rect. lateralis-Parese " + ctx.augStr;
    nviea(ctx, e);
  } else if (group(ctx, DiagGroup::optRetrakt) || (e.hdpp <= 12 && e.pabd <= 6) || e.hdadd <= 0 ||
             e.padd <= kNormalExcursion) {
    ctx.DiagString = "Retraktions-Syndrom, Esotropie " + ctx.augStr;
    if (side.noHeadTurn) {
      // Replaces the diagnosis with a question and skips the dosing; Final also keeps esopar from
      // going on to the left eye.
      ctx.DiagString = side.noHeadTurnText;
      ctx.store.diagnosisFound = true;
      return Outcome::Final;
    }
    duanetea(ctx, e);
  }
  return Outcome::GoOn;
}

// Faden distance on the other eye's medial rectus for a mild palsy with a small angle.
float mildPalsyFaden(double ratio) {
  // The weaker the abduction against the other eye's adduction, the longer the distance: 6 to 8 is
  // 0.75 and gives 11, 6 to 10 is 0.6 and gives 13.
  if (ratio >= 0.75) return 11.0f;
  if (ratio >= 0.65) return 12.0f;
  return 13.0f;
}

// Without adduction of the other eye the ratio of the excursions is undefined, and weakening its
// medial rectus would be unsafe: ask for the findings instead of dosing.
void reportMissingAdduction(RunContext& ctx, const std::string& paretic, const std::string& other) {
  ausvar(ctx, "Für " + other + " keine Indikationsstellung möglich: keine Adduktion bei " + "Rect. lateralis-Parese " +
                  paretic + "? Bitte Eingaben überprüfen!");
}

void doseMildPalsyOnOtherEye(RunContext& ctx, Field hdpp, Field npadd, Field pabd) {
  // Copied before augStr switches, since the message needs both names.
  const std::string paretic = ctx.augStr;
  ctx.augStr = otherEyeName(paretic);
  const int eye = otherEye(ctx.eyeIdx);
  ctx.eyeIdx = eye;
  if (npadd == 0) return reportMissingAdduction(ctx, paretic, ctx.augStr);
  const double ratio = static_cast<double>(pabd) / npadd;
  ctx.step("q", {"# / #", {static_cast<double>(pabd), static_cast<double>(npadd)}}, ratio);
  // nviea sends only angles up to 8. At 8 degrees, excursions of 8 and 10 give -7.2, 7 and 10 give
  // -6; from 6 degrees down a suture replaces the recession.
  if (ratio >= 0.8 && hdpp > 6)
    ctx.setDose(Table::Main, RectMedialis, eye, -0.9 * hdpp, {"−0,9 · #", {static_cast<double>(hdpp)}});
  else if (hdpp > 6)
    ctx.setDose(Table::Main, RectMedialis, eye, -0.75 * hdpp, {"−0,75 · #", {static_cast<double>(hdpp)}});
  else
    ctx.setDose(Table::Faden, RectMedialis, eye, mildPalsyFaden(ratio), {"Fadenabstand nach q"});
}

}  // namespace

void esopar(RunContext& ctx, const HorizontalFindings& f) {
  RoutineScope scope(ctx, "esopar",
                     {f.hdli, f.hdpp, f.hdre, f.vdli, f.vdpp, f.vdre, f.wnd, f.raabd, f.raadd, f.laabd, f.laadd});
  ctx.DiagString.clear();
  ctx.store.diagnosisLines.restart();
  if (contradictorySides(ctx, f)) {
    ctx.store.diagnosisFound = true;
    return;
  }
  if (retractionRatherThanSixthNerve(ctx, f)) {
    ctx.DiagString = std::string("Eingaben entsprechen Retraktions-Syndrom mit Esotropie, ") +
                     "nicht aber Abduzensparese. Bitte überprüfen!";
    ctx.store.diagnosisFound = true;
    return;
  }
  // Must precede the next test, which could also catch these findings and dose them through
  // nviba2.
  if (f.raabd <= 1 && f.laabd <= 1) return noAbductionEitherEye(ctx, f);
  if (!group(ctx, DiagGroup::optRetrakt) && f.hdpp > 6 && f.raabd <= kNormalExcursion && f.laabd <= kNormalExcursion) {
    ctx.DiagString = kBothPalsy;
    return nviba2(ctx, f.hdpp, f.raabd, f.laabd);
  }
  // The right eye adducts in left gaze, the left eye in right gaze.
  const Side right{{"RA", f.hdpp, f.vdpp, f.wnd, f.hdli, f.vdli, f.raabd, f.raadd, f.laadd},
                   f.wnd <= 0,
                   "Retraktions-Syndrom RA, Esotropie, ohne Kopfrechtsdrehung?"};
  // wnd above 0 is a head turn to the right; 0 counts as no turn for either eye.
  const Side left{{"LA", f.hdpp, f.vdpp, f.wnd, f.hdre, f.vdre, f.laabd, f.laadd, f.raadd},
                  f.wnd >= 0,
                  "Retraktions-Syndrom LA, Esotropie, ohne Kopflinksdrehung?"};
  // Both eyes can qualify: abductions of 8 and 9 at 6 degrees examine both, 10 and 12 only the
  // right, equal values above 9 neither.
  if (f.raabd <= kNormalExcursion || f.raabd < f.laabd) {
    if (examineEye(ctx, right) == Outcome::Final) return;
  }
  if (f.laabd <= kNormalExcursion || f.raabd > f.laabd) examineEye(ctx, left);
}

void nviba1(RunContext& ctx) {
  RoutineScope scope(ctx, "nviba1");
  transposeVerticalRecti(ctx, RightEye);
  transposeVerticalRecti(ctx, LeftEye);
  ctx.store.diagnosisFound = true;
}

void nviba2(RunContext& ctx, Field hdpp, Field raabd, Field laabd) {
  RoutineScope scope(ctx, "nviba2", {hdpp, raabd, laabd});
  ctx.setEyeFromAugStr();
  const float s = static_cast<float>(0.65 * hdpp + 2);
  ctx.step("s", {"0,65 · # + 2", {static_cast<double>(hdpp)}}, s);
  // Unequal abductions get only a text and the worse eye in augStr, no dose. Equal ones at 10
  // degrees give s = 8.5 and 6.375 per lateral rectus; at 20 degrees h = 7.5 is split into 4.5 and
  // -3.
  if (raabd != laabd) {
    ausvar(ctx);
    const bool rightWorse = raabd < laabd;
    ctx.DiagString = rightWorse ? "Rect. lateralis-Parese RA > LA" : "Rect. lateralis-Parese LA > RA";
    ctx.augStr = rightWorse ? "RA" : "LA";
  } else {
    ctx.augStr = "bds.";
    if (hdpp <= 12) {
      setBothEyes(ctx, Table::Main, RectLateralis, s * 1.5 / 2, {"s · 1,5 / 2"});
    } else {
      const float h = static_cast<float>(s / 2.0);
      ctx.step("h", {"s / 2"}, h);
      setBothEyes(ctx, Table::Main, RectLateralis, 0.6 * h, {"0,6 · h"});
      setBothEyes(ctx, Table::Main, RectMedialis, -0.4 * h, {"−0,4 · h"});
    }
  }
  ctx.store.diagnosisFound = true;
}

void nviea(RunContext& ctx, const EsoparSide& side) {
  RoutineScope scope(ctx, "nviea",
                     {side.hdpp, side.vdpp, side.wnd, side.hdadd, side.vdadd, side.pabd, side.padd, side.npadd});
  ctx.setEyeFromAugStr();
  if (side.pabd <= 1) return transposeVerticalRecti(ctx, ctx.eyeIdx);
  // 12 degrees give s = 9.8, so 5.88 on the lateral and -3.92 on the medial rectus. The other eye
  // is operated only with an angle up to 8 and an abduction of at least 6.
  if (side.hdpp > 8 || side.pabd < 6) {
    const float s = static_cast<float>(0.65 * side.hdpp + 2);
    ctx.step("s", {"0,65 · # + 2", {static_cast<double>(side.hdpp)}}, s);
    return setHorizontalPair(ctx, ctx.eyeIdx, 0.6 * s, -0.4 * s, {"0,6 · s"}, {"−0,4 · s"});
  }
  doseMildPalsyOnOtherEye(ctx, side.hdpp, side.npadd, side.pabd);
}

void duanetba(RunContext& ctx, Field hdpp) {
  RoutineScope scope(ctx, "duanetba", {hdpp});
  ctx.augStr = "bds.";
  const float q = static_cast<float>(0.7 * hdpp / 2);
  ctx.step("q", {"0,7 · # / 2", {static_cast<double>(hdpp)}}, q);
  setBothEyes(ctx, Table::Main, RectMedialis, -q, {"−q"});
  ctx.store.diagnosisFound = true;
}

void duanetea(RunContext& ctx, const EsoparSide& side) {
  RoutineScope scope(ctx, "duanetea",
                     {side.hdpp, side.vdpp, side.wnd, side.hdadd, side.vdadd, side.pabd, side.padd, side.npadd});
  ctx.setEyeFromAugStr();
  const int eye = ctx.eyeIdx;
  // Both muscles are recessed here: 10 degrees give p = 4, so -4 lateral and -8 medial.
  if (side.hdadd < -10 || side.padd < 6) {
    const float p = static_cast<float>(0.4 * side.hdpp);
    ctx.step("p", {"0,4 · #", {static_cast<double>(side.hdpp)}}, p);
    setHorizontalPair(ctx, eye, -p, -2.0 * p, {"−p"}, {"−2 · p"});
  } else if (std::abs(side.vdpp) < 2 && std::abs(side.vdadd) < 3) {
    const float s = static_cast<float>(0.4 * side.hdpp + 1);
    ctx.step("s", {"0,4 · # + 1", {static_cast<double>(side.hdpp)}}, s);
    ctx.setDose(Table::Main, RectMedialis, eye, -s, {"−s"});
  } else {
    // With a vertical deviation the head turn sizes a shift of all four horizontal recti.
    const float s = static_cast<float>(0.4 * std::abs(side.wnd) + 1);
    ctx.step("s", {"0,4 · |#| + 1", {static_cast<double>(side.wnd)}}, s);
    // A head turn of 15 gives s = 7, so 2.8 and -4.2 here; the other eye gets the signs swapped,
    // which moves both eyes towards the same side.
    setHorizontalPair(ctx, eye, 0.4 * s, -0.6 * s, {"0,4 · s"}, {"−0,6 · s"});
    setHorizontalPair(ctx, otherEye(eye), -0.6 * s, 0.4 * s, {"−0,6 · s"}, {"0,4 · s"});
  }
  ctx.store.diagnosisFound = true;
}

}  // namespace velaro
