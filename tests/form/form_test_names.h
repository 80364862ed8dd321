#pragma once

#include <ostream>

#include "casedata/field_catalogue.h"

namespace velaro {

// Failures name the box, not a number.
inline void PrintTo(FieldId id, std::ostream* out) { *out << field(id).boxName; }

inline void PrintTo(DiagGroup group, std::ostream* out) {
  constexpr const char* kNames[] = {"no group", "optBegleit", "optLabET",  "optParese",
                                    "optN4Par", "optN6Par",   "optRetrakt"};
  *out << kNames[static_cast<int>(group)];
}

}  // namespace velaro
