#pragma once

#include <string>

#include "casedata/run_context.h"

namespace velaro {

// Line break inside a diagnosis or indication text.
inline constexpr const char* kLineBreak = "\r\n";

// An excursion above this many mm is normal.
inline constexpr int kNormalExcursion = 9;

// The usual distance of a posterior fixation suture, mm.
inline constexpr float kFadenDistance = 14.0f;

// Amounts are computed in double precision and stored in single precision.
inline float single(double value) { return static_cast<float>(value); }

inline int sgn(int value) { return (value > 0) - (value < 0); }

inline int otherEye(int eye) { return eye == RightEye ? LeftEye : RightEye; }

// The fellow eye's designation: "LA" for "RA", else "RA".
inline std::string otherEyeName(const std::string& eye) { return eye == "RA" ? "LA" : "RA"; }

inline void setBothEyes(RunContext& ctx, Table table, int muscle, double amount, const Formula& formula = {}) {
  ctx.setDose(table, muscle, RightEye, amount, formula);
  ctx.setDose(table, muscle, LeftEye, amount, formula);
}

// Lateral and medial rectus of one eye; a positive amount plicates, a negative one recesses.
inline void setHorizontalPair(RunContext& ctx, int eye, double lateralis, double medialis,
                              const Formula& lateralisFormula = {}, const Formula& medialisFormula = {}) {
  ctx.setDose(Table::Main, RectLateralis, eye, lateralis, lateralisFormula);
  ctx.setDose(Table::Main, RectMedialis, eye, medialis, medialisFormula);
}

}  // namespace velaro
