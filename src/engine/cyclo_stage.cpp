/*
 * Runs the cyclo stage: once its limits pass, the diagnosis counts as found and analyse() stops
 * before the head posture stage.
 */
#include "analysis/vertical/cyclodeviation.h"
#include "engine/indication_run.h"

namespace velaro {

bool IndicationRun::cycloStage() {
  stage("cyclo");
  if (passes("Zyklodeviation", cycloLimits())) {
    zyklo(ctx_, at(I::hdo), at(I::hdu), at(I::cdpp));
    ausvar(ctx_);
    ctx_.store.verticalConsidered = true;
    ctx_.store.diagnosisFound = true;
  }
  return !ctx_.store.diagnosisFound;
}

}  // namespace velaro
