#pragma once

#include <string>

#include "casedata/case_record.h"
#include "engine/indication.h"

namespace velaro::cli {

// An amount as the shortest text that reads back as exactly this single-precision value.
void appendAmount(std::string& out, float value);

// The result of one case as one JSON object; `indent` > 0 spreads it over lines.
std::string resultJson(const CaseRecord& record, const IndicationResult& result, int indent = 0);

}  // namespace velaro::cli
