#pragma once

#include "engine/run_context.h"

namespace velaro {

void exopar(RunContext& ctx, Field hdli, Field hdpp, Field hdre, Field vdli, Field vdpp, Field vdre, Field wnd,
            Field raabd, Field raadd, Field laabd, Field laadd, std::string& DiagString, std::string& augStr);

}  // namespace velaro
