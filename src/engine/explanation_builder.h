#pragma once

#include "casedata/explanation.h"
#include "casedata/recorder.h"
#include "engine/dose_finishing.h"
#include "engine/indication.h"
#include "engine/indication_text.h"

namespace velaro {

// What the recorder took down during the run, completed with the finishing's steps of each cell.
Explanation buildExplanation(Recorder& recorder, const CaseRecord& record, const IndicationResult& result,
                             const std::vector<FinishingStep>& steps);

}  // namespace velaro
