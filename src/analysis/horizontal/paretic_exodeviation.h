#pragma once

#include "analysis/horizontal/paretic_findings.h"
#include "casedata/run_context.h"

namespace velaro {

// Incomitant exodeviation: finds the eye with the adduction deficit and names and doses the palsy.
void exopar(RunContext& ctx, const HorizontalFindings& f);

// Doses the eye named by augStr from its adduction padd, or the other eye (abduction npabd) when mild.
void niiiph(RunContext& ctx, Field hdpp, Field padd, Field npabd);

}  // namespace velaro
