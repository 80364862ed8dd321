#include "analysis/vertical/cyclodeviation.h"

#include <cstdlib>

namespace velaro {

void zyklo(RunContext& ctx, Field hdo, Field hdu, Field zdpp, std::string& DiagString, std::string& augStr) {
  DiagString = "";
  // Signed: only an excyclodeviation is treated; an incyclodeviation ends the analysis without a finding.
  if (ctx.record.cdu > 15 || zdpp > 12) {
    augStr = "bds.";
    DiagString = "Obl. superior-Parese " + augStr;
    nivba(ctx, hdo, hdu, zdpp);
  }
  ctx.store.diagnosisFound = true;
}

void nivba(RunContext& ctx, Field hdo, Field hdu, Field zdpp) {
  ResultStore& s = ctx.store;
  double factor = 1.1;
  if (hdu - hdo >= 7) {
    // A V pattern: stronger dose and both medial recti shifted down.
    factor = 1.4;
    s.doseShift(RectMedialis, RightEye) = 6;
    s.doseShift(RectMedialis, LeftEye) = 6;
  }
  float r = static_cast<float>(factor * std::abs(zdpp) / 2);
  s.doseAnterior(OblSuperior, RightEye) = r;
  s.doseAnterior(OblSuperior, LeftEye) = r;
  s.diagnosisFound = true;
}

}  // namespace velaro
