#include "analysis/horizontal/paretic_exodeviation.h"

#include <cstdlib>

namespace velaro {

namespace {

constexpr const char* kNormalAdduction = "Inkomitierende Exodeviation mit normaler Adduktion?";
constexpr int kNormalExcursion = 9;

bool adductsNormally(int adduction) { return adduction > kNormalExcursion; }

std::string palsyText(RunContext& ctx, int abduction, const std::string& eye) {
  bool retraction = abduction < 8 || ctx.group() == DiagGroup::optRetrakt;
  return std::string(retraction ? "Retraktions-Syndrom, Exotropie" : "Rect. medialis-Parese") + " " + eye;
}

void recessPlicateAffectedEye(RunContext& ctx, int angle) {
  float s = static_cast<float>(0.6 * angle + 2);
  ctx.store.doseMain(RectLateralis, ctx.store.eyeIdx) = static_cast<float>(-0.6 * s);
  ctx.store.doseMain(RectMedialis, ctx.store.eyeIdx) = static_cast<float>(0.4 * s);
}

float fadenForDeficit(double t) {
  if (t <= 0.35) return 14;
  if (t <= 0.45) return 17;
  return 20;
}

// Mild palsy: the lateral rectus of the other eye is weakened by the affected eye's relative deficit.
void operateOtherEye(RunContext& ctx, int angle, int padd, int npabd, std::string& DiagString, std::string& augStr) {
  augStr = augStr == "RA" ? "LA" : "RA";
  ctx.store.setEyeFromAugStr(augStr);
  if (npabd == 0) {
    // No deficit ratio without abduction of the other eye, and its lateral rectus must not be weakened blindly.
    DiagString += ", Abduktion " + augStr + " 0 mm: Bitte Eingaben überprüfen!";
    return;
  }
  double t = 1 - static_cast<double>(padd) / npabd;
  float& lateralis = ctx.store.doseMain(RectLateralis, ctx.store.eyeIdx);
  if (t < 0.2 && angle > 5)
    lateralis = static_cast<float>(-0.9 * angle);
  else if (angle > 5)
    lateralis = static_cast<float>(-0.5 * angle);
  else
    ctx.store.doseFaden(RectLateralis, ctx.store.eyeIdx) = fadenForDeficit(t);
}

}  // namespace

void exopar(RunContext& ctx, const HorizontalFindings& f, std::string& DiagString, std::string& augStr) {
  if (adductsNormally(f.raadd) && adductsNormally(f.laadd)) {
    DiagString = kNormalAdduction;
    ctx.store.diagnosisFound = true;
    return;
  }
  // The exodeviation grows in the gaze in which the affected eye adducts.
  if (f.hdre < f.hdli) {
    augStr = "LA";
    DiagString = palsyText(ctx, f.laabd, augStr);
    niiiph(ctx, f.hdpp, f.laadd, f.raabd, DiagString, augStr);
  } else {
    augStr = "RA";
    DiagString = palsyText(ctx, f.raabd, augStr);
    niiiph(ctx, f.hdpp, f.raadd, f.laabd, DiagString, augStr);
  }
}

void niiiph(RunContext& ctx, Field hdpp, Field padd, Field npabd, std::string& DiagString, std::string& augStr) {
  ctx.store.setEyeFromAugStr(augStr);
  int angle = std::abs(hdpp);
  if (adductsNormally(padd)) {
    DiagString = kNormalAdduction;
  } else if (padd <= 0) {
    ctx.store.doseShift(RectLateralis, ctx.store.eyeIdx) = kMarker;
    ctx.store.doseShift(OblSuperior, ctx.store.eyeIdx) = kMarker;
  } else if (padd < 6 || angle > 8) {
    recessPlicateAffectedEye(ctx, angle);
  } else {
    operateOtherEye(ctx, angle, padd, npabd, DiagString, augStr);
  }
  ctx.store.diagnosisFound = true;
}

}  // namespace velaro
