/*
 * Decides which diagnosis fits an upshoot or downshoot in adduction and hands it to the matching
 * dosing routine. Upshoots are tested in a fixed order: dissociated deviation, superior oblique
 * palsy, then overaction. Contradictory findings are stored as a questionable line and end in a
 * request to check the entries instead of a dose. The diagnosis text is written before the dosing
 * routine is called, because some of those routines extend or replace it.
 */
#include "analysis/vertical/oblique_dysfunction.h"

#include <cstdlib>

#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

int magnitude(int16_t value) { return std::abs(value); }

// No tilt, or an augStr other than RA or LA, counts as not tilted towards the eye.
bool headTiltedTowards(const std::string& augStr, int16_t neig) {
  return (neig > 0 && augStr == "RA") || (neig < 0 && augStr == "LA");
}

// Stores the questionable finding as a line of its own and leaves the request to check the entries.
void askToCheckEntries(RunContext& ctx) {
  // Must run before DiagString is overwritten, or the finding itself would be lost.
  ausvar(ctx);
  ctx.DiagString = "Bitte Eingaben überprüfen!";
  ctx.store.diagnosisFound = true;
}

// The fourth-nerve group was chosen but neither head posture nor excyclodeviation back it up.
void reportIncompletePalsy(RunContext& ctx) {
  ausvar(ctx, ctx.DiagString.str() + " , unvollständige Daten!");
  ctx.DiagString =
      std::string("Kopfzwangshaltung oder Zyklodeviation fehlt oder falsch.") + kLineBreak + "Bitte überprüfen!";
  ctx.store.diagnosisFound = true;
}

}  // namespace

void sursoadd(RunContext& ctx, const ObliqueSide& eye) {
  RoutineScope scope(ctx, "sursoadd",
                     {eye.hdo, eye.hdu, eye.vdaddo, eye.vdadd, eye.vdaddu, eye.vdpp, eye.vdabdo, eye.vdabd, eye.vdabdu,
                      eye.zdpp, eye.neig, eye.vert});
  // This test comes first and ends the routine. A difference of 6 to 8 gets only the suture in
  // dissvd; above 8 it adds the A-pattern marker too.
  if (eye.hdo - eye.hdu > 5) {
    ctx.DiagString = "Dissoziierte Vertikaldeviation " + ctx.augStr;
    dissvd(ctx, eye.hdo, eye.hdu);
    return;
  }
  const bool palsyPattern =
      magnitude(eye.vdaddo) < magnitude(eye.vdaddu) && (eye.vert != 0 || eye.neig != 0) && eye.zdpp > 0;
  // The chosen group leads here even when the findings do not fit, so that the incomplete data are
  // reported rather than treated as an overaction.
  if (palsyPattern || ctx.group() == DiagGroup::optN4Par) {
    ctx.DiagString = "Obl. superior-Parese " + ctx.augStr;
    if (!palsyPattern) return reportIncompletePalsy(ctx);
    // A tilt towards the affected eye contradicts the palsy: RA with neig = 5 falls through to the
    // question, while RA with neig = −5 or 0 goes on to nivea.
    if (!headTiltedTowards(ctx.augStr, eye.neig)) return nivea(ctx, eye);
    ctx.DiagString += ctx.augStr == "RA" ? " mit Kopfneigung nach rechts?" : " mit Kopfneigung nach links?";
  } else {
    // A deviation of at most 3 together with a significant V pattern is named after the pattern,
    // without an eye.
    const bool namedByEye = magnitude(eye.vdadd) > 3 || !ctx.significantVPattern;
    ctx.DiagString = namedByEye ? "Strab. sursoadductorius " + ctx.augStr : "Signifikantes V-Symptom";
    if (eye.zdpp >= 0) return surso(ctx, eye);
    // Emptied before askToCheckEntries stores the line, so the questionable finding is not tied to
    // an eye.
    ctx.augStr = "";
    ctx.DiagString += " mit Inzyklotropie?";
  }
  askToCheckEntries(ctx);
}

void deorsoadd(RunContext& ctx, const ObliqueSide& eye) {
  RoutineScope scope(ctx, "deorsoadd",
                     {eye.hdo, eye.hdu, eye.vdaddo, eye.vdadd, eye.vdaddu, eye.vdpp, eye.vdabdo, eye.vdabd, eye.vdabdu,
                      eye.zdpp, eye.neig, eye.vert});
  const bool namedByEye = magnitude(eye.vdadd) > 3 || !ctx.significantAPattern;
  ctx.DiagString = namedByEye ? "Strab. deorsoadductorius " + ctx.augStr : "Signifikantes A-Symptom";
  // Needs augStr to still name the eye, since deorso derives the eye index from it.
  deorso(ctx, eye);
}

}  // namespace velaro
