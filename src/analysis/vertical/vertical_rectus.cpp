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

void bilateralLimitation(RunContext& ctx, Field vdpp, Field raauf, Field raabw, Field laauf, Field laabw, Field zwh,
                         std::string& DiagString) {
  bool elevationLimited = raauf < 6 && laauf < 6;
  if (!elevationLimited && !(raabw < 9 && laabw < 9)) return;
  DiagString =
      elevationLimited ? "Endokrine Orbitopathie bds. oder Aufblicklähmung" : "Senkerparese bds. oder AbblickLähmung";
  float x = single(0.5 * std::abs(vdpp) / 2);
  double h = 0.625 * std::abs(zwh) / 2;
  // Limited elevation: the lower eye gets the extra x; limited depression: the higher eye.
  bool rightGetsExtra = elevationLimited == (vdpp < 0);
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

void fellowEyeSuture(ResultStore& s, Field vdo, Field vdu, Field pheb, Field npheb, Field psenk, Field npsenk,
                     const std::string& augStr) {
  s.eyeIdx = otherEye(eyeOf(augStr));
  bool upGaze = std::abs(vdo) > std::abs(vdu);
  double deficit = upGaze ? excursionDeficit(pheb, npheb) : excursionDeficit(psenk, npsenk);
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

void vrvd(RunContext& ctx, Field vdo, Field vdpp, Field vdu, Field zdpp, Field raauf, Field raabw, Field laauf,
          Field laabw, Field zwh, std::string& DiagString, std::string& augStr) {
  DiagString = "";
  bool excursionsNormal = raauf > 5 && raabw > 8 && laauf > 5 && laabw > 8;
  if (excursionsNormal && sgn(vdo) == sgn(vdu) && ctx.group() != DiagGroup::optParese) {
    DiagString =
        (ctx.group() == DiagGroup::optN4Par ? "Obl. superior-Parese " : "Assoziierte Vertikaldeviation ") + augStr;
    assvd(ctx, vdo, vdpp, vdu, DiagString, augStr);
    return;
  }
  bool rightAffected = (vdu > 0 && raabw < laabw) || (vdo < 0 && raauf < laauf);
  bool leftAffected = (vdu < 0 && raabw > laabw) || (vdo > 0 && raauf > laauf);
  if (!rightAffected && !leftAffected) {
    bilateralLimitation(ctx, vdpp, raauf, raabw, laauf, laabw, zwh, DiagString);
    return;
  }
  augStr = rightAffected ? "RA" : "LA";
  DiagString = "Rect. vert.-Parese oder -Pseudoparese " + augStr;
  if (rightAffected)
    niiipv(ctx, vdo, vdpp, vdu, zdpp, raauf, laauf, raabw, laabw, DiagString, augStr);
  else
    niiipv(ctx, vdo, vdpp, vdu, zdpp, laauf, raauf, laabw, raabw, DiagString, augStr);
  ctx.store.diagnosisFound = true;
}

void assvd(RunContext& ctx, Field avdo, Field avd, Field avdu, [[maybe_unused]] std::string& DiagString,
           std::string& augStr) {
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

void niiipv(RunContext& ctx, Field vdo, Field vdpp, Field vdu, Field zdpp, Field pheb, Field npheb, Field psenk,
            Field npsenk, std::string& DiagString, std::string& augStr) {
  ctx.store.eyeIdx = eyeOf(augStr);
  if (sgn(vdo) != sgn(vdu)) {
    DiagString += kLineBreak + std::string("=> Blowout-Fraktur oder restriktiver Strabismus") + " " + augStr;
    blowout(ctx, vdo, vdpp, vdu, zdpp, pheb, npheb, psenk, npsenk, DiagString, augStr);
  } else {
    DiagString += kLineBreak + std::string("=> Okulomotoriusparese, Endokrine Orbitopathie") + kLineBreak +
                  "oder restriktiver Strabismus" + " " + augStr;
    niiipeo(ctx, vdo, vdpp, vdu, zdpp, pheb, npheb, psenk, npsenk, DiagString, augStr);
  }
}

void blowout(RunContext& ctx, Field vdo, Field vdpp, Field vdu, [[maybe_unused]] Field zdpp, Field pheb, Field npheb,
             Field psenk, Field npsenk, [[maybe_unused]] std::string& DiagString, std::string& augStr) {
  if (std::abs(vdpp) <= 5)
    fellowEyeSuture(ctx.store, vdo, vdu, pheb, npheb, psenk, npsenk, augStr);
  else
    recessDeviatingSide(ctx.store, vdpp);
  ctx.store.diagnosisFound = true;
}

void niiipeo(RunContext& ctx, Field vdo, Field vdpp, Field vdu, [[maybe_unused]] Field zdpp, Field pheb,
             [[maybe_unused]] Field npheb, Field psenk, [[maybe_unused]] Field npsenk,
             [[maybe_unused]] std::string& DiagString, std::string& augStr) {
  int affected = eyeOf(augStr);
  if (psenk > 5 && pheb > 3)
    excursionsPreserved(ctx.store, vdo, vdpp, vdu, affected);
  else if (psenk >= 8 && pheb <= 3)
    elevationPalsy(ctx.store, vdpp, affected);
  else
    excursionsReduced(ctx.store, vdo, vdpp, vdu, affected);
  ctx.store.diagnosisFound = true;
}

}  // namespace velaro
