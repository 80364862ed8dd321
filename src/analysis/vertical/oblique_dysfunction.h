#pragma once

#include "analysis/vertical/oblique_dosing.h"
#include "casedata/run_context.h"

namespace velaro {

// Upshoot in adduction of the eye in augStr: dissociated deviation, superior oblique palsy or
// inferior oblique overaction. May store lines itself and may empty augStr.
void sursoadd(RunContext& ctx, const ObliqueSide& eye);

// Downshoot in adduction of the eye in augStr.
void deorsoadd(RunContext& ctx, const ObliqueSide& eye);

}  // namespace velaro
