#pragma once

#include <string>
#include <vector>

#include "casedata/case_record.h"
#include "engine/operation.h"

namespace velaro::course {

// One revision of a recorded operation, as the window "Operation" shows it.
struct OperationFacts {
  Date date;
  std::string surgeon;
  bool adjustableSuture = false;
  std::string remark;
  Operations performed;  // the rows; their cells and lines are not compared
};

// German names of what a revision changed against the one before, in the window's order: "Datum",
// "Operateur", "Justierbare Naht", "Bemerkung", then "Operation RA Rect. medialis" for each muscle (in the lines'
// order) whose performed operation was added, removed or changed.
std::vector<std::string> operationChanges(const OperationFacts& before, const OperationFacts& after);
// The names joined with ", "; "–" when nothing changed.
std::string operationChangesText(const std::vector<std::string>& changes);

}  // namespace velaro::course
