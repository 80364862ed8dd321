#pragma once

#include "casedata/case_record.h"
#include "casedata/explanation.h"
#include "engine/indication.h"

namespace velaro::fuzz {

// The explanation of a run against the run: each stored diagnosis line once, in slot order, with
// its text; each cell of a raw amount once, in table, muscle and eye order, its raw, scaled and
// final amounts those of the tables, its line one of the indication's; each operation line shown
// by a cell. `record` is the record the run left (an axial length of 0 made 24).
void checkExplanation(const CaseRecord& record, const IndicationResult& out, const Explanation& explanation);

// The stability of a case against reruns: its proposal the case's own, each change one field moved
// within its tolerance to a value the window accepts, rerunning to the change's text, and each
// alternative a text other than the proposal, reached by exactly the changes that name it.
void checkStability(const CaseRecord& record, bool hideLimitWarning, const IndicationResult& out);

}  // namespace velaro::fuzz
