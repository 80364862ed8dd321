#pragma once

#include <string>
#include <vector>

#include "casedata/case_record.h"
#include "casedata/result_store.h"

namespace velaro {

// The operation line that shows a cell's amount.
struct CellLine {
  Table table;
  int muscle;
  int eye;
  std::string line;
};
using CellLines = std::vector<CellLine>;

// One line per proposed operation into indicationLines; `shown` learns which cells each line shows.
void buildOperationLines(ResultStore& store, CellLines* shown = nullptr);

// Marks negligible deviations as considered.
void markNegligibleAsConsidered(const CaseRecord& record, ResultStore& store);

std::string composeHinweis(const ResultStore& store);
std::string composeIndikation(const ResultStore& store);

// "RA Rect. lateralis", as the operation lines name a muscle.
std::string muscleName(int muscle, int eye);

// Absolute value with one decimal and a decimal comma.
std::string formatAmount(float amount);

}  // namespace velaro
