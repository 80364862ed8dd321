#include <QApplication>

#include "ui/frame/session.h"
#include "ui/frame/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const auto session = velaro::ui::startVelaro(app);
  return app.exec();
}
