#include "analysis/vertical/vertical_rectus.h"

#include <cstdlib>

#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

int eyeOf(const std::string& augStr) { return augStr == "RA" ? RightEye : LeftEye; }

// Both vertical recti of one eye by half the amount each: the higher eye is moved down, the lower one up.
void splitVerticalRecti(ResultStore& s, int eye, bool eyeIsHigher, double half) {
  s.doseMain(RectSuperior, eye) = single(eyeIsHigher ? -half : half);
  s.doseMain(RectInferior, eye) = single(eyeIsHigher ? half : -half);
}

bool isHigherEye(int eye, int vdpp) { return eye == RightEye ? vdpp > 0 : vdpp < 0; }

void bilateralLimitation(RunContext& ctx, const VerticalFindings& f, std::string& DiagString) {
  bool elevationLimited = f.raauf < 6 && f.laauf < 6;
  if (!elevationLimited && !(f.raabw < 9 && f.laabw < 9)) return;
  DiagString =
      elevationLimited ? "Endokrine Orbitopathie bds. oder Aufblicklähmung" : "Senkerparese bds. oder AbblickLähmung";
  float x = single(0.5 * std::abs(f.vdpp) / 2);
  double h = 0.625 * std::abs(f.zwh) / 2;
  // Limited elevation: the lower eye gets the extra x; limited depression: the higher eye.
  bool rightGetsExtra = elevationLimited == (f.vdpp < 0);
  double right = rightGetsExtra ? h + x : h;
  double left = rightGetsExtra ? h : h + x;
  double superiorSign = elevationLimited ? 1 : -1;
  DoseTable& main = ctx.store.doseMain;
  main(RectSuperior, RightEye) = single(superiorSign * right);
  main(RectSuperior, LeftEye) = single(superiorSign * left);
  main(RectInferior, RightEye) = single(-superiorSign * right);
  main(RectInferior, LeftEye) = single(-superiorSign * left);
  ctx.store.diagnosisFound = true;
}

// Relative shortfall of the affected eye's excursion against the fellow eye's. A fellow eye without
// excursion gives no ratio: the affected eye then counts as not short, unless it stays below the
// primary position, which counts as the full shortfall.
double excursionDeficit(int affected, int fellow) {
  if (fellow == 0) return affected < 0 ? 1.0 : 0.0;
  return 1.0 - static_cast<double>(affected) / fellow;
}

float sutureDistance(double deficit) {
  if (deficit <= 0.3) return 11;
  if (deficit <= 0.45) return 12;
  return 13;
}

void fellowEyeSuture(ResultStore& s, const RectusSide& side, const std::string& augStr) {
  s.eyeIdx = otherEye(eyeOf(augStr));
  bool upGaze = std::abs(side.vdo) > std::abs(side.vdu);
  double deficit = upGaze ? excursionDeficit(side.pheb, side.npheb) : excursionDeficit(side.psenk, side.npsenk);
  s.doseFaden(upGaze ? RectSuperior : RectInferior, s.eyeIdx) = sutureDistance(deficit);
}

// Recession of the vertical rectus on the side to which the affected eye deviates.
void recessDeviatingSide(ResultStore& s, Field vdpp) {
  int eye = s.eyeIdx;
  int muscle = (vdpp > 0) == (eye == RightEye) ? RectSuperior : RectInferior;
  int antagonist = muscle == RectSuperior ? RectInferior : RectSuperior;
  double p = 0.6 * std::abs(vdpp);
  if (p < 8) {
    s.doseMain(muscle, eye) = single(-p);
    return;
  }
  s.doseMain(muscle, eye) = single(-p / 2);
  s.doseMain(antagonist, eye) = single(p / 2);
}

void excursionsPreserved(ResultStore& s, Field vdo, Field vdpp, Field vdu, int affected) {
  int a = std::abs(vdpp);
  if (a > 10) {
    splitVerticalRecti(s, affected, isHigherEye(affected, vdpp), 0.4 * a / 2);
    return;
  }
  double p = 0.6 * a;
  if (std::abs(vdu) > std::abs(vdo)) {
    s.eyeIdx = otherEye(affected);
    s.doseMain(RectSuperior, s.eyeIdx) = single(-p);
  } else if (std::abs(vdo) > std::abs(vdu)) {
    s.eyeIdx = affected;
    s.doseMain(RectInferior, s.eyeIdx) = single(-p);
  }
}

void elevationPalsy(ResultStore& s, Field vdpp, int affected) {
  int a = std::abs(vdpp);
  if (a <= 12) {
    s.doseMain(RectInferior, affected) = single(-0.5 * a);
    return;
  }
  double half = 0.4 * a / 2;
  s.doseMain(RectSuperior, affected) = single(half);
  s.doseMain(RectInferior, affected) = single(-half);
}

void excursionsReduced(ResultStore& s, Field vdo, Field vdpp, Field vdu, int affected) {
  s.eyeIdx = affected;
  int a = std::abs(vdpp);
  if (a > 10) {
    splitVerticalRecti(s, affected, isHigherEye(affected, vdpp), 0.5 * a / 2);
    return;
  }
  double p = 0.65 * a;
  s.doseMain(std::abs(vdo) > std::abs(vdu) ? RectSuperior : RectInferior, affected) = single(p);
}

}  // namespace

void vrvd(RunContext& ctx, const VerticalFindings& f, std::string& DiagString, std::string& augStr) {
  DiagString = "";
  bool excursionsNormal = f.raauf > 5 && f.raabw > 8 && f.laauf > 5 && f.laabw > 8;
  if (excursionsNormal && sgn(f.vdo) == sgn(f.vdu) && ctx.group() != DiagGroup::optParese) {
    DiagString =
        (ctx.group() == DiagGroup::optN4Par ? "Obl. superior-Parese " : "Assoziierte Vertikaldeviation ") + augStr;
    assvd(ctx, f.vdo, f.vdpp, f.vdu, augStr);
    return;
  }
  bool rightAffected = (f.vdu > 0 && f.raabw < f.laabw) || (f.vdo < 0 && f.raauf < f.laauf);
  bool leftAffected = (f.vdu < 0 && f.raabw > f.laabw) || (f.vdo > 0 && f.raauf > f.laauf);
  if (!rightAffected && !leftAffected) {
    bilateralLimitation(ctx, f, DiagString);
    return;
  }
  augStr = rightAffected ? "RA" : "LA";
  DiagString = "Rect. vert.-Parese oder -Pseudoparese " + augStr;
  if (rightAffected)
    niiipv(ctx, {f.vdo, f.vdpp, f.vdu, f.zdpp, f.raauf, f.laauf, f.raabw, f.laabw}, DiagString, augStr);
  else
    niiipv(ctx, {f.vdo, f.vdpp, f.vdu, f.zdpp, f.laauf, f.raauf, f.laabw, f.raabw}, DiagString, augStr);
  ctx.store.diagnosisFound = true;
}

void assvd(RunContext& ctx, Field avdo, Field avd, Field avdu, std::string& augStr) {
  ResultStore& s = ctx.store;
  int a = std::abs(avd);
  augStr = avd < 0 ? "LA" : "RA";
  s.eyeIdx = eyeOf(augStr);
  float d = single(0.625 * a - 0.0063 * (a * a));
  if (a < 10) {
    if (std::abs(avdo) > std::abs(avdu))
      s.doseMain(RectSuperior, s.eyeIdx) = -d;
    else
      s.doseMain(RectInferior, s.eyeIdx) = d;
    return;
  }
  int operated = ctx.record.sqe == "L" ? LeftEye : RightEye;
  splitVerticalRecti(s, operated, operated == s.eyeIdx, d / 2.0);
}

void niiipv(RunContext& ctx, const RectusSide& side, std::string& DiagString, std::string& augStr) {
  ctx.store.eyeIdx = eyeOf(augStr);
  if (sgn(side.vdo) != sgn(side.vdu)) {
    DiagString += kLineBreak + std::string("=> Blowout-Fraktur oder restriktiver Strabismus") + " " + augStr;
    blowout(ctx, side, augStr);
  } else {
    DiagString += kLineBreak + std::string("=> Okulomotoriusparese, Endokrine Orbitopathie") + kLineBreak +
                  "oder restriktiver Strabismus" + " " + augStr;
    niiipeo(ctx, side, augStr);
  }
}

void blowout(RunContext& ctx, const RectusSide& side, std::string& augStr) {
  if (std::abs(side.vdpp) <= 5)
    fellowEyeSuture(ctx.store, side, augStr);
  else
    recessDeviatingSide(ctx.store, side.vdpp);
  ctx.store.diagnosisFound = true;
}

void niiipeo(RunContext& ctx, const RectusSide& side, std::string& augStr) {
  int affected = eyeOf(augStr);
  if (side.psenk > 5 && side.pheb > 3)
    excursionsPreserved(ctx.store, side.vdo, side.vdpp, side.vdu, affected);
  else if (side.psenk >= 8 && side.pheb <= 3)
    elevationPalsy(ctx.store, side.vdpp, affected);
  else
    excursionsReduced(ctx.store, side.vdo, side.vdpp, side.vdu, affected);
  ctx.store.diagnosisFound = true;
}

}  // namespace velaro
