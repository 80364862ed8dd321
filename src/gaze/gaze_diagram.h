#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gaze/gaze_findings.h"

namespace velaro::gaze {

// A direction in degrees as the chart lays it out: x grows towards the patient's right gaze, y
// towards up gaze. The chart is drawn as the working window's grid and a Hess chart are, as the
// patient looks at it: left gaze on the left, although a surgeon facing the patient sees the eyes
// turn the other way.
struct Degrees {
  double x = 0;
  double y = 0;
  bool operator==(const Degrees&) const = default;
};

inline constexpr int kGridStep = 5;
inline constexpr int kInnerField = 15;  // the nine findings are taken at its corners and edges
inline constexpr int kOuterField = 30;

// Where the target of each direction stands.
Degrees nominal(Gaze gaze);

// Two drawn points joined: the ring around the primary position and the cross through it.
struct Segment {
  Gaze from;
  Gaze to;
  bool operator==(const Segment&) const = default;
};

// One examination on the chart. A point is where the right eye looks while the left eye fixes the
// target: HD + (ET) turns it nasally, towards left gaze; VD + (right eye higher) raises it.
struct GazeDiagram {
  std::array<std::optional<Degrees>, kGazeCount> points;  // empty without both HD and VD
  std::vector<Segment> lines;
  std::string cycloUp, cycloPrimary, cycloDown;  // written beside their direction; empty: not entered
  std::string near;                              // written beside the chart; empty: not entered
};

GazeDiagram gazeDiagram(const GazeFindings& findings);

// Half the width of the chart in degrees: the outer field, widened in grid steps until every
// drawn point of both examinations lies on it.
int chartExtent(const GazeDiagram& before, const GazeDiagram* after);

}  // namespace velaro::gaze
