#include "ui/common/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <cmath>

namespace velaro::ui {

namespace {

const QStringList kFontFiles = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf",
                                "/usr/share/wine/fonts/ms_sans_serif.ttf"};
const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

// The Wine "MS Sans Serif" holds a single bitmap strike, the 8 pt face of Windows: 11 pixels to the em
// in a cell 13 pixels high, which the toolkit files under 13 pixels. So it serves 8.25 pt on a 96-dpi
// screen and nothing else; drawn at any other size, or scaled by a device pixel ratio, it comes out
// at the strike's size or letter-spaced.
constexpr double kStrikePoints = 8.25;
constexpr int kStrikeCellPixels = 13;
constexpr double kStrikeDpi = 96.0;

bool strikeServes(double pointSize) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && qGuiApp->devicePixelRatio() == 1.0 && screen->logicalDotsPerInchY() == kStrikeDpi &&
         std::abs(pointSize - kStrikePoints) < 0.01 && QFontDatabase::hasFamily(kMsSansSerif);
}

}  // namespace

void loadVelaroFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  for (const QString& file : kFontFiles) QFontDatabase::addApplicationFont(file);
}

QFont tahoma(double pointSize, bool bold) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont msSansSerif(double pointSize, bool bold) {
  if (!strikeServes(pointSize)) return tahoma(pointSize, bold);
  QFont font(kMsSansSerif);
  font.setPixelSize(kStrikeCellPixels);
  font.setBold(bold);
  return font;
}

}  // namespace velaro::ui
