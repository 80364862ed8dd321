#include "ui/frame/startup.h"

#include <QApplication>

#include "program_info.h"
#include "ui/common/fonts.h"
#include "ui/common/message_box.h"
#include "ui/common/toolkit_language.h"
#include "ui/frame/artwork.h"
#include "ui/frame/session.h"
#include "ui/gdt/gdt_exchange.h"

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
  // "--gdt FILE", as practice software calls an examination program.
  const QStringList arguments = app.arguments();
  if (const qsizetype at = arguments.indexOf(QStringLiteral("--gdt")); at > 0) {
    if (at + 1 < arguments.size())
      session->gdt().takeRequestFile(arguments.at(at + 1));
    else
      MessageBox::information(nullptr, QStringLiteral("Nach --gdt fehlt der Name der Anforderungsdatei."));
  }
  return session;
}

}  // namespace velaro::ui
