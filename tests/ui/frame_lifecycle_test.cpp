/*
 * Drives the application shell through a Session per test case, from the disclaimer to the frame
 * and its MDI child windows. The helpers find widgets by object name and send them clicks, keys
 * and menu triggers; the tests then compare the windows shown, the focus, the texts and the
 * session's record. session.frame() is null until the disclaimer's label is pressed, so a test has
 * to acknowledge before it touches the frame. Closed windows exist until their deferred deletion
 * is delivered, which cleanup() does after each test and some tests do themselves in between.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include "refusal_texts.h"
#include "ui/common/message_box.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_explanation.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"

using velaro::ui::FrmExplanation;
using velaro::ui::FrmInOut;
using velaro::ui::FrmMDIVelaro;
using velaro::ui::Session;

namespace {

// Sorted, because topLevelWidgets() promises no order. MDI children are not top-level widgets and
// do not appear: a frame with its working window gives just "frmMDIVelaro".
QStringList visibleWindows() {
  QStringList names;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) names.append(window->objectName());
  names.sort();
  return names;
}

// Names the widget inside each sub-window, not the sub-window itself. Creation order keeps the
// result independent of which child is active or in front; hidden children are left out.
QStringList openChildren(const FrmMDIVelaro& frame) {
  QStringList names;
  for (QMdiSubWindow* child : frame.area()->subWindowList(QMdiArea::CreationOrder))
    if (!child->isHidden()) names.append(child->widget()->objectName());
  return names;
}

// Searches the whole tree below the frame. Null once the working window has been closed and its
// deletion delivered.
FrmInOut* workingWindow(const FrmMDIVelaro& frame) { return frame.findChild<FrmInOut*>(); }

// The window must be the disclaimer, since the search result is used unchecked. The click makes
// the session drop that window, so a pointer to it must not be used afterwards.
void clickLabel(QWidget* window) {
  QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("lblKeyPress")), Qt::LeftButton);
}

// Fires the action by object name without opening its menu, so a menu's aboutToShow is not emitted
// on the way. The entry must exist; a wrong name dereferences null.
void trigger(const FrmMDIVelaro& frame, const char* entry) {
  frame.findChild<QAction*>(QString::fromLatin1(entry))->trigger();
}

// Selects the old content first so that the keys replace it: a box showing "0" becomes "20", not
// "020" or "200". Real key events are sent, so the form reacts as it does to a user's typing,
// which setText() would not guarantee.
void typeInto(QWidget* form, const char* boxName, const char* text) {
  auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(boxName));
  box->selectAll();
  QTest::keyClicks(box, QString::fromLatin1(text));
}

// Records the windows in the order their close events arrive.
class CloseRecorder : public QObject {
 public:
  // A filter on the application object sees the events of all widgets. Recording starts here, so a
  // test creates the recorder only after opening its windows; declared after the Session, it is
  // also gone before the Session is destroyed.
  CloseRecorder() { qApp->installEventFilter(this); }
  ~CloseRecorder() override { qApp->removeEventFilter(this); }

  QStringList closed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    // The sub-window is tested first because it is a QWidget too, and is recorded under its
    // content's name. The content gets a close event of its own, but it is not a window, so the
    // isWindow() test below keeps it from being counted twice.
    if (auto* child = qobject_cast<QMdiSubWindow*>(watched)) {
      closed.append(child->widget()->objectName());
    } else if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) {
      closed.append(widget->objectName());
    }
    // False lets the event go on to its window; true would swallow it and the window would stay
    // open.
    return false;
  }
};

// Closed windows are discarded on the next turn of the event loop.
void discardClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class FrameLifecycleTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this after every test function and data row, when the test's local Session is
  // already destroyed. Without it, windows left by one case could still be found by the next.
  void cleanup() { discardClosedWindows(); }

  void startShowsOnlyTheDisclaimer() {
    Session session;
    session.start();
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("frmSplash")});
    QCOMPARE(session.splash()->pos(), QPoint(0, 0));
    QCOMPARE(session.splash()->size(), QSize(544, 493));
    QVERIFY(session.splash()->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The frame must not exist yet at all, hidden or otherwise; it is created by the
    // acknowledgement.
    QVERIFY(session.frame() == nullptr);
  }

  void acknowledgementOpensFrameWithWorkingWindow() {
    Session session;
    session.start();
    clickLabel(session.splash());
    // Null directly after the click, without a turn of the event loop: the session lets go of the
    // disclaimer at once.
    QVERIFY(session.splash() == nullptr);
    FrmMDIVelaro* frame = session.frame();
    QVERIFY(frame != nullptr);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("frmMDIVelaro")});
    QVERIFY(frame->windowState().testFlag(Qt::WindowMaximized));
    // Only the beginning is fixed; what follows in the title is left open.
    QVERIFY(frame->windowTitle().startsWith(QStringLiteral("VELARO 2007 ")));
    QVERIFY(workingWindow(*frame) != nullptr);
    QCOMPARE(frame->area()->activeSubWindow()->widget(), workingWindow(*frame));
    QCOMPARE(frame->area()->activeSubWindow()->pos(), QPoint(73, 0));
  }

  // Computed on each Indikation, cleared by "Neue Daten"; the working window keeps its size and place.
  void statusBarShowsTheStabilityOfEachProposal() {
    Session session;
    session.start();
    clickLabel(session.splash());
    FrmMDIVelaro* frame = session.frame();
    FrmInOut* form = workingWindow(*frame);
    QMdiSubWindow* child = frame->area()->activeSubWindow();
    // Taken before the first status text appears, so the comparison at the end covers showing,
    // replacing and clearing it.
    const QSize childSize = child->size();
    QCOMPARE(frame->stabilityText(), QString());
    // Default case: no deviation, nothing within ±2° comes near the 5° gates.
    form->findChild<QPushButton*>(QStringLiteral("cmdIndication"))->click();
    QCOMPARE(frame->stabilityText(), QStringLiteral("Vorschlag stabil bei ±2° / ±1 mm"));
    // 20° eso everywhere: abduction 9 (one below the default 10) makes it incomitant, another plan.
    for (const char* box : {"txtHDPP", "txtHDN", "txtHDLI", "txtHDRE", "txtHDO", "txtHDU"}) typeInto(form, box, "20");
    form->findChild<QPushButton*>(QStringLiteral("cmdIndication"))->click();
    // Compares the beginning only, since the text may continue after the number of differing
    // plans. The message prints the whole text on failure.
    QVERIFY2(frame->stabilityText().startsWith(QStringLiteral("Innerhalb ±2° / ±1 mm: 1 anderer Operationsplan")),
             qPrintable(frame->stabilityText()));
    form->findChild<QPushButton*>(QStringLiteral("cmdNewData"))->click();
    QCOMPARE(frame->stabilityText(), QString());
    QCOMPARE(child->size(), childSize);
    QCOMPARE(child->pos(), QPoint(73, 0));
  }

  // A surgeon without a mouse: the acknowledgement has the focus when the disclaimer opens.
  void keyboardAcknowledgesTheDisclaimer_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("acknowledges");
    // Qt reports the main Enter key and the keypad's as different key codes, so each needs its
    // row. The rows with false make sure that an arbitrary key or Escape does not count as an
    // acknowledgement.
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("a letter") << int(Qt::Key_D) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
  }
  void keyboardAcknowledgesTheDisclaimer() {
    QFETCH(int, key);
    QFETCH(bool, acknowledges);
    Session session;
    session.start();
    // Qt gives no widget the focus until its window is active, so focusWidget() would be null
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(session.splash()));
    QWidget* label = session.splash()->findChild<QWidget*>(QStringLiteral("lblKeyPress"));
    QCOMPARE(QApplication::focusWidget(), label);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    // Checked as a pair: either the frame exists and the disclaimer is gone, or neither has
    // happened.
    QCOMPARE(session.frame() != nullptr, acknowledges);
    QCOMPARE(session.splash() == nullptr, acknowledges);
  }

  // The focus frame shows where Enter and Space act.
  void acknowledgementShowsItsFocus() {
    Session session;
    session.start();
    QVERIFY(QTest::qWaitForWindowActive(session.splash()));
    QWidget* label = session.splash()->findChild<QWidget*>(QStringLiteral("lblKeyPress"));
    // Compares rendered pixels, so the test does not depend on how the focus is drawn, only that
    // it can be seen.
    const QImage focused = label->grab().toImage();
    label->clearFocus();
    QCOMPARE_NE(label->grab().toImage(), focused);
    // The mouse acknowledges even when the label has lost the focus.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(session.frame() != nullptr);
  }

  // Here the disclaimer is opened a second time over a running frame. Acknowledging it must lead
  // back to the same frame and form, which is why the pointers are compared and not just the
  // values.
  void programInfoAndBackKeepsTheMeasurements() {
    Session session;
    session.start();
    clickLabel(session.splash());
    FrmMDIVelaro* frame = session.frame();
    FrmInOut* form = workingWindow(*frame);
    typeInto(form, "txtHDPP", "20");
    // The record follows the typing directly; no Indikation has been pressed.
    QCOMPARE(session.state().record.hdpp, 20);

    trigger(*frame, "mnuProgramInfo");
    QVERIFY(session.splash() != nullptr);
    QVERIFY(session.splash()->isVisible());
    clickLabel(session.splash());

    QCOMPARE(session.frame(), frame);
    QCOMPARE(workingWindow(*frame), form);
    QCOMPARE(frame->area()->activeSubWindow()->widget(), form);
    QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtHDPP"))->text(), QStringLiteral("20"));
    QCOMPARE(session.state().record.hdpp, 20);
  }

  // The frame's close button ends the program as "Programm&ende" does, with the program
  // information open or not.
  void closingTheFrameEndsTheProgram() {
    for (const bool programInfo : {false, true}) {
      Session session;
      QSignalSpy ended(&session, &Session::programEnded);
      session.start();
      clickLabel(session.splash());
      if (programInfo) trigger(*session.frame(), "mnuProgramInfo");
      // Makes sure the round really starts with the disclaimer open or closed as intended.
      QCOMPARE(session.splash() != nullptr, programInfo);
      session.frame()->close();
      // Exactly one signal: closing the frame and ending the session must not each report the end.
      QCOMPARE(ended.count(), 1);
      QVERIFY(visibleWindows().isEmpty());
      QVERIFY(session.splash() == nullptr);
      // cleanup() runs only after the whole function, so the first round's windows are discarded
      // here before the second begins.
      discardClosedWindows();
    }
  }

  void programEndeClosesRulesAndRectiWarning() {
    Session session;
    QSignalSpy ended(&session, &Session::programEnded);
    session.start();
    clickLabel(session.splash());
    trigger(*session.frame(), "mnuRules");
    session.openRectiWarning(QStringLiteral("RA: 3 gerade Muskeln\r\n"));
    // The warning is an MDI child like the rules, so ending the program has to take both away
    // along with the frame.
    QCOMPARE(openChildren(*session.frame()), (QStringList{"frmInOut", "frmRules", "frmWarn3"}));

    trigger(*session.frame(), "mnuEnd");
    QCOMPARE(ended.count(), 1);
    QVERIFY(visibleWindows().isEmpty());
  }

  // "&Ende" of the working window closes the windows one by one in a fixed order.
  // Opened from "&Information", listed in "&Datei", refreshed by each Indikation, emptied by
  // "Neue Daten" and closed with the frame.
  void explanationWindowFollowsEachIndikation() {
    Session session;
    session.start();
    clickLabel(session.splash());
    FrmMDIVelaro* frame = session.frame();
    FrmInOut* form = workingWindow(*frame);
    trigger(*frame, "mnuExplanation");
    auto* window = frame->findChild<FrmExplanation*>();
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("VELARO 2007: Begründung"));
    QCOMPARE(window->text(), QStringLiteral("Noch kein Indikationsvorschlag berechnet."));
    auto* files = frame->findChild<QMenu*>(QStringLiteral("mnuFiles"));
    // Emitted by hand because the window list is brought up to date when the menu is about to
    // show; no menu has to pop up for it.
    emit files->aboutToShow();
    // The working window was opened first and takes number 1, so this window is number 2.
    QCOMPARE(files->actions().last()->text(), QStringLiteral("&2 VELARO 2007: Begründung"));

    typeInto(form, "txtHDPP", "20");
    typeInto(form, "txtHDN", "25");
    form->findChild<QPushButton*>(QStringLiteral("cmdIndication"))->click();
    // Medial rectus h + y/3 = D(0.75, 20) / 2 + D(0.75, 5) / 3 = 5.902 + 1.210 = 7.11, shown as 7,0 mm
    // beyond its 6.5 mm limit.
    for (const char* expected :
         {"(Infantile) Esotropie, Basistyp, größerer Nahwinkel", "Regel: Basistyp, ein Auge (kkon)",
          "Zeile: RA Rect. medialis Rücklagerung 7,0 mm", "Farbe rot", "Stabilität"})
      QVERIFY2(window->text().contains(QString::fromUtf8(expected)), expected);
    // The window stays open and falls back to the text it had before the first calculation.
    form->findChild<QPushButton*>(QStringLiteral("cmdNewData"))->click();
    QCOMPARE(window->text(), QStringLiteral("Noch kein Indikationsvorschlag berechnet."));

    CloseRecorder recorder;
    session.endProgram();
    // Asks only that the window gets its close event; its place in the sequence is not checked
    // here.
    QVERIFY(recorder.closed.contains(QStringLiteral("frmExplanation")));
    QVERIFY(visibleWindows().isEmpty());
  }

  // The working window stands at 1100 twips = 73 px with 12885 twips = 859 px width, so its right
  // edge is pixel 931. A frame 1800 px wide leaves room: the Begründung, 750 px wide, starts at
  // pixel 932. One 1200 px wide leaves 268 px, less than the 400 px a readable column needs: the
  // Begründung stands at the right edge over the working window. Either way a click into the
  // working window leaves it in front.
  void explanationOpensBesideTheFindingsAndStaysInFront_data() {
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<bool>("beside");
    QTest::newRow("room beside") << 1800 << true;
    QTest::newRow("no room") << 1200 << false;
  }

  void explanationOpensBesideTheFindingsAndStaysInFront() {
    QFETCH(int, frameWidth);
    QFETCH(bool, beside);
    Session session;
    session.start();
    clickLabel(session.splash());
    FrmMDIVelaro* frame = session.frame();
    // The frame opens maximized and has to leave that state before it can take a given size. The
    // window system may apply the size later, hence the retrying comparison.
    frame->showNormal();
    frame->setGeometry(0, 0, frameWidth, 900);
    QTRY_COMPARE(frame->width(), frameWidth);
    FrmInOut* form = workingWindow(*frame);
    // QRect::right() is the last pixel inside, x + width - 1 = 73 + 859 - 1 = 931, so a neighbour
    // without overlap starts at 932.
    QCOMPARE(form->parentWidget()->geometry().right(), 931);
    trigger(*frame, "mnuExplanation");
    auto* child = qobject_cast<QMdiSubWindow*>(frame->findChild<FrmExplanation*>()->parentWidget());
    const int area = frame->area()->viewport()->width();
    // Without room the left edge is counted back from the area's right edge: a viewport 1200 px
    // wide gives 1200 - 750 = 450, which lies over the working window.
    QCOMPARE(child->geometry(), QRect(beside ? 932 : area - 750, 0, 750, 684));
    QCOMPARE(child->geometry().intersects(form->parentWidget()->geometry()), !beside);

    QTest::mouseClick(form->findChild<QLineEdit*>(QStringLiteral("txtHDPP")), Qt::LeftButton);
    QTRY_COMPARE(frame->area()->activeSubWindow(), form->parentWidget());
    QVERIFY(child->isVisible());
    // Stacking order runs from bottom to top, so the last entry is the one in front. The working
    // window is active while the explanation still lies above it: activating must not raise.
    QCOMPARE(frame->area()->subWindowList(QMdiArea::StackingOrder).last(), child);
  }

  // Opens the rules, all three warnings and the program information first, so that each of them
  // takes part in the sequence. The expected order differs from the order of opening: the
  // disclaimer goes first although it was opened last, and the frame closes after everything it
  // contains.
  void endClosesEveryWindowInOrder() {
    Session session;
    QSignalSpy ended(&session, &Session::programEnded);
    session.start();
    clickLabel(session.splash());
    trigger(*session.frame(), "mnuRules");
    session.openLimitWarning();
    session.openLabETWarning();
    session.openRectiWarning(QStringLiteral("x\r\n"));
    trigger(*session.frame(), "mnuProgramInfo");
    CloseRecorder recorder;

    session.endProgram();
    QCOMPARE(recorder.closed,
             (QStringList{"frmSplash", "frmWarn", "frmWarn2", "frmWarn3", "frmInOut", "frmRules", "frmMDIVelaro"}));
    QCOMPARE(ended.count(), 1);
    QVERIFY(visibleWindows().isEmpty());
  }

  void fileMenuListsAndSwitchesTheOpenChildWindows() {
    Session session;
    session.start();
    clickLabel(session.splash());
    FrmMDIVelaro* frame = session.frame();
    trigger(*frame, "mnuRules");
    session.openRectiWarning(QStringLiteral("x\r\n"));
    auto* files = frame->findChild<QMenu*>(QStringLiteral("mnuFiles"));
    emit files->aboutToShow();

    QStringList entries;
    // A separator has an empty text, which is the "" between the commands and the numbered
    // windows.
    for (QAction* entry : files->actions()) entries.append(entry->text());
    QCOMPARE(entries, (QStringList{"&Indikation", "Untersuchung &speichern", "Untersuchung ö&ffnen …",
                                   "Archiv si&chern …", "&Bericht drucken …", "Bericht als &PDF speichern …",
                                   "Er&gebnis an Praxissoftware", "Programm&ende", "", "&1 VELARO 2007",
                                   "&2 VELARO 2007: Regeln und Hinweise, die Sie beherzigen sollten ... ",
                                   "&3 Velaro 2007: Wichtiger Hinweis!"}));
    // The warning was opened last and is therefore the active window, which the list marks with a
    // check.
    QVERIFY(files->actions().last()->isChecked());
    // Counted from 0, entries 0 to 7 are commands, 8 is the separator and 9 the working window, so
    // 10 is the rules window.
    files->actions().at(10)->trigger();
    QCOMPARE(frame->area()->activeSubWindow()->widget()->objectName(), QStringLiteral("frmRules"));
  }

  // "&Information" and the working window's "&Indikation" share Alt+I; the command wins.
  void sharedAccessKeyPressesTheWorkingWindowsCommand() {
    Session session;
    session.start();
    clickLabel(session.splash());
    // Access keys reach only an active window.
    QVERIFY(QTest::qWaitForWindowActive(session.frame()));
    FrmInOut* form = workingWindow(*session.frame());
    auto* box = form->findChild<QLineEdit*>(QStringLiteral("txtHDPP"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_I, Qt::AltModifier);
    // The result box being shown proves that the command ran; the absence of a popup proves that
    // the menu did not open as well.
    QVERIFY(form->findChild<QPlainTextEdit*>(QStringLiteral("txtIndikation"))->isVisibleTo(form));
    QVERIFY(QApplication::activePopupWidget() == nullptr);

    // The counterpart: a key the working window does not claim still opens the frame's menu.
    QTest::keyClick(box, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(QApplication::activePopupWidget(), session.frame()->findChild<QMenu*>(QStringLiteral("mnuFiles")));
    // An open popup would keep taking the input meant for later tests.
    QApplication::activePopupWidget()->close();
  }

  // "&alle gleich" / "&Ausdruck" share A, "&Einzelwerte" / "&Ende" share E: the key moves the focus
  // to the next of them in tab order, cycling, and presses none; leaving the box is checked first.
  void accessKeySharedInTheWorkingWindowOnlyMovesTheFocus_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("entry");
    // One Alt key press is made for each name in the path. Three names show the cycle: first,
    // second, first again. A refused entry has one name, the box itself, because the focus must
    // not leave it.
    QTest::addColumn<QStringList>("focusPath");
    QTest::addColumn<QStringList>("messages");
    const QStringList refused{QString::fromUtf8(velaro::refusal::kAngle)};
    QTest::newRow("A after a valid entry")
        << int(Qt::Key_A) << "20" << QStringList{"optFillAll", "cmdPrint", "optFillAll"} << QStringList();
    QTest::newRow("E after a valid entry")
        << int(Qt::Key_E) << "20" << QStringList{"optSingleValue", "cmdClose", "optSingleValue"} << QStringList();
    QTest::newRow("A after a refused entry") << int(Qt::Key_A) << "51" << QStringList{"txtHDPP"} << refused;
    QTest::newRow("E after a refused entry") << int(Qt::Key_E) << "51" << QStringList{"txtHDPP"} << refused;
  }

  void accessKeySharedInTheWorkingWindowOnlyMovesTheFocus() {
    QFETCH(int, key);
    QFETCH(QString, entry);
    QFETCH(QStringList, focusPath);
    QStringList messages;
    // Collects the texts instead of showing a box that would wait for an answer. The function
    // holds a reference to the local list, so it is removed again before the list goes out of
    // scope.
    velaro::ui::MessageBox::setAnswerer([&messages](const QString&, const QString& text) { messages << text; });
    Session session;
    session.start();
    clickLabel(session.splash());
    QVERIFY(QTest::qWaitForWindowActive(session.frame()));
    FrmInOut* form = workingWindow(*session.frame());
    auto* angle = form->findChild<QLineEdit*>(QStringLiteral("txtHDPP"));
    angle->setFocus();
    typeInto(form, "txtHDPP", qPrintable(entry));
    for (const QString& expected : focusPath) {
      // Sent to whichever widget has the focus now, so each press continues from where the last
      // one ended.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
      QTest::qWait(200);  // longer than a button's animated click
      QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
    velaro::ui::MessageBox::clearAnswerer();
    // Compares with the current row's "messages" column: empty for 20, a single refusal for 51.
    QTEST(messages, "messages");
    // Receiving the focus must not select optFillAll: the other choice stays checked, and another
    // angle keeps its 0 both in its box and in the record.
    QVERIFY(form->findChild<QRadioButton*>(QStringLiteral("optSingleValue"))->isChecked());
    QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtHDO"))->text(), QStringLiteral("0"));
    QCOMPARE(session.state().record.hdo, 0);
    QVERIFY(session.frame() != nullptr && session.frame()->isVisible());  // "Ende" was not pressed
  }

  // A second "&Begründung" brings the open window to the front instead of opening another; once
  // closed, it opens again with the result shown.
  void explanationOpenedTwiceIsOneWindow() {
    Session session;
    session.start();
    clickLabel(session.splash());
    FrmMDIVelaro* frame = session.frame();
    FrmInOut* form = workingWindow(*frame);
    typeInto(form, "txtHDPP", "20");
    form->findChild<QPushButton*>(QStringLiteral("cmdIndication"))->click();
    trigger(*frame, "mnuExplanation");
    // Makes the rules the active window, so the next trigger has to bring the explanation back to
    // the front.
    trigger(*frame, "mnuRules");
    trigger(*frame, "mnuExplanation");
    QCOMPARE(openChildren(*frame), (QStringList{"frmInOut", "frmExplanation", "frmRules"}));
    auto* window = frame->findChild<FrmExplanation*>();
    QCOMPARE(frame->area()->activeSubWindow()->widget(), window);
    const QString shown = window->text();
    QVERIFY2(shown.contains(QStringLiteral("Stabilität")), qPrintable(shown));

    // Closes the sub-window around the form. Its deletion is then delivered so that the later
    // search cannot find the old window.
    window->parentWidget()->close();
    discardClosedWindows();
    trigger(*frame, "mnuExplanation");
    // The explanation now comes after the rules in creation order, which shows that it is a new
    // window. Its text is the same without another Indikation.
    QCOMPARE(openChildren(*frame), (QStringList{"frmInOut", "frmRules", "frmExplanation"}));
    QCOMPARE(frame->findChild<FrmExplanation*>()->text(), shown);
  }

  // Tab and Shift+Tab go round the disclaimer's controls and back to the acknowledgement, which Enter
  // still presses; the focus never leaves the window.
  void tabGoesRoundTheDisclaimer() {
    Session session;
    session.start();
    QWidget* splash = session.splash();
    QVERIFY(QTest::qWaitForWindowActive(splash));
    QWidget* label = splash->findChild<QWidget*>(QStringLiteral("lblKeyPress"));
    for (Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier}) {
      QStringList visited;
      // The body runs before the test because the walk starts on the label, where the condition
      // would end it at once. The limit of 10 ends the walk if the focus never comes back.
      do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, direction);
        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->window(), splash);
        visited << QApplication::focusWidget()->objectName();
      } while (QApplication::focusWidget() != label && visited.size() < 10);
      // The disclaimer's text, read-only, takes the focus so that its keys scroll it, and gives it on.
      QCOMPARE(visited, (QStringList{"txtDisclaimer", "lblKeyPress"}));
      // Moving through the controls must not acknowledge anything.
      QVERIFY(session.frame() == nullptr);
    }
    QTest::keyClick(label, Qt::Key_Return);
    QVERIFY(session.frame() != nullptr);
  }

  // Unlike the return from the program information, reopening after a close starts over: box and
  // record are both back at 0, so what is shown and what would be calculated agree.
  void indicationEntryReopensAClosedWorkingWindowFresh() {
    Session session;
    session.start();
    clickLabel(session.splash());
    FrmMDIVelaro* frame = session.frame();
    typeInto(workingWindow(*frame), "txtHDPP", "20");
    workingWindow(*frame)->parentWidget()->close();
    discardClosedWindows();
    // Holds only because the deferred deletion was delivered just before; the trigger below
    // therefore has to create a new form.
    QVERIFY(workingWindow(*frame) == nullptr);

    trigger(*frame, "mnuInOut");
    QVERIFY(workingWindow(*frame) != nullptr);
    QCOMPARE(workingWindow(*frame)->findChild<QLineEdit*>(QStringLiteral("txtHDPP"))->text(), QStringLiteral("0"));
    QCOMPARE(session.state().record.hdpp, 0);
  }
};

// Creates the QApplication that the widgets and the recorder's qApp rely on, then runs the private
// slots.
QTEST_MAIN(FrameLifecycleTest)
#include "frame_lifecycle_test.moc"
