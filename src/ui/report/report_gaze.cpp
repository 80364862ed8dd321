/*
 * Passes the diagram on to the general painter, converting the size from millimetres to page
 * units; the position arrives in those units already.
 */
#include "ui/report/report_gaze.h"

#include "ui/report/report_style.h"

namespace velaro::ui::report {

void paintGazeOnPage(QPainter& painter, QPointF at, QSizeF sizeMm, const gaze::GazeDiagram& before,
                     const gaze::GazeDiagram* after, const GazeLegend& legend) {
  paintGazeDiagram(painter, QRectF(at, QSizeF(mm(sizeMm.width()), mm(sizeMm.height()))), before, after, legend);
}

}  // namespace velaro::ui::report
