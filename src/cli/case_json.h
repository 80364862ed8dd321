#pragma once

#include <string>

#include "casedata/case_record.h"
#include "casedata/result_store.h"
#include "engine/indication.h"

namespace velaro::cli {

// The result of one case as one JSON object; `indent` > 0 spreads it over lines.
std::string resultJson(const CaseRecord& record, const ResultStore& store, const IndicationOutput& output,
                       int indent = 0);

}  // namespace velaro::cli
