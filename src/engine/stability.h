#pragma once

#include <optional>
#include <string>
#include <vector>

#include "casedata/case_record.h"
#include "casedata/field_catalogue.h"
#include "engine/operation.h"

namespace velaro {

// One measurement moved within its tolerance, all others kept.
struct Variation {
  FieldId field;
  int value;       // as entered
  int variedTo;    // as varied
  bool atDefault;  // `value` is what a new case starts with: the box may have been left as it was
};

// `Plan`: other operation lines; `Dose`: the same lines with other amounts.
enum class ChangeKind { Plan, Dose };

struct StabilityChange {
  Variation variation;
  ChangeKind kind;
  std::string indikation;  // the proposal under the variation
  Operations operations;   // the same as data
};

struct StabilityAlternative {
  ChangeKind kind;
  std::string indikation;
  std::optional<float> maxDoseDifference;  // mm, dose alternatives only
  std::vector<Variation> via;              // in the order of `changes`
  Operations operations;                   // `indikation` as data
};

struct Stability {
  std::string proposal;                            // the case's own indikation
  Operations operations;                           // the same as data
  std::vector<StabilityChange> changes;            // in --help order of the field, then by variedTo
  std::vector<StabilityAlternative> alternatives;  // in the order of first appearance in `changes`
};

// Which variations of single measurements within their tolerance change the proposal of this
// case, and into what. The record is not changed.
Stability computeStability(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye = {});

// How a proposal differs from another: `Dose` when the same operations stand in the same order.
ChangeKind compareProposals(const Operations& own, const Operations& other);

// The largest difference in mm between the amounts of the same operations of two proposals.
float maxDoseDifference(const Operations& own, const Operations& other);

}  // namespace velaro
