#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "casedata/field_catalogue.h"
#include "casedata/result_store.h"

namespace velaro {

// A case field and the value a comparison or a routine read.
struct Finding {
  FieldId field;
  int value = 0;
  bool operator==(const Finding&) const = default;
};

// A comparison of the driver or a routine with the values compared, naming the fields by their
// field names for the command and by their German labels for the window and the report.
struct Decision {
  std::string names;
  std::string words;
};

// A formula as a routine computes it: "#" stands for each argument in turn ("D(#; #) / 2").
struct Formula {
  const char* text = nullptr;
  std::array<double, 3> args{};
  bool operator==(const Formula&) const = default;
};

// One intermediate value a routine computed, reported as it computed it: "h = D(0,75; 20) / 2 = 5,9017".
struct DerivationStep {
  const char* name;
  Formula formula;
  double value;
  bool operator==(const DerivationStep&) const = default;
};

// One write of a dose cell: the routine at work, the values it had computed and the formula of the
// amount it wrote (none where it names none).
struct CellWrite {
  std::string routine;
  std::vector<DerivationStep> steps;
  Formula formula;
  double amount;  // the amount written, or added
  bool added;
};

// Why one diagnosis line came about.
struct LineReason {
  int slot = 0;
  std::string text;
  std::string stage;    // horizontal, vertical, patterns, cyclo or headPosture
  std::string routine;  // innermost routine at the last write of the text, or Indication
  Decision decision;
  std::vector<Finding> findings;
};

// How one dose cell came about, from the analysis to the line that shows it.
struct CellReason {
  Table table = Table::Main;
  int muscle = 0;
  int eye = 0;
  std::vector<std::string> routines;  // innermost at each write, in the order of their first write
  std::string derivation;             // routines by their names, for the command
  std::string derivationWords;        // routines by their German meaning, for the window and the report
  float raw = 0;
  int axialLength = 24;
  double scaled = 0;  // raw x axial length / 24, before rounding
  float rounded = 0;  // to half millimetres, before a small amount is dropped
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
