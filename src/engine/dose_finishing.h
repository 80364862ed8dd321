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

}  // namespace velaro
