#include "analysis/vertical/oblique_dysfunction.h"

#include <cstdlib>

#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

int magnitude(int16_t value) { return std::abs(value); }

bool headTiltedTowards(const std::string& augStr, int16_t neig) {
  return (neig > 0 && augStr == "RA") || (neig < 0 && augStr == "LA");
}

// Stores the questionable finding as a line of its own and leaves the request to check the entries.
void askToCheckEntries(ResultStore& s, std::string& DiagString) {
  ausvar(s, s.diagCount, DiagString);
  DiagString = "Bitte Eingaben überprüfen!";
  s.diagnosisFound = true;
}

// The fourth-nerve group was chosen but neither head posture nor excyclodeviation back it up.
void reportIncompletePalsy(ResultStore& s, std::string& DiagString) {
  ausvar(s, s.diagCount, DiagString + " , unvollständige Daten!");
  DiagString =
      std::string("Kopfzwangshaltung oder Zyklodeviation fehlt oder falsch.") + kLineBreak + "Bitte überprüfen!";
  s.diagnosisFound = true;
}

}  // namespace

void sursoadd(RunContext& ctx, const ObliqueSide& eye, std::string& DiagString, std::string& augStr) {
  ResultStore& s = ctx.store;
  if (eye.hdo - eye.hdu > 5) {
    DiagString = "Dissoziierte Vertikaldeviation " + augStr;
    dissvd(ctx, eye.hdo, eye.hdu, DiagString, augStr);
    return;
  }
  const bool palsyPattern =
      magnitude(eye.vdaddo) < magnitude(eye.vdaddu) && (eye.vert != 0 || eye.neig != 0) && eye.zdpp > 0;
  if (palsyPattern || ctx.group() == DiagGroup::optN4Par) {
    DiagString = "Obl. superior-Parese " + augStr;
    if (!palsyPattern) return reportIncompletePalsy(s, DiagString);
    if (!headTiltedTowards(augStr, eye.neig)) return nivea(ctx, eye, DiagString, augStr);
    DiagString += augStr == "RA" ? " mit Kopfneigung nach rechts?" : " mit Kopfneigung nach links?";
  } else {
    const bool namedByEye = magnitude(eye.vdadd) > 3 || !s.significantVPattern;
    DiagString = namedByEye ? "Strab. sursoadductorius " + augStr : "Signifikantes V-Symptom";
    if (eye.zdpp >= 0) return surso(ctx, eye, augStr);
    augStr = "";
    DiagString += " mit Inzyklotropie?";
  }
  askToCheckEntries(s, DiagString);
}

void deorsoadd(RunContext& ctx, const ObliqueSide& eye, std::string& DiagString, std::string& augStr) {
  const bool namedByEye = magnitude(eye.vdadd) > 3 || !ctx.store.significantAPattern;
  DiagString = namedByEye ? "Strab. deorsoadductorius " + augStr : "Signifikantes A-Symptom";
  deorso(ctx, eye, augStr);
}

}  // namespace velaro
