#pragma once

#include "casedata/run_context.h"

namespace velaro {

// Classifies a concomitant exodeviation by distance against near angle and doses it.
void exocom(RunContext& ctx, Field hdpp, Field hdn);

// Recess/plicate of one eye, or both medial recti for a small angle with a larger near angle.
void kdiv(RunContext& ctx, Field hdpp, Field hdn);

// Distance angle larger than the near one, below 25 degrees.
void dexz(RunContext& ctx, Field hdpp, Field hdn);

// Near angle larger than the distance one, below 25 degrees.
void rmfl(RunContext& ctx, Field hdn);

}  // namespace velaro
