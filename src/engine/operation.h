#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "casedata/result_store.h"

namespace velaro {

// What is done to a muscle. The direction of a recession or plication is in the kind, so an amount
// is always the positive number of millimetres the line shows.
enum class OperationKind { Recession, Plication, PosteriorFixation, Shift, Tenotomy, Myotomy, Transposition };

// Which part of an oblique muscle an operation takes; a rectus is always operated whole.
enum class MusclePart { Whole, Posterior, Anterior };

// Where a shift moves the insertion; `None` for every kind but `Shift`.
enum class ShiftDirection { None, Up, Down, Nasal, Temporal, ToLimbus, ToPosteriorPole };

// One cell of a dose table.
struct DoseCell {
  Table table;
  int muscle;  // Muscle
  int eye;     // Eye

  bool operator==(const DoseCell&) const = default;
};

// What is done to one muscle: what the archive keeps of an operation, proposed or performed.
struct Operation {
  int eye = RightEye;          // Eye
  int muscle = RectLateralis;  // Muscle
  OperationKind kind = OperationKind::Recession;
  MusclePart part = MusclePart::Whole;
  ShiftDirection direction = ShiftDirection::None;
  std::optional<float> amount;  // mm; none for an operation without an amount

  // The same operation on the same muscle, whatever its amount.
  bool samePlace(const Operation& o) const {
    return eye == o.eye && muscle == o.muscle && kind == o.kind && part == o.part && direction == o.direction &&
           amount.has_value() == o.amount.has_value();
  }
  // The amount in tenths of a mm, as a line shows it.
  std::optional<long> shownTenths() const {
    if (!amount) return std::nullopt;
    return std::lround(*amount * 10);
  }
  // The same operation to the surgeon.
  bool operator==(const Operation& o) const { return samePlace(o) && shownTenths() == o.shownTenths(); }
};

// One proposed operation, as the indication text shows it in one line; the amount is the finished one.
// Equal as operations: the cells behind an amount do not change what is operated.
struct ProposedOperation : Operation {
  std::vector<DoseCell> cells;  // the cells the amount comes from
  std::string line;             // its line of the indication text, written from the values above
};
using Operations = std::vector<ProposedOperation>;

// The names scripts and the archive read; they never change.
std::string_view operationKindKey(OperationKind kind);
std::string_view musclePartKey(MusclePart part);
std::string_view shiftDirectionKey(ShiftDirection direction);
std::optional<OperationKind> operationKindFromKey(std::string_view key);
std::optional<MusclePart> musclePartFromKey(std::string_view key);
std::optional<ShiftDirection> shiftDirectionFromKey(std::string_view key);

}  // namespace velaro
