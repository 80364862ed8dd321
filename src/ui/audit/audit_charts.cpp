/*
 * Turns computed audit figures into charts: a scatter plot of dose against correction with its
 * fitted line, and a step-shaped histogram of residual angles. Each function builds a new QChart
 * without a parent and returns it, so the caller must take ownership. Axis ranges are derived from
 * the data but start from fixed minimum spans, so empty figures still give a drawable chart. A
 * series and its axes are added to the chart first and attached to each other afterwards, as Qt
 * Charts requires.
 */
#include "ui/audit/audit_charts.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "audit/audit_words.h"

namespace velaro::ui {

namespace {

QString decimal(double value, int decimals) { return QString::fromStdString(audit::germanDecimal(value, decimals)); }

// The axis has no parent yet; the chart takes ownership of it in addAxis(). Labels are shown
// without decimals.
QValueAxis* axis(const QString& title, double lowest, double highest) {
  auto* a = new QValueAxis;
  a->setTitleText(title);
  a->setLabelFormat(QStringLiteral("%.0f"));
  a->setRange(lowest, highest);
  return a;
}

// Both must already belong to the same chart. Without this step the series would not be scaled to
// the axes shown.
void attach(QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  series->attachAxis(x);
  series->attachAxis(y);
}

}  // namespace

// Slope and interval are optional independently of each other: a missing slope becomes "keine
// Steigung", a missing interval is left out, and the number of points is given in either case.
QString doseTitle(const audit::DoseResponse& d) {
  QString title = QString::fromStdString(audit::muscleKindName(d.muscleKind)) + QStringLiteral(": ");
  title += d.slopeDegPerMm ? decimal(*d.slopeDegPerMm, 2) + QStringLiteral(" °/mm") : QStringLiteral("keine Steigung");
  if (d.slopeInterval)
    title += QStringLiteral(" (95 %: %1 bis %2)")
                 .arg(decimal(d.slopeInterval->lower, 2), decimal(d.slopeInterval->upper, 2));
  title += QStringLiteral(", N = %1").arg(d.n());
  if (d.few()) title += QStringLiteral(", weniger als 10 Fälle");
  return title;
}

QChart* doseChart(const audit::DoseResponse& d) {
  auto* chart = new QChart;
  chart->setTitle(doseTitle(d));
  chart->legend()->hide();
  auto* points = new QScatterSeries;
  points->setMarkerSize(7);
  // These starting values keep 0 and 1 within both ranges, so a chart without points still has
  // axes of some length. The dose axis always begins at 0.
  double lowX = 0, highX = 1, lowY = 0, highY = 1;
  for (const audit::DosePoint& p : d.points) {
    points->append(p.amountMm, p.correctionDeg);
    highX = std::max(highX, p.amountMm);
    lowY = std::min(lowY, p.correctionDeg);
    highY = std::max(highY, p.correctionDeg);
  }
  chart->addSeries(points);
  // The margins keep markers off the frame: a largest dose of 5 mm gives ceil(5.5) = 6, and a
  // lowest correction of -3.2° gives floor(-4.2) = -5.
  QValueAxis* x = axis(QStringLiteral("Dosis (mm)"), lowX, std::ceil(highX + 0.5));
  QValueAxis* y = axis(QStringLiteral("Korrektur (°)"), std::floor(lowY - 1), std::ceil(highY + 1));
  // Rounding may widen the ranges, so it has to come before the fitted line takes its ends from
  // the x axis.
  x->applyNiceNumbers();
  y->applyNiceNumbers();
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  attach(points, x, y);
  // Two points suffice for a straight line across the whole dose axis. With an intercept of 2°, a
  // slope of 3 °/mm and an axis from 0 to 6 mm they are (0, 2) and (6, 20).
  if (d.slopeDegPerMm && d.interceptDeg) {
    auto* line = new QLineSeries;
    for (double mm : {x->min(), x->max()}) line->append(mm, *d.interceptDeg + *d.slopeDegPerMm * mm);
    QPen pen(Qt::black);
    pen.setWidthF(2);
    line->setPen(pen);
    chart->addSeries(line);
    attach(line, x, y);
  }
  return chart;
}

// Both distributions share one pair of axes, whose ranges are set only after the bins of both have
// been seen.
QChart* residualChart(const audit::ResidualHistogram& h) {
  auto* chart = new QChart;
  chart->setTitle(QStringLiteral("Restwinkel geradeaus, Klassen zu %1° (N = %2%3)")
                      .arg(decimal(h.binWidthDeg, 1))
                      .arg(h.n)
                      .arg(h.few() ? QStringLiteral(", weniger als 10 Fälle") : QString()));
  // Starting one bin width either side of 0 keeps the zero angle in view even if every bin lies on
  // one side or there are none.
  double lowest = -h.binWidthDeg, highest = h.binWidthDeg;
  // At least 1, so that the count axis does not collapse to zero height when nothing was counted.
  int most = 1;
  QValueAxis* x = axis(QStringLiteral("Restwinkel (°)"), 0, 1);
  QValueAxis* y = axis(QStringLiteral("Anzahl"), 0, 1);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  // Each bin as a step, so that HD and VD stay apart in greyscale: a solid and a dashed outline.
  for (const auto& [name, bins, style] : {std::tuple{QStringLiteral("HD"), &h.hd, Qt::SolidLine},
                                          std::tuple{QStringLiteral("VD"), &h.vd, Qt::DashLine}}) {
    auto* steps = new QLineSeries;
    steps->setName(name);
    QPen pen(style == Qt::SolidLine ? QColor(0x20, 0x20, 0x20) : QColor(0x70, 0x70, 0x70));
    pen.setWidthF(2);
    pen.setStyle(style);
    steps->setPen(pen);
    // Four points per bin: with a lower edge of 5°, a width of 5° and a count of 3 they are (5,
    // 0), (5, 3), (10, 3) and (10, 0). Between bins the line runs along the baseline.
    for (const audit::HistogramBin& b : *bins) {
      const double upper = b.lowerDeg + h.binWidthDeg;
      *steps << QPointF(b.lowerDeg, 0) << QPointF(b.lowerDeg, b.count) << QPointF(upper, b.count) << QPointF(upper, 0);
      lowest = std::min(lowest, b.lowerDeg);
      highest = std::max(highest, upper);
      most = std::max(most, b.count);
    }
    chart->addSeries(steps);
    attach(steps, x, y);
  }
  x->setRange(lowest, highest);
  // Dynamic ticks are counted from the anchor and not from the range's lower end, so they fall on
  // multiples of 10: a range of -25 to 35 is labelled -20, -10, 0, 10, 20 and 30.
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(0);
  x->setTickInterval(10);
  y->setRange(0, most);
  y->applyNiceNumbers();
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

}  // namespace velaro::ui
