#pragma once

#include "casedata/case_record.h"
#include "casedata/result_store.h"
#include "engine/indication.h"

namespace velaro::fuzz {

// Judges one run's finishing by the rules alone: every finished amount against its raw amount scaled
// by its own eye's axial length and rounded, and the flags, counts, colour and warning decisions
// against the finished tables. `input` is the record before the run, `record` the one after it.
void checkFinishing(const CaseRecord& input, const CaseRecord& record, bool hideLimitWarning, const ResultStore& store,
                    const IndicationResult& out);

}  // namespace velaro::fuzz
