#pragma once

#include <QPointF>
#include <QRectF>

#include "gaze/gaze_diagram.h"

namespace velaro::ui {

// Where the chart lies in an area. Every length is in hundredths of the area's shorter side, so
// the chart reads the same on screen and on paper.
struct GazeChart {
  QRectF area;
  double unit = 0;                 // a hundredth of the shorter side
  QRectF plot;                     // the square of the grid: 70 units, centred, 6 units below the top
  int extent = gaze::kOuterField;  // degrees from the centre to each edge of the plot

  GazeChart(const QRectF& area, int extent);
  QPointF at(gaze::Degrees direction) const;
  // The band below the plot: tick numbers, side names, the two legend lines, the note.
  QRectF band(int row) const;
};

}  // namespace velaro::ui
