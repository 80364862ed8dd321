#pragma once

#include "casedata/run_context.h"

namespace velaro {

// Incomitant exodeviation: finds the eye with the adduction deficit and names and doses the palsy.
void exopar(RunContext& ctx, Field hdli, Field hdpp, Field hdre, Field vdli, Field vdpp, Field vdre, Field wnd,
            Field raabd, Field raadd, Field laabd, Field laadd, std::string& DiagString, std::string& augStr);

// Doses the eye named by augStr from its adduction padd, or the other eye (abduction npabd) when mild.
void niiiph(RunContext& ctx, Field hdpp, Field padd, Field npabd, std::string& DiagString, std::string& augStr);

}  // namespace velaro
