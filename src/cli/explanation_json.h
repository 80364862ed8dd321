#pragma once

#include "casedata/explanation.h"
#include "cli/json_writer.h"

namespace velaro::cli {

// The key "explanation" with its lines, cells and decisions.
void writeExplanation(Writer& w, const Explanation& explanation);

}  // namespace velaro::cli
