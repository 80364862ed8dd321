#pragma once

#include <QString>

#include "casedata/case_record.h"
#include "engine/indication.h"

namespace velaro::ui {

// What the working window shows after an "Indikation", kept by value: typing after the run changes
// neither the texts on screen nor a report of them.
struct ShownResult {
  CaseRecord record;  // as the engine read it
  IndicationResult output;
  bool limitExceeded = false;  // also when the limit warning is not to be shown again
  // The patient boxes' texts, placeholders included.
  QString name;
  QString firstname;
  QString dateOfBirth;
  QString dateOfExamination;
};

}  // namespace velaro::ui
