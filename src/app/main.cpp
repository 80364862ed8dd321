/*
 * Starts the graphical program, or exits with 1 and a message on stderr when no display is
 * reachable.
 */
#include <QApplication>
#include <cstdio>

#include "program_info.h"
#include "ui/common/display.h"
#include "ui/frame/session.h"
#include "ui/frame/startup.h"

int main(int argc, char** argv) {
  if (!velaro::ui::graphicalDisplayReachable(argc, argv)) {
    std::fprintf(stderr, "%s kann nicht starten: Es ist keine grafische Anzeige erreichbar.\n", velaro::kProgramName);
    return 1;
  }
  QApplication app(argc, argv);
  // Declared after app, so it is destroyed before it.
  const auto session = velaro::ui::startVelaro(app);
  return app.exec();
}
