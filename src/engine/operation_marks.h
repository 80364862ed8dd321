#pragma once

#include <string>

#include "engine/operation.h"

namespace velaro {

// How a drawing of the eyes colours an operation.
enum class MarkKind { Recession, Plication, Special };

// One operation on one muscle as a drawing of the eyes shows it.
struct OperationMark {
  int eye = 0;     // Eye
  int muscle = 0;  // Muscle
  MarkKind kind = MarkKind::Special;
  // The line after the muscle's name: a recession or plication with its amount ("Hinterrand
  // Rücklagerung 10,0 mm"), any other operation by its name alone ("Fadenoperation").
  std::string label;

  bool operator==(const OperationMark&) const = default;
};

OperationMark operationMark(const ProposedOperation& operation);

}  // namespace velaro
