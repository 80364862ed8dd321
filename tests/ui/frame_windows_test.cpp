/*
 * Compares the look of the disclaimer, the rules and the warnings with fixed expectations: place,
 * size, wording, fonts, colours and icons. AllWindows opens them together in a session of its own,
 * and the tests fetch windows and controls from it by object name. Most expectations stand in data
 * tables, and each row builds its windows anew, so a click or close in one test cannot affect
 * another. Some tests go beyond stored values and measure the layout or inspect the drawn pixels.
 */
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QtMath>

#include "ui/frame/artwork.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"

using velaro::ui::FrmMDIVelaro;
using velaro::ui::Session;

namespace {

// Returns the MDI window around the form, so geometry and flags read from it are the outer ones;
// controls are still found, as the search goes down through all levels.
QWidget* openChild(const Session& session, const QString& name) {
  for (QMdiSubWindow* child : session.frame()->area()->subWindowList())
    if (!child->isHidden() && child->widget()->objectName() == name) return child;
  return nullptr;
}

// A session with the frame, the disclaimer, the rules and the three warnings open.
class AllWindows {
 public:
  // The order matters: the frame exists only after the acknowledgement, and the child windows need
  // the frame. That first click closes the disclaimer, so it is opened a second time at the end.
  AllWindows() {
    session.start();
    QTest::mouseClick(session.splash()->findChild<QWidget*>(QStringLiteral("lblKeyPress")), Qt::LeftButton);
    session.frame()->findChild<QAction*>(QStringLiteral("mnuRules"))->trigger();
    session.openLimitWarning();
    session.openLabETWarning();
    session.openRectiWarning(QStringLiteral("RA: mehr als zwei gerade Muskeln\r\n"));
    session.openSplash();
  }

  // Null if the window is not open, which the tests also use to see that one has closed. The
  // disclaimer is a window of its own and is not found among the frame's children.
  QWidget* window(const QString& name) const {
    return name == QStringLiteral("frmSplash") ? session.splash() : openChild(session, name);
  }
  // The window must be open; an unknown control name gives null.
  QWidget* control(const QString& windowName, const QString& controlName) const {
    return window(windowName)->findChild<QWidget*>(controlName);
  }

  // Public so that tests can reach the frame; it ends with this object, and the windows must not
  // be used after that.
  Session session;
};

// Handles labels and text edits and takes anything else for a check box, so other kinds of control
// must not be passed. Text edits return their paragraphs separated by \n, which the line tests
// rely on.
QString shownText(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* box = qobject_cast<const QTextEdit*>(control)) return box->toPlainText();
  return qobject_cast<const QCheckBox*>(control)->text();
}

}  // namespace

// Qt Test runs each slot with a _data partner once per row of its table.
class FrameWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Delivers pending deletes after every row, so windows closed in one row are gone before the
  // next set opens.
  void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Place and outer size in pixels at 96 dpi (15 twips each); the client area inside a border of 3
  // and a title bar of 19 pixels, as the windows were laid out: 6 narrower, 3 + 19 + 3 = 25 lower.
  void childWindowsHaveTheirCaptionPlaceAndSize_data() {
    // For the rules, the outer 711 x 602 leaves 711 - 6 = 705 by 602 - 25 = 577 inside, starting
    // at x 3 and y 3 + 19 = 22.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("client");
    const QString warning = QStringLiteral("Velaro 2007: Wichtiger Hinweis!");
    QTest::newRow("frmRules") << "frmRules"
                              << "VELARO 2007: Regeln und Hinweise, die Sie beherzigen sollten ... "
                              << QRect(160, 27, 711, 602) << QRect(3, 22, 705, 577);
    QTest::newRow("frmWarn") << "frmWarn" << warning << QRect(0, 0, 461, 295) << QRect(3, 22, 455, 270);
    QTest::newRow("frmWarn2") << "frmWarn2" << warning << QRect(0, 0, 461, 295) << QRect(3, 22, 455, 270);
    // The lowest of the windows: 168 - 25 = 143 rows remain for its content.
    QTest::newRow("frmWarn3") << "frmWarn3" << warning << QRect(500, 467, 461, 168) << QRect(3, 22, 455, 143);
  }
  void childWindowsHaveTheirCaptionPlaceAndSize() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    AllWindows all;
    QWidget* window = all.window(name);
    QCOMPARE(window->windowTitle(), caption);
    // Measured inside the MDI area and including border and title bar.
    QCOMPARE(window->geometry(), geometry);
    // The form's place within its MDI window, compared with the client column of the table.
    QTEST(qobject_cast<QMdiSubWindow*>(window)->widget()->geometry(), "client");
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  }

  // Lines that carry double blanks, trailing blanks, umlauts, ß or quotation marks.
  void fixedTextsKeepEveryCharacter_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    // Counted from 0 after splitting the text at its line breaks.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("disclaimer heading") << "frmSplash"
                                        << "txtDisclaimer" << 0 << "HAFTUNGSAUSSCHLUSS";
    QTest::newRow("disclaimer liability")
        << "frmSplash"
        << "txtDisclaimer" << 2
        << "Eine Haftung der Autoren, des Verlags oder seiner Beauftragten für Personen-, Sach- oder "
           "Vermögensschäden ist ausgeschlossen.";
    // The text lines are 0 to 2; index 3 exists only because the last of them ends with a break.
    QTest::newRow("disclaimer ends with a line break") << "frmSplash"
                                                       << "txtDisclaimer" << 3 << "";
    QTest::newRow("rules first line") << "frmRules"
                                      << "txtNotes" << 0 << "Als Strabismuschirurgin oder -chirurg müssen Sie ... ";
    QTest::newRow("rules sharp s") << "frmRules"
                                   << "txtNotes" << 6
                                   << "... wissen, wie Sie aus diesen Meßwerten eine Indikation ableiten,";
    // The hyphen and the blank after it belong to the expected text, so trimming the line would
    // make this row fail.
    QTest::newRow("rules hyphen and blank") << "frmRules"
                                            << "txtNotes" << 10
                                            << "... dem Sie nicht das Risiko einer Diplopie oder weiterer operativer "
                                               "Eingriffe wegen Über- ";
    QTest::newRow("rules recti") << "frmRules"
                                 << "txtNotes" << 23
                                 << "... die gleichzeitige Operation von mehr als zwei geraden Muskel eines Auges.";
    QTest::newRow("rules textbooks") << "frmRules"
                                     << "txtNotes" << 24
                                     << "Lesen Sie die Programmdokumentation und die einschlägigen Lehrbücher ";
    QTest::newRow("limit double blanks") << "frmWarn"
                                         << "txtWarn" << 2 << "R.medialis- oder lateralis-Rückl./-Faltung  6,5  mm,";
    QTest::newRow("limit oblique") << "frmWarn"
                                   << "txtWarn" << 6 << "O.superior-Rückl./-Faltung  12mm,";
    QTest::newRow("limit last") << "frmWarn"
                                << "txtWarn" << 12 << "Restwinkel in einer weiteren Sitzung zu korrigieren.";
    QTest::newRow("labET quotes") << "frmWarn2"
                                  << "txtWarn2" << 0
                                  << "Wenn Sie die Option \"Labile Esotropie\" wählen, müssen Sie den ";
    QTest::newRow("labET double blank") << "frmWarn2"
                                        << "txtWarn2" << 9
                                        << "Optotypen. Liegt exzentrische  Fixation vor, müssen Sie den ";
    QTest::newRow("labET last") << "frmWarn2"
                                << "txtWarn2" << 12 << "Beachten Sie auch die Anleitung zu VELARO.";
  }
  void fixedTextsKeepEveryCharacter() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, line);
    QFETCH(QString, expected);
    AllWindows all;
    const QStringList lines = shownText(all.control(window, control)).split(QLatin1Char('\n'));
    // Stops the test before the index below could run past the end of a text that is too short.
    QVERIFY(line < lines.size());
    QCOMPARE(lines[line], expected);
  }

  // Counts the lines of text only; the empty piece after the final break is added in the check.
  void lineCountsOfTheFixedTexts_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("lines");
    QTest::newRow("disclaimer") << "frmSplash"
                                << "txtDisclaimer" << 3;
    QTest::newRow("rules") << "frmRules"
                           << "txtNotes" << 26;
    QTest::newRow("limit") << "frmWarn"
                           << "txtWarn" << 13;
    QTest::newRow("labET") << "frmWarn2"
                           << "txtWarn2" << 13;
  }
  // Every line ends with a line break, so one empty line follows the last.
  void lineCountsOfTheFixedTexts() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, lines);
    AllWindows all;
    const QStringList shown = shownText(all.control(window, control)).split(QLatin1Char('\n'));
    // For the rules, 26 lines give 27 pieces, the last one empty. A missing final break would give
    // 26, an extra one 28.
    QCOMPARE(shown.size(), lines + 1);
    QVERIFY(shown.last().isEmpty());
    // The last line that carries text, index 25 for the rules. There it must be a remark in
    // brackets, which the row-by-row test does not cover.
    const QString closing = shown[lines - 1];
    if (control == QStringLiteral("txtNotes"))
      QVERIFY(closing.startsWith(QLatin1Char('(')) && closing.contains(QLatin1Char(')')));
  }

  void controlsHaveTheirLabelFontAndColour_data() {
    QTest::addColumn<QString>("window");
    // Controls are looked up by these strings at run time, so renaming one in its window has to be
    // repeated here; the compiler does not notice a mismatch.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // Fractions matter: sizes such as 15.75 and 6.75 would be lost in an integer column.
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("colour");
    const QColor darkGreen(0, 128, 0);
    const QColor red(255, 0, 0);
    const QColor black(Qt::black);
    QTest::newRow("product") << "frmSplash"
                             << "lblProductName"
                             << "VELARO" << 36.0 << darkGreen;
    QTest::newRow("year") << "frmSplash"
                          << "lblProdaructYe"
                          << "2007" << 15.75 << darkGreen;
    QTest::newRow("version") << "frmSplash"
                             << "lblVersion"
                             << "Version 2.0.4 - 15.12.2006" << 6.75 << black;
    QTest::newRow("disclaimer ack") << "frmSplash"
                                    << "lblKeyPress"
                                    << "Den Haftungsausschluss habe ich gelesen ... " << 9.75 << black;
    QTest::newRow("book") << "frmSplash"
                          << "lblBuch"
                          << "Das Programm zum Buch ..." << 12.0 << black;
    QTest::newRow("rules heading") << "frmRules"
                                   << "Label1"
                                   << "Regeln und Hinweise, die Sie beherzigen müssen ..." << 18.0 << darkGreen;
    QTest::newRow("rules warning") << "frmRules"
                                   << "lblNotes"
                                   << "Operieren Sie nicht kritiklos alle Muskeln und Dosierungen, die dieses "
                                      "Programm vorschlägt."
                                   << 10.5 << red;
    QTest::newRow("rules ack") << "frmRules"
                               << "lblKeyPress"
                               << "Die Regeln und Hinweise habe ich gelesen ... " << 9.75 << black;
    QTest::newRow("limit check") << "frmWarn"
                                 << "chkWarn"
                                 << "Diesen Hinweis in dieser Sitzung nicht mehr zeigen" << 9.75 << black;
    QTest::newRow("labET check") << "frmWarn2"
                                 << "chkWarn2"
                                 << "Diesen Hinweis in dieser Sitzung nicht mehr zeigen" << 9.75 << black;
  }
  void controlsHaveTheirLabelFontAndColour() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(QColor, colour);
    AllWindows all;
    QWidget* widget = all.control(window, control);
    QCOMPARE(shownText(widget), text);
    // A font set in pixels reports -1 here, so the size must have been given in points.
    QCOMPARE(widget->font().pointSizeF(), points);
    // Asks the widget which palette role it draws its text with, so labels and check boxes can
    // share one check.
    QCOMPARE(widget->palette().color(widget->foregroundRole()), colour);
  }

  // The red note of the rules wraps within its label, and the label lies inside the window.
  void rulesNoteShowsItsLastLine() {
    AllWindows all;
    auto* note = qobject_cast<QLabel*>(all.control(QStringLiteral("frmRules"), QStringLiteral("lblNotes")));
    // The height the wrapped text needs at the label's present width; if it were larger than the
    // label, the last line would be cut off.
    QVERIFY(note->heightForWidth(note->width()) <= note->height());
    QVERIFY(note->parentWidget()->rect().contains(note->geometry()));
  }

  // The do-not-show-again box reaches below its window; nothing of it is drawn in the rows the window
  // does not show, and its caption is drawn in those it does.
  void warningCheckBoxIsDrawnWhereTheWindowShowsIt_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("frmWarn") << "frmWarn"
                             << "chkWarn";
    QTest::newRow("frmWarn2") << "frmWarn2"
                              << "chkWarn2";
  }
  void warningCheckBoxIsDrawnWhereTheWindowShowsIt() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    AllWindows all;
    QWidget* check = all.control(window, control);
    // The part of the box above the lower edge of its window, in logical pixels.
    const int shownRows = check->parentWidget()->height() - check->y();
    // Makes sure that the box really is cut off. If it fitted completely, or lay completely
    // outside, the pixel checks below would prove nothing.
    QVERIFY(shownRows > 0 && shownRows < check->height());
    // Grabbing the widget paints all of it, including the rows its window cuts off, so ink in
    // those rows can be found.
    const QImage drawn = check->grab().toImage();
    // The image is in device pixels while shownRows is in logical ones, so the row limits have to
    // be scaled.
    const qreal ratio = drawn.devicePixelRatio();
    // Every pixel that differs from this colour counts as drawn.
    const QRgb background = check->palette().color(QPalette::Base).rgb();
    // The range includes its first row and excludes its last, so the two calls below never share a
    // row.
    const auto inkInRows = [&](int from, int to) {
      for (int y = from; y < to; ++y)
        for (int x = 0; x < drawn.width(); ++x)
          if (drawn.pixel(x, y) != background) return true;
      return false;
    };
    // Rounding down here and up below leaves out a row that is only partly visible: 11 rows at
    // ratio 1.5 are 16.5, so rows 0 to 15 must contain ink, rows from 17 on must not, and row 16
    // is not judged.
    QVERIFY(inkInRows(0, qFloor(shownRows * ratio)));
    QVERIFY(!inkInRows(qCeil(shownRows * ratio), drawn.height()));
  }

  // The version, sized to its text, ends before the acknowledgement label begins.
  void disclaimerVersionStaysClearOfTheAcknowledgement() {
    AllWindows all;
    const QWidget* version = all.control(QStringLiteral("frmSplash"), QStringLiteral("lblVersion"));
    const QWidget* acknowledgement = all.control(QStringLiteral("frmSplash"), QStringLiteral("lblKeyPress"));
    // The width must come from the text; a fixed width could cut a longer version text or reach
    // further than needed.
    QCOMPARE(version->width(), version->sizeHint().width());
    // right() is the last column the label occupies, so a smaller value than left() means that not
    // even one column is shared.
    QVERIFY(version->geometry().right() < acknowledgement->geometry().left());
  }

  void textBoxesHaveTheirColours_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    // False stands for any alignment other than centred, as only that flag is tested.
    QTest::addColumn<bool>("centred");
    QTest::newRow("disclaimer") << "frmSplash"
                                << "txtDisclaimer" << QColor(Qt::black) << QColor(192, 255, 192) << true;
    QTest::newRow("rules") << "frmRules"
                           << "txtNotes" << QColor(Qt::black) << QColor(Qt::white) << false;
    QTest::newRow("limit") << "frmWarn"
                           << "txtWarn" << QColor(255, 0, 0) << QColor(Qt::white) << true;
    QTest::newRow("labET") << "frmWarn2"
                           << "txtWarn2" << QColor(0, 0, 192) << QColor(Qt::white) << true;
    QTest::newRow("recti") << "frmWarn3"
                           << "txtWarn3" << QColor(255, 0, 0) << QColor(Qt::white) << true;
  }
  void textBoxesHaveTheirColours() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(bool, centred);
    AllWindows all;
    auto* box = qobject_cast<QTextEdit*>(all.control(window, control));
    QVERIFY(box->isReadOnly());
    // Text and Base are the palette roles a text edit uses for its writing and its background.
    QCOMPARE(box->palette().color(QPalette::Text), text);
    QCOMPARE(box->palette().color(QPalette::Base), background);
    // Looks at the first paragraph only and takes it as representative of the text.
    QCOMPARE(box->document()->firstBlock().blockFormat().alignment().testFlag(Qt::AlignHCenter), centred);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }

  void disclaimerWindowIsLightGreenWithTheBookPicture() {
    AllWindows all;
    QWidget* splash = all.window(QStringLiteral("frmSplash"));
    QCOMPARE(splash->palette().color(QPalette::Window), QColor(192, 255, 192));
    auto* picture = qobject_cast<QLabel*>(all.control(QStringLiteral("frmSplash"), QStringLiteral("imgSplash")));
    // The label is 4 pixels larger than the picture both ways: 305 - 301 and 320 - 316.
    QCOMPARE(picture->pixmap().size(), QSize(301, 316));
    QCOMPARE(picture->geometry(), QRect(8, 128, 305, 320));
    // The credits are named lblPlatform0 to lblPlatform3.
    for (int line = 0; line < 4; ++line) {
      auto* credit = all.control(QStringLiteral("frmSplash"), QStringLiteral("lblPlatform%1").arg(line));
      // right() is x + width - 1, so adding 1 gives the edge itself. All four end at 508 whatever
      // the length of their text, which means they line up on the right.
      QCOMPARE(credit->geometry().right() + 1, 508);
    }
  }

  // Contrasts two clicks: the one on the rules' acknowledgement closes them, the one on the
  // disclaimer's text must leave the disclaimer open.
  void rulesCloseOnTheirAcknowledgement() {
    AllWindows all;
    QTest::mouseClick(all.control(QStringLiteral("frmRules"), QStringLiteral("lblKeyPress")), Qt::LeftButton);
    QVERIFY(all.window(QStringLiteral("frmRules")) == nullptr);
    auto* disclaimer =
        qobject_cast<QTextEdit*>(all.control(QStringLiteral("frmSplash"), QStringLiteral("txtDisclaimer")));
    // Sent to the viewport, where a text edit takes its mouse events; otherwise the window would
    // stay open merely because the click had missed.
    QTest::mouseClick(disclaimer->viewport(), Qt::LeftButton);
    QVERIFY(all.window(QStringLiteral("frmSplash")) != nullptr);
  }

  void frameShowsTheActiveBorderGreyAndItsMenu() {
    AllWindows all;
    FrmMDIVelaro* frame = all.session.frame();
    QCOMPARE(frame->area()->background().color(), QColor(0xB4, 0xB4, 0xB4));
    QStringList entries;
    // The list mixes menus and actions, so each name is looked up as a plain QObject first.
    for (const char* name : {"mnuFiles", "mnuInOut", "mnuEnd", "mnuInfo", "mnuRules", "mnuProgramInfo"}) {
      auto* entry = frame->findChild<QObject*>(QString::fromLatin1(name));
      // One of the two casts fits each entry. A name that is not found passes both without adding
      // anything, and the comparison below then fails on the shorter list.
      if (auto* menu = qobject_cast<QMenu*>(entry)) entries.append(menu->title());
      if (auto* action = qobject_cast<QAction*>(entry)) entries.append(action->text());
    }
    // The ampersands are part of the stored texts and mark the access keys, so moving one to
    // another letter fails here too.
    QCOMPARE(entries, (QStringList{"&Datei", "&Indikation", "Programm&ende", "&Information", "&Regeln, Hinweise",
                                   "&Programminfo"}));
    // The window icon is the desktop entry's picture, in every size the package installs.
    const QList<QSize> iconSizes = velaro::ui::programIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256})
      QVERIFY2(iconSizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    QVERIFY(!velaro::ui::warningIcon().isNull());
  }
};

// Supplies main() with the QApplication that the widgets need.
QTEST_MAIN(FrameWindowsTest)
#include "frame_windows_test.moc"
