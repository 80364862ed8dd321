#pragma once

#include "casedata/explanation.h"
#include "casedata/recorder.h"
#include "engine/indication.h"
#include "engine/indication_text.h"

namespace velaro {

// What the recorder took down during the run, completed with the finishing's outcome: the record
// is the one the run left (axial lengths of 0 replaced), `measured` the axial lengths as entered.
Explanation buildExplanation(Recorder& recorder, const CaseRecord& record, const IndicationResult& result,
                             int16_t measuredRA, int16_t measuredLA);

}  // namespace velaro
