// Every window, dialog and menu the program can show speaks German, also the toolkit's own parts.
#include "ui/common/toolkit_language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/common/message_box.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"

using namespace velaro::ui;

namespace {

// The toolkit's English words that can appear in this program's windows, dialogs and menus. "OK" and
// "Name" are German as well.
const QRegularExpression kEnglish(QStringLiteral(
    "\\b(Yes|No|Cancel|Save|Open|Look in|File name|Files of type|Move|Size|Minimize|Maximize|Restore|Stay on Top|"
    "Close|Copy|Select All|Cut|Paste|Undo|Redo|Delete|Back|Forward|Parent Directory|Create New Folder|New Folder|"
    "List View|Detail View|Type|Date Modified|Rename|Show hidden files|Recent Places)\\b"));

// An ampersand inside a word would split it for the word-boundary search: "S&ave" only matches
// once it has become "Save".
QString withoutMnemonics(QString text) { return text.remove(QLatin1Char('&')); }

// Goes down into submenus by calling itself, so the texts of a whole menu tree come back as one
// flat list. The menu must not be null.
QStringList menuTexts(const QMenu* menu) {
  QStringList texts{menu->title()};
  for (const QAction* entry : menu->actions()) {
    texts << entry->text() << entry->toolTip();
    if (entry->menu()) texts << menuTexts(entry->menu());
  }
  return texts;
}

QStringList headerTexts(const QAbstractItemView* view) {
  QStringList texts;
  const QAbstractItemModel* model = view->model();
  // A view may have no model set yet; it then simply contributes no headings.
  if (!model) return texts;
  // Columns are counted below the view's root index, since a tree-like model may have a different
  // number of columns under each parent.
  for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
    texts << model->headerData(column, Qt::Horizontal).toString();
  return texts;
}

// Every text a window shows of itself and its controls: captions, tooltips, items, column headings.
QStringList windowTexts(const QWidget* window) {
  QStringList texts{window->windowTitle(), window->toolTip()};
  // findChildren searches all levels and includes hidden controls, so a text counts even if it is
  // not on screen at the moment.
  for (const QWidget* control : window->findChildren<QWidget*>()) {
    texts << control->toolTip();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) texts << button->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) texts << label->text();
    // Only the placeholder is taken from a line edit; its content is data, not a caption.
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) texts << edit->placeholderText();
    if (auto* view = qobject_cast<const QAbstractItemView*>(control)) texts << headerTexts(view);
    if (auto* combo = qobject_cast<const QComboBox*>(control))
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    for (const QAction* action : control->actions()) texts << action->text() << action->toolTip();
  }
  return texts;
}

// Runs `inspect` on the popup menu or modal dialog that `open` brings up, once it is up; `inspect`
// lets it go on. Returns the watch, to be dropped where `open` comes back only after the popup closed.
QPointer<QTimer> whileShown(const std::function<QWidget*()>& shownWidget, const std::function<void(QWidget*)>& inspect,
                            const std::function<void()>& open) {
  // The timer is needed because `open` may block in the event loop of a menu or dialog. The timer
  // still fires inside that loop, which is the only place from which the popup can be read and
  // closed.
  auto* poll = new QTimer;
  int attempts = 0;
  // Captures by value, since the timer can outlive this call: both functions and the counter are
  // the lambda's own copies, and `mutable` lets it count in its copy.
  QObject::connect(poll, &QTimer::timeout, [=]() mutable {
    QWidget* shown = shownWidget();
    // At 10 ms a round, the 500th miss comes after about 5 seconds; the watch then ends without
    // calling `inspect`.
    if (!shown && ++attempts < 500) return;
    // Stopped before `inspect` runs, because `inspect` may start an event loop of its own, in
    // which a running timer would fire again for the same widget.
    poll->stop();
    poll->deleteLater();
    if (shown) inspect(shown);
  });
  poll->start(10);
  // Becomes null by itself once the timer is deleted, so a caller can delete through it in either
  // case.
  const QPointer<QTimer> watch(poll);
  open();
  return watch;
}

// Null while no modal widget is up or while it is of another kind, so the polling goes on until
// the right one appears. The same holds for the file dialog below.
QWidget* modalMessageBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }
QWidget* modalFileDialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

// The menu the user gets by the right mouse button on `control`.
QStringList contextMenuTexts(QWidget* control) {
  QStringList texts;
  auto* area = qobject_cast<QAbstractScrollArea*>(control);
  // A scroll area receives mouse and context menu events through its viewport, so the event and
  // its position must refer to that.
  QWidget* target = area ? area->viewport() : control;
  const QPointer<QTimer> watch =
      whileShown([] { return QApplication::activePopupWidget(); },
                 [&texts](QWidget* popup) {
                   texts = menuTexts(qobject_cast<QMenu*>(popup));
                   // Ends the menu's own event loop, if it runs one, so that sendEvent below can
                   // return.
                   popup->close();
                 },
                 [target] {
                   const QPoint at = target->rect().center();
                   QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
                   QApplication::sendEvent(target, &event);
                 });
  // A control without a context menu leaves the timer running. It must go before `texts` does,
  // because its lambda writes there and would otherwise catch some later popup.
  delete watch.data();
  return texts;
}

// The English words among `texts`, with where they were found.
QStringList englishIn(const QString& where, const QStringList& texts) {
  QStringList found;
  for (const QString& text : texts) {
    // The match is case-sensitive and takes whole words: "&Close" is found, "Ver&schieben" is not.
    // Only the first English word of each text is reported.
    const QRegularExpressionMatch match = kEnglish.match(withoutMnemonics(text));
    if (match.hasMatch()) found << where + QStringLiteral(": \"") + match.captured(1) + QStringLiteral("\" in ") + text;
  }
  return found;
}

// A session with the frame, the working window, the disclaimer, the rules and the three warnings open.
struct AllWindows {
  // The order matters: start() has to provide the splash window whose label is clicked, and
  // openSplash() comes last so that the tests can read the splash window beside the others.
  AllWindows() {
    session.start();
    QTest::mouseClick(session.splash()->findChild<QWidget*>(QStringLiteral("lblKeyPress")), Qt::LeftButton);
    session.openRules();
    session.openLimitWarning();
    session.openLabETWarning();
    session.openRectiWarning(QStringLiteral("RA: mehr als zwei gerade Muskeln\r\n"));
    session.openSplash();
  }
  QList<QMdiSubWindow*> children() const { return session.frame()->area()->subWindowList(); }
  Session session;
};

}  // namespace

class ToolkitLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(installToolkitGerman(*QCoreApplication::instance(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  }
  // Carries out pending deleteLater() calls, such as those of the polling timers, before the next
  // test begins.
  void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Runs after initTestCase has installed German, and the tests below still expect German after
  // this failed attempt.
  void missingTranslationIsReported() {
    QVERIFY(!installToolkitGerman(*QCoreApplication::instance(), QStringLiteral("/nonexistent/translations")));
  }

  void windowsAndTheirMenusAreGerman() {
    AllWindows all;
    QStringList english;
    const QMenuBar* menuBar = all.session.frame()->menuBar();
    for (QAction* entry : menuBar->actions()) {
      // popup() returns at once, so the menu can be read while it is up and has to be closed here
      // explicitly.
      entry->menu()->popup({0, 0});  // lists the open windows
      english << englishIn(QStringLiteral("frame menu"), menuTexts(entry->menu()));
      entry->menu()->close();
    }
    english << englishIn(QStringLiteral("frmSplash"), windowTexts(all.session.splash()));
    for (QMdiSubWindow* child : all.children()) {
      const QString name = child->widget()->objectName();
      english << englishIn(name, windowTexts(child));
      if (child->systemMenu())
        english << englishIn(name + QStringLiteral(" title-bar menu"), menuTexts(child->systemMenu()));
    }
    // Collected before any context menu opens, so widgets created by those menus do not join the
    // list being walked.
    QList<QWidget*> boxes = all.session.splash()->findChildren<QWidget*>();
    for (QMdiSubWindow* child : all.children()) boxes << child->findChildren<QWidget*>();
    for (QWidget* box : boxes)
      if (qobject_cast<QLineEdit*>(box) || qobject_cast<QAbstractScrollArea*>(box))
        if (box->isVisible())
          english << englishIn(box->objectName() + QStringLiteral(" context menu"), contextMenuTexts(box));
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
  }

  // A window of fixed size offers what a fixed dialog offers: it is moved and closed, not sized, not
  // kept on top, neither minimised nor maximised.
  void fixedWindowsOfferOnlyMoveAndClose() {
    AllWindows all;
    for (QMdiSubWindow* child : all.children()) {
      if (!child->systemMenu() || child->windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
      QStringList offered;
      for (const QAction* entry : child->systemMenu()->actions())
        if (entry->isVisible() && !entry->isSeparator()) offered << entry->text();
      const QString name = child->widget()->objectName();
      // Compared exactly, including order and mnemonics; hidden entries and separators were left
      // out above.
      const QStringList expected{QStringLiteral("Ver&schieben"), QStringLiteral("Schl&ießen")};
      QVERIFY2(offered == expected, qPrintable(name + QStringLiteral(": ") + offered.join(QStringLiteral(", "))));
    }
  }

  void messageBoxesAreGerman() {
    QStringList english;
    const auto inspectAndAnswer = [&english](QWidget* box) {
      english << englishIn(QStringLiteral("message box"), windowTexts(box));
      // The texts are read first, because the click closes the box and lets the blocked call
      // return.
      qobject_cast<QMessageBox*>(box)->buttons().constFirst()->click();
    };
    whileShown(modalMessageBox, inspectAndAnswer,
               [] { MessageBox::information(nullptr, QStringLiteral("Bitte eine Zahl eingeben")); });
    whileShown(modalMessageBox, inspectAndAnswer,
               [] { MessageBox::question(nullptr, QStringLiteral("Als PDF-Datei speichern?")); });
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
  }

  // "&Ausdruck" without a printer: the question's buttons, then the file dialog with its menus.
  void printoutWithoutPrinterIsGerman() {
    if (QGuiApplication::primaryScreen()->grabWindow(0).isNull()) QSKIP("no screen image here: no question follows");
    AllWindows all;
    auto* print = all.session.frame()->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
    QStringList buttons;
    QStringList english;
    QString dialogTitle;
    const auto inspectDialog = [&](QWidget* dialog) {
      dialogTitle = dialog->windowTitle();
      english << englishIn(QStringLiteral("file dialog"), windowTexts(dialog));
      // Only views that leave their menu to the dialog are asked, and only visible ones. Each menu
      // opens while the dialog is still modal, so a second watch runs inside the first.
      for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>())
        if (view->isVisible() && view->contextMenuPolicy() == Qt::CustomContextMenu)
          english << englishIn(QStringLiteral("file dialog context menu"), contextMenuTexts(view));
      // Rejecting ends the dialog without choosing a file.
      qobject_cast<QDialog*>(dialog)->reject();
    };
    const auto answerYes = [&](QWidget* box) {
      for (QAbstractButton* button : qobject_cast<QMessageBox*>(box)->buttons()) buttons << button->text();
      // The watch for the file dialog starts before the click on Yes and is deliberately kept: the
      // dialog may appear only after the click has returned and the box has closed. The lambdas
      // write to locals of the test, which outlive both dialogs because the outer click on the
      // print button is still running.
      whileShown(modalFileDialog, inspectDialog,
                 [box] { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    };
    whileShown(modalMessageBox, answerYes, [print] { print->click(); });
    // Button order differs between platforms, so the texts are sorted before comparing.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    // The title is set only by inspectDialog, so this also proves that the file dialog really
    // appeared and was searched.
    QCOMPARE(dialogTitle, QStringLiteral("Bildschirmkopie speichern"));
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
  }
};

// Written out instead of using QTEST_MAIN so that the environment variable is set before the
// application object exists. The exit code is that of qExec, nonzero if a test fails.
int main(int argc, char** argv) {
  // Keep the print system from finding a real printer on the test machine.
  qputenv("CUPS_SERVER", "/nonexistent/velaro-test-cups.sock");
  QApplication app(argc, argv);
  ToolkitLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "toolkit_language_test.moc"
