#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/operation.h"

// The rows of the window "Operation" without Qt: one performed operation each, as the engine's
// `ProposedOperation` values without cells.
namespace velaro::course {

// The kinds in the order the window offers them, with their German names.
inline constexpr std::array<OperationKind, 7> kOfferedKinds = {
    OperationKind::Recession, OperationKind::Plication, OperationKind::PosteriorFixation, OperationKind::Shift,
    OperationKind::Tenotomy,  OperationKind::Myotomy,   OperationKind::Transposition};
std::string_view kindLabel(OperationKind kind);
std::string_view partLabel(MusclePart part);
std::string_view directionLabel(ShiftDirection direction);

// The stored proposal's operations as the rows the surgeon starts from: what the engine proposed,
// without the cells its amounts came from, each with its line.
Operations prefilledRows(const Operations& proposal);

// An amount beyond the limit the rules use for that muscle and kind; empty when none is exceeded.
std::optional<float> exceededLimit(const ProposedOperation& row);
// The question asked before such a row is saved.
std::string limitQuestion(const ProposedOperation& row, float limit);

// A typed amount in mm: "5", "5,5" or "5.5"; empty text is no amount. None for any other text.
struct AmountReading {
  bool valid = false;
  std::optional<float> amount;
};
AmountReading readAmount(std::string_view typed);

}  // namespace velaro::course
