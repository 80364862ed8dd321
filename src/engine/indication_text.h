#pragma once

#include <string>

#include "casedata/case_record.h"
#include "casedata/result_store.h"

namespace velaro {

// One line per proposed operation into indicationLines.
void buildOperationLines(ResultStore& store);

// Marks negligible deviations as considered.
void markNegligibleAsConsidered(const CaseRecord& record, ResultStore& store);

std::string composeHinweis(const ResultStore& store);
std::string composeIndikation(const ResultStore& store);

// Absolute value with one decimal and a decimal comma.
std::string formatAmount(float amount);

}  // namespace velaro
