#pragma once

#include "engine/run_context.h"

namespace velaro {

void esocom(RunContext& ctx, Field hdpp, Field hdn, std::string& DiagString, std::string& augStr);

}  // namespace velaro
