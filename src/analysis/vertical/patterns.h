/*
 * Each routine names one pattern and marks an oblique muscle in both eyes.
 */
#pragma once

#include "casedata/run_context.h"

namespace velaro {

void vsymp(RunContext& ctx);
void asymp(RunContext& ctx);
void xsymp(RunContext& ctx);
void lambda(RunContext& ctx);
void ysymp(RunContext& ctx);

}  // namespace velaro
