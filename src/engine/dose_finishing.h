#pragma once

#include <string>

#include "casedata/case_record.h"
#include "casedata/result_store.h"

namespace velaro {

struct FinishingOutcome {
  bool showWarn3 = false;
  std::string warn3Text;
};

// Scales the amounts by axial length, rounds them to half millimetres, drops small ones,
// counts the operated recti and tests the limits.
FinishingOutcome finishDoses(CaseRecord& record, ResultStore& store);

// The limit of a cell in mm; 0 where there is none.
float doseLimit(Table table, int muscle);
// Whether a finished amount lies beyond its cell's limit.
bool beyondLimit(Table table, int muscle, float amount);

}  // namespace velaro
