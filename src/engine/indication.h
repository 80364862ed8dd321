#pragma once

#include <string>

#include "casedata/case_record.h"
#include "casedata/result_store.h"

namespace velaro {

enum class TextColour { WindowText, Red, Blue };

// What one run hands back to the caller; the engine itself opens no window.
struct IndicationOutput {
  std::string hinweis;     // text of txtHinweis, lines joined by CR LF
  std::string indikation;  // text of txtIndikation
  TextColour indikationColour = TextColour::Blue;
  bool showLimitWarning = false;  // open frmWarn
  bool showWarn3 = false;         // open frmWarn3 with warn3Text
  std::string warn3Text;
  DoseTables rawDoses;  // the tables as the analysis left them, before finishing
};

// One request: analysis, dose finishing and texts. Resets and fills `store`; of the record it only
// changes an axial length of 0 to 24.
IndicationOutput Indication(CaseRecord& record, ResultStore& store, bool hideLimitWarning);

}  // namespace velaro
