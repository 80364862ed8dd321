/*
 * Turns the size of a compensatory head posture into amounts for the recti or the anterior oblique
 * parts. Each routine halves a total, gives it the sign of the posture and adds it with opposite
 * signs to antagonists, so that both eyes rotate the same way. DiagString is replaced, whereas
 * doses already present are added to.
 */
#include "analysis/vertical/head_posture.h"

#include <cstdlib>

namespace velaro {

namespace {

double squared(int z) { return static_cast<double>(z) * z; }

}  // namespace

void horzh(RunContext& ctx, Field zwh) {
  RoutineScope scope(ctx, "horzh", {&zwh});
  const int z = zwh;
  ctx.DiagString = "Horizontale Blicklähmung oder Nystagmus";
  // A turn of 20 gives t = 11.956, about 6 mm per muscle. The parabola peaks near 42.5, beyond
  // which a larger turn yields less.
  double t = 0.5 + 0.749 * std::abs(z) - 0.00881 * squared(z);
  double half = t / 2;
  if (z > 0) {
    ctx.DiagString += ", Rechtsdrehung";
  } else {
    ctx.DiagString += ", Linksdrehung";
    half = -half;
  }
  ctx.addDose(Table::Main, RectLateralis, RightEye, half);
  ctx.addDose(Table::Main, RectMedialis, RightEye, -half);
  ctx.addDose(Table::Main, RectLateralis, LeftEye, -half);
  ctx.addDose(Table::Main, RectMedialis, LeftEye, half);
}

void vertzh(RunContext& ctx, Field zwh) {
  RoutineScope scope(ctx, "vertzh", {&zwh});
  const int z = zwh;
  ctx.DiagString = "Vertikale Blickparese oder Nystagmus";
  // A value of 20 gives d = 9.98, about 5 mm per muscle; this curve peaks near 49.6.
  float d = static_cast<float>(0.625 * std::abs(z) - 0.0063 * squared(z));
  double half = d / 2.0;
  if (z > 0) {
    ctx.DiagString += ", Kinnhebung";
  } else {
    ctx.DiagString += ", Kinnsenkung";
    half = -half;
  }
  for (int eye : {RightEye, LeftEye}) {
    ctx.addDose(Table::Main, RectSuperior, eye, half);
    ctx.addDose(Table::Main, RectInferior, eye, -half);
  }
}

void neigzh(RunContext& ctx, Field zwh) {
  RoutineScope scope(ctx, "neigzh", {&zwh});
  const int z = zwh;
  ctx.DiagString = "Kopfneigung (keine Parese)";
  ctx.augStr = "bds.";
  // Linear, unlike the other two: a tilt of 10 gives 4.5 mm per muscle part.
  float w = static_cast<float>(0.9 * std::abs(z));
  double half = w / 2.0;
  if (z > 0) {
    ctx.DiagString += " zur rechten Schulter";
  } else {
    ctx.DiagString += " zur linken Schulter";
    half = -half;
  }
  ctx.addDose(Table::Anterior, OblSuperior, RightEye, -half);
  ctx.addDose(Table::Anterior, OblInferior, RightEye, half);
  ctx.addDose(Table::Anterior, OblSuperior, LeftEye, half);
  ctx.addDose(Table::Anterior, OblInferior, LeftEye, -half);
}

}  // namespace velaro
