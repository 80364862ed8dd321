#include "analysis/vertical/head_posture.h"

#include <cstdlib>

namespace velaro {

namespace {

// The sum is formed from the stored float and stored again as a float.
void addTo(DoseTable& table, int muscle, int eye, double amount) {
  table(muscle, eye) = static_cast<float>(table(muscle, eye) + amount);
}

double squared(int z) { return static_cast<double>(z) * z; }

}  // namespace

void horzh(RunContext& ctx, Field zwh, std::string& DiagString) {
  const int z = zwh;
  DiagString = "Horizontale Blicklähmung oder Nystagmus";
  double t = 0.5 + 0.749 * std::abs(z) - 0.00881 * squared(z);
  double half = t / 2;
  if (z > 0) {
    DiagString += ", Rechtsdrehung";
  } else {
    DiagString += ", Linksdrehung";
    half = -half;
  }
  DoseTable& main = ctx.store.doseMain;
  addTo(main, RectLateralis, RightEye, half);
  addTo(main, RectMedialis, RightEye, -half);
  addTo(main, RectLateralis, LeftEye, -half);
  addTo(main, RectMedialis, LeftEye, half);
}

void vertzh(RunContext& ctx, Field zwh, std::string& DiagString) {
  const int z = zwh;
  DiagString = "Vertikale Blickparese oder Nystagmus";
  float d = static_cast<float>(0.625 * std::abs(z) - 0.0063 * squared(z));
  double half = d / 2.0;
  if (z > 0) {
    DiagString += ", Kinnhebung";
  } else {
    DiagString += ", Kinnsenkung";
    half = -half;
  }
  DoseTable& main = ctx.store.doseMain;
  for (int eye : {RightEye, LeftEye}) {
    addTo(main, RectSuperior, eye, half);
    addTo(main, RectInferior, eye, -half);
  }
}

void neigzh(RunContext& ctx, Field zwh, std::string& DiagString, std::string& augStr) {
  const int z = zwh;
  DiagString = "Kopfneigung (keine Parese)";
  augStr = "bds.";
  float w = static_cast<float>(0.9 * std::abs(z));
  double half = w / 2.0;
  if (z > 0) {
    DiagString += " zur rechten Schulter";
  } else {
    DiagString += " zur linken Schulter";
    half = -half;
  }
  DoseTable& anterior = ctx.store.doseAnterior;
  addTo(anterior, OblSuperior, RightEye, -half);
  addTo(anterior, OblInferior, RightEye, half);
  addTo(anterior, OblSuperior, LeftEye, half);
  addTo(anterior, OblInferior, LeftEye, -half);
}

}  // namespace velaro
