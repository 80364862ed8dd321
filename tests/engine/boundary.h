#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "case_builder.h"

// What a boundary case compares on each side of its threshold.
enum class Observe {
  FirstLine,   // diagnosis line 1
  Hinweis,     // the whole diagnosis text
  Hint,        // the "Nicht berücksichtigt: " hint at the end of txtHinweis, "" without one
  Indikation,  // the whole operation text
};

struct BoundarySide {
  int16_t value;
  std::string expected;
};

// A threshold seen from both sides: the same record, the compared value one step apart.
struct Boundary {
  const char* name;
  std::function<void(velaro::CaseRecord&, int16_t)> build;
  Observe observe;
  BoundarySide first, second;
};

inline void PrintTo(const Boundary& b, std::ostream* os) {
  *os << b.name << " (" << b.first.value << " / " << b.second.value << ")";
}

inline std::string boundaryName(const testing::TestParamInfo<Boundary>& info) { return info.param.name; }

class Boundaries : public testing::TestWithParam<Boundary> {};
