/*
 * Draws the chart in layers on top of one GazeChart, which gives the helpers their positions and,
 * through its unit, their sizes, so that everything scales together. paintGazeDiagram builds that
 * chart and a list of one or two Series, then calls the helpers from the bottom layer to the top.
 * The helpers change pen, brush and font without putting them back; the save and restore around
 * the whole drawing protect the caller's painter.
 */
#include "ui/gaze/gaze_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "engine/explanation_text.h"
#include "ui/common/fonts.h"
#include "ui/gaze/gaze_chart.h"

namespace velaro::ui {

namespace {

using gaze::Degrees;
using gaze::Gaze;

const QColor kGrid(215, 215, 215);
const QColor kField(120, 120, 120);
const QColor kInk(40, 40, 40);

QFont font(const GazeChart& chart, double units) {
  QFont f = tahoma(8);
  // Pixels instead of points tie the text to the chart's unit. The fraction is cut off: 2.2 units
  // at 6 pixels each give 13. Qt does not accept a pixel size of 0, hence the lower bound for tiny
  // areas.
  f.setPixelSize(std::max(1, static_cast<int>(units * chart.unit)));
  return f;
}

QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen p(colour, width, style);
  // Qt's default square cap would lengthen each line, and each dash, by half the pen's width at
  // both ends.
  p.setCapStyle(Qt::FlatCap);
  return p;
}

void paintGrid(QPainter& painter, const GazeChart& chart) {
  // In an area of 600 pixels the unit is 6 and the width would be 0.72; the lower bound keeps the
  // grid visible.
  painter.setPen(pen(kGrid, std::max(1.0, 0.12 * chart.unit)));
  for (int step = -chart.extent; step <= chart.extent; step += gaze::kGridStep) {
    painter.drawLine(chart.at({double(step), double(-chart.extent)}), chart.at({double(step), double(chart.extent)}));
    painter.drawLine(chart.at({double(-chart.extent), double(step)}), chart.at({double(chart.extent), double(step)}));
  }
  // The brush the painter came with may still be set and would fill the fields over the grid.
  painter.setBrush(Qt::NoBrush);
  for (int field : {gaze::kInnerField, gaze::kOuterField}) {
    painter.setPen(pen(kField, (field == gaze::kOuterField ? 0.45 : 0.3) * chart.unit));
    // at() turns y round, so (-field, +field) is the top left corner and (+field, -field) the
    // bottom right.
    painter.drawRect(QRectF(chart.at({double(-field), double(field)}), chart.at({double(field), double(-field)})));
  }
}

void paintTargets(QPainter& painter, const GazeChart& chart) {
  painter.setPen(pen(kField, 0.25 * chart.unit));
  const double arm = 0.9 * chart.unit;
  // Relies on the Gaze values running from 0 to kGazeCount - 1; paintLines indexes diagram.points
  // by the same numbers.
  for (std::size_t i = 0; i < gaze::kGazeCount; ++i) {
    const QPointF at = chart.at(gaze::nominal(static_cast<Gaze>(i)));
    painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
    painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
  }
}

void paintMarker(QPainter& painter, const GazeSeriesStyle& style, QPointF at, double radius) {
  // The white rim sets the marker off from the lines beneath it.
  painter.setPen(pen(Qt::white, radius * 0.25));
  painter.setBrush(style.colour);
  if (style.squareMarker)
    painter.drawRect(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius));
  else
    painter.drawEllipse(at, radius, radius);
}

void paintLines(QPainter& painter, const GazeChart& chart, const gaze::GazeDiagram& diagram,
                const GazeSeriesStyle& style) {
  painter.setPen(pen(style.colour, 0.45 * chart.unit, style.line));
  painter.setBrush(Qt::NoBrush);
  // Both ends of a segment must have a point, as the optional is dereferenced unchecked;
  // paintMarkers, in contrast, skips gazes without one.
  auto point = [&](Gaze gaze) { return chart.at(*diagram.points[static_cast<std::size_t>(gaze)]); };
  for (const gaze::Segment& line : diagram.lines) painter.drawLine(point(line.from), point(line.to));
}

void paintMarkers(QPainter& painter, const GazeChart& chart, const gaze::GazeDiagram& diagram,
                  const GazeSeriesStyle& style) {
  for (const auto& drawn : diagram.points)
    if (drawn) paintMarker(painter, style, chart.at(*drawn), 1.3 * chart.unit);
}

// A text on a pale ground, so that lines beneath it do not cut through it.
void paintLabel(QPainter& painter, const QRectF& box, int flags, const QString& text, const QColor& colour) {
  // Measured with the painter's current font, so callers set the font first. Only the measured
  // text gets the pale ground, not the whole box.
  const QRectF used = painter.boundingRect(box, flags, text);
  painter.fillRect(used, QColor(255, 255, 255, 215));
  painter.setPen(colour);
  painter.drawText(box, flags, text);
}

// A series' marker followed by its text, on one line whose top left is `at`.
void paintMarkedText(QPainter& painter, const GazeChart& chart, QPointF at, const std::string& text,
                     const GazeSeriesStyle& style) {
  // The same height as the step between two series in paintCyclo; the two must change together or
  // the lines overlap.
  const double line = 2.6 * chart.unit;
  paintMarker(painter, style, at + QPointF(0.8 * chart.unit, line / 2), 0.7 * chart.unit);
  paintLabel(painter, QRectF(at.x() + 1.9 * chart.unit, at.y(), 30 * chart.unit, line),
             Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(text), style.colour);
}

// Holds references only: the diagram and the style must outlive it.
struct Series {
  const gaze::GazeDiagram& diagram;
  const GazeSeriesStyle& style;
};

void paintCyclo(QPainter& painter, const GazeChart& chart, const std::vector<Series>& series) {
  painter.setFont(font(chart, 2.2));
  const std::pair<Gaze, std::string gaze::GazeDiagram::*> rows[] = {{Gaze::Up, &gaze::GazeDiagram::cycloUp},
                                                                    {Gaze::Primary, &gaze::GazeDiagram::cycloPrimary},
                                                                    {Gaze::Down, &gaze::GazeDiagram::cycloDown}};
  for (const auto& [gaze, text] : rows) {
    // Two lines of 2.6 units starting 5.4 above the target end 0.2 above it, so both series' texts
    // stay clear of its centre.
    QPointF at = chart.at(gaze::nominal(gaze)) + QPointF(1.6 * chart.unit, -5.4 * chart.unit);
    for (const Series& s : series) {
      if (!(s.diagram.*text).empty()) paintMarkedText(painter, chart, at, s.diagram.*text, s.style);
      // Moves on even when the text is empty, so the follow-up's text keeps to the second line.
      at.ry() += 2.6 * chart.unit;
    }
  }
}

QString degrees(int value) { return QString::fromStdString(amount(value) + "°"); }

void paintAxes(QPainter& painter, const GazeChart& chart) {
  painter.setFont(font(chart, 2.2));
  const double u = chart.unit;
  // The integer division finds the outermost multiple of kInnerField inside the extent, so that 0
  // is always a tick. With an extent of 40 and a field of 15 the ticks would be -30, -15, 0, 15
  // and 30.
  for (int tick = -(chart.extent / gaze::kInnerField) * gaze::kInnerField; tick <= chart.extent;
       tick += gaze::kInnerField) {
    const QPointF x = chart.at({double(tick), double(-chart.extent)});
    // Ends 3.9 units below the plot, within row 0 of the bands (4.2 units), so it does not reach
    // the side names in row 1.
    paintLabel(painter, QRectF(x.x() - 5 * u, x.y() + 0.3 * u, 10 * u, 3.6 * u), Qt::AlignCenter, degrees(tick), kInk);
    const QPointF y = chart.at({double(-chart.extent), double(tick)});
    // The box ends 2 units left of the plot, and right alignment lines the numbers up there.
    paintLabel(painter, QRectF(y.x() - 11 * u, y.y() - 1.8 * u, 9 * u, 3.6 * u), Qt::AlignRight | Qt::AlignVCenter,
               degrees(tick), kInk);
  }
  painter.setFont(font(chart, 2.5));
  const QRectF sides = chart.band(1);
  paintLabel(painter, sides, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Linksblick"), kInk);
  paintLabel(painter, sides, Qt::AlignCenter, QStringLiteral("Abblick"), kInk);
  paintLabel(painter, sides, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Rechtsblick"), kInk);
  const QRectF top(chart.plot.left(), chart.plot.top() - 5 * u, chart.plot.width(), 4.5 * u);
  paintLabel(painter, top, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Aufblick"), kInk);
}

void paintLegendEntry(QPainter& painter, const GazeChart& chart, int row, const QString& name, const Series& series) {
  const QRectF band = chart.band(row);
  const double u = chart.unit;
  const double middle = band.center().y();
  painter.setPen(pen(series.style.colour, 0.45 * u, series.style.line));
  painter.drawLine(QPointF(band.left(), middle), QPointF(band.left() + 7 * u, middle));
  paintMarker(painter, series.style, QPointF(band.left() + 3.5 * u, middle), 1.1 * u);
  painter.setFont(font(chart, 2.5));
  const QRectF text = band.adjusted(8.5 * u, 0, 0, 0);
  paintLabel(painter, text, Qt::AlignLeft | Qt::AlignVCenter, name, series.style.colour);
  if (series.diagram.near.empty()) return;
  // A name with its date runs longer than the column the near angle otherwise keeps.
  const double nameWidth = painter.boundingRect(text, Qt::AlignLeft | Qt::AlignVCenter, name).width();
  // Counted from the start of the name: one 20 units wide leaves the near angle at 30, one 40
  // units wide pushes it to 43.
  paintLabel(painter, text.adjusted(std::max(30 * u, nameWidth + 3 * u), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdString(series.diagram.near), series.style.colour);
}

void paintNote(QPainter& painter, const GazeChart& chart) {
  painter.setFont(font(chart, 1.9));
  // Row 4 is the last that fits when the height is the shorter side: the plot ends at 76 units,
  // this row at 97, and a fifth would end at 101.2. The note takes the width of the area because
  // the plot's 70 units are narrower.
  const QRectF row = chart.band(4);
  paintLabel(painter, QRectF(chart.area.left(), row.top(), chart.area.width(), row.height()), Qt::AlignCenter,
             QStringLiteral("Wie der Patient blickt; Punkte: + ET nach links, + VD (RA höher) nach oben"), kInk);
}

}  // namespace

void paintGazeDiagram(QPainter& painter, const QRectF& area, const gaze::GazeDiagram& before,
                      const gaze::GazeDiagram* after, const GazeLegend& legend) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, Qt::white);
  // One extent is worked out from both examinations, so they share a scale and their points can be
  // compared.
  const GazeChart chart(area, gaze::chartExtent(before, after));
  // The order matters: the follow-up is drawn over the first, and the legend takes front() and
  // back() as before and after.
  std::vector<Series> series{{before, kBeforeStyle}};
  if (after) series.push_back({*after, kAfterStyle});
  paintGrid(painter, chart);
  paintTargets(painter, chart);
  paintAxes(painter, chart);
  // Every line before any marker, so that no point hides under the other examination's line.
  for (const Series& s : series) paintLines(painter, chart, s.diagram, s.style);
  for (const Series& s : series) paintMarkers(painter, chart, s.diagram, s.style);
  paintCyclo(painter, chart, series);
  paintLegendEntry(painter, chart, 2, legend.before, series.front());
  if (after) paintLegendEntry(painter, chart, 3, legend.after, series.back());
  paintNote(painter, chart);
  painter.restore();
}

}  // namespace velaro::ui
