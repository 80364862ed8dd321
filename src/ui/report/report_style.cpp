/*
 * Fonts, text drawing and colours for the report, with font sizes fixed in page units.
 */
#include "ui/report/report_style.h"

#include <QPainter>
#include <cmath>

#include "ui/common/fonts.h"

namespace velaro::ui::report {

namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72.0;

}  // namespace

QFont reportFont(double points) {
  QFont font = tahoma(points);
  // A pixel size ignores the device's resolution: 9 pt is 3.175 mm or 31.75 units, rounded to 32.
  font.setPixelSize(static_cast<int>(std::lround(mm(points * kMillimetresPerPoint))));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void drawText(QPainter& painter, const QRectF& box, int flags, const QString& text, const QFont& font,
              const QColor& colour) {
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, flags, text);
}

QColor kindColour(MarkKind kind) {
  // Special and any unlisted value end in the green below.
  switch (kind) {
    case MarkKind::Recession:
      return QColor(0x00, 0x72, 0xB2);
    case MarkKind::Plication:
      return QColor(0xD5, 0x5E, 0x00);
    case MarkKind::Special:
      break;
  }
  return QColor(0x00, 0x9E, 0x73);
}

}  // namespace velaro::ui::report
