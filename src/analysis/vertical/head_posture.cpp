/*
 * Converts a signed head turn, chin position or head tilt into extra doses for pairs of eye
 * muscles. Each routine computes a total from the magnitude, logs it as a step, halves it and lets
 * the sign of the input decide which muscles gain and which lose. The doses go through addDose, so
 * they build on what the context already holds, and running a routine twice counts its amount
 * twice.
 */
#include "analysis/vertical/head_posture.h"

#include <cstdlib>

namespace velaro {

namespace {

double squared(int z) { return static_cast<double>(z) * z; }

}  // namespace

void horzh(RunContext& ctx, Field zwh) {
  RoutineScope scope(ctx, "horzh", {zwh});
  const int z = zwh;
  ctx.DiagString = "Horizontale Blicklähmung oder Nystagmus";
  // For z = 20, t = 0.5 + 14.98 − 3.524 = 11.956, so each muscle changes by 5.978.
  double t = 0.5 + 0.749 * std::abs(z) - 0.00881 * squared(z);
  ctx.step("t", {"0,5 + 0,749 · |#| − 0,00881 · #²", {static_cast<double>(z), static_cast<double>(std::abs(z))}}, t);
  double half = t / 2;
  if (z > 0) {
    ctx.DiagString += ", Rechtsdrehung";
  } else {
    ctx.DiagString += ", Linksdrehung";
    half = -half;
  }
  // The formula texts must flip together with half, or the logged derivation would contradict the
  // dose.
  const Formula plus{z > 0 ? "t / 2" : "−t / 2"}, minus{z > 0 ? "−t / 2" : "t / 2"};
  ctx.addDose(Table::Main, RectLateralis, RightEye, half, plus);
  ctx.addDose(Table::Main, RectMedialis, RightEye, -half, minus);
  ctx.addDose(Table::Main, RectLateralis, LeftEye, -half, minus);
  ctx.addDose(Table::Main, RectMedialis, LeftEye, half, plus);
}

void vertzh(RunContext& ctx, Field zwh) {
  RoutineScope scope(ctx, "vertzh", {zwh});
  const int z = zwh;
  ctx.DiagString = "Vertikale Blickparese oder Nystagmus";
  float d = static_cast<float>(0.625 * std::abs(z) - 0.0063 * squared(z));
  ctx.step("d", {"0,625 · |#| − 0,0063 · #²", {static_cast<double>(z), static_cast<double>(std::abs(z))}}, d);
  double half = d / 2.0;
  if (z > 0) {
    ctx.DiagString += ", Kinnhebung";
  } else {
    ctx.DiagString += ", Kinnsenkung";
    half = -half;
  }
  // For z = −20, d is 9.98 and half is −4.99: the superior recti lose 4.99 and the inferior recti
  // gain it.
  const Formula plus{z > 0 ? "d / 2" : "−d / 2"}, minus{z > 0 ? "−d / 2" : "d / 2"};
  for (int eye : {RightEye, LeftEye}) {
    ctx.addDose(Table::Main, RectSuperior, eye, half, plus);
    ctx.addDose(Table::Main, RectInferior, eye, -half, minus);
  }
}

void neigzh(RunContext& ctx, Field zwh) {
  RoutineScope scope(ctx, "neigzh", {zwh});
  const int z = zwh;
  ctx.DiagString = "Kopfneigung (keine Parese)";
  ctx.augStr = "bds.";
  float w = static_cast<float>(0.9 * std::abs(z));
  ctx.step("w", {"0,9 · |#|", {static_cast<double>(z)}}, w);
  double half = w / 2.0;
  if (z > 0) {
    ctx.DiagString += " zur rechten Schulter";
  } else {
    ctx.DiagString += " zur linken Schulter";
    half = -half;
  }
  const Formula plus{z > 0 ? "w / 2" : "−w / 2"}, minus{z > 0 ? "−w / 2" : "w / 2"};
  // The eyes get opposite signs: for z = 10, w = 9, the right superior oblique gets −4.5 and the
  // left one +4.5.
  ctx.addDose(Table::Anterior, OblSuperior, RightEye, -half, minus);
  ctx.addDose(Table::Anterior, OblInferior, RightEye, half, plus);
  ctx.addDose(Table::Anterior, OblSuperior, LeftEye, half, plus);
  ctx.addDose(Table::Anterior, OblInferior, LeftEye, -half, minus);
}

}  // namespace velaro
