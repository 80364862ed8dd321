#pragma once

#include <nlohmann/json.hpp>

#include "casedata/case_record.h"
#include "casedata/result_store.h"
#include "engine/indication.h"

namespace velaro::cli {

// The result of one case as the command prints it.
nlohmann::json resultJson(const CaseRecord& record, const ResultStore& store, const IndicationOutput& output);

}  // namespace velaro::cli
