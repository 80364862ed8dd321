#pragma once

#include <string>

#include "casedata/case_record.h"
#include "casedata/explanation.h"
#include "casedata/result_store.h"
#include "engine/operation.h"

namespace velaro {

enum class TextColour { WindowText, Red, Blue };

// What one run hands back to the caller; the engine itself opens no window.
struct IndicationResult {
  std::string hinweis;     // text of txtHinweis, lines joined by CR LF
  std::string indikation;  // text of txtIndikation
  Operations operations;   // the proposal as data, one per line of `indikation`
  TextColour indikationColour = TextColour::Blue;
  bool showLimitWarning = false;  // open frmWarn
  bool showWarn3 = false;         // open frmWarn3 with warn3Text
  std::string warn3Text;
  int16_t axialLengthRA = 24;  // the axial lengths the amounts were scaled with: 24 where none was measured
  int16_t axialLengthLA = 24;
  DoseTables rawDoses;  // the tables as the analysis left them, before finishing
  ResultStore store;    // the lines, the finished tables and the flags
};

// One request: analysis, dose finishing and texts; the record is not changed. `previousEye` is the eye designation the
// previous run left (`store.augStr`); it is kept when the squinting eye names none. With `explanation`, the run also
// records why it proposed what it did.
IndicationResult Indication(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye = {},
                            Explanation* explanation = nullptr);

// The analysis, the finishing and the operations without any text (`hinweis`, `indikation` and each
// operation's `line` stay empty): what is compared when only the operations matter.
IndicationResult operationsOnly(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye);

}  // namespace velaro
