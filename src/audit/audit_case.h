#pragma once

#include <optional>
#include <string>
#include <vector>

#include "casedata/case_record.h"
#include "engine/operation.h"

namespace velaro::audit {

// The angles in primary position, in degrees: HD + eso / − exo, VD + right eye higher.
struct PrimaryAngles {
  double hdpp = 0;
  double vdpp = 0;
};

// An operation as the audit reads it: the fields the archive stores, no cells and no line.
inline ProposedOperation auditOperation(int eye, int muscle, OperationKind kind, std::optional<float> amount,
                                        MusclePart part = MusclePart::Whole,
                                        ShiftDirection direction = ShiftDirection::None) {
  return {{eye, muscle, kind, part, direction, amount}, {}, {}};
}

struct FollowUp {
  Date date;
  PrimaryAngles angles;
};

// What the clinic operated; only eye, muscle, kind, part, direction and amount of each operation count.
struct PerformedOperation {
  Date date;
  std::string surgeon;
  Operations operations;
};

// One archived examination that has an operation, as the archive fills it in.
struct AuditCase {
  Date examDate;
  DiagGroup diagGroup = DiagGroup::None;  // the working window's group when the proposal was made
  std::string programVersion;
  Operations proposal;
  std::vector<Operations> alternatives;  // the stability alternatives of the proposal
  PerformedOperation performed;
  PrimaryAngles preOperative;
  std::vector<FollowUp> followUps;
};

// Which cases the audit takes; an empty criterion takes every case. Dates are inclusive and select by
// the examination date.
struct AuditFilter {
  std::optional<Date> from;
  std::optional<Date> to;
  std::optional<DiagGroup> diagGroup;
  std::optional<std::string> surgeon;
  std::optional<std::string> programVersion;
};

struct AuditSettings {
  double hdLimitDeg = 5;     // success: |HD| at most this
  double vdLimitDeg = 2;     // and |VD| at most this
  int minFollowUpDays = 42;  // the latest follow-up at least this long after the operation counts
  double amountToleranceMm = 0.5;
  double histogramBinDeg = 2;  // width of a bin of residual angles
};

}  // namespace velaro::audit
