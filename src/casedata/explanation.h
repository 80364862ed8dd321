#pragma once

#include <optional>
#include <string>
#include <vector>

#include "casedata/result_store.h"

namespace velaro {

// A case field and the value a comparison or a routine read.
struct Finding {
  std::string field;
  int value = 0;
  bool operator==(const Finding&) const = default;
};

// One evaluation of the dose curve D(k, a) = k * a^(1 - a/250).
struct CurveUse {
  double k = 0;
  double a = 0;
  double value = 0;
  bool operator==(const CurveUse&) const = default;
};

// Why one diagnosis line came about.
struct LineReason {
  int slot = 0;
  std::string text;
  std::string stage;    // horizontal, vertical, patterns, cyclo or headPosture
  std::string routine;  // innermost routine at the last write of the text, or Indication
  std::string decision;
  std::vector<Finding> findings;
};

// How one dose cell came about, from the analysis to the line that shows it.
struct CellReason {
  Table table = Table::Main;
  int muscle = 0;
  int eye = 0;
  std::vector<std::string> routines;  // innermost at each write, in the order of their first write
  std::string derivation;
  float raw = 0;
  int axialLength = 24;
  double scaled = 0;  // raw x axial length / 24, before rounding
  float final = 0;
  bool special = false;
  bool dropped = false;
  bool overLimit = false;
  std::optional<std::string> line;
};

// Why the run proposed what it did, recorded while it computed.
struct Explanation {
  std::vector<LineReason> lines;
  std::vector<CellReason> cells;
  std::vector<std::string> decisions;  // the finishing's decisions
};

}  // namespace velaro
