/*
 * Supplies the pictures of the auxiliary windows. The program icon is loaded from bitmaps compiled
 * into the program, while the warning icon and the book are painted at run time into a QImage that
 * is then turned into a pixmap. The book is built in layers, body first, then the lettering, then
 * the eyes, and each layer paints over the one before, so the order of the calls matters.
 */
#include "ui/frame/artwork.h"

#include <QDirIterator>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ui/common/fonts.h"
#include "ui/frame/frame_style.h"

// The icon's bitmaps are a resource of a static library: naming it keeps it in the program. The
// resource's initialiser lives in the global namespace, so it must be named from there.
static void initProgramIconResource() { Q_INIT_RESOURCE(velaro_icon); }

namespace velaro::ui {

namespace {

// An eye looking to the side, as squinting eyes are drawn in textbooks.
void drawEye(QPainter& painter, const QRectF& box, qreal gaze) {
  // Two curves from corner to corner. A quadratic curve rises only half as far as its control
  // point: in a box 34 high the control point lies 28.9 above the middle and the lid peaks at
  // 14.45, still inside the box.
  QPainterPath lids;
  lids.moveTo(box.left(), box.center().y());
  lids.quadTo(box.center().x(), box.top() - box.height() * 0.35, box.right(), box.center().y());
  lids.quadTo(box.center().x(), box.bottom() + box.height() * 0.35, box.left(), box.center().y());
  painter.setPen(QPen(Qt::black, qMax(1.0, box.height() / 10)));
  painter.setBrush(Qt::white);
  painter.drawPath(lids);
  const qreal radius = box.height() * 0.42;
  // gaze moves the iris sideways, 0 being straight ahead and negative values left: -0.9 in a box
  // 74 wide shifts it by about 12 pixels.
  const QPointF iris(box.center().x() + gaze * box.width() * 0.18, box.center().y());
  painter.save();
  // Cuts off what the iris would show beyond the lids; restore() lifts the clip again for later
  // drawing.
  painter.setClipPath(lids);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kDarkGreen);
  painter.drawEllipse(iris, radius, radius);
  painter.setBrush(Qt::black);
  painter.drawEllipse(iris, radius * 0.45, radius * 0.45);
  painter.restore();
}

QPixmap iconImage(int size, void (*draw)(QPainter&, int)) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so the ground has to be cleared first.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, size);
  painter.end();
  return QPixmap::fromImage(image);
}

void drawWarningIcon(QPainter& painter, int size) {
  QPainterPath triangle;
  triangle.moveTo(size / 2.0, size * 0.06);
  triangle.lineTo(size * 0.96, size * 0.92);
  triangle.lineTo(size * 0.04, size * 0.92);
  triangle.closeSubpath();
  // All measures are fractions of the size, so one drawing serves each icon size: the border is 4
  // pixels wide at 48 and 1.3 at 16.
  painter.setPen(QPen(kWarningRed, size / 12.0));
  painter.setBrush(QColor(0xFF, 0xE0, 0x40));
  painter.drawPath(triangle);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRect(QRectF(size * 0.45, size * 0.34, size * 0.1, size * 0.34));
  painter.drawEllipse(QPointF(size * 0.5, size * 0.8), size * 0.06, size * 0.06);
}

QIcon iconFrom(void (*draw)(QPainter&, int)) {
  QIcon icon;
  // Each size is drawn afresh instead of being scaled from one bitmap.
  for (int size : {16, 32, 48}) icon.addPixmap(iconImage(size, draw));
  return icon;
}

void drawBookBody(QPainter& painter, const QRectF& cover) {
  // The pages lie 7 pixels right of and below the cover, which is painted last and hides all but
  // that strip. The lines at 2, 4 and 6 pixels from the right edge fall within it.
  const QRectF pages = cover.translated(7, 7);
  painter.setPen(QPen(QColor(0x70, 0x70, 0x60), 1));
  painter.setBrush(QColor(0xF4, 0xEF, 0xDC));
  painter.drawRect(pages);
  for (int line = 2; line < 7; line += 2)
    painter.drawLine(pages.topRight() + QPointF(-line, line), pages.bottomRight() + QPointF(-line, -line));
  QLinearGradient cloth(cover.topLeft(), cover.topRight());
  cloth.setColorAt(0.0, QColor(0x00, 0x50, 0x00));
  cloth.setColorAt(0.08, kDarkGreen);
  cloth.setColorAt(1.0, QColor(0x10, 0x90, 0x30));
  painter.setPen(QPen(QColor(0x00, 0x40, 0x00), 1));
  painter.setBrush(cloth);
  painter.drawRect(cover);
}

void drawCoverText(QPainter& painter, const QRectF& cover) {
  painter.setPen(Qt::white);
  painter.setFont(tahoma(26, true));
  // Offsets count from the cover's top: this line takes 24 to 74, the next 78 to 122, which leaves
  // the eyes their place from 140 on.
  painter.drawText(QRectF(cover.left(), cover.top() + 24, cover.width(), 50), Qt::AlignHCenter,
                   QStringLiteral("VELARO"));
  painter.setFont(tahoma(10));
  painter.drawText(QRectF(cover.left() + 16, cover.top() + 78, cover.width() - 32, 44),
                   Qt::AlignHCenter | Qt::TextWordWrap, QStringLiteral("Dosierung von Augenmuskeloperationen"));
  painter.setPen(kLightGreen);
  painter.setFont(tahoma(9));
  painter.drawText(QRectF(cover.left(), cover.bottom() - 40, cover.width(), 24), Qt::AlignHCenter,
                   QStringLiteral("Das Buch zum Programm"));
}

}  // namespace

// The picture the desktop's menu shows, in every size the build renders from the one drawing.
QIcon programIcon() {
  // Has to run before the iterator looks into ":/icon"; with the resource not registered it would
  // find no files and the icon would stay empty.
  initProgramIconResource();
  QIcon icon;
  for (QDirIterator sizes(QStringLiteral(":/icon")); sizes.hasNext();) icon.addFile(sizes.next());
  return icon;
}

QIcon warningIcon() { return iconFrom(drawWarningIcon); }

QPixmap bookPicture() {
  QImage image(301, 316, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF cover(40, 18, 214, 278);
  drawBookBody(painter, cover);
  drawCoverText(painter, cover);
  const qreal eyeTop = cover.top() + 140;
  drawEye(painter, QRectF(cover.left() + 22, eyeTop, 74, 34), 0.0);
  // Both eyes keep 22 pixels from the cover's edge: 96 is that margin plus the box width of 74.
  drawEye(painter, QRectF(cover.right() - 96, eyeTop, 74, 34), -0.9);
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace velaro::ui
