#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/indication.h"
#include "ui/common/display.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"
#include "ui/frame/startup.h"

using velaro::ui::FrmInOut;
using velaro::ui::Session;

namespace {

constexpr int kTimeoutMs = 10000;

template <typename Control>
Control* control(QWidget* window, const char* name) {
  auto* found = window->findChild<Control*>(QString::fromLatin1(name));
  if (!found) qFatal("control %s not found", name);
  return found;
}

// Clicks into the box, deletes its text and types the new one, as the surgeon would.
void typeInto(QWidget* form, const char* name, const QString& text) {
  auto* box = control<QLineEdit>(form, name);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_End);
  while (!box->text().isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
}

// From the disclaimer's acknowledgement to the exposed frame.
velaro::ui::FrmMDIVelaro* openFrame(Session& session) {
  QWidget* splash = session.splash();
  if (!QTest::qWaitForWindowExposed(splash, kTimeoutMs)) return nullptr;
  QTest::mouseClick(control<QWidget>(splash, "lblKeyPress"), Qt::LeftButton);
  if (!QTest::qWaitFor([&] { return session.frame() != nullptr; }, kTimeoutMs)) return nullptr;
  return QTest::qWaitForWindowExposed(session.frame(), kTimeoutMs) ? session.frame() : nullptr;
}

bool withWindowManager() { return qEnvironmentVariableIsSet("VELARO_E2E_WINDOW_MANAGER"); }

}  // namespace

class VelaroEndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (withWindowManager())
      QTRY_VERIFY_WITH_TIMEOUT(velaro::ui::windowManagerRunning(), kTimeoutMs);
    else
      QVERIFY(!velaro::ui::windowManagerRunning());
  }

  // Maximised at first; restored, 9765 x 7515 twips = 651 x 501 pixels outside, centred on the
  // screen. A bare X server maximises nothing: there the frame fills the screen from the start.
  void frameOpensMaximisedAndRestoresCentred() {
    Session session;
    session.start();
    velaro::ui::FrmMDIVelaro* frame = openFrame(session);
    QVERIFY(frame != nullptr);
    const QRect screen = frame->screen()->availableGeometry();
    QTRY_COMPARE_WITH_TIMEOUT(frame->frameGeometry(), screen, kTimeoutMs);
    if (!withWindowManager()) return;
    QVERIFY(frame->isMaximized());

    // Under X this asks the window manager by a _NET_WM_STATE message to the root window.
    frame->showNormal();
    const QRect restored((1600 - 651) / 2, (1200 - 501) / 2, 651, 501);  // the server's screen is 1600 x 1200
    QTRY_COMPARE_WITH_TIMEOUT(frame->frameGeometry(), restored, kTimeoutMs);
    QVERIFY(!frame->isMaximized());
    QVERIFY(frame->geometry().top() > 0);  // the title bar stays on the screen
  }

  // A concomitant esotropia of 20 degrees at distance and near, from the disclaimer to "&Ende".
  void concomitantEsotropiaFromStartToEnd() {
    std::unique_ptr<Session> session = velaro::ui::startVelaro(*qobject_cast<QApplication*>(qApp));
    QSignalSpy ended(session.get(), &Session::programEnded);
    QWidget* splash = session->splash();
    QVERIFY(splash != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(splash, kTimeoutMs));
    QVERIFY(session->frame() == nullptr);

    QTest::mouseClick(control<QWidget>(splash, "lblKeyPress"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(session->frame() != nullptr, kTimeoutMs);
    QVERIFY(QTest::qWaitForWindowExposed(session->frame(), kTimeoutMs));
    auto* form = session->frame()->findChild<FrmInOut*>();
    QVERIFY(form != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(form, kTimeoutMs));

    for (const char* name : {"txtHDPP", "txtHDN", "txtHDO", "txtHDU", "txtHDLI", "txtHDRE"}) {
      typeInto(form, name, QStringLiteral("20"));
      QCOMPARE(control<QLineEdit>(form, name)->text(), QStringLiteral("20"));
    }
    QCOMPARE(session->state().record.hdpp, 20);
    QCOMPARE(session->state().record.hdn, 20);

    velaro::CaseRecord record = session->state().record;
    const std::string expected = velaro::Indication(record, false).indikation;

    QTest::mouseClick(control<QPushButton>(form, "cmdIndication"), Qt::LeftButton);
    auto* operations = control<QPlainTextEdit>(form, "txtIndikation");
    QTRY_VERIFY_WITH_TIMEOUT(operations->isVisible(), kTimeoutMs);
    const QString shown = operations->toPlainText();
    QCOMPARE(shown, QString::fromStdString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY2(shown.contains(QStringLiteral("RA Rect. lateralis Faltung 6,0 mm")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("RA Rect. medialis Rücklagerung 6,0 mm")), qPrintable(shown));

    QTest::mouseClick(control<QPushButton>(form, "cmdClose"), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    // The program's own event loop must come to its end.
    QTimer::singleShot(kTimeoutMs, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    for (QWidget* window : QApplication::topLevelWidgets()) QVERIFY(!window->isVisible());
  }
};

int main(int argc, char** argv) {
  // The real window system, whatever the environment asks for.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  VelaroEndToEndTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "velaro_e2e_test.moc"
