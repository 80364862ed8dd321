#pragma once

#include <string>
#include <vector>

#include "casedata/case_record.h"
#include "casedata/result_store.h"

namespace velaro {

// Amounts below it are dropped once scaled and rounded.
inline constexpr float kSmallestAmount = 1.5f;
// The axial length in mm that stands for one not measured.
inline constexpr int16_t kAssumedAxialLength = 24;

// One cell's way through the finishing, as it computed it.
struct FinishingStep {
  Table table;
  int muscle;           // Muscle
  int eye;              // Eye
  int16_t axialLength;  // as used, never 0
  double scaled;        // the amount times the eye's factor, before rounding; the marker stays as it is
  float rounded;        // to half millimetres
  bool dropped;         // below kSmallestAmount
  bool overLimit;       // beyond doseLimit
};

struct FinishingOutcome {
  bool showWarn3 = false;
  std::string warn3Text;
  int16_t axialLengthRA = kAssumedAxialLength;  // as used
  int16_t axialLengthLA = kAssumedAxialLength;
  std::vector<FinishingStep> steps;  // each cell that held an amount, when asked for
};

// Scales the amounts by axial length (an axial length of 0 counts as kAssumedAxialLength), rounds them
// to half millimetres, drops small ones, counts the operated recti and tests the limits.
FinishingOutcome finishDoses(const CaseRecord& record, ResultStore& store, bool recordSteps = false);

// The limit of a cell in mm; 0 where there is none.
float doseLimit(Table table, int muscle);
// Whether a finished amount lies beyond its cell's limit.
bool beyondLimit(Table table, int muscle, float amount);

}  // namespace velaro
