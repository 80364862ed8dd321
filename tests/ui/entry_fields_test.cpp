// Field rules of the working window's input boxes: keys, leaving, defaults, value capture, double
// click and the focus rules of the fill modes.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "entry_fixture.h"
#include "refusal_texts.h"
#include "ui/common/message_box.h"
#include "ui/entry/box_table.h"
#include "ui/entry/frm_in_out.h"

using namespace velaro;
using namespace velaro::ui;

namespace {

// A name missing from the field table ends the whole test run through qFatal(), which does not
// return, so no value is needed after it. A misspelt box name therefore cannot pass as a quiet
// mismatch.
const FieldSpec& specOf(const QString& name) {
  if (const FieldSpec* spec = fieldByBoxName(name.toStdString())) return *spec;
  qFatal("no box %s", qPrintable(name));
}

// The value a box's field holds in the record, as text: numbers, letters and names alike.
QString fieldText(const CaseRecord& record, const QString& name) {
  // A FieldSpec points at one member of the record. Number and text are tried first, and the date
  // pointer is then used without a test, so a field with neither of the others must have a date.
  const FieldSpec& spec = specOf(name);
  if (spec.number) return QString::number(record.*spec.number);
  if (spec.text) return QString::fromStdString(record.*spec.text);
  const std::optional<Date>& date = record.*spec.date;
  // Day and month are written without leading zeros, so a box showing 29.02.2000 is compared as
  // 29.2.2000. A date without a value reads "unset", which no real date can produce.
  return date ? QStringLiteral("%1.%2.%3").arg(date->day).arg(date->month).arg(date->year) : QStringLiteral("unset");
}

// One row of a data table whose columns are all text.
void row(const char* tag, std::initializer_list<QString> columns) {
  // The values must match the addColumn() calls of the calling table in number and order, since
  // QTestData fills the columns from left to right and checks the type of each.
  QTestData& data = QTest::newRow(tag);
  for (const QString& column : columns) data << column;
}

// The ways a user can start something while the focus is still in a box with a wrong entry;
// refusedEntryStopsTheCommand() turns each into real input.
enum class Trigger { MouseOnIndikation, EnterInBox, AltI, MouseOnFillOption };

}  // namespace

// Lets Trigger be the type of a data column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Trigger)

class EntryFieldsTest : public QObject, protected EntryWindow {
  Q_OBJECT

  QLineEdit* box(const QString& name) const { return form->findChild<QLineEdit*>(name); }
  // Looks the button up by its object name. An unknown name gives null, and the tests use the
  // result directly, so the name must match exactly.
  QRadioButton* option(const QString& name) const { return form->findChild<QRadioButton*>(name); }
  QString field(const QString& name) const { return fieldText(state->record, name); }

  // Types the keys one by one; "\b" stands for Backspace.
  static void type(QLineEdit* target, const QString& keys) {
    // Keys go in singly because the key rules depend on what the box holds at that moment: "-12"
    // typed over "12" is first an emptying minus, then two appended digits.
    for (QChar key : keys) {
      if (key == u'\b') {
        QTest::keyClick(target, Qt::Key_Backspace);
      } else if (key.unicode() < 128) {
        // keyClicks() derives the key code from the character and can do so for ASCII only.
        QTest::keyClicks(target, QString(key));
      } else {
        // A letter such as the ü in "Müller" has no ASCII key code, so the event carries it as
        // text under an unknown key. The line edit inserts the text, not the key.
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(key), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(key), Qt::NoModifier);
      }
    }
  }

  // Tab away and let a refusal reach the user.
  static void leave(QWidget* from) {
    // The refusal is queued while the focus changes and not shown inside the key call. Without the
    // turn of the event loop, messages would still be empty and the focus not yet back in the
    // refused box.
    QTest::keyClick(from, Qt::Key_Tab);
    QCoreApplication::processEvents();
  }

  // The focus goes to another window, so the box the user is in is not left through this window.
  [[nodiscard]] static bool visit(QWidget& elsewhere) {
    // Activation is only a request to the window system, so the result tells whether it came about
    // in time. Callers have to check it, or they would test a box whose window never lost the
    // focus.
    elsewhere.show();
    elsewhere.activateWindow();
    return QTest::qWaitForWindowActive(&elsewhere);
  }

  // Gives the distance in pixels from the left edge of the box to its cursor. The grab() forces a
  // drawing, and only that brings the scroll position up to date; the cursor rectangle read before
  // it could be the old one.
  static int shownCursorLeft(QLineEdit* target) {
    target->grab();
    return target->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  }

  // The check catches a box that is disabled or whose window is not active, where setFocus() has
  // no immediate effect. A failure here leaves only this helper; the calling test is marked as
  // failed but runs on.
  void focus(QLineEdit* target) {
    target->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
  }

 private slots:
  // Qt Test calls init() and cleanup() around each data row too, not just around each function, so
  // no row sees the texts, messages or options of the one before.
  void init() { QVERIFY(openWindow()); }
  void cleanup() { closeWindow(); }

  // The start text is set by the program, the keys are typed, and text and stored are what box and
  // record must hold while the user is still in the box.
  void keysEmptyOrReplaceBeforeTheyLand_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    // A lone minus is a legitimate beginning of a number, so it is shown and counts as 0 until
    // digits follow. Only leaving the box would refuse it.
    row("minus empties the angle", {"txtHDPP", "12", "-", "-", "0"});
    row("negative angle typed in full", {"txtHDPP", "12", "-12", "-12", "-12"});
    row("plus empties the angle", {"txtVDO", "3", "+7", "+7", "7"});
    // An angle box is full at three characters. "+10" fills it, so the 5 replaces everything; "12"
    // leaves room, so a 3 makes it "123", and its range is not checked before the box is left.
    row("full angle box empties", {"txtHDPP", "+10", "5", "5", "5"});
    row("digit appends below three", {"txtCDPP", "12", "3", "123", "123"});
    row("backspace empties the angle", {"txtHDN", "12", "\b", "", "0"});
    row("minus empties the excursion", {"txtLAAUF", "7", "-3", "-3", "-3"});
    row("full head posture box empties", {"txtZHORZ", "-10", "4", "4", "4"});
    // The axial length is full at two characters: "24" gives way to the new "22", while "2" takes
    // the 5 as a second digit. Its minus is an ordinary character, so "2-" appears and the number
    // read is the leading 2.
    row("full axial length empties", {"txtALRA", "24", "22", "22", "22"});
    row("axial digit appends below two", {"txtALLA", "2", "5", "25", "25"});
    row("axial minus does not empty", {"txtALLA", "2", "-", "2-", "2"});
    row("backspace empties the axial length", {"txtALLA", "24", "\b", "", "0"});
    row("lower-case j becomes J", {"txtNRC", "N", "j", "J", "J"});
    row("N replaces J", {"txtNRC", "J", "N", "N", "N"});
    row("squinting eye l becomes L", {"txtSQE", "R", "l", "L", "L"});
    row("squinting eye b becomes B", {"txtSQE", "R", "b", "B", "B"});
    // Backspace clears the whole text and not just the last letter, in the surname as in the
    // number boxes.
    row("backspace empties the surname", {"txtName", "Meier", "\b", "", ""});
    row("surname typed", {"txtName", "", "Müller", "Müller", "Müller"});
    // These are 23 characters. The limit of 20 applies on leaving the box, so typing beyond it is
    // neither cut nor told.
    row("first name longer than 20 while typing",
        {"txtFirstname", "", "Maximilian-Alexander-Jo", "Maximilian-Alexander-Jo", "Maximilian-Alexander-Jo"});
    row("backspace empties the date", {"txtDoExam", "TT.MM.JJJJ", "\b", "", "unset"});
    row("date stored once valid", {"txtDoBirth", "", "3.10.1990", "3.10.1990", "3.10.1990"});
  }

  void keysEmptyOrReplaceBeforeTheyLand() {
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QLineEdit* target = box(name);
    // The text is set before the box gets the focus and stays unselected, so a replacement seen
    // afterwards comes from the key rules and not from typing over a selection.
    target->setText(start);
    focus(target);
    type(target, keys);
    QTEST(target->text(), "text");
    QTEST(field(name), "stored");
    // None of these keys may raise a message, not even those that leave an unfinished entry such
    // as "-" or an empty date.
    QVERIFY(messages.isEmpty());
  }

  // Whether a wrong letter lands depends on room, not on its value: x finds the single place taken
  // by "N" and is dropped, y finds it empty and appears as "Y". Both are told.
  void wrongLettersAreToldButNotBlocked_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString nrc = QString::fromUtf8(refusal::kNrc);
    const QString sqe = QString::fromUtf8(refusal::kSqe);
    // Backspace counts as a wrong key in these two boxes: it empties them and raises the message
    // at once.
    row("NRK backspace", {"txtNRC", "N", "\b", "", nrc});
    row("NRK wrong letter into a full box", {"txtNRC", "N", "x", "N", nrc});
    row("NRK wrong letter lands in an empty box", {"txtNRC", "", "y", "Y", nrc});
    row("squinting eye wrong letter", {"txtSQE", "R", "x", "R", sqe});
    row("squinting eye backspace", {"txtSQE", "L", "\b", "", sqe});
  }

  void wrongLettersAreToldButNotBlocked() {
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QLineEdit* target = box(name);
    target->setText(start);
    focus(target);
    type(target, keys);
    QTEST(target->text(), "text");
    // A letter field stores just what its box shows, wrong letters included, so the text column
    // serves as the expected stored value too.
    QTEST(field(name), "text");
    QFETCH(QString, message);
    // No turn of the event loop is taken here, unlike after leaving a box: the message has to be
    // there when the key call returns, and only once.
    QCOMPARE(messages, QStringList{message});
  }

  // An empty message column means that the entry is accepted. The stored column shows that a
  // refusal does not keep a number or letter out of the record: 51 is refused as an angle, yet the
  // record holds 51.
  void leavingRestoresDefaultsOrRefuses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    const QString notNumber = QString::fromUtf8(refusal::kNotANumber);
    const QString angle = QString::fromUtf8(refusal::kAngle);
    const QString cyclo = QString::fromUtf8(refusal::kCyclo);
    const QString excursion = QString::fromUtf8(refusal::kExcursion);
    const QString elevation = QString::fromUtf8(refusal::kElevation);
    const QString axial = QString::fromUtf8(refusal::kAxialLength);
    const QString date = QString::fromUtf8(refusal::kDate);
    const QString nrc = QString::fromUtf8(refusal::kNrc);
    const QString sqe = QString::fromUtf8(refusal::kSqe);
    const QString thirty = QString(30, u'a');
    const QString twenty = QString(20, u'b');
    // Angles may run from -50 to 50, both ends included.
    row("angle 50", {"txtHDPP", "50", "", "50", "50"});
    row("angle -50", {"txtVDREU", "-50", "", "-50", "-50"});
    row("angle 51", {"txtHDPP", "51", angle, "51", "51"});
    row("angle -51", {"txtVDLI", "-51", angle, "-51", "-51"});
    // A half goes to the even neighbour: 2.5 is stored as 2, 3.5 as 4 and .5 as 0. The box keeps
    // the text as it was entered.
    row("angle 2.5 ties to even", {"txtHDPP", "2.5", "", "2.5", "2"});
    row("angle 3.5 ties to even", {"txtHDPP", "3.5", "", "3.5", "4"});
    row("bare fraction", {"txtHDO", ".5", "", ".5", "0"});
    // The record takes the number that the text begins with, so "12a" gives 12 and "2,5" gives 2,
    // while the check on leaving wants the whole text to be a number and refuses both.
    row("angle with letters", {"txtHDPP", "12a", notNumber, "12a", "12"});
    row("lone sign", {"txtHDU", "-", notNumber, "-", "0"});
    row("decimal comma", {"txtVDPP", "2,5", notNumber, "2,5", "2"});
    row("exponent in range", {"txtHDPP", "5e0", "", "5e0", "5"});
    // 1e5 is 100000, more than a 16-bit field holds. It is stored as the largest value, 32767,
    // instead of wrapping round, and is refused for its range and not for its form.
    row("exponent beyond 16 bits", {"txtHDPP", "1e5", angle, "1e5", "32767"});
    // An empty number box is not refused: on leaving it gets its default, and the record follows.
    // The default is 0 for angles, 10 for most excursions, 7 for elevation and 24 for the axial
    // length.
    row("empty angle", {"txtHDLIO", "", "", "0", "0"});
    row("near angle 51", {"txtHDN", "51", angle, "51", "51"});
    row("head posture 51", {"txtZNEIG", "51", angle, "51", "51"});
    row("empty head posture", {"txtZVERT", "", "", "0", "0"});
    row("cyclo 51", {"txtCDU", "51", cyclo, "51", "51"});
    row("cyclo -50", {"txtCDO", "-50", "", "-50", "-50"});
    row("empty cyclo", {"txtCDPP", "", "", "0", "0"});
    // The sideways and downward excursions accept 11 and refuse -12, whereas elevation stops
    // earlier: -8 is accepted and 9 refused.
    row("excursion 11", {"txtLAABD", "11", "", "11", "11"});
    row("excursion -12", {"txtRAADD", "-12", excursion, "-12", "-12"});
    row("excursion letters", {"txtRAABW", "ab", notNumber, "ab", "0"});
    row("empty excursion", {"txtLAABW", "", "", "10", "10"});
    row("elevation -8", {"txtRAAUF", "-8", "", "-8", "-8"});
    row("elevation 9", {"txtLAAUF", "9", elevation, "9", "9"});
    row("empty elevation", {"txtRAAUF", "", "", "7", "7"});
    // Axial length runs from 17 to 35, both ends included, and has a message of its own for values
    // outside.
    row("axial 17", {"txtALRA", "17", "", "17", "17"});
    row("axial 35", {"txtALLA", "35", "", "35", "35"});
    row("axial 16", {"txtALRA", "16", axial, "16", "16"});
    row("axial 36", {"txtALLA", "36", axial, "36", "36"});
    row("axial negative", {"txtALLA", "-2", axial, "-2", "-2"});
    row("empty axial", {"txtALRA", "", "", "24", "24"});
    row("NRK J", {"txtNRC", "J", "", "J", "J"});
    // A letter set by the program is turned into a capital as well, so the refused box shows "X"
    // and not "x".
    row("NRK wrong letter", {"txtNRC", "x", nrc, "X", "X"});
    row("empty NRK", {"txtNRC", "", "", "N", "N"});
    row("squinting eye B", {"txtSQE", "b", "", "B", "B"});
    row("squinting eye wrong letter", {"txtSQE", "q", sqe, "Q", "Q"});
    row("empty squinting eye", {"txtSQE", "", "", "R", "R"});
    // The length limits of 30 and 20 are tested at the limit and one letter beyond it. The text
    // that is too long stays in box and record, so the user can shorten it.
    row("surname of 30", {"txtName", thirty, "", thirty, thirty});
    row("surname of 31", {"txtName", thirty + "a", QString::fromUtf8(refusal::kSurname), thirty + "a", thirty + "a"});
    row("empty surname", {"txtName", "", "", "Name", "Name"});
    row("first name of 20", {"txtFirstname", twenty, "", twenty, twenty});
    row("first name of 21",
        {"txtFirstname", twenty + "b", QString::fromUtf8(refusal::kFirstName), twenty + "b", twenty + "b"});
    row("empty first name", {"txtFirstname", "", "", "Vorname", "Vorname"});
    row("leap day", {"txtDoBirth", "29.02.2000", "", "29.02.2000", "29.2.2000"});
    // The prompt TT.MM.JJJJ counts as no date yet and may be left standing; the record stays
    // without a date.
    row("date prompt kept", {"txtDoExam", "TT.MM.JJJJ", "", "TT.MM.JJJJ", "unset"});
    // A refused date, unlike a refused number, is not kept for correction: the prompt replaces it
    // and the record is unset. An empty date box is refused too and does not get its prompt
    // quietly.
    row("impossible date", {"txtDoBirth", "31.02.2000", date, "TT.MM.JJJJ", "unset"});
    row("two-digit year", {"txtDoExam", "1.2.99", date, "TT.MM.JJJJ", "unset"});
    row("empty date", {"txtDoExam", "", date, "TT.MM.JJJJ", "unset"});
  }

  void leavingRestoresDefaultsOrRefuses() {
    QFETCH(QString, name);
    QFETCH(QString, entered);
    QFETCH(QString, message);
    QLineEdit* target = box(name);
    // The focus comes first, so that the entered text is in place when Tab leaves the box and its
    // leaving rule is the one that runs.
    focus(target);
    target->setText(entered);
    leave(target);
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    QTEST(target->text(), "text");
    QTEST(field(name), "stored");
    // The focus must stay in the box exactly when there was a message; the one comparison covers
    // both directions.
    QCOMPARE(QApplication::focusWidget() == target, !message.isEmpty());
  }

  // Keys arriving faster than the window reacts: the whole sequence is queued before any is handled,
  // so the refusal of the first box is still on its way when the last key arrives.
  void keysTypedAheadStopAtARefusal() {
    QLineEdit* depression = box("txtLAABW");
    focus(depression);
    // Backspace clears the box, 160 fills its three places and lies beyond the excursion range,
    // Tab tries to leave, and the b must then reach neither box.
    const std::pair<Qt::Key, QString> keys[] = {{Qt::Key_Backspace, ""}, {Qt::Key_1, "1"},  {Qt::Key_6, "6"},
                                                {Qt::Key_0, "0"},        {Qt::Key_Tab, ""}, {Qt::Key_B, "b"}};
    for (const auto& [key, text] : keys) {
      // The events go to the window and not to the box, so the window picks the receiver when each
      // event is handled. Sent to the box itself, the b could never show where the focus had gone.
      // The queue owns the posted events.
      QCoreApplication::postEvent(form->windowHandle(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
      QCoreApplication::postEvent(form->windowHandle(), new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    }
    // One turn may only queue the next step, such as the refusal or the return of the focus, so
    // several turns are taken.
    for (int turn = 0; turn < 4; ++turn) QCoreApplication::processEvents();
    QCOMPARE(messages, QStringList{QString::fromUtf8(refusal::kExcursion)});
    QCOMPARE(QApplication::focusWidget(), depression);
    QCOMPARE(depression->text(), QStringLiteral("160"));
    QCOMPARE(box("txtRAABW")->text(), QStringLiteral("10"));  // tab order: txtRAABW follows txtLAABW
    QCOMPARE(state->record.raabw, 10);
  }

  // A pasted text keeps only what can be seen: the box shows the number that is stored, or refuses.
  void pastedTextShowsWhatIsStored_data() {
    // The text column is checked after pasting and again after leaving; stored is checked after
    // leaving only.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    const QString notNumber = QString::fromUtf8(refusal::kNotANumber);
    // Line breaks and other spacing become blanks; a text too long for the box loses its outer
    // blanks before the length limit cuts it; invisible characters go.
    row("line feed", {"txtHDPP", "\n20", " 20", "", "20"});
    row("CR LF", {"txtHDPP", "\r\n20", "20", "", "20"});
    row("carriage return", {"txtHDPP", "\r20", " 20", "", "20"});
    row("form feed", {"txtHDPP", "\f20", " 20", "", "20"});
    row("vertical tab", {"txtHDPP", "\v20", " 20", "", "20"});
    row("tab", {"txtVDO", "\t-7", " -7", "", "-7"});
    row("next line", {"txtHDPP", QString(QChar(0x85)) + "20", " 20", "", "20"});
    row("line separator", {"txtHDPP", QString(QChar(0x2028)) + "20", " 20", "", "20"});
    row("no-break space", {"txtHDPP", QString(QChar(0xA0)) + "20", " 20", "", "20"});
    row("zero-width space", {"txtHDPP", QString(QChar(0x200B)) + "20", "20", "", "20"});
    row("byte order mark", {"txtHDPP", QString(QChar(0xFEFF)) + "-7", "-7", "", "-7"});
    row("NUL", {"txtHDPP", QString(QChar(0)) + "20", "20", "", "20"});
    // The literal is in two pieces because a \x escape takes in all hex digits that follow; in one
    // piece, the 20 would become part of the escape.
    row("escape", {"txtHDPP",
                   "\x1b"
                   "20",
                   "20", "", "20"});
    row("trailing line break", {"txtHDPP", "20\r\n", "20", "", "20"});
    row("two leading blanks", {"txtHDPP", "  20", "20", "", "20"});
    row("one leading blank", {"txtHDPP", " 5", " 5", "", "5"});
    // A blank between the digits is not an outer one and stays. "2 0" is no number, so it is
    // refused, and the record holds the leading 2.
    row("line break between digits", {"txtHDPP", "2\n0", "2 0", notNumber, "2"});
    row("CR LF into the axial length", {"txtALRA", "\r\n22", "22", "", "22"});
    // The break turns into two blanks, one each for CR and LF. They stand inside the text and the
    // name has room for them, so both stay.
    row("CR LF into the name", {"txtName", "Meier\r\nHans", "Meier  Hans", "", "Meier  Hans"});
  }

  void pastedTextShowsWhatIsStored() {
    QFETCH(QString, name);
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    QLineEdit* target = box(name);
    focus(target);
    // With everything selected, the paste replaces the old text, so the length limit applies to
    // the pasted characters alone.
    target->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QTEST(target->text(), "text");
    leave(target);
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    // Leaving must not tidy an accepted text further: " 20" keeps its blank and still counts as
    // 20.
    QTEST(target->text(), "text");
    QTEST(field(name), "stored");
  }

  void pasteFromTheContextMenuIsCleanedToo() {
    QLineEdit* angle = box("txtHDPP");
    focus(angle);
    angle->selectAll();
    QGuiApplication::clipboard()->setText("\r\n20");
    // The event is made by hand with a position in the box and the matching one on the screen, as
    // a context menu key would send it. The menu opens without blocking, so the test can go on to
    // use it.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5), angle->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(angle, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    // The label of the action depends on the language, but the shortcut after the tab character
    // does not depend on the label, so Paste is found by that ending.
    for (QAction* action : menu->actions())
      if (action->text().endsWith(u'\t' + pasteKeys)) paste = action;
    QVERIFY(paste);
    paste->trigger();
    // An open popup would keep taking the input meant for the window, so it is closed before the
    // checks.
    menu->close();
    QCOMPARE(angle->text(), QStringLiteral("20"));
    QCOMPARE(state->record.hdpp, 20);
  }

  void refusedDateCanBeLeftAtOnce() {
    QLineEdit* date = box("txtDoBirth");
    focus(date);
    date->setText("31.02.2000");
    leave(date);
    QCOMPARE(QApplication::focusWidget(), date);
    // The first refusal has put the prompt into the box, and the prompt is accepted, so the second
    // Tab goes through without another message.
    leave(date);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(QApplication::focusWidget(), box("txtDoExam"));
  }

  void refusalIsShownOnceAndTheAimedAtBoxGetsNoFocusRule() {
    QLineEdit* angle = box("txtHDPP");
    QTest::mouseClick(option("optFillAll"), Qt::LeftButton);
    focus(angle);
    angle->setText("77");
    // Had txtNRC really got the focus, its focus rule would have selected "Einzelwerte" and
    // disabled "alle gleich"; the two last checks would notice it.
    box("txtNRC")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(messages, QStringList{QString::fromUtf8(refusal::kAngle)});
    QCOMPARE(QApplication::focusWidget(), angle);
    // txtNRC never really had the focus: "alle gleich" stays selected and enabled.
    QVERIFY(option("optFillAll")->isChecked());
    QVERIFY(option("optFillAll")->isEnabled());
  }

  void refusedEntryStopsTheCommand_data() {
    QTest::addColumn<Trigger>("trigger");
    QTest::newRow("mouse on Indikation") << Trigger::MouseOnIndikation;
    QTest::newRow("Enter in the box") << Trigger::EnterInBox;
    QTest::newRow("accelerator Alt+I") << Trigger::AltI;
    QTest::newRow("mouse on a fill mode") << Trigger::MouseOnFillOption;
  }

  // However the command is started, the refusal has to come once, the focus has to stay in the
  // box, and neither the host, the hint text nor the fill mode may show any effect.
  void refusedEntryStopsTheCommand() {
    QFETCH(Trigger, trigger);
    QLineEdit* angle = box("txtHDPP");
    focus(angle);
    // The three characters just fit into the box and raise no message while typed, so the one
    // message counted below comes from the trigger.
    type(angle, "12a");
    switch (trigger) {
      case Trigger::MouseOnIndikation:
        QTest::mouseClick(form->findChild<QPushButton*>("cmdIndication"), Qt::LeftButton);
        break;
      case Trigger::EnterInBox:
        QTest::keyClick(angle, Qt::Key_Return);
        break;
      case Trigger::AltI:
        QTest::keyClick(angle, Qt::Key_I, Qt::AltModifier);
        break;
      case Trigger::MouseOnFillOption:
        QTest::mouseClick(option("optFillAll"), Qt::LeftButton);
        break;
    }
    QTest::qWait(200);  // longer than a button's animated click
    QCOMPARE(messages, QStringList{QString::fromUtf8(refusal::kNotANumber)});
    QCOMPARE(QApplication::focusWidget(), angle);
    QVERIFY(host.calls.isEmpty());
    QVERIFY(form->findChild<QPlainTextEdit*>("txtHinweis")->isHidden());
    QVERIFY(option("optSingleValue")->isChecked());
  }

  // As for a command: N4-Parese would otherwise disable the box and leave its refused entry
  // beyond correction.
  void refusedEntryStopsAnOptionAfterAVisitElsewhere() {
    // txtHDLI is among the boxes that N4-Parese disables. A box that stays enabled under that
    // group would not show the problem.
    QLineEdit* angle = box("txtHDLI");
    focus(angle);
    type(angle, "51");
    QLineEdit elsewhere;  // stands for a warning window
    // Going to another window does not check the entry, so the refusal is still outstanding when
    // the option is clicked.
    QVERIFY(visit(elsewhere));
    QTest::mouseClick(option("optN4Par"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(messages, QStringList{QString::fromUtf8(refusal::kAngle)});
    QVERIFY(!option("optN4Par")->isChecked());
    QVERIFY(option("optSingleValue")->isChecked());
    QVERIFY(angle->isEnabled());
    QCOMPARE(QApplication::focusWidget(), angle);
    QCOMPARE(state->record.diagGroup, DiagGroup::None);
  }

  void refusedEntryStopsTheCommandAfterAVisitElsewhere() {
    QLineEdit* angle = box("txtHDPP");
    focus(angle);
    type(angle, "12a");
    QLineEdit elsewhere;  // stands for a warning window
    QVERIFY(visit(elsewhere));
    QVERIFY(messages.isEmpty());
    // click() starts the button without moving the focus, so no box is left here. The refusal has
    // to come from the command checking the entry itself.
    form->findChild<QPushButton*>("cmdIndication")->click();
    QCoreApplication::processEvents();
    QCOMPARE(messages, QStringList{QString::fromUtf8(refusal::kNotANumber)});
    QVERIFY(host.calls.isEmpty());
  }

  void acceptedEntryLetsEnterCompute() {
    QLineEdit* angle = box("txtHDPP");
    focus(angle);
    type(angle, "\b");
    // Enter applies the same rule as leaving: the emptied angle gets its default 0, is accepted,
    // and the computation then shows the hint text.
    QTest::keyClick(angle, Qt::Key_Return);
    QVERIFY(messages.isEmpty());
    QCOMPARE(angle->text(), QStringLiteral("0"));
    QVERIFY(form->findChild<QPlainTextEdit*>("txtHinweis")->isVisible());
  }

  void doubleClickEmpties_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    row("angle", {"txtVDPP", "0"});
    row("axial length", {"txtALRA", "0"});
    row("NRK", {"txtNRC", ""});
    row("surname", {"txtName", ""});
  }

  void doubleClickEmpties() {
    QFETCH(QString, name);
    QLineEdit* target = box(name);
    // A single letter fits into every one of these boxes, so each has some text for the double
    // click to remove.
    target->setText("J");
    QTest::mouseDClick(target, Qt::LeftButton);
    QCOMPARE(target->text(), QString());
    QTEST(field(name), "stored");
  }

  // singleValue tells whether "Einzelwerte" took over from "alle gleich"; the other three columns
  // tell which fill modes can be clicked. The near angle and the patient data disable the modes
  // but leave the selected one alone.
  void focusAdjustsTheFillModes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("singleValue");
    QTest::addColumn<bool>("allEnabled");
    QTest::addColumn<bool>("rowEnabled");
    QTest::addColumn<bool>("columnEnabled");
    QTest::newRow("grid") << "txtVDLIU" << false << true << true << true;
    // The cyclo boxes form a single column, so filling a row makes no sense there and only that
    // mode is disabled.
    QTest::newRow("cyclo") << "txtCDO" << false << true << false << true;
    QTest::newRow("near angle") << "txtHDN" << false << false << false << false;
    QTest::newRow("NRK") << "txtNRC" << true << false << false << false;
    QTest::newRow("squinting eye") << "txtSQE" << true << false << false << false;
    QTest::newRow("axial length") << "txtALLA" << true << false << false << false;
    QTest::newRow("excursion") << "txtRAABD" << true << false << false << false;
    QTest::newRow("elevation") << "txtLAAUF" << true << false << false << false;
    QTest::newRow("head posture") << "txtZVERT" << true << false << false << false;
    QTest::newRow("patient data") << "txtDoExam" << false << false << false << false;
  }

  void focusAdjustsTheFillModes() {
    QFETCH(QString, name);
    QTest::mouseClick(option("optFillAll"), Qt::LeftButton);
    // Since the modes are disabled at this point, an enabled one in the checks below has been
    // enabled again by the box under test.
    focus(box("txtHDN"));  // disables the three fill modes first
    focus(box(name));
    QTEST(option("optSingleValue")->isChecked(), "singleValue");
    QCOMPARE(option("optFillAll")->isChecked(), !option("optSingleValue")->isChecked());
    QTEST(option("optFillAll")->isEnabled(), "allEnabled");
    QTEST(option("optFillRow")->isEnabled(), "rowEnabled");
    QTEST(option("optFillColumn")->isEnabled(), "columnEnabled");
  }

  // A surname wider than its box shows its beginning again once the box is left, not the end typed
  // last. The box scrolls as it is drawn, so where its cursor shows is read from a fresh drawing.
  void leftSurnameShowsItsBeginning_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("Tab") << false;
    QTest::newRow("click on the first name") << true;
  }
  void leftSurnameShowsItsBeginning() {
    QFETCH(bool, byMouse);
    QLineEdit* name = box("txtName");
    focus(name);
    name->selectAll();
    type(name, "Mustermann-Schnarrenberger-Leu");  // 30 letters, the most the box takes
    // Makes sure that the text is wider than the box and has scrolled to its end; with a short
    // text the later check would prove nothing.
    QVERIFY(shownCursorLeft(name) > name->width() / 2);

    if (byMouse)
      QTest::mouseClick(box("txtFirstname"), Qt::LeftButton);
    else
      leave(name);

    QCOMPARE(QApplication::focusWidget(), box("txtFirstname"));
    QCOMPARE(name->cursorPosition(), 0);
    // An eighth of the width leaves room for the frame and margin of the box. Position 0 alone
    // would not show that the drawing has scrolled back.
    QVERIFY(shownCursorLeft(name) < name->width() / 8);
    QCOMPARE(name->text(), QStringLiteral("Mustermann-Schnarrenberger-Leu"));
  }

  void closingWithTheFocusInABoxIsQuiet() {
    QLineEdit* angle = box("txtHDPP");
    focus(angle);
    type(angle, "77");
    // Destroying the form takes the focus from a box holding 77, which would be refused on an
    // ordinary leaving. The turn of the event loop brings out any message still queued.
    form.reset();
    QCoreApplication::processEvents();
    QVERIFY(messages.isEmpty());
  }

  void programSetTextStoresOnlyOnChange() {
    QLineEdit* angle = box("txtHDREU");
    angle->setText("7");
    // 23 is the tab number of txtHDREU: a text set by the program counts as a change of that box
    // just as typing does.
    QCOMPARE(form->lastFieldTab(), std::optional<int>(23));
    box("txtHDN")->setText("0");  // unchanged text: no change handling
    QCOMPARE(form->lastFieldTab(), std::optional<int>(23));
    // The record is altered behind the form's back. Setting the same "7" again must not write it,
    // or the 99 would turn into 7.
    state->record.hdreu = 99;
    angle->setText("7");
    QCOMPARE(state->record.hdreu, int16_t{99});
  }
};

// Defines main() with a QApplication, so each test file needs an executable of its own. The moc
// output follows because a class with Q_OBJECT in a .cpp file has no header through which it could
// be built.
QTEST_MAIN(EntryFieldsTest)
#include "entry_fields_test.moc"
