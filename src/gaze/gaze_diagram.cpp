/*
 * Converts the findings of an examination into chart points, joining lines and labels. The Gaze
 * value is the array index throughout, so finding, target and point of one direction share a slot.
 * Points are placed first, because the lines are chosen by which points exist. The extent is taken
 * from finished diagrams, so two examinations can share one scale.
 */
#include "gaze/gaze_diagram.h"

#include <algorithm>
#include <cmath>

#include "engine/explanation_text.h"

namespace velaro::gaze {

namespace {

using G = Gaze;

constexpr std::array<Segment, 12> kLines = {{
    {G::UpLeft, G::Up},
    {G::Up, G::UpRight},
    {G::UpRight, G::Right},
    {G::Right, G::DownRight},
    {G::DownRight, G::Down},
    {G::Down, G::DownLeft},
    {G::DownLeft, G::Left},
    {G::Left, G::UpLeft},
    {G::Up, G::Primary},
    {G::Primary, G::Down},
    {G::Left, G::Primary},
    {G::Primary, G::Right},
}};

std::size_t at(Gaze gaze) { return static_cast<std::size_t>(gaze); }

// A value with the meaning of its sign, as the working window's tooltips name it.
std::string signedAngle(const char* label, int value, const char* plus, const char* minus) {
  std::string text = std::string(label) + " " + amount(value) + "°";
  if (value != 0) text += std::string(" (") + (value > 0 ? plus : minus) + ")";
  return text;
}

std::string cyclo(const std::optional<int>& value) {
  // An entered 0 still yields a label; only a missing value gives the empty text.
  return value ? signedAngle("ZD", *value, "ExZD", "InZD") : std::string();
}

}  // namespace

// The index modulo 3 is the column and the index divided by 3 the row: UpRight is 2, so x = (2 -
// 1) * 15 = 15 and y = (1 - 0) * 15 = 15.
Degrees nominal(Gaze gaze) {
  const auto index = static_cast<int>(gaze);
  return {static_cast<double>((index % 3 - 1) * kInnerField), static_cast<double>((1 - index / 3) * kInnerField)};
}

GazeDiagram gazeDiagram(const GazeFindings& findings) {
  GazeDiagram diagram;
  for (std::size_t i = 0; i < kGazeCount; ++i) {
    const auto& hd = findings.horizontal[i];
    const auto& vd = findings.vertical[i];
    if (!hd || !vd) continue;
    const Degrees target = nominal(static_cast<Gaze>(i));
    // HD 10 and VD 5 move the UpRight point from (15, 15) to (5, 20).
    diagram.points[i] = Degrees{target.x - *hd, target.y + *vd};
  }
  for (const Segment& line : kLines)
    if (diagram.points[at(line.from)] && diagram.points[at(line.to)]) diagram.lines.push_back(line);
  diagram.cycloUp = cyclo(findings.cycloUp);
  diagram.cycloPrimary = cyclo(findings.cycloPrimary);
  diagram.cycloDown = cyclo(findings.cycloDown);
  if (findings.near) diagram.near = signedAngle("HD Nähe", *findings.near, "ET", "XT");
  return diagram;
}

int chartExtent(const GazeDiagram& before, const GazeDiagram* after) {
  double farthest = 0;
  auto widen = [&farthest](const GazeDiagram& diagram) {
    for (const auto& point : diagram.points)
      if (point) farthest = std::max({farthest, std::fabs(point->x), std::fabs(point->y)});
  };
  widen(before);
  if (after) widen(*after);
  // Rounds up to whole grid steps: 32 degrees needs 7 steps and gives 35, while 30 or less stays
  // at the outer field.
  const int steps = static_cast<int>(std::ceil(farthest / kGridStep));
  return std::max(kOuterField, steps * kGridStep);
}

}  // namespace velaro::gaze
