#pragma once

#include <QPointF>
#include <QSizeF>

#include "gaze/gaze_diagram.h"
#include "ui/gaze/gaze_painter.h"

class QPainter;

namespace velaro::ui::report {

// The Blickrichtungsdiagramm on a report page, whose painter works in the report's units (tenths
// of a millimetre): its top left at `at` in those units, `sizeMm` in millimetres. The chart
// centres itself in the size and scales with its shorter side; the follow-up may be null.
void paintGazeOnPage(QPainter& painter, QPointF at, QSizeF sizeMm, const gaze::GazeDiagram& before,
                     const gaze::GazeDiagram* after, const GazeLegend& legend = {});

}  // namespace velaro::ui::report
