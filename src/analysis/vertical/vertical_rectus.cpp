/*
 * Classifies vertical deviations that come from the vertical recti and doses those muscles. vrvd
 * sends comitant deviations to assvd, bilateral limitations to bilateralLimitation, and one-sided
 * ones through niiipv to blowout or niiipeo, depending on whether the sign changes between up and
 * down gaze. Before niiipv the findings are rearranged from right and left into affected and
 * fellow eye, so the later routines need no case for each side. They rely on augStr naming the
 * affected eye; a positive primary deviation means that the right eye is higher.
 */
#include "analysis/vertical/vertical_rectus.h"

#include <cstdlib>

#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

// Any text other than RA yields the left eye, so augStr must hold RA or LA here.
int eyeOf(const std::string& augStr) { return augStr == "RA" ? RightEye : LeftEye; }

// Both vertical recti of one eye by half the amount each: the higher eye is moved down, the lower one up.
// `up` and `down` are the formulas of the half moving the eye up and down.
void splitVerticalRecti(RunContext& ctx, int eye, bool eyeIsHigher, double half, const Formula& up,
                        const Formula& down) {
  // With half = 3 the higher eye gets −3 on the superior and +3 on the inferior rectus; the lower
  // eye gets the reverse.
  ctx.setDose(Table::Main, RectSuperior, eye, eyeIsHigher ? -half : half, eyeIsHigher ? down : up);
  ctx.setDose(Table::Main, RectInferior, eye, eyeIsHigher ? half : -half, eyeIsHigher ? up : down);
}

// Zero makes neither eye the higher one; the callers here ask only for deviations above 10.
bool isHigherEye(int eye, int vdpp) { return eye == RightEye ? vdpp > 0 : vdpp < 0; }

// Handles the case in which neither eye is worse than the other. If neither direction is limited
// on both sides it returns without a diagnosis, leaving the text that vrvd emptied; if both
// directions are limited, elevation takes precedence.
void bilateralLimitation(RunContext& ctx, const VerticalFindings& f) {
  bool elevationLimited = f.raauf < 6 && f.laauf < 6;
  if (!elevationLimited && !(f.raabw < 9 && f.laabw < 9)) return;
  ctx.DiagString =
      elevationLimited ? "Endokrine Orbitopathie bds. oder Aufblicklähmung" : "Senkerparese bds. oder AbblickLähmung";
  float x = single(0.5 * std::abs(f.vdpp) / 2);
  ctx.step("x", {"0,5 · |#| / 2", {static_cast<double>(f.vdpp)}}, x);
  double h = 0.625 * std::abs(f.zwh) / 2;
  ctx.step("h", {"0,625 · |#| / 2", {static_cast<double>(f.zwh)}}, h);
  // Limited elevation: the lower eye gets the extra x; limited depression: the higher eye.
  bool rightGetsExtra = elevationLimited == (f.vdpp < 0);
  // With limited elevation, vdpp = −8 and zwh = 20, x = 2 and h = 6.25: the right eye is lower and
  // gets 8.25, the left 6.25. With limited depression the left, higher eye would get the 8.25. At
  // vdpp = 0 the extra is 0 and the choice has no effect.
  double right = rightGetsExtra ? h + x : h;
  double left = rightGetsExtra ? h : h + x;
  // Limited elevation strengthens the superior recti and weakens the inferior ones; limited
  // depression does the opposite.
  double superiorSign = elevationLimited ? 1 : -1;
  // These texts have to follow superiorSign and rightGetsExtra, otherwise the displayed formula
  // would not match the stored amount.
  const char* withExtra = elevationLimited ? "h + x" : "−(h + x)";
  const char* withoutExtra = elevationLimited ? "h" : "−h";
  const char* withExtraOpposite = elevationLimited ? "−(h + x)" : "h + x";
  const char* withoutExtraOpposite = elevationLimited ? "−h" : "h";
  ctx.setDose(Table::Main, RectSuperior, RightEye, superiorSign * right, {rightGetsExtra ? withExtra : withoutExtra});
  ctx.setDose(Table::Main, RectSuperior, LeftEye, superiorSign * left, {rightGetsExtra ? withoutExtra : withExtra});
  ctx.setDose(Table::Main, RectInferior, RightEye, -superiorSign * right,
              {rightGetsExtra ? withExtraOpposite : withoutExtraOpposite});
  ctx.setDose(Table::Main, RectInferior, LeftEye, -superiorSign * left,
              {rightGetsExtra ? withoutExtraOpposite : withExtraOpposite});
  ctx.store.diagnosisFound = true;
}

// Relative shortfall of the affected eye's excursion against the fellow eye's. A fellow eye without
// excursion gives no ratio: the affected eye then counts as not short, unless it stays below the
// primary position, which counts as the full shortfall.
double excursionDeficit(int affected, int fellow) {
  if (fellow == 0) return affected < 0 ? 1.0 : 0.0;
  // An affected excursion of 6 against 10 gives 0.4. A negative one gives more than 1, and one
  // larger than the fellow eye's gives a negative result.
  return 1.0 - static_cast<double>(affected) / fellow;
}

// A larger deficit places the suture further back; negative deficits fall into the first step and
// those above 1 into the last.
float sutureDistance(double deficit) {
  if (deficit <= 0.3) return 11;
  if (deficit <= 0.45) return 12;
  return 13;
}

// Moves eyeIdx to the fellow eye but leaves augStr on the affected one. For vdo = 12, vdu = −4,
// pheb = 3 and npheb = 6, up gaze dominates, the deficit is 0.5 and the fellow superior rectus
// gets a suture at 13.
void fellowEyeSuture(RunContext& ctx, const RectusSide& side) {
  ctx.eyeIdx = otherEye(eyeOf(ctx.augStr));
  bool upGaze = std::abs(side.vdo) > std::abs(side.vdu);
  double deficit = upGaze ? excursionDeficit(side.pheb, side.npheb) : excursionDeficit(side.psenk, side.npsenk);
  ctx.step(
      "r",
      {upGaze ? "Hebungsdefizit 1 − # / #" : "Senkungsdefizit 1 − # / #",
       {static_cast<double>(upGaze ? side.pheb : side.psenk), static_cast<double>(upGaze ? side.npheb : side.npsenk)}},
      deficit);
  ctx.setDose(Table::Faden, upGaze ? RectSuperior : RectInferior, ctx.eyeIdx, sutureDistance(deficit),
              {"Fadenabstand nach r"});
}

// Recession of the vertical rectus on the side to which the affected eye deviates.
void recessDeviatingSide(RunContext& ctx, Field vdpp) {
  // Relies on niiipv having set eyeIdx from augStr.
  int eye = ctx.eyeIdx;
  // If the affected eye is the higher one its superior rectus is recessed, otherwise its inferior
  // rectus.
  int muscle = (vdpp > 0) == (eye == RightEye) ? RectSuperior : RectInferior;
  int antagonist = muscle == RectSuperior ? RectInferior : RectSuperior;
  double p = 0.6 * std::abs(vdpp);
  ctx.step("p", {"0,6 · |#|", {static_cast<double>(vdpp)}}, p);
  // From 8 on the amount is shared with the antagonist: a vdpp of 10 gives one recession of 6,
  // while 15 gives p = 9 and thus −4.5 and +4.5.
  if (p < 8) {
    ctx.setDose(Table::Main, muscle, eye, -p, {"−p"});
    return;
  }
  ctx.setDose(Table::Main, muscle, eye, -p / 2, {"−p / 2"});
  ctx.setDose(Table::Main, antagonist, eye, p / 2, {"p / 2"});
}

void excursionsPreserved(RunContext& ctx, Field vdo, Field vdpp, Field vdu, int affected) {
  int a = std::abs(vdpp);
  if (a > 10) {
    splitVerticalRecti(ctx, affected, isHigherEye(affected, vdpp), 0.4 * a / 2,
                       {"0,4 · |#| / 2", {static_cast<double>(vdpp)}}, {"−0,4 · |#| / 2", {static_cast<double>(vdpp)}});
    return;
  }
  double p = 0.6 * a;
  ctx.step("p", {"0,6 · |#|", {static_cast<double>(vdpp)}}, p);
  // A larger deviation in down gaze is treated on the fellow eye, a larger one in up gaze on the
  // affected eye. When both are equal, p is logged but no muscle is dosed.
  if (std::abs(vdu) > std::abs(vdo)) {
    ctx.eyeIdx = otherEye(affected);
    ctx.setDose(Table::Main, RectSuperior, ctx.eyeIdx, -p, {"−p"});
  } else if (std::abs(vdo) > std::abs(vdu)) {
    ctx.eyeIdx = affected;
    ctx.setDose(Table::Main, RectInferior, ctx.eyeIdx, -p, {"−p"});
  }
}

void elevationPalsy(RunContext& ctx, Field vdpp, int affected) {
  int a = std::abs(vdpp);
  // Up to 12 the inferior rectus alone is recessed, by 6 at the limit; at 13 both recti share the
  // work with 2.6 each.
  if (a <= 12) {
    ctx.setDose(Table::Main, RectInferior, affected, -0.5 * a, {"−0,5 · |#|", {static_cast<double>(vdpp)}});
    return;
  }
  double half = 0.4 * a / 2;
  ctx.step("a/2", {"0,4 · |#| / 2", {static_cast<double>(vdpp)}}, half);
  ctx.setDose(Table::Main, RectSuperior, affected, half, {"a/2"});
  ctx.setDose(Table::Main, RectInferior, affected, -half, {"−a/2"});
}

void excursionsReduced(RunContext& ctx, Field vdo, Field vdpp, Field vdu, int affected) {
  ctx.eyeIdx = affected;
  int a = std::abs(vdpp);
  if (a > 10) {
    splitVerticalRecti(ctx, affected, isHigherEye(affected, vdpp), 0.5 * a / 2,
                       {"0,5 · |#| / 2", {static_cast<double>(vdpp)}}, {"−0,5 · |#| / 2", {static_cast<double>(vdpp)}});
    return;
  }
  double p = 0.65 * a;
  // The amount is positive, so the muscle is strengthened: a deviation of 10 gives 6.5. Equal
  // deviations up and down choose the inferior rectus.
  ctx.setDose(Table::Main, std::abs(vdo) > std::abs(vdu) ? RectSuperior : RectInferior, affected, p,
              {"0,65 · |#|", {static_cast<double>(vdpp)}});
}

}  // namespace

void vrvd(RunContext& ctx, const VerticalFindings& f) {
  RoutineScope scope(ctx, "vrvd", {f.vdo, f.vdpp, f.vdu, f.zdpp, f.raauf, f.raabw, f.laauf, f.laabw, f.zwh});
  ctx.DiagString = "";
  bool excursionsNormal = f.raauf > 5 && f.raabw > 8 && f.laauf > 5 && f.laabw > 8;
  // Full excursions and the same sign up and down mean a comitant deviation, unless the palsy
  // group was chosen; that group always goes on to the comparison of the eyes.
  if (excursionsNormal && sgn(f.vdo) == sgn(f.vdu) && ctx.group() != DiagGroup::optParese) {
    ctx.DiagString =
        (ctx.group() == DiagGroup::optN4Par ? "Obl. superior-Parese " : "Assoziierte Vertikaldeviation ") + ctx.augStr;
    assvd(ctx, f.vdo, f.vdpp, f.vdu);
    return;
  }
  // An eye is affected if it moves less than the other in the gaze where the deviation points to
  // it: the right eye for a positive value in down gaze or a negative one in up gaze.
  bool rightAffected = (f.vdu > 0 && f.raabw < f.laabw) || (f.vdo < 0 && f.raauf < f.laauf);
  bool leftAffected = (f.vdu < 0 && f.raabw > f.laabw) || (f.vdo > 0 && f.raauf > f.laauf);
  if (!rightAffected && !leftAffected) {
    bilateralLimitation(ctx, f);
    return;
  }
  // Both conditions can hold at once, one from each gaze; the right eye then takes precedence.
  ctx.augStr = rightAffected ? "RA" : "LA";
  ctx.DiagString = "Rect. vert.-Parese oder -Pseudoparese " + ctx.augStr;
  // The values are listed in the field order of RectusSide: own elevation, fellow elevation, own
  // depression, fellow depression. The left-eye call swaps each pair.
  if (rightAffected)
    niiipv(ctx, {f.vdo, f.vdpp, f.vdu, f.zdpp, f.raauf, f.laauf, f.raabw, f.laabw});
  else
    niiipv(ctx, {f.vdo, f.vdpp, f.vdu, f.zdpp, f.laauf, f.raauf, f.laabw, f.raabw});
  ctx.store.diagnosisFound = true;
}

void assvd(RunContext& ctx, Field avdo, Field avd, Field avdu) {
  RoutineScope scope(ctx, "assvd", {avdo, avd, avdu});
  int a = std::abs(avd);
  // Here augStr and eyeIdx name the higher eye; zero counts as right.
  ctx.augStr = avd < 0 ? "LA" : "RA";
  ctx.setEyeFromAugStr();
  float d = single(0.625 * a - 0.0063 * (a * a));
  ctx.step("d", {"0,625 · |#| − 0,0063 · #²", {static_cast<double>(avd), static_cast<double>(a)}}, d);
  if (a < 10) {
    // Below 10 a single muscle of the higher eye is enough: the superior rectus is weakened if up
    // gaze dominates, otherwise the inferior is strengthened.
    if (std::abs(avdo) > std::abs(avdu))
      ctx.setDose(Table::Main, RectSuperior, ctx.eyeIdx, -d, {"−d"});
    else
      ctx.setDose(Table::Main, RectInferior, ctx.eyeIdx, d, {"d"});
    return;
  }
  // From 10 on the operated eye follows the record instead and may be the lower one. For avd = 20
  // with sqe "L", d = 9.98 and the left eye gets +4.99 on the superior and −4.99 on the inferior
  // rectus.
  int operated = ctx.record.sqe == "L" ? LeftEye : RightEye;
  splitVerticalRecti(ctx, operated, operated == ctx.eyeIdx, d / 2.0, {"d / 2"}, {"−d / 2"});
}

void niiipv(RunContext& ctx, const RectusSide& side) {
  RoutineScope scope(ctx, "niiipv",
                     {side.vdo, side.vdpp, side.vdu, side.zdpp, side.pheb, side.npheb, side.psenk, side.npsenk});
  // blowout reads eyeIdx through its helper, so it must be set before branching.
  ctx.setEyeFromAugStr();
  if (sgn(side.vdo) != sgn(side.vdu)) {
    ctx.DiagString += kLineBreak + std::string("=> Blowout-Fraktur oder restriktiver Strabismus") + " " + ctx.augStr;
    blowout(ctx, side);
  } else {
    ctx.DiagString += kLineBreak + std::string("=> Okulomotoriusparese, Endokrine Orbitopathie") + kLineBreak +
                      "oder restriktiver Strabismus" + " " + ctx.augStr;
    niiipeo(ctx, side);
  }
}

void blowout(RunContext& ctx, const RectusSide& side) {
  RoutineScope scope(ctx, "blowout",
                     {side.vdo, side.vdpp, side.vdu, side.zdpp, side.pheb, side.npheb, side.psenk, side.npsenk});
  if (std::abs(side.vdpp) <= 5)
    fellowEyeSuture(ctx, side);
  else
    recessDeviatingSide(ctx, side.vdpp);
  ctx.store.diagnosisFound = true;
}

void niiipeo(RunContext& ctx, const RectusSide& side) {
  RoutineScope scope(ctx, "niiipeo",
                     {side.vdo, side.vdpp, side.vdu, side.zdpp, side.pheb, side.npheb, side.psenk, side.npsenk});
  int affected = eyeOf(ctx.augStr);
  // The tests go from good to poor mobility. A psenk of 6 with a pheb of 4 counts as preserved, 9
  // with 2 as an elevation palsy, and 6 with 2 falls to the reduced case.
  if (side.psenk > 5 && side.pheb > 3)
    excursionsPreserved(ctx, side.vdo, side.vdpp, side.vdu, affected);
  else if (side.psenk >= 8 && side.pheb <= 3)
    elevationPalsy(ctx, side.vdpp, affected);
  else
    excursionsReduced(ctx, side.vdo, side.vdpp, side.vdu, affected);
  ctx.store.diagnosisFound = true;
}

}  // namespace velaro
