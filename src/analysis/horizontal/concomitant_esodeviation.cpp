#include "analysis/horizontal/concomitant_esodeviation.h"

#include <algorithm>
#include <cstdlib>

#include "analysis/horizontal/dose_curve.h"
#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

constexpr int kLimit = 7;      // distance and near angle differ by more than this: not the basic type
constexpr int kSmallDiff = 3;  // up to this difference the basic type doses both angles alike

bool labile(const RunContext& ctx) { return ctx.group() == DiagGroup::optLabET; }

void setOneEye(RunContext& ctx, double lateralis, double medialis, const char* lateralisFormula,
               const char* medialisFormula) {
  setHorizontalPair(ctx, ctx.eyeIdx, lateralis, medialis, {lateralisFormula}, {medialisFormula});
}

// Mean of distance and near angle on the curve, without a suture.
void kexzCurve(RunContext& ctx, Field hdpp, Field hdn) {
  const double mean = hdpp + (hdn - hdpp) / 2.0;
  ctx.step("m", {"# + (# − #) / 2", {static_cast<double>(hdpp), static_cast<double>(hdn), static_cast<double>(hdpp)}},
           mean);
  const float z = static_cast<float>(doseCurve(0.75, mean));
  ctx.step("z", {"D(0,75; m)"}, z);
  setBothEyes(ctx, Table::Main, RectMedialis, -z / 2.0, {"−z / 2"});
  if (z > 12)
    ctx.DiagString += std::string(", ") + kLineBreak + "alternativ eins. kombinierte KonvergenzOP " + kLineBreak +
                      "bei Operation des Konvergenzexzesses" + kLineBreak + "in einer zweiten Sitzung.";
}

// A straight line on the distance angle plus sutures, for moderate or labile angles.
void kexzStraight(RunContext& ctx, Field hdpp) {
  const float z = static_cast<float>(0.5 * (0.75 * hdpp));
  ctx.step("z", {"0,5 · 0,75 · #", {static_cast<double>(hdpp)}}, z);
  setBothEyes(ctx, Table::Main, RectMedialis, -z / 2.0, {"−z / 2"});
  setBothEyes(ctx, Table::Faden, RectMedialis, kFadenDistance, {"Fadenabstand"});
  if (z > 10)
    ctx.DiagString += std::string(", ") + kLineBreak + "alternativ eins. kombinierte KonvergenzOP " +
                      "bei Operation der labilen Komponente in einer zweiten Sitzung.";
}

}  // namespace

void esocom(RunContext& ctx, Field hdpp, Field hdn) {
  RoutineScope scope(ctx, "esocom", {hdpp, hdn});
  // Eso angles are positive: hdn - hdpp > 0 is the larger angle at near; the exodeviation file, with
  // negative angles, reads the same differences the other way round.
  if (hdn - hdpp > kLimit) {
    ctx.DiagString += ", Konvergenzexzess";
    kexz(ctx, hdpp, hdn);
  } else if (hdpp - hdn > kLimit) {
    ctx.DiagString += ", Divergenzschwäche";
    if (labile(ctx)) ctx.DiagString += ", trotz labiler Esotropie?";
    rlfl(ctx, hdpp);
  } else {
    ctx.DiagString += ", Basistyp";
    if (labile(ctx)) ctx.DiagString += ", geringgradig labile Esotropie";
    kkon(ctx, hdpp, hdn);
  }
}

void kkon(RunContext& ctx, Field hdpp, Field hdn) {
  RoutineScope scope(ctx, "kkon", {hdpp, hdn});
  ctx.setEyeFromSqe();
  const float x = static_cast<float>(doseCurve(0.75, std::abs(hdpp)));
  const float h = static_cast<float>(x / 2.0);
  ctx.step("h", {"D(0,75; #) / 2", {static_cast<double>(std::abs(hdpp))}}, h);
  const double y = doseCurve(0.75, std::abs(hdpp - hdn));
  ctx.step("y", {"D(0,75; #)", {static_cast<double>(std::abs(hdpp - hdn))}}, y);
  // With the smaller angle near 0, h - y/4 turns negative: that muscle then gets no operation rather
  // than the opposite one.
  const double lesser = std::max(0.0, h - y / 4);
  if (hdpp - hdn > kSmallDiff) {
    setOneEye(ctx, h + y / 3, -lesser, "h + y/3", "−(h − y/4)");
    ctx.DiagString += std::string(", ") + "größerer Fernwinkel," + kLineBreak + "alternativ bds. R. lateralis-Faltung?";
  } else if (hdn - hdpp > kSmallDiff) {
    setOneEye(ctx, lesser, -(h + y / 3), "h − y/4", "−(h + y/3)");
    ctx.DiagString += std::string(", ") + "größerer Nahwinkel," + kLineBreak +
                      "alternativ bds. R. medialis-Rücklagerung oder -Fadenoperation?";
  } else {
    setOneEye(ctx, h, -h, "h", "−h");
    if (hdpp > 25)
      ctx.DiagString += std::string(", ") + "sehr großer Konvergenzwinkel," + kLineBreak +
                        "alternativ bds. R. medialis-Rücklagerung 6.5 bis 8 mm" + kLineBreak +
                        "je nach Konvergenzwinkel und Achsenlänge?";
  }
}

void kexz(RunContext& ctx, Field hdpp, Field hdn) {
  RoutineScope scope(ctx, "kexz", {hdpp, hdn});
  ctx.augStr = "bds.";
  if (hdpp < 8)
    setBothEyes(ctx, Table::Faden, RectMedialis, kFadenDistance, {"Fadenabstand"});
  else if (!labile(ctx) && hdpp > 14)
    kexzCurve(ctx, hdpp, hdn);
  else
    kexzStraight(ctx, hdpp);
}

void rlfl(RunContext& ctx, Field hdpp) {
  RoutineScope scope(ctx, "rlfl", {hdpp});
  const float w = static_cast<float>(doseCurve(0.9, hdpp));
  ctx.step("w", {"D(0,9; #)", {static_cast<double>(hdpp)}}, w);
  setBothEyes(ctx, Table::Main, RectLateralis, w / 2.0, {"w / 2"});
}

}  // namespace velaro
