#pragma once

#include "engine/run_context.h"

namespace velaro {

void zyklo(RunContext& ctx, Field hdo, Field hdu, Field zdpp, std::string& DiagString, std::string& augStr);

}  // namespace velaro
