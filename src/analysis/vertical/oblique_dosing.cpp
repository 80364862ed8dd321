/*
 * Chooses and doses the surgery for oblique muscle disorders. The entry routines first derive the
 * eye index from augStr, then pick a plan by the size of the vertical deviation in adduction, and
 * finally set diagnosisFound. Negative amounts weaken a muscle and positive ones strengthen it;
 * intermediate values are logged with ctx.step so that the dose formulas can refer to them by
 * letter. Doses are written with setDose, mostly to the eye in ctx.eyeIdx, so that index has to be
 * right before a helper runs.
 */
#include "analysis/vertical/oblique_dosing.h"

#include <cmath>
#include <cstdlib>

#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

// The argument is promoted to int before abs, so even −32768 has a representable magnitude.
int magnitude(int16_t value) { return std::abs(value); }

// Posterior and anterior part get the same amount, so the whole muscle is operated.
void setBothParts(RunContext& ctx, int muscle, int eye, double amount, const Formula& formula) {
  ctx.setDose(Table::Main, muscle, eye, amount, formula);
  ctx.setDose(Table::Anterior, muscle, eye, amount, formula);
}

// Recessions beyond 9 mm are limited: x from 10 to under 11 gets 10 mm, any other x above 9 gets 9 mm
// and the rest as a shift of the insertion.
void weakenInferiorOblique(RunContext& ctx, int eye, float x) {
  // surso passes 0.85 · a for a from 5 to 14, so x lies between 4.25 and 11.9 and all three
  // branches can be reached.
  if (x <= 9) {
    setBothParts(ctx, OblInferior, eye, -x, {"−x"});
  } else if (std::floor(x) == 10) {
    setBothParts(ctx, OblInferior, eye, -10, {"−10 (x von 10 bis unter 11)"});
  } else {
    // Examples: a = 11 gives x = 9.35, stored as −9 with a shift of −0.35; a = 12 gives 10.2,
    // stored as −10 without a shift; a = 13 gives 11.05, stored as −9 with a shift of −2.05.
    setBothParts(ctx, OblInferior, eye, -9, {"−9 (höchstens)"});
    ctx.setDose(Table::Shift, OblInferior, eye, -(x - 9.0), {"−(x − 9)"});
  }
}

// Without an upshoot in adduction there is nothing that could have spread into abduction.
bool spreadIntoAbduction(int16_t vdabd, int16_t vdadd) {
  // The ratio keeps its sign, so deviations of opposite direction never count as spread. 7 against
  // 10 gives 0.7 and passes; 6 against 10 gives exactly the limit and does not.
  return vdadd != 0 && static_cast<double>(vdabd) / vdadd > 0.6;
}

// Renames the eye in the context before dosing, so augStr and eyeIdx both point to the other eye
// afterwards. A vdpp of 4 gives q = 2.5 and a suture; a vdpp of 8 gives q = 5 and a recession of
// 5.
void operateOtherInferiorRectus(RunContext& ctx, int16_t vdpp) {
  ctx.augStr = otherEyeName(ctx.augStr);
  ctx.setEyeFromAugStr();
  const double q = 0.625 * magnitude(vdpp);
  ctx.step("q", {"0,625 · |#|", {static_cast<double>(vdpp)}}, q);
  if (q < 3)
    ctx.setDose(Table::Faden, RectInferior, ctx.eyeIdx, 12, {"Fadenabstand bei q unter 3"});
  else
    ctx.setDose(Table::Main, RectInferior, ctx.eyeIdx, -q, {"−q"});
}

// The anterior part follows the cyclodeviation when the two amounts differ by more than 3 mm.
double anteriorAmount(float fromVertical, float fromCyclo) {
  // With 9 from the vertical deviation and 3.6 from the cyclodeviation the difference is 5.4, so
  // 3.6 is used; a difference of exactly 3 still keeps the vertical amount.
  return std::fabs(static_cast<double>(fromVertical) - fromCyclo) <= 3 ? fromVertical : fromCyclo;
}

void plicateSuperiorOblique(RunContext& ctx, int16_t vdadd, int16_t zdpp) {
  const float m = single(0.9 * magnitude(vdadd));
  ctx.step("m", {"0,9 · |#|", {static_cast<double>(vdadd)}}, m);
  const float c = single(1.2 * magnitude(zdpp));
  ctx.step("c", {"1,2 · |#|", {static_cast<double>(zdpp)}}, c);
  ctx.setDose(Table::Main, OblSuperior, ctx.eyeIdx, m, {"m"});
  ctx.setDose(Table::Anterior, OblSuperior, ctx.eyeIdx, anteriorAmount(m, c), {"m, oder c bei |m − c| über 3"});
}

// Shares the correction between both obliques, half each with opposite signs. For vdadd = 16 and
// zdpp = 5, m = 10 and c = 6 differ by 4, so v = 6: the main parts get ±5 and the anterior parts
// ±3.
void operateBothObliques(RunContext& ctx, int16_t vdadd, int16_t zdpp) {
  const float m = single(0.625 * magnitude(vdadd));
  ctx.step("m", {"0,625 · |#|", {static_cast<double>(vdadd)}}, m);
  const float c = single(1.2 * magnitude(zdpp));
  ctx.step("c", {"1,2 · |#|", {static_cast<double>(zdpp)}}, c);
  const double anterior = anteriorAmount(m, c);
  ctx.step("v", {"m, oder c bei |m − c| über 3"}, anterior);
  ctx.setDose(Table::Main, OblSuperior, ctx.eyeIdx, m / 2.0, {"m / 2"});
  ctx.setDose(Table::Main, OblInferior, ctx.eyeIdx, -m / 2.0, {"−m / 2"});
  ctx.setDose(Table::Anterior, OblSuperior, ctx.eyeIdx, anterior / 2, {"v / 2"});
  ctx.setDose(Table::Anterior, OblInferior, ctx.eyeIdx, -anterior / 2, {"−v / 2"});
}

}  // namespace

// Appends to DiagString, so the caller must have written the diagnosis first. The A-pattern marker
// goes on both eyes, while the suture goes only on the eye named by augStr.
void dissvd(RunContext& ctx, Field hdo, Field hdu) {
  RoutineScope scope(ctx, "dissvd", {hdo, hdu});
  ctx.setEyeFromAugStr();
  if (hdo - hdu > 8) {
    setBothEyes(ctx, Table::Main, OblSuperior, kMarker);
    ctx.DiagString += ", signifikantes A-Symptom";
  }
  ctx.setDose(Table::Faden, RectSuperior, ctx.eyeIdx, kFadenDistance, {"Fadenabstand"});
  ctx.store.diagnosisFound = true;
}

// Below 5 the inferior oblique gets only a marker instead of a computed amount, from 5 to 14 one
// muscle is operated, and from 15 both are.
void surso(RunContext& ctx, const ObliqueSide& eye) {
  RoutineScope scope(ctx, "surso",
                     {eye.hdo, eye.hdu, eye.vdaddo, eye.vdadd, eye.vdaddu, eye.vdpp, eye.vdabdo, eye.vdabd, eye.vdabdu,
                      eye.zdpp, eye.neig, eye.vert});
  ctx.setEyeFromAugStr();
  const int a = magnitude(eye.vdadd);
  if (a < 5) {
    ctx.setDose(Table::Main, OblInferior, ctx.eyeIdx, kMarker);
  } else if (a < 15) {
    const float x = single(0.85 * a);
    ctx.step("x", {"0,85 · |#|", {static_cast<double>(eye.vdadd)}}, x);
    // Equal deviations up and down count as the up-gaze type and weaken the inferior oblique.
    if (magnitude(eye.vdaddo) >= magnitude(eye.vdaddu))
      weakenInferiorOblique(ctx, ctx.eyeIdx, x);
    else
      setBothParts(ctx, OblSuperior, ctx.eyeIdx, x, {"x"});
  } else {
    const float p = single(0.625 * a);
    ctx.step("p", {"0,625 · |#|", {static_cast<double>(eye.vdadd)}}, p);
    // The superior oblique gets slightly less than the inferior: for a = 20, p = 12.5 gives about
    // 5.68 and −6.25.
    setBothParts(ctx, OblSuperior, ctx.eyeIdx, p / 2.2, {"p / 2,2"});
    setBothParts(ctx, OblInferior, ctx.eyeIdx, -p / 2.0, {"−p / 2"});
  }
  ctx.store.diagnosisFound = true;
}

void deorso(RunContext& ctx, const ObliqueSide& eye) {
  RoutineScope scope(ctx, "deorso",
                     {eye.hdo, eye.hdu, eye.vdaddo, eye.vdadd, eye.vdaddu, eye.vdpp, eye.vdabdo, eye.vdabd, eye.vdabdu,
                      eye.zdpp, eye.neig, eye.vert});
  ctx.setEyeFromAugStr();
  const int a = magnitude(eye.vdadd);
  if (a < 5) {
    ctx.setDose(Table::Main, OblSuperior, ctx.eyeIdx, kMarker);
  } else if (a < 11) {
    // The comparison is strict, so a tie weakens the superior oblique, just as a tie in surso
    // weakens its overacting muscle.
    if (magnitude(eye.vdaddo) > magnitude(eye.vdaddu))
      setBothParts(ctx, OblInferior, ctx.eyeIdx, a, {"|#|", {static_cast<double>(eye.vdadd)}});
    else
      setBothParts(ctx, OblSuperior, ctx.eyeIdx, -a, {"−|#|", {static_cast<double>(eye.vdadd)}});
  } else {
    // At a = 11 the amount moves from one muscle to two: p = 6.875, or about 3.44 for each.
    const float p = single(0.625 * a);
    ctx.step("p", {"0,625 · |#|", {static_cast<double>(eye.vdadd)}}, p);
    setBothParts(ctx, OblSuperior, ctx.eyeIdx, -p / 2.0, {"−p / 2"});
    setBothParts(ctx, OblInferior, ctx.eyeIdx, p / 2.0, {"p / 2"});
  }
  ctx.store.diagnosisFound = true;
}

// The order of the tests matters: inconsistent findings are turned away before any dose is set,
// and spread into abduction is tested before the size of the deviation picks between one and both
// obliques.
void nivea(RunContext& ctx, const ObliqueSide& eye) {
  RoutineScope scope(ctx, "nivea",
                     {eye.hdo, eye.hdu, eye.vdaddo, eye.vdadd, eye.vdaddu, eye.vdpp, eye.vdabdo, eye.vdabd, eye.vdabdu,
                      eye.zdpp, eye.neig, eye.vert});
  ctx.setEyeFromAugStr();
  // Needs a positive zdpp and either a head tilt or a negative vert. From sursoadd, which has
  // already checked zdpp and that a posture exists, this catches a positive vert without a tilt.
  if (eye.zdpp <= 0 || (eye.vert >= 0 && eye.neig == 0))
    ctx.DiagString = "Obl. superior-Parese ohne stimmige Kopfneigung, Kinnsenkung oder Zyklotropie!";
  else if (spreadIntoAbduction(eye.vdabd, eye.vdadd) && magnitude(eye.neig) < 5)
    operateOtherInferiorRectus(ctx, eye.vdpp);
  else if (magnitude(eye.vdadd) < 12)
    plicateSuperiorOblique(ctx, eye.vdadd, eye.zdpp);
  else
    operateBothObliques(ctx, eye.vdadd, eye.zdpp);
  // Also set after the message about inconsistent findings, although no dose was stored then.
  ctx.store.diagnosisFound = true;
}

}  // namespace velaro
