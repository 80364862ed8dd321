// The Blickrichtungsdiagramm as an image: where a finding lands, in which colour and shape, what
// a greyscale copy keeps, and which texts are written.
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

#include "gaze/gaze_diagram.h"
#include "ui/gaze/gaze_painter.h"
#include "ui/report/report_gaze.h"

using namespace velaro;
using velaro::gaze::GazeDiagram;

namespace {

// The examination before dark blue, the follow-up orange, as the legend shows them.
const QColor kBefore(20, 50, 140);
const QColor kAfter(230, 120, 0);

bool near(QRgb pixel, const QColor& colour) {
  return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
             std::abs(qBlue(pixel) - colour.blue()) <
         30;
}

// An 800 × 800 image: a unit is 8 px, the plot 70 units = 560 px from x 120 and y 48, its centre
// (400, 328); the chart spans ±30°, so a degree is 560 / 60 px.
constexpr int kSide = 800;
QPointF pixelOf(double x, double y) { return {400 + x * 560.0 / 60, 328 - y * 560.0 / 60}; }

QImage drawn(const GazeDiagram& before, const GazeDiagram* after) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  ui::paintGazeDiagram(painter, QRectF(image.rect()), before, after);
  return image;
}

GazeDiagram diagramOf(const CaseRecord& record) { return gaze::gazeDiagram(gaze::findingsOf(record)); }

// ET 20 before, ET 8 after, both in the primary position; a higher right eye in right gaze before.
struct Pair {
  GazeDiagram before, after;
};
Pair esotropia() {
  CaseRecord before;
  before.hdpp = 20;
  before.vdre = 6;
  before.cdo = 3;
  before.hdn = 20;
  CaseRecord after;
  after.hdpp = 8;
  after.hdn = 8;
  return {diagramOf(before), diagramOf(after)};
}

QRgb pixel(const QImage& image, QPointF at) { return image.pixel(at.toPoint()); }

// Records the texts a painting writes.
class TextEngine : public QPaintEngine {
 public:
  TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
  Type type() const override { return QPaintEngine::User; }
  QStringList texts;
};

class TextDevice : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable TextEngine engine;

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight:
        return kSide;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 96;
    }
  }
};

QStringList textsOf(const GazeDiagram& before, const GazeDiagram* after) {
  TextDevice device;
  QPainter painter(&device);
  ui::paintGazeDiagram(painter, QRectF(0, 0, kSide, kSide), before, after);
  painter.end();
  return device.engine.texts;
}

}  // namespace

class GazeDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void pointsLandAtTheirAngle() {
    const Pair pair = esotropia();
    const QImage image = drawn(pair.before, &pair.after);
    // The primary position at x −20 before and −8 after; right gaze at (15, 6) before.
    QVERIFY(near(pixel(image, pixelOf(-20, 0)), kBefore));
    QVERIFY(near(pixel(image, pixelOf(-8, 0)), kAfter));
    QVERIFY(near(pixel(image, pixelOf(15, 6)), kBefore));
    QVERIFY(near(pixel(image, pixelOf(15, 0)), kAfter));
    // The area is painted over: nothing of the black ground is left.
    QVERIFY(near(image.pixel(2, 2), Qt::white));
    QVERIFY(near(image.pixel(kSide - 3, kSide - 3), Qt::white));
  }

  // The marker reaches 1.3 units = 10.4 px out: 8 px down and right of the centre lies inside the
  // follow-up's square but outside the examination's circle (11.3 px from its centre).
  void markersDifferInShape() {
    const Pair pair = esotropia();
    const QImage image = drawn(pair.before, &pair.after);
    const QPointF corner(8, 8);
    QVERIFY(near(pixel(image, pixelOf(-8, 0) + corner), kAfter));
    QVERIFY(!near(pixel(image, pixelOf(-20, 0) + corner), kBefore));
  }

  void greyscaleKeepsTheTwoApart() {
    const Pair pair = esotropia();
    const QImage grey = drawn(pair.before, &pair.after).convertToFormat(QImage::Format_Grayscale8);
    const int before = qGray(grey.pixel(pixelOf(-20, 0).toPoint()));
    const int after = qGray(grey.pixel(pixelOf(-8, 0).toPoint()));
    const int ground = qGray(grey.pixel(2, 2));
    QVERIFY2(after - before > 60, qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
    QVERIFY(ground - after > 60);
  }

  // A chart widened to ±40° (the follow-up's primary position at +36) moves every point inwards:
  // 560 / 80 px a degree; the follow-up's up-left target lies over the examination's.
  void widerChartScalesDown() {
    CaseRecord wide;
    wide.hdpp = -36;
    const GazeDiagram before = diagramOf(CaseRecord());
    const GazeDiagram after = diagramOf(wide);
    const QImage image = drawn(before, &after);
    QVERIFY(near(image.pixel(400 + 36 * 7, 328), kAfter));
    QVERIFY(near(image.pixel(400 - 15 * 7, 328 - 15 * 7), kAfter));
  }

  // On a report page of 5 px a millimetre (the painter scaled by 0.5 from tenths of a millimetre),
  // 170 × 120 mm from (10 mm, 10 mm): a unit is 1.2 mm, the plot 84 mm wide from 43 mm and 7.2 mm
  // inside the area, its centre 42 mm + 7.2 mm + 10 mm = 59.2 mm down and 95 mm across; ET 20
  // lies 20 · 84 / 60 = 28 mm left of it, at 67 mm.
  void reportPagePlacesTheChartInMillimetres() {
    CaseRecord record;
    record.hdpp = 20;
    QImage image(1000, 700, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(0.5, 0.5);
    ui::report::paintGazeOnPage(painter, QPointF(100, 100), QSizeF(170, 120), diagramOf(record), nullptr);
    painter.end();
    QVERIFY(near(image.pixel(67 * 5, 296), kBefore));
    QVERIFY(near(image.pixel(48, 48), Qt::black));
    QVERIFY(near(image.pixel(52, 52), Qt::white));
    QVERIFY(near(image.pixel(898, 648), Qt::white));
    QVERIFY(near(image.pixel(902, 652), Qt::black));
  }

  void writesItsTexts() {
    const Pair pair = esotropia();
    const QStringList both = textsOf(pair.before, &pair.after);
    for (const char* text :
         {"Voruntersuchung", "Nachuntersuchung", "Linksblick", "Rechtsblick", "Aufblick", "Abblick", "ZD 3° (ExZD)",
          "ZD 0°", "HD Nähe 20° (ET)", "HD Nähe 8° (ET)", "−30°", "−15°", "0°", "15°", "30°",
          "Wie der Patient blickt; Punkte: + ET nach links, + VD (RA höher) nach oben"})
      QVERIFY2(both.contains(QString::fromUtf8(text)), text);
    const QStringList alone = textsOf(pair.before, nullptr);
    QVERIFY(!alone.contains(QStringLiteral("Nachuntersuchung")));
    QVERIFY(!alone.contains(QStringLiteral("HD Nähe 8° (ET)")));
    QVERIFY(alone.contains(QStringLiteral("Voruntersuchung")));
  }
};

QTEST_MAIN(GazeDrawingTest)
#include "gaze_drawing_test.moc"
