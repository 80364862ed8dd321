// The drawing of the eyes alone: where an operated muscle shows up, and in which colour.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "casedata/result_store.h"
#include "ui/common/fonts.h"
#include "ui/report/operation_drawing.h"

using velaro::MarkKind;
using velaro::OperationMark;
using velaro::ui::OperationDrawing;
using namespace velaro;

namespace {

// Recession blue, plication vermilion and the others' bluish green, as the legend shows them.
const QColor kRecession(0x00, 0x72, 0xB2);
const QColor kPlication(0xD5, 0x5E, 0x00);
const QColor kSpecial(0x00, 0x9E, 0x73);

constexpr int kWidth = 1700;

bool near(QRgb pixel, const QColor& colour) {
  return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
             std::abs(qBlue(pixel) - colour.blue()) <
         40;
}

QImage drawn(const OperationDrawing& drawing) {
  QImage image(kWidth, static_cast<int>(kWidth * drawing.aspectRatio()), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  drawing.paint(painter, QRectF(image.rect()));
  return image;
}

// The legend fills the drawing's last 14 mm (its swatches, its note and the gap above them); the
// drawing is 170 mm wide.
int legendTop(const QImage& image) { return image.height() - 14 * image.width() / 170; }

// The mean position of the pixels in `colour` above the legend, and their number.
struct Spot {
  QPointF mean;
  int count = 0;
};

Spot spotOf(const QImage& image, const QColor& colour) {
  Spot spot;
  QPointF sum;
  for (int y = 0; y < legendTop(image); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (near(image.pixel(x, y), colour)) {
        sum += QPointF(x, y);
        ++spot.count;
      }
  if (spot.count > 0) spot.mean = sum / spot.count;
  return spot;
}

enum Side { PageLeft, PageRight, Above, Below, AboveRight, AboveLeft, BelowLeft, BelowRight };

}  // namespace

class ReportDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { velaro::ui::loadVelaroFonts(); }

  // Seen from the front the patient's right eye is on the page's left; its lateral rectus points to
  // the page's left edge and its medial rectus towards the nose, the left eye mirrors it. Superior
  // muscles lie above the globe's centre, inferior ones below; the superior oblique upper nasal,
  // the inferior oblique lower temporal.
  void anOperatedMuscleIsColouredOnItsSide_data() {
    QTest::addColumn<int>("eye");
    QTest::addColumn<int>("muscle");
    QTest::addColumn<int>("side");
    QTest::newRow("RA lateralis") << int(RightEye) << int(RectLateralis) << int(PageLeft);
    QTest::newRow("RA medialis") << int(RightEye) << int(RectMedialis) << int(PageRight);
    QTest::newRow("LA lateralis") << int(LeftEye) << int(RectLateralis) << int(PageRight);
    QTest::newRow("LA medialis") << int(LeftEye) << int(RectMedialis) << int(PageLeft);
    QTest::newRow("RA superior") << int(RightEye) << int(RectSuperior) << int(Above);
    QTest::newRow("LA inferior") << int(LeftEye) << int(RectInferior) << int(Below);
    QTest::newRow("RA obl. superior") << int(RightEye) << int(OblSuperior) << int(AboveRight);
    QTest::newRow("LA obl. superior") << int(LeftEye) << int(OblSuperior) << int(AboveLeft);
    QTest::newRow("RA obl. inferior") << int(RightEye) << int(OblInferior) << int(BelowLeft);
    QTest::newRow("LA obl. inferior") << int(LeftEye) << int(OblInferior) << int(BelowRight);
  }

  void anOperatedMuscleIsColouredOnItsSide() {
    QFETCH(int, eye);
    QFETCH(int, muscle);
    QFETCH(int, side);
    const OperationDrawing drawing({{eye, muscle, MarkKind::Recession, "Rücklagerung 4,5 mm"}});
    const QImage image = drawn(drawing);
    const QRectF area(image.rect());
    const QPointF centre = drawing.eyeCentre(eye, area);
    QVERIFY(eye == RightEye ? centre.x() < area.center().x() : centre.x() > area.center().x());

    const Spot spot = spotOf(image, kRecession);
    QVERIFY2(spot.count > 200, qPrintable(QString::number(spot.count)));
    // Band and label lie on the muscle's side of the globe; the other eye's half stays clear of it.
    const QPointF d = spot.mean - centre;
    const bool right = d.x() > 0, up = d.y() < 0;
    switch (side) {
      case PageLeft:
        QVERIFY(!right && std::abs(d.x()) > 3 * std::abs(d.y()));
        break;
      case PageRight:
        QVERIFY(right && std::abs(d.x()) > 3 * std::abs(d.y()));
        break;
      case Above:
        QVERIFY(up && std::abs(d.y()) > 3 * std::abs(d.x()));
        break;
      case Below:
        QVERIFY(!up && std::abs(d.y()) > 3 * std::abs(d.x()));
        break;
      default:
        QCOMPARE(right, side == AboveRight || side == BelowRight);
        QCOMPARE(up, side == AboveRight || side == AboveLeft);
        QVERIFY(std::abs(d.x()) > 0.3 * std::abs(d.y()) && std::abs(d.y()) > 0.3 * std::abs(d.x()));
    }
    QCOMPARE(spot.mean.x() < area.center().x(), eye == RightEye);
  }

  // Recession, plication and any other operation each have their colour; a drawing without marks
  // has none of them above its legend.
  void kindsAreToldApartByColour() {
    const QImage empty = drawn(OperationDrawing({}));
    for (const QColor& colour : {kRecession, kPlication, kSpecial}) QCOMPARE(spotOf(empty, colour).count, 0);
    const QImage image = drawn(OperationDrawing({{RightEye, RectLateralis, MarkKind::Plication, "Faltung 5,0 mm"},
                                                 {LeftEye, OblSuperior, MarkKind::Special, "Hinterrand Tenotomie"}}));
    QVERIFY(spotOf(image, kPlication).count > 200);
    QVERIFY(spotOf(image, kSpecial).count > 200);
    QCOMPARE(spotOf(image, kRecession).count, 0);
  }

  // Muscles with three operations each, above, below and beside the eyes: the drawing grows to hold
  // its labels and paints nothing outside the area it is given.
  void longLabelsStayInsideTheDrawing() {
    std::vector<OperationMark> marks;
    for (int eye : {RightEye, LeftEye})
      for (int muscle = RectLateralis; muscle <= OblInferior; ++muscle)
        for (const char* label :
             {"Hinterrand Rücklagerung 10,0 mm", "Fadenoperation", "Teiltransposition nach Hummelsheim"})
          marks.push_back({eye, muscle, MarkKind::Special, label});
    const OperationDrawing full(marks);
    QVERIFY(full.aspectRatio() > OperationDrawing({}).aspectRatio());

    const int margin = 40;
    const QRect area(margin, margin, kWidth, static_cast<int>(kWidth * full.aspectRatio()));
    QImage image(area.size().grownBy({margin, margin, margin, margin}), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    full.paint(painter, QRectF(area));
    painter.end();
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (!area.adjusted(-1, -1, 1, 1).contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) ++outside;
    QCOMPARE(outside, 0);
  }
};

QTEST_MAIN(ReportDrawingTest)
#include "report_drawing_test.moc"
