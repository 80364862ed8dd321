#pragma once

#include "casedata/case_record.h"

namespace velaro::ui {

// What lives for the whole program run: the current patient's record and the two do-not-show-again
// flags (never reset while the program runs).
struct AppState {
  CaseRecord record;
  bool hideLimitWarning = false;
  bool hideLabETWarning = false;
};

}  // namespace velaro::ui
