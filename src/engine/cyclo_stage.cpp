#include "analysis/vertical/cyclodeviation.h"
#include "engine/indication_run.h"

namespace velaro {

bool IndicationRun::cycloStage() {
  stage("cyclo");
  if (passes("Zyklodeviation", cycloLimits())) {
    zyklo(ctx_, r_.hdo, r_.hdu, r_.cdpp);
    ausvar(ctx_);
    ctx_.store.verticalConsidered = true;
    ctx_.store.diagnosisFound = true;
  }
  return !ctx_.store.diagnosisFound;
}

}  // namespace velaro
