#pragma once

#include "engine/run_context.h"

namespace velaro {

void vrvd(RunContext& ctx, Field vdo, Field vdpp, Field vdu, Field zdpp, Field raauf, Field raabw, Field laauf,
          Field laabw, Field zwh, std::string& DiagString, std::string& augStr);

}  // namespace velaro
