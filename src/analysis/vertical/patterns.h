#pragma once

#include "casedata/run_context.h"

namespace velaro {

void vsymp(RunContext& ctx, std::string& DiagString);
void asymp(RunContext& ctx, std::string& DiagString);
void xsymp(RunContext& ctx, std::string& DiagString);
void lambda(RunContext& ctx, std::string& DiagString);
void ysymp(RunContext& ctx, std::string& DiagString);

}  // namespace velaro
