#include "ui/frame/frame_style.h"

namespace velaro::ui {

QFont arial(double pointSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(pointSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace velaro::ui
