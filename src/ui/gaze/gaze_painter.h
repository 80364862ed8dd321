#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "gaze/gaze_diagram.h"

class QPainter;

namespace velaro::ui {

// How one examination's series is drawn. The two differ in colour, in lightness and in line and
// marker, so that a greyscale copy still tells them apart.
struct GazeSeriesStyle {
  QColor colour;
  Qt::PenStyle line;
  bool squareMarker;
};
inline const GazeSeriesStyle kBeforeStyle{QColor(20, 50, 140), Qt::SolidLine, false};
inline const GazeSeriesStyle kAfterStyle{QColor(230, 120, 0), Qt::DashLine, true};

// The legend's names of the two examinations; a report names them with their dates.
struct GazeLegend {
  QString before = QStringLiteral("Voruntersuchung");
  QString after = QStringLiteral("Nachuntersuchung");
};

// The Blickrichtungsdiagramm in `area`: the grid, the inner and outer field, the targets, the
// examination before and, when given, the follow-up over it, their cyclo and near-angle texts and
// the legend. The area is filled white first.
void paintGazeDiagram(QPainter& painter, const QRectF& area, const gaze::GazeDiagram& before,
                      const gaze::GazeDiagram* after, const GazeLegend& legend = {});

}  // namespace velaro::ui
