/*
 * Sorts an outward deviation by the difference between distance and near angle, then turns the
 * angles into amounts through doseCurve. exocom appends the class to DiagString and hands over to
 * dexz or rmfl below 25 degrees, otherwise to kdiv, which decides again with a finer tolerance of
 * 3. Results stay in the context as logged steps, doses and text. Single-eye doses use ctx.eyeIdx,
 * so setEyeFromSqe has to run before recessPlicate and the lateralis and medialis readers.
 */
#include "analysis/horizontal/concomitant_exodeviation.h"

#include <algorithm>
#include <cstdlib>

#include "analysis/horizontal/dose_curve.h"
#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

// Exactly 25 already counts as large, while differences of exactly 7 or 3 still count as equal.
constexpr int kLargeAngle = 25;
constexpr int kClassDifference = 7;
constexpr int kDistanceNearTolerance = 3;
constexpr float kMaxAmount = 9.0f;

float lateralis(const RunContext& ctx) { return ctx.dose(Table::Main, RectLateralis, ctx.eyeIdx); }
float medialis(const RunContext& ctx) { return ctx.dose(Table::Main, RectMedialis, ctx.eyeIdx); }

void recessPlicate(RunContext& ctx, double recession, double plication, const char* recessionFormula,
                   const char* plicationFormula) {
  setHorizontalPair(ctx, ctx.eyeIdx, recession, plication, {recessionFormula}, {plicationFormula});
}

void nearAngleLarger(RunContext& ctx, Field hdn, float x, float h, double y) {
  // x comes from the distance angle, including the extra 1 for nrc "J": 9 degrees give 6.24
  // without it and 7.24 with it, so only the first takes this branch. The amount then follows the
  // near angle: 14 degrees give w = 10.87 and 4.35 per medial rectus.
  if (x < 7) {
    float w = single(doseCurve(0.9, std::abs(hdn)));
    ctx.step("w", {"D(0,9; #)", {static_cast<double>(std::abs(hdn))}}, w);
    setBothEyes(ctx, Table::Main, RectMedialis, single(w / 2.5), {"w / 2,5"});
    return;
  }
  recessPlicate(ctx, -(h - y / 4), h + y / 3, "−(h − y/4)", "h + y/3");
  // recessPlicate has to store first, because medialis reads that amount back to cap it. Angles of
  // -30 and -40 give h = 7.48 and y = 6.84, so 9.76 becomes 9.
  ctx.setDose(Table::Main, RectMedialis, ctx.eyeIdx, std::min(medialis(ctx), kMaxAmount),
              {"min(#; 9)", {medialis(ctx)}});
  ctx.DiagString += std::string(", größerer Nahwinkel,") + kLineBreak + "alternativ bds. R. medialis-Faltung?";
}

void distanceAngleLarger(RunContext& ctx, float h, double y) {
  recessPlicate(ctx, -(h + y / 3), h - y / 4, "−(h + y/3)", "h − y/4");
  // Recessions are negative, so the cap is a max: -9.76 becomes -9.
  ctx.setDose(Table::Main, RectLateralis, ctx.eyeIdx, std::max(lateralis(ctx), -kMaxAmount),
              {"max(#; −9)", {lateralis(ctx)}});
  ctx.DiagString += std::string(", größerer Fernwinkel,") + kLineBreak + "alternativ bds. R. lateralis-Rücklagerung";
}

}  // namespace

void exocom(RunContext& ctx, Field hdpp, Field hdn) {
  RoutineScope scope(ctx, "exocom", {hdpp, hdn});
  bool smallAngle = std::abs(hdpp) < kLargeAngle;
  // Exo angles are negative: hdn - hdpp > 0 means the larger angle at distance, the opposite of the
  // same test in the esodeviation file.
  if (hdn - hdpp > kClassDifference) {
    ctx.DiagString += ", Konvergenzexzess";
    if (smallAngle) return dexz(ctx, hdpp, hdn);
  } else if (hdpp - hdn > kClassDifference) {
    ctx.DiagString += ", Konvergenzschwäche";
    if (smallAngle) return rmfl(ctx, hdn);
  } else {
    ctx.DiagString += ", Basistyp";
    return kdiv(ctx, hdpp, hdn);
  }
  // A large angle needs a combined operation; the classification keeps a line of its own.
  ausvar(ctx);
  // This assignment drops the classification from DiagString, which is why ausvar runs before it.
  ctx.DiagString = "Komb. DivergenzOP wegen des großen Schielwinkels, alternativ 2. OP";
  kdiv(ctx, hdpp, hdn);
}

void kdiv(RunContext& ctx, Field hdpp, Field hdn) {
  RoutineScope scope(ctx, "kdiv", {hdpp, hdn});
  ctx.setEyeFromSqe();
  float x = single(doseCurve(0.75, std::abs(hdpp)));
  double y = doseCurve(0.75, std::abs(hdpp - hdn));
  const bool normosensoric = ctx.record.nrc == "J";
  if (normosensoric) {
    x = single(x + 1.0);
    y += 1;
  }
  float h = single(x / 2.0);
  const double a = std::abs(hdpp), d = std::abs(hdpp - hdn);
  ctx.step("h", {normosensoric ? "(D(0,75; #) + 1) / 2" : "D(0,75; #) / 2", {a}}, h);
  ctx.step("y", {normosensoric ? "D(0,75; #) + 1" : "D(0,75; #)", {d}}, y);
  // Negative angles: hdpp - hdn > 0 is the larger angle at near (kkon reads it as the larger at distance).
  if (hdpp - hdn > kDistanceNearTolerance)
    nearAngleLarger(ctx, hdn, x, h, y);
  else if (hdn - hdpp > kDistanceNearTolerance)
    distanceAngleLarger(ctx, h, y);
  else
    recessPlicate(ctx, -h, h, "−h", "h");
}

void dexz(RunContext& ctx, Field hdpp, Field hdn) {
  RoutineScope scope(ctx, "dexz", {hdpp, hdn});
  ctx.setEyeFromSqe();
  // exocom gets here only with a difference above 7; up to 10 both eyes are treated, beyond that
  // only the eye in eyeIdx.
  if (hdn - hdpp <= 10) {
    double spread = std::abs(hdpp) + (hdn - hdpp) / 2.0;
    ctx.step("m",
             {"|#| + (# − #) / 2", {static_cast<double>(hdpp), static_cast<double>(hdn), static_cast<double>(hdpp)}},
             spread);
    float z = single(doseCurve(0.8, spread));
    ctx.step("z", {"D(0,8; m)"}, z);
    setBothEyes(ctx, Table::Main, RectLateralis, single(-z / 2.0), {"−z / 2"});
    return;
  }
  // 20 degrees give z = 13, so -5.78 on the lateral and 5.78 on the medial rectus.
  float z = single(0.65 * std::abs(hdpp));
  ctx.step("z", {"0,65 · |#|", {static_cast<double>(hdpp)}}, z);
  recessPlicate(ctx, -z / 2.25, z / 2.25, "−z / 2,25", "z / 2,25");
  ctx.setDose(Table::Faden, RectMedialis, ctx.eyeIdx, kFadenDistance, {"Fadenabstand"});
}

void rmfl(RunContext& ctx, Field hdn) {
  RoutineScope scope(ctx, "rmfl", {hdn});
  float w = single(doseCurve(0.7, std::abs(hdn)));
  ctx.step("w", {"D(0,7; #)", {static_cast<double>(std::abs(hdn))}}, w);
  setBothEyes(ctx, Table::Main, RectMedialis, single(w / 2.0), {"w / 2"});
}

}  // namespace velaro
