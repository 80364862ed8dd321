#include "analysis/vertical/oblique_dosing.h"

#include <cmath>
#include <cstdlib>

#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

int magnitude(int16_t value) { return std::abs(value); }

// Posterior and anterior part get the same amount, so the whole muscle is operated.
void setBothParts(ResultStore& s, int muscle, int eye, double amount) {
  s.doseMain(muscle, eye) = single(amount);
  s.doseAnterior(muscle, eye) = single(amount);
}

// Recessions beyond 9 mm are limited: x from 10 to under 11 gets 10 mm, any other x above 9 gets 9 mm
// and the rest as a shift of the insertion.
void weakenInferiorOblique(ResultStore& s, int eye, float x) {
  if (x <= 9) {
    setBothParts(s, OblInferior, eye, -x);
  } else if (std::floor(x) == 10) {
    setBothParts(s, OblInferior, eye, -10);
  } else {
    setBothParts(s, OblInferior, eye, -9);
    s.doseShift(OblInferior, eye) = single(-(x - 9.0));
  }
}

// Without an upshoot in adduction there is nothing that could have spread into abduction.
bool spreadIntoAbduction(int16_t vdabd, int16_t vdadd) {
  return vdadd != 0 && static_cast<double>(vdabd) / vdadd > 0.6;
}

void operateOtherInferiorRectus(ResultStore& s, int16_t vdpp, std::string& augStr) {
  augStr = augStr == "RA" ? "LA" : "RA";
  s.setEyeFromAugStr(augStr);
  const double q = 0.625 * magnitude(vdpp);
  if (q < 3)
    s.doseFaden(RectInferior, s.eyeIdx) = 12;
  else
    s.doseMain(RectInferior, s.eyeIdx) = single(-q);
}

// The anterior part follows the cyclodeviation when the two amounts differ by more than 3 mm.
double anteriorAmount(float fromVertical, float fromCyclo) {
  return std::fabs(static_cast<double>(fromVertical) - fromCyclo) <= 3 ? fromVertical : fromCyclo;
}

void plicateSuperiorOblique(ResultStore& s, int16_t vdadd, int16_t zdpp) {
  const float m = single(0.9 * magnitude(vdadd));
  const float c = single(1.2 * magnitude(zdpp));
  s.doseMain(OblSuperior, s.eyeIdx) = m;
  s.doseAnterior(OblSuperior, s.eyeIdx) = single(anteriorAmount(m, c));
}

void operateBothObliques(ResultStore& s, int16_t vdadd, int16_t zdpp) {
  const float m = single(0.625 * magnitude(vdadd));
  const float c = single(1.2 * magnitude(zdpp));
  const double anterior = anteriorAmount(m, c);
  s.doseMain(OblSuperior, s.eyeIdx) = single(m / 2.0);
  s.doseMain(OblInferior, s.eyeIdx) = single(-m / 2.0);
  s.doseAnterior(OblSuperior, s.eyeIdx) = single(anterior / 2);
  s.doseAnterior(OblInferior, s.eyeIdx) = single(-anterior / 2);
}

}  // namespace

void dissvd(RunContext& ctx, Field hdo, Field hdu, std::string& DiagString, std::string& augStr) {
  ResultStore& s = ctx.store;
  s.setEyeFromAugStr(augStr);
  if (hdo - hdu > 8) {
    s.doseMain(OblSuperior, RightEye) = kMarker;
    s.doseMain(OblSuperior, LeftEye) = kMarker;
    DiagString += ", signifikantes A-Symptom";
  }
  s.doseFaden(RectSuperior, s.eyeIdx) = 14;
  s.diagnosisFound = true;
}

void surso(RunContext& ctx, const ObliqueSide& eye, std::string& augStr) {
  ResultStore& s = ctx.store;
  s.setEyeFromAugStr(augStr);
  const int a = magnitude(eye.vdadd);
  if (a < 5) {
    s.doseMain(OblInferior, s.eyeIdx) = kMarker;
  } else if (a < 15) {
    const float x = single(0.85 * a);
    if (magnitude(eye.vdaddo) >= magnitude(eye.vdaddu))
      weakenInferiorOblique(s, s.eyeIdx, x);
    else
      setBothParts(s, OblSuperior, s.eyeIdx, x);
  } else {
    const float p = single(0.625 * a);
    setBothParts(s, OblSuperior, s.eyeIdx, p / 2.2);
    setBothParts(s, OblInferior, s.eyeIdx, -p / 2.0);
  }
  s.diagnosisFound = true;
}

void deorso(RunContext& ctx, const ObliqueSide& eye, std::string& augStr) {
  ResultStore& s = ctx.store;
  s.setEyeFromAugStr(augStr);
  const int a = magnitude(eye.vdadd);
  if (a < 5) {
    s.doseMain(OblSuperior, s.eyeIdx) = kMarker;
  } else if (a < 11) {
    if (magnitude(eye.vdaddo) > magnitude(eye.vdaddu))
      setBothParts(s, OblInferior, s.eyeIdx, a);
    else
      setBothParts(s, OblSuperior, s.eyeIdx, -a);
  } else {
    const float p = single(0.625 * a);
    setBothParts(s, OblSuperior, s.eyeIdx, -p / 2.0);
    setBothParts(s, OblInferior, s.eyeIdx, p / 2.0);
  }
  s.diagnosisFound = true;
}

void nivea(RunContext& ctx, const ObliqueSide& eye, std::string& DiagString, std::string& augStr) {
  ResultStore& s = ctx.store;
  s.setEyeFromAugStr(augStr);
  if (eye.zdpp <= 0 || (eye.vert >= 0 && eye.neig == 0))
    DiagString = "Obl. superior-Parese ohne stimmige Kopfneigung, Kinnsenkung oder Zyklotropie!";
  else if (spreadIntoAbduction(eye.vdabd, eye.vdadd) && magnitude(eye.neig) < 5)
    operateOtherInferiorRectus(s, eye.vdpp, augStr);
  else if (magnitude(eye.vdadd) < 12)
    plicateSuperiorOblique(s, eye.vdadd, eye.zdpp);
  else
    operateBothObliques(s, eye.vdadd, eye.zdpp);
  s.diagnosisFound = true;
}

}  // namespace velaro
