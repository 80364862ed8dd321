#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "casedata/case_record.h"

namespace velaro::form {
class FormModel;
}

namespace velaro::gaze {

// The nine directions of gaze in the order of the working window's grid: the up row, the middle
// row, the down row, each from left gaze to right gaze. "Links" and "rechts" are the patient's own.
enum class Gaze : std::size_t { UpLeft, Up, UpRight, Left, Primary, Right, DownLeft, Down, DownRight };
inline constexpr std::size_t kGazeCount = 9;

// What one examination says about the nine directions; an empty value was not entered.
struct GazeFindings {
  std::array<std::optional<int>, kGazeCount> horizontal;  // HD: + ET, − XT
  std::array<std::optional<int>, kGazeCount> vertical;    // VD: + right eye higher
  std::optional<int> cycloUp, cycloPrimary, cycloDown;    // ZD: + ExZD, − InZD
  std::optional<int> near;                                // HD at near
};

// Every value of the record: the record keeps no mark of a value left out (an empty box stores 0,
// and a box left empty shows its default 0 again).
GazeFindings findingsOf(const CaseRecord& record);

// The working window's findings: a box whose text is blank, as while the user is in a box just
// emptied, holds no entry even though the record holds 0 for it.
GazeFindings findingsOf(const form::FormModel& model, const CaseRecord& record);

}  // namespace velaro::gaze
