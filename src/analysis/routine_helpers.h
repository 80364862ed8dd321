#pragma once

#include "casedata/result_store.h"

namespace velaro {

// Line break inside a diagnosis or indication text.
inline constexpr const char* kLineBreak = "\r\n";

// Amounts are computed in double precision and stored in single precision.
inline float single(double value) { return static_cast<float>(value); }

inline int sgn(int value) { return (value > 0) - (value < 0); }

inline int otherEye(int eye) { return eye == RightEye ? LeftEye : RightEye; }

inline void setBothEyes(DoseTable& table, int muscle, double value) {
  table(muscle, RightEye) = single(value);
  table(muscle, LeftEye) = single(value);
}

}  // namespace velaro
