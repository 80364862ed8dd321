#include "casedata/run_context.h"

namespace velaro {

void ausvar(RunContext& ctx) { ctx.store.diagnosisLines.add(ctx.DiagString); }

void ausvar(RunContext& ctx, std::string text) { ctx.store.diagnosisLines.add(std::move(text)); }

}  // namespace velaro
