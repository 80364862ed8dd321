#pragma once

#include "casedata/run_context.h"

namespace velaro {

// Compensatory head posture. Each routine adds to the cells it touches, so amounts of an earlier
// stage of the same request are increased or decreased, not replaced.

// Head turn (positive to the right): horizontal recti of both eyes.
void horzh(RunContext& ctx, Field zwh);
// Chin up (positive) or down: vertical recti of both eyes.
void vertzh(RunContext& ctx, Field zwh);
// Head tilt (positive to the right shoulder): anterior parts of the obliques of both eyes.
void neigzh(RunContext& ctx, Field zwh);

}  // namespace velaro
