#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velaro {

enum class OperationKind { Recession, Plication, Special };

// One operation on one muscle as a drawing of the eyes shows it.
struct OperationMark {
  int eye = 0;     // Eye
  int muscle = 0;  // Muscle
  OperationKind kind = OperationKind::Special;
  // The line after the muscle's name: a recession or plication with its amount ("Hinterrand
  // Rücklagerung 10,0 mm"), any other operation by its name alone ("Fadenoperation").
  std::string label;

  bool operator==(const OperationMark&) const = default;
};

// Reads one line of the indication text as the window shows it. Nothing for a line that does not
// begin with an eye and a muscle, such as an empty one.
std::optional<OperationMark> operationMark(std::string_view line);

}  // namespace velaro
