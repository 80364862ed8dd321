#pragma once

#include <string>

#include "casedata/case_record.h"
#include "engine/indication.h"

namespace velaro::cli {

// The result of one case as one JSON object; `indent` > 0 spreads it over lines.
// With an explanation, the object gains the key "explanation".
std::string resultJson(const CaseRecord& record, const IndicationResult& result, int indent = 0,
                       const Explanation* explanation = nullptr);

}  // namespace velaro::cli
