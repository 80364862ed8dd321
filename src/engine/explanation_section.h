#pragma once

#include "casedata/explanation.h"
#include "engine/section.h"

namespace velaro {

// The explanation as the window and the report show it: each diagnosis line with its rule,
// decision and findings; each amount with its table and derivation; then the finishing's decisions.
Section explanationSection(const Explanation& explanation);

}  // namespace velaro
