#include <QApplication>
#include <QLabel>

#include "ui/common/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velaro::ui::loadVelaroFonts();
  QLabel placeholder(QStringLiteral("VELARO 2007"));
  placeholder.show();
  return app.exec();
}
