#pragma once

#include <QString>
#include <optional>

#include "casedata/case_record.h"
#include "engine/indication.h"
#include "engine/stability.h"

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
  Explanation explanation;             // why the run proposed what it did
  std::optional<Stability> stability;  // the other proposals within the measurement tolerance
};

}  // namespace velaro::ui
