#include "analysis/vertical/cyclodeviation.h"

#include <cstdlib>

#include "analysis/routine_helpers.h"

namespace velaro {

void zyklo(RunContext& ctx, Field hdo, Field hdu, Field zdpp) {
  RoutineScope scope(ctx, "zyklo", {hdo, hdu, zdpp});
  ctx.DiagString = "";
  // Signed: only an excyclodeviation is treated; an incyclodeviation ends the analysis without a finding.
  if (ctx.record.cdu > 15 || zdpp > 12) {
    ctx.augStr = "bds.";
    ctx.DiagString = "Obl. superior-Parese " + ctx.augStr;
    nivba(ctx, hdo, hdu, zdpp);
  }
  ctx.store.diagnosisFound = true;
}

void nivba(RunContext& ctx, Field hdo, Field hdu, Field zdpp) {
  RoutineScope scope(ctx, "nivba", {hdo, hdu, zdpp});
  double factor = 1.1;
  if (hdu - hdo >= 7) {
    // A V pattern: stronger dose and both medial recti shifted down.
    factor = 1.4;
    setBothEyes(ctx, Table::Shift, RectMedialis, 6, {"Verlagerung bei V-Symptom"});
  }
  float r = static_cast<float>(factor * std::abs(zdpp) / 2);
  ctx.step("r", {"# · |#| / 2", {factor, static_cast<double>(zdpp)}}, r);
  setBothEyes(ctx, Table::Anterior, OblSuperior, r, {"r"});
  ctx.store.diagnosisFound = true;
}

}  // namespace velaro
