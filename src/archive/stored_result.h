#pragma once

#include "archive/archive_values.h"
#include "casedata/explanation.h"
#include "engine/stability.h"

namespace velaro::archive {

// What the archive keeps of one run, with the Begründung and Stabilität written as `velaro-engine`
// writes them (either may be null: not computed). The proposal's operations are the caller's to set
// until the engine's result carries them.
StoredResult storedResult(const IndicationResult& result, const Explanation* explanation, const Stability* stability);

}  // namespace velaro::archive
