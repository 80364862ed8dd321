/*
 * Checks how the three warning windows open, close and come to the front inside the frame, and how
 * their check boxes set flags in the session's state. The tests take a started session, open a
 * warning on it or through the working window, click it and then look at the remaining child
 * windows and at the flags. The flags live as long as the Session, so a second Session plays the
 * part of a program restart. Closed windows stay in memory until their deferred deletes are
 * delivered, so the lookups skip hidden ones.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"

using velaro::ui::FrmInOut;
using velaro::ui::FrmMDIVelaro;
using velaro::ui::Session;

namespace {

// Serves as a table column, so one test body can cover all three windows; open() turns the value
// into the session call.
enum class Warning { Limit, LabET, Recti };
// The places a warning can be clicked; click() turns the value into the action.
enum class Click { Text, CheckBox, CloseButton };

// Gives the MDI window around the form, not the form itself, or null if none of that name is
// showing. The session must already have its frame.
QMdiSubWindow* openChild(const Session& session, const QString& name) {
  for (QMdiSubWindow* child : session.frame()->area()->subWindowList())
    if (!child->isHidden() && child->widget()->objectName() == name) return child;
  return nullptr;
}

// Only the recti warning takes its text from the caller.
void open(Session& session, Warning warning) {
  switch (warning) {
    case Warning::Limit:
      return session.openLimitWarning();
    case Warning::LabET:
      return session.openLabETWarning();
    case Warning::Recti:
      return session.openRectiWarning(QStringLiteral("RA: mehr als zwei gerade Muskeln\r\n"));
  }
}

// The suffix is what follows "frmWarn" in the window's name: empty for frmWarn, which leads to
// txtWarn and chkWarn, and "2" for frmWarn2, which leads to txtWarn2 and chkWarn2.
void click(QMdiSubWindow* window, const QString& suffix, Click what) {
  switch (what) {
    case Click::Text:
      // A text edit receives its mouse events in the viewport, so a click sent to the edit itself
      // would miss.
      return QTest::mouseClick(window->findChild<QTextEdit*>("txtWarn" + suffix)->viewport(), Qt::LeftButton);
    case Click::CheckBox:
      // Aimed near the top left corner instead of the default centre, because the box extends
      // below the visible part of its window.
      return QTest::mouseClick(window->findChild<QCheckBox*>("chkWarn" + suffix), Qt::LeftButton, {}, QPoint(6, 8));
    case Click::CloseButton:
      window->close();
      return;
  }
}

// Leaves the session with frame and working window open. The returned pointer is the argument's
// own address, so ownership stays with the caller.
Session* startedSession(Session& session) {
  session.start();
  QTest::mouseClick(session.splash()->findChild<QWidget*>(QStringLiteral("lblKeyPress")), Qt::LeftButton);
  return &session;
}

// Delivers the deferred deletes of all objects, as the null receiver stands for every one.
void discardClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// The enums travel through the data table as Qt meta-types; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Warning)
Q_DECLARE_METATYPE(Click)

class FrameWarningsTest : public QObject {
  Q_OBJECT

 private slots:
  // Also runs between the rows of a table, so a window closed in one row is not left over for the
  // next.
  void cleanup() { discardClosedWindows(); }

  void clickClosesTheWarning_data() {
    QTest::addColumn<Warning>("warning");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Click>("click");
    QTest::addColumn<bool>("hideLimit");
    QTest::addColumn<bool>("hideLabET");
    // False means that the front window is not checked in that row, not that another window must
    // be in front.
    QTest::addColumn<bool>("inOutInFront");
    QTest::newRow("frmWarn text") << Warning::Limit << "frmWarn" << Click::Text << false << false << true;
    QTest::newRow("frmWarn check box") << Warning::Limit << "frmWarn" << Click::CheckBox << true << false << true;
    QTest::newRow("frmWarn close button")
        << Warning::Limit << "frmWarn" << Click::CloseButton << false << false << false;
    QTest::newRow("frmWarn2 text") << Warning::LabET << "frmWarn2" << Click::Text << false << false << true;
    QTest::newRow("frmWarn2 check box") << Warning::LabET << "frmWarn2" << Click::CheckBox << false << true << true;
    QTest::newRow("frmWarn2 close button")
        << Warning::LabET << "frmWarn2" << Click::CloseButton << false << false << false;
    // No flag belongs to this warning, so both stay false.
    QTest::newRow("frmWarn3 text") << Warning::Recti << "frmWarn3" << Click::Text << false << false << true;
  }

  // Rules, disclaimer and a second warning stay open; only the clicked warning goes.
  void clickClosesTheWarning() {
    QFETCH(Warning, warning);
    QFETCH(QString, name);
    QFETCH(Click, click);
    QFETCH(bool, hideLimit);
    QFETCH(bool, hideLabET);
    QFETCH(bool, inOutInFront);
    Session session;
    startedSession(session);
    // Puts a further child beside the working window, to show that closing the warning leaves it
    // alone.
    session.frame()->findChild<QAction*>(QStringLiteral("mnuRules"))->trigger();
    open(session, warning);
    QMdiSubWindow* window = openChild(session, name);
    QVERIFY(window != nullptr);
    QCOMPARE(session.frame()->area()->activeSubWindow(), window);

    ::click(window, name.mid(QStringLiteral("frmWarn").size()), click);
    // The window may still exist at this point; being hidden is enough for the lookup to skip it.
    QVERIFY(openChild(session, name) == nullptr);
    QVERIFY(openChild(session, QStringLiteral("frmRules")) != nullptr);
    // Both flags are compared in every row, which catches a check box that sets the other
    // warning's flag.
    QCOMPARE(session.state().hideLimitWarning, hideLimit);
    QCOMPARE(session.state().hideLabETWarning, hideLabET);
    if (inOutInFront)
      QCOMPARE(session.frame()->area()->activeSubWindow(), openChild(session, QStringLiteral("frmInOut")));
  }

  // The click ticks the box and closes the warning as well. Reading the box afterwards works
  // because the deletion is deferred, so no events may be flushed in between.
  void checkBoxShowsTicked() {
    Session session;
    startedSession(session);
    session.openLimitWarning();
    auto* check = openChild(session, QStringLiteral("frmWarn"))->findChild<QCheckBox*>(QStringLiteral("chkWarn"));
    QVERIFY(!check->isChecked());
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(check->isChecked());
  }

  void rectiWarningShowsTheComposedTextInRed() {
    Session session;
    startedSession(session);
    session.openRectiWarning(QStringLiteral("Zeile 1\r\nZeile 2\r\n"));
    auto* text = openChild(session, QStringLiteral("frmWarn3"))->findChild<QTextEdit*>(QStringLiteral("txtWarn3"));
    // Each \r\n must become one line break; keeping both characters as breaks would show an empty
    // line after each line of text.
    QCOMPARE(text->toPlainText(), QStringLiteral("Zeile 1\nZeile 2\n"));
    QCOMPARE(text->palette().color(QPalette::Text), QColor(255, 0, 0));
  }

  // The flags outlive "Neue Daten"; only a new run of the program starts without them.
  void flagsSurviveNewDataUntilTheProgramRestarts() {
    {
      Session session;
      startedSession(session);
      auto* form = session.frame()->findChild<FrmInOut*>();
      // Choosing the option opens the instructions by itself, which is the behaviour the flag
      // later suppresses.
      form->findChild<QRadioButton*>(QStringLiteral("optLabET"))->click();
      QMdiSubWindow* instructions = openChild(session, QStringLiteral("frmWarn2"));
      QVERIFY(instructions != nullptr);
      QTest::mouseClick(instructions->findChild<QCheckBox*>(QStringLiteral("chkWarn2")), Qt::LeftButton, {},
                        QPoint(6, 8));
      session.openLimitWarning();
      QTest::mouseClick(openChild(session, QStringLiteral("frmWarn"))->findChild<QCheckBox*>(QStringLiteral("chkWarn")),
                        Qt::LeftButton, {}, QPoint(6, 8));

      form->findChild<QAbstractButton*>(QStringLiteral("cmdNewData"))->click();
      QVERIFY(session.state().hideLimitWarning);
      QVERIFY(session.state().hideLabETWarning);
      // Chosen again after the reset: the flag is still set, so the instructions must stay away.
      form->findChild<QRadioButton*>(QStringLiteral("optLabET"))->click();
      QVERIFY(openChild(session, QStringLiteral("frmWarn2")) == nullptr);
      session.endProgram();
    }
    // Clears away the first session's windows before the second one starts.
    discardClosedWindows();
    Session restarted;
    startedSession(restarted);
    QVERIFY(!restarted.state().hideLimitWarning);
    QVERIFY(!restarted.state().hideLabETWarning);
    // Shows that the warning really comes back, not only that the flag is false.
    restarted.frame()->findChild<FrmInOut*>()->findChild<QRadioButton*>(QStringLiteral("optLabET"))->click();
    QVERIFY(openChild(restarted, QStringLiteral("frmWarn2")) != nullptr);
  }

  void openingAnOpenWarningBringsItToTheFront() {
    Session session;
    startedSession(session);
    session.openRectiWarning(QStringLiteral("erster Text\r\n"));
    QMdiSubWindow* first = openChild(session, QStringLiteral("frmWarn3"));
    // Takes the front position away from the warning, so that the next call has something to
    // restore.
    session.frame()->findChild<QAction*>(QStringLiteral("mnuRules"))->trigger();
    session.openRectiWarning(QStringLiteral("zweiter Text\r\n"));
    // The same pointer means the window was reused; its text is replaced below, not extended.
    QCOMPARE(openChild(session, QStringLiteral("frmWarn3")), first);
    QCOMPARE(session.frame()->area()->activeSubWindow(), first);
    QCOMPARE(first->findChild<QTextEdit*>()->toPlainText(), QStringLiteral("zweiter Text\n"));
  }

  void backgroundClickClosesTheAuxiliaryWindows() {
    Session session;
    startedSession(session);
    session.frame()->findChild<QAction*>(QStringLiteral("mnuRules"))->trigger();
    session.openLimitWarning();
    session.openRectiWarning(QStringLiteral("x\r\n"));
    session.frame()->findChild<QAction*>(QStringLiteral("mnuProgramInfo"))->trigger();

    // The point near the corner hits the form's own background instead of one of its controls.
    QTest::mouseClick(session.frame()->findChild<FrmInOut*>(), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(session.splash() == nullptr);
    const auto children = session.frame()->area()->subWindowList();
    // Counts the children not hidden, since closed ones can still be listed. Together with the
    // next check it leaves the working window as the only one.
    QCOMPARE(std::count_if(children.begin(), children.end(), [](QMdiSubWindow* child) { return !child->isHidden(); }),
             1);
    QVERIFY(openChild(session, QStringLiteral("frmInOut")) != nullptr);
  }
};

QTEST_MAIN(FrameWarningsTest)
#include "frame_warnings_test.moc"
