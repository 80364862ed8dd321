#include "ui/frame/startup.h"

#include <QApplication>

#include "program_info.h"
#include "ui/common/fonts.h"
#include "ui/common/toolkit_language.h"
#include "ui/frame/artwork.h"
#include "ui/frame/session.h"

namespace velaro::ui {

std::unique_ptr<Session> startVelaro(QApplication& app) {
  installToolkitGerman(app);
  loadVelaroFonts();
  app.setApplicationName(QString::fromUtf8(kProgramName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  app.setWindowIcon(programIcon());
  // The session decides when the program ends: an open disclaimer keeps it running without the frame.
  app.setQuitOnLastWindowClosed(false);
  auto session = std::make_unique<Session>();
  QObject::connect(session.get(), &Session::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
  session->start();
  return session;
}

}  // namespace velaro::ui
