#pragma once

#include "casedata/run_context.h"

namespace velaro {

void vsymp(RunContext& ctx, std::string& DiagString, std::string& augStr);
void asymp(RunContext& ctx, std::string& DiagString, std::string& augStr);
void xsymp(RunContext& ctx, std::string& DiagString, std::string& augStr);
void lambda(RunContext& ctx, std::string& DiagString, std::string& augStr);
void ysymp(RunContext& ctx, std::string& DiagString, std::string& augStr);

}  // namespace velaro
