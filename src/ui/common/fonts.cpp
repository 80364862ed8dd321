#include "ui/common/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace velaro::ui {

namespace {

const QStringList kFontFiles = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf",
                                "/usr/share/wine/fonts/ms_sans_serif.ttf"};

QFont face(const QString& family, double pointSize, bool bold) {
  QFont font(family);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  if (!QFontDatabase::hasFamily(family)) font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

void loadVelaroFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  for (const QString& file : kFontFiles) QFontDatabase::addApplicationFont(file);
}

QFont tahoma(double pointSize, bool bold) { return face(QStringLiteral("Tahoma"), pointSize, bold); }
QFont msSansSerif(double pointSize, bool bold) { return face(QStringLiteral("MS Sans Serif"), pointSize, bold); }

}  // namespace velaro::ui
