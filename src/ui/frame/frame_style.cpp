#include "ui/frame/frame_style.h"

namespace velaro::ui {

QFont arial(double pointSize) {
  // Metric look-alikes first, then Tahoma, which comes with the program's fonts, before the wide platform sans.
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("Tahoma")});
  font.setPointSizeF(pointSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace velaro::ui
