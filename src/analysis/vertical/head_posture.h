#pragma once

#include "engine/run_context.h"

namespace velaro {

void horzh(RunContext& ctx, Field zwh, std::string& DiagString, std::string& augStr);
void vertzh(RunContext& ctx, Field zwh, std::string& DiagString, std::string& augStr);
void neigzh(RunContext& ctx, Field zwh, std::string& DiagString, std::string& augStr);

}  // namespace velaro
