#include "analysis/vertical/patterns.h"

namespace velaro {

namespace {

// Every pattern names itself and marks one oblique of both eyes for a tenotomy or myotomy.
void markBothObliques(RunContext& ctx, int muscle, const char* name, std::string& DiagString) {
  DiagString = name;
  ctx.store.doseMain(muscle, RightEye) = kMarker;
  ctx.store.doseMain(muscle, LeftEye) = kMarker;
  ctx.store.diagnosisFound = true;
}

}  // namespace

void vsymp(RunContext& ctx, std::string& DiagString) { markBothObliques(ctx, OblInferior, "V-Symptom", DiagString); }

void asymp(RunContext& ctx, std::string& DiagString) { markBothObliques(ctx, OblSuperior, "A-Symptom", DiagString); }

void xsymp(RunContext& ctx, std::string& DiagString) { markBothObliques(ctx, OblSuperior, "X-Symptom", DiagString); }

void lambda(RunContext& ctx, std::string& DiagString) {
  markBothObliques(ctx, OblSuperior, "Lambda-Symptom", DiagString);
}

void ysymp(RunContext& ctx, std::string& DiagString) { markBothObliques(ctx, OblInferior, "Y-Symptom", DiagString); }

}  // namespace velaro
