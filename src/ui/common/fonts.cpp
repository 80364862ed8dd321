#include "ui/common/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <cmath>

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

// The Wine "MS Sans Serif" is a bitmap font with a single size; other sizes would silently come out
// at that size, so they take Tahoma, its scalable relative.
bool hasSize(const QFont& font) { return std::abs(QFontInfo(font).pointSizeF() - font.pointSizeF()) < 0.5; }

}  // namespace

void loadVelaroFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  for (const QString& file : kFontFiles) QFontDatabase::addApplicationFont(file);
}

QFont tahoma(double pointSize, bool bold) { return face(QStringLiteral("Tahoma"), pointSize, bold); }
QFont msSansSerif(double pointSize, bool bold) {
  QFont font = face(QStringLiteral("MS Sans Serif"), pointSize, bold);
  return hasSize(font) ? font : tahoma(pointSize, bold);
}

}  // namespace velaro::ui
