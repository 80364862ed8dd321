/*
 * Finds which eye adducts too little when an outward deviation grows in one side gaze, names the
 * disorder and doses it by severity. exopar writes the eye to ctx.augStr and the text to
 * DiagString, and niiiph derives eyeIdx from augStr. In a mild case operateOtherEye moves both to
 * the fellow eye, so afterwards the context names the operated eye while DiagString still names
 * the affected one.
 */
#include "analysis/horizontal/paretic_exodeviation.h"

#include <cstdlib>

#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

constexpr const char* kNormalAdduction = "Inkomitierende Exodeviation mit normaler Adduktion?";

bool adductsNormally(int adduction) { return adduction > kNormalExcursion; }

std::string palsyText(RunContext& ctx, int abduction, const std::string& eye) {
  bool retraction = abduction < 8 || ctx.group() == DiagGroup::optRetrakt;
  return std::string(retraction ? "Retraktions-Syndrom, Exotropie" : "Rect. medialis-Parese") + " " + eye;
}

void recessPlicateAffectedEye(RunContext& ctx, int angle) {
  // 10 degrees give s = 8, so -4.8 on the lateral and 3.2 on the medial rectus.
  float s = static_cast<float>(0.6 * angle + 2);
  ctx.step("s", {"0,6 · # + 2", {static_cast<double>(angle)}}, s);
  setHorizontalPair(ctx, ctx.eyeIdx, -0.6 * s, 0.4 * s, {"−0,6 · s"}, {"0,4 · s"});
}

float fadenForDeficit(double t) {
  if (t <= 0.35) return 14;
  if (t <= 0.45) return 17;
  return 20;
}

// Mild palsy: the lateral rectus of the other eye is weakened by the affected eye's relative deficit.
void operateOtherEye(RunContext& ctx, int angle, int padd, int npabd) {
  ctx.augStr = otherEyeName(ctx.augStr);
  ctx.setEyeFromAugStr();
  if (npabd == 0) {
    // No deficit ratio without abduction of the other eye, and its lateral rectus must not be weakened blindly.
    ctx.DiagString += ", Abduktion " + ctx.augStr + " 0 mm: Bitte Eingaben überprüfen!";
    return;
  }
  double t = 1 - static_cast<double>(padd) / npabd;
  ctx.step("t", {"1 − # / #", {static_cast<double>(padd), static_cast<double>(npabd)}}, t);
  // At 8 degrees, excursions of 9 and 10 give t = 0.1 and -7.2, 6 and 10 give t = 0.4 and -4; at 5
  // degrees the latter pair gives a suture distance of 17.
  if (t < 0.2 && angle > 5)
    ctx.setDose(Table::Main, RectLateralis, ctx.eyeIdx, -0.9 * angle, {"−0,9 · #", {static_cast<double>(angle)}});
  else if (angle > 5)
    ctx.setDose(Table::Main, RectLateralis, ctx.eyeIdx, -0.5 * angle, {"−0,5 · #", {static_cast<double>(angle)}});
  else
    ctx.setDose(Table::Faden, RectLateralis, ctx.eyeIdx, fadenForDeficit(t), {"Fadenabstand nach t"});
}

}  // namespace

void exopar(RunContext& ctx, const HorizontalFindings& f) {
  RoutineScope scope(ctx, "exopar",
                     {f.hdli, f.hdpp, f.hdre, f.vdli, f.vdpp, f.vdre, f.wnd, f.raabd, f.raadd, f.laabd, f.laadd});
  if (adductsNormally(f.raadd) && adductsNormally(f.laadd)) {
    ctx.DiagString = kNormalAdduction;
    ctx.store.diagnosisFound = true;
    return;
  }
  // The exodeviation grows in the gaze in which the affected eye adducts.
  if (f.hdre < f.hdli) {
    // Exo angles are negative: -20 in right gaze against -10 in left gaze selects the left eye.
    // Equal angles select the right one.
    ctx.augStr = "LA";
    ctx.DiagString = palsyText(ctx, f.laabd, ctx.augStr);
    niiiph(ctx, f.hdpp, f.laadd, f.raabd);
  } else {
    ctx.augStr = "RA";
    ctx.DiagString = palsyText(ctx, f.raabd, ctx.augStr);
    niiiph(ctx, f.hdpp, f.raadd, f.laabd);
  }
}

void niiiph(RunContext& ctx, Field hdpp, Field padd, Field npabd) {
  RoutineScope scope(ctx, "niiiph", {hdpp, padd, npabd});
  ctx.setEyeFromAugStr();
  int angle = std::abs(hdpp);
  // exopar returns early only when both adductions are normal, so the selected eye may still be
  // normal here; the question then replaces its palsy text.
  if (adductsNormally(padd)) {
    ctx.DiagString = kNormalAdduction;
  } else if (padd <= 0) {
    ctx.setDose(Table::Shift, RectLateralis, ctx.eyeIdx, kMarker);
    ctx.setDose(Table::Shift, OblSuperior, ctx.eyeIdx, kMarker);
  } else if (padd < 6 || angle > 8) {
    recessPlicateAffectedEye(ctx, angle);
  } else {
    operateOtherEye(ctx, angle, padd, npabd);
  }
  ctx.store.diagnosisFound = true;
}

}  // namespace velaro
