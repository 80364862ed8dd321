#include "ui/audit/audit_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>

#include "audit/audit_words.h"

namespace velaro::ui {

namespace {

QString decimal(double value, int decimals) { return QString::fromStdString(audit::germanDecimal(value, decimals)); }

QValueAxis* axis(const QString& title, double lowest, double highest) {
  auto* a = new QValueAxis;
  a->setTitleText(title);
  a->setLabelFormat(QStringLiteral("%.0f"));
  a->setRange(lowest, highest);
  return a;
}

void attach(QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  series->attachAxis(x);
  series->attachAxis(y);
}

}  // namespace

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
  double lowX = 0, highX = 1, lowY = 0, highY = 1;
  for (const audit::DosePoint& p : d.points) {
    points->append(p.amountMm, p.correctionDeg);
    highX = std::max(highX, p.amountMm);
    lowY = std::min(lowY, p.correctionDeg);
    highY = std::max(highY, p.correctionDeg);
  }
  chart->addSeries(points);
  QValueAxis* x = axis(QStringLiteral("Dosis (mm)"), lowX, std::ceil(highX + 0.5));
  QValueAxis* y = axis(QStringLiteral("Korrektur geradeaus (°)"), std::floor(lowY - 1), std::ceil(highY + 1));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  attach(points, x, y);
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

QChart* residualChart(const audit::ResidualHistogram& h) {
  std::map<double, std::pair<int, int>> bins;
  for (const audit::HistogramBin& b : h.hd) bins[b.lowerDeg].first = b.count;
  for (const audit::HistogramBin& b : h.vd) bins[b.lowerDeg].second = b.count;
  auto* hd = new QBarSet(QStringLiteral("HD"));
  auto* vd = new QBarSet(QStringLiteral("VD"));
  hd->setColor(QColor(0x30, 0x30, 0x30));
  vd->setColor(QColor(0xa0, 0xa0, 0xa0));
  QStringList categories;
  int most = 1;
  for (const auto& [lower, counts] : bins) {
    categories << decimal(lower, 0);
    *hd << counts.first;
    *vd << counts.second;
    most = std::max({most, counts.first, counts.second});
  }
  auto* series = new QBarSeries;
  series->append(hd);
  series->append(vd);
  auto* chart = new QChart;
  chart->setTitle(QStringLiteral("Restwinkel geradeaus, Klassen zu %1° (N = %2%3)")
                      .arg(decimal(h.binWidthDeg, 1))
                      .arg(h.n)
                      .arg(h.few() ? QStringLiteral(", weniger als 10 Fälle") : QString()));
  chart->addSeries(series);
  auto* x = new QBarCategoryAxis;
  x->append(categories);
  x->setTitleText(QStringLiteral("Klasse ab (°)"));
  QValueAxis* y = axis(QStringLiteral("Anzahl"), 0, most);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  attach(series, x, y);
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

}  // namespace velaro::ui
