#pragma once

#include <string>

#include "casedata/result_store.h"

namespace velaro::fuzz {

inline const DoseTable& table(const DoseTables& t, int i) { return t[kTables[i]]; }

inline std::string cellName(const char* stage, int t, int muscle, int eye) {
  return std::string(stage) + " " + tableName(kTables[t]) + "(" + std::to_string(muscle) + "," + std::to_string(eye) +
         ")";
}

// Calls cell(table index, muscle, eye, value) for every cell of the four tables.
template <typename Cell>
void forEachCell(const DoseTables& tables, Cell cell) {
  for (int t = 0; t < 4; ++t)
    for (int m = 1; m <= kMuscles; ++m)
      for (int e = RightEye; e <= LeftEye; ++e) cell(t, m, e, table(tables, t)(m, e));
}

}  // namespace velaro::fuzz
