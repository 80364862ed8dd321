/*
 * Converts gaze directions, in degrees with y upwards, to painter coordinates with y downwards,
 * and lays out the rows of text under the plot.
 */
#include "ui/gaze/gaze_chart.h"

#include <algorithm>

namespace velaro::ui {

namespace {

constexpr double kPlotUnits = 70;
constexpr double kTopUnits = 6;
constexpr double kRowUnits = 4.2;

}  // namespace

GazeChart::GazeChart(const QRectF& area, int extent)
    : area(area), unit(std::min(area.width(), area.height()) / 100), extent(extent) {
  const double side = kPlotUnits * unit;
  plot = QRectF(area.left() + (area.width() - side) / 2, area.top() + kTopUnits * unit, side, side);
}

QPointF GazeChart::at(gaze::Degrees direction) const {
  // With a plot 400 wide and extent 40 the scale is 5: (10, 20) lies 50 right of and 100 above the
  // centre.
  const double scale = plot.width() / (2.0 * extent);
  return {plot.center().x() + direction.x * scale, plot.center().y() - direction.y * scale};
}

QRectF GazeChart::band(int row) const {
  return {plot.left(), plot.bottom() + row * kRowUnits * unit, plot.width(), kRowUnits * unit};
}

}  // namespace velaro::ui
