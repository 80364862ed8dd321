#pragma once

#include "archive/archive_values.h"
#include "casedata/explanation.h"
#include "engine/stability.h"

namespace velaro::archive {

// What the archive keeps of one run: its texts, warnings and operations, and the Begründung and
// Stabilität written as `velaro-engine` writes them with the stability's alternatives as operations
// (either may be null: not computed).
StoredResult storedResult(const IndicationResult& result, const Explanation* explanation, const Stability* stability);

}  // namespace velaro::archive
