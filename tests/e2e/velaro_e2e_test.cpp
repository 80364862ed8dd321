#include <xcb/xcb.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "e2e_controls.h"
#include "engine/indication.h"
#include "ui/common/display.h"
#include "ui/common/save_dialog.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"
#include "ui/frame/startup.h"

using velaro::ui::FrmInOut;
using velaro::ui::Session;

using e2e::control;
using e2e::typeInto;

namespace {

constexpr int kTimeoutMs = 10000;

// From the disclaimer's acknowledgement to the exposed frame.
velaro::ui::FrmMDIVelaro* openFrame(Session& session) {
  QWidget* splash = session.splash();
  if (!QTest::qWaitForWindowExposed(splash, kTimeoutMs)) return nullptr;
  QTest::mouseClick(control<QWidget>(splash, "lblKeyPress"), Qt::LeftButton);
  if (!QTest::qWaitFor([&] { return session.frame() != nullptr; }, kTimeoutMs)) return nullptr;
  return QTest::qWaitForWindowExposed(session.frame(), kTimeoutMs) ? session.frame() : nullptr;
}

bool withWindowManager() { return qEnvironmentVariableIsSet("VELARO_E2E_WINDOW_MANAGER"); }

// What a window manager leaves on the root window of a display where none maximises: the check
// window of one that was killed, no longer there, or a live one that lists no maximised state.
class ManagerMarks {
 public:
  ManagerMarks(bool checkWindowAlive, bool listsMaximised)
      : connection_(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection()),
        root_(xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root),
        check_(xcb_generate_id(connection_)),
        checkWindowAlive_(checkWindowAlive) {
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, check_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    setProperty(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check_});
    setProperty(check_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check_});
    std::vector<uint32_t> supported{atom("_NET_SUPPORTING_WM_CHECK"), atom("_NET_WM_STATE")};
    if (listsMaximised)
      supported.insert(supported.end(), {atom("_NET_WM_STATE_MAXIMIZED_HORZ"), atom("_NET_WM_STATE_MAXIMIZED_VERT")});
    setProperty(root_, "_NET_SUPPORTED", XCB_ATOM_ATOM, supported);
    if (!checkWindowAlive_) xcb_destroy_window(connection_, check_);
    xcb_flush(connection_);
  }
  ~ManagerMarks() {
    for (const char* name : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"})
      xcb_delete_property(connection_, root_, atom(name));
    if (checkWindowAlive_) xcb_destroy_window(connection_, check_);
    xcb_flush(connection_);
  }
  ManagerMarks(const ManagerMarks&) = delete;
  ManagerMarks& operator=(const ManagerMarks&) = delete;

 private:
  xcb_atom_t atom(const char* name) const {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection_,
                              xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  void setProperty(xcb_window_t window, const char* name, xcb_atom_t type, const std::vector<uint32_t>& values) const {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom(name), type, 32,
                        static_cast<uint32_t>(values.size()), values.data());
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_window_t check_;
  bool checkWindowAlive_;
};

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

  // Nothing would maximise the frame: it fills the screen's available area at once.
  void frameFillsTheScreenWhereNoManagerMaximises_data() {
    QTest::addColumn<bool>("checkWindowAlive");
    QTest::addColumn<bool>("listsMaximised");
    QTest::newRow("a killed manager's mark") << false << true;
    QTest::newRow("a manager without a maximised state") << true << false;
  }
  void frameFillsTheScreenWhereNoManagerMaximises() {
    if (withWindowManager()) QSKIP("needs a display without a window manager");
    QFETCH(bool, checkWindowAlive);
    QFETCH(bool, listsMaximised);
    const ManagerMarks marks(checkWindowAlive, listsMaximised);
    QVERIFY(!velaro::ui::windowManagerRunning());
    Session session;
    session.start();
    velaro::ui::FrmMDIVelaro* frame = openFrame(session);
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->frameGeometry(), frame->screen()->availableGeometry());
  }

  // A concomitant esotropia of 20 degrees at distance and near, from the disclaimer to "&Ende".
  // The error message of a failed save, closed with OK, leaves the frame active on a bare X server
  // too, so that its keys act again: Ctrl+Shift+P asks for the file once more.
  void theReportKeysActAfterAFailedSave() {
    Session session;
    session.start();
    velaro::ui::FrmMDIVelaro* frame = openFrame(session);
    QVERIFY(frame != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == frame, kTimeoutMs);
    QTest::mouseClick(control<QPushButton>(frame, "cmdIndication"), Qt::LeftButton);
    int asked = 0;
    velaro::ui::SaveDialog::setChooser([&](const QString&, const QString&) {
      ++asked;
      return QStringLiteral("/nonexistent/velaro-e2e/bericht.pdf");
    });
    QTimer closer;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    connect(&closer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        icon = box->icon();
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    closer.start(100);
    QTest::keySequence(frame, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QCOMPARE(asked, 1);
    QCOMPARE(icon, QMessageBox::Critical);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == frame, kTimeoutMs);
    QTest::keySequence(frame, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QCOMPARE(asked, 2);
    velaro::ui::SaveDialog::clearChooser();
  }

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
