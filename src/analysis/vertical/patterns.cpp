#include "analysis/vertical/patterns.h"

#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

// Every pattern names itself and marks one oblique of both eyes for a tenotomy or myotomy.
void markBothObliques(RunContext& ctx, int muscle, const char* name) {
  ctx.DiagString = name;
  setBothEyes(ctx, Table::Main, muscle, kMarker);
  ctx.store.diagnosisFound = true;
}

}  // namespace

void vsymp(RunContext& ctx) {
  RoutineScope scope(ctx, "vsymp");
  markBothObliques(ctx, OblInferior, "V-Symptom");
}

void asymp(RunContext& ctx) {
  RoutineScope scope(ctx, "asymp");
  markBothObliques(ctx, OblSuperior, "A-Symptom");
}

void xsymp(RunContext& ctx) {
  RoutineScope scope(ctx, "xsymp");
  markBothObliques(ctx, OblSuperior, "X-Symptom");
}

void lambda(RunContext& ctx) {
  RoutineScope scope(ctx, "lambda");
  markBothObliques(ctx, OblSuperior, "Lambda-Symptom");
}

void ysymp(RunContext& ctx) {
  RoutineScope scope(ctx, "ysymp");
  markBothObliques(ctx, OblInferior, "Y-Symptom");
}

}  // namespace velaro
