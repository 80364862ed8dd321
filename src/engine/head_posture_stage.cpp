/*
 * Tests turn, chin position and tilt of the head independently, each from a magnitude of 10 in
 * either direction, so one run can act on several of them.
 */
#include "analysis/vertical/head_posture.h"
#include "engine/indication_run.h"

namespace velaro {

void IndicationRun::headPostureStage() {
  stage("headPosture");
  if (passes("Kopfdrehung", magnitude(I::zhorz, Op::Greater, 9))) {
    horzh(ctx_, at(I::zhorz));
    ausvar(ctx_);
  }
  if (passes("Kinnhebung oder -senkung", magnitude(I::zvert, Op::Greater, 9))) {
    vertzh(ctx_, at(I::zvert));
    ausvar(ctx_);
  }
  if (passes("Kopfneigung", magnitude(I::zneig, Op::Greater, 9))) {
    neigzh(ctx_, at(I::zneig));
    ausvar(ctx_);
  }
}

}  // namespace velaro
