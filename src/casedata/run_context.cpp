/*
 * Stores a diagnosis line and, with a recorder present, its reasons under the same slot.
 */
#include "casedata/run_context.h"

namespace velaro {

namespace {

void store(RunContext& ctx, std::string text, bool fromDiagString) {
  LineList& lines = ctx.store.diagnosisLines;
  const int slot = lines.next();
  // Comes before add, which advances the slot and takes the text over.
  if (ctx.recorder && slot <= kLineSlots) ctx.recorder->lineStored(slot, text, fromDiagString);
  lines.add(std::move(text));
}

}  // namespace

void ausvar(RunContext& ctx) { store(ctx, ctx.DiagString.str(), true); }

void ausvar(RunContext& ctx, std::string text) { store(ctx, std::move(text), false); }

}  // namespace velaro
