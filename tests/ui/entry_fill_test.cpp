// Fill modes and diagnosis groups of the working window: which boxes a typed value reaches, what
// selecting a fill mode copies, and how a chosen group tailors the window.
#include <QApplication>
#include <QLineEdit>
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

// The ten HD boxes, with txtHDN as an extra one beside the nine that have a VD counterpart.
// expectGrid() walks these lists and data rows use them as expected results, so a box dropped from
// a list would no longer be checked.
const QStringList kAllHd = {"txtHDLIO", "txtHDLI",  "txtHDLIU", "txtHDO",   "txtHDPP",
                            "txtHDU",   "txtHDREO", "txtHDRE",  "txtHDREU", "txtHDN"};
const QStringList kAllVd = {"txtVDLIO", "txtVDLI",  "txtVDLIU", "txtVDO",  "txtVDPP",
                            "txtVDU",   "txtVDREO", "txtVDRE",  "txtVDREU"};
const QStringList kAllCd = {"txtCDO", "txtCDPP", "txtCDU"};
// The six groups exclude one another: once one is chosen, groupTailorsTheWindow() expects the
// other five unchecked and disabled.
const QStringList kGroups = {"optBegleit", "optLabET", "optParese", "optN4Par", "optN6Par", "optRetrakt"};
const QStringList kFillModes = {"optSingleValue", "optFillAll", "optFillRow", "optFillColumn"};

}  // namespace

// Each test starts from the window, state, host and message list inherited from EntryWindow.
// QObject has to stay the first base because moc requires it.
class EntryFillTest : public QObject, protected EntryWindow {
  Q_OBJECT

  QLineEdit* box(const QString& name) const { return form->findChild<QLineEdit*>(name); }
  // The name must belong to a radio button of the form, since callers use the returned pointer
  // without checking it.
  QRadioButton* option(const QString& name) const { return form->findChild<QRadioButton*>(name); }

  // Checking isEnabled() first turns a click on a disabled option into a failure at this point
  // instead of a click without effect. A failing QVERIFY leaves only this helper; the test that
  // called it runs on, already marked as failed.
  void click(const QString& optionName) {
    QVERIFY(option(optionName)->isEnabled());
    QTest::mouseClick(option(optionName), Qt::LeftButton);
  }

  // Focuses the box and types over its whole text.
  void enter(const QString& name, const QString& text) {
    QLineEdit* target = box(name);
    QVERIFY(target->isEnabled());
    // Focus given for this reason does not select the text of a line edit, hence the separate
    // selectAll(). Without it, typing "8" would add to the load text "0" instead of replacing it.
    target->setFocus(Qt::OtherFocusReason);
    target->selectAll();
    // The keys arrive one at a time, so "-5" passes through "-" and "20" through "2" before the
    // final text stands. The grid checks therefore see the result of the last keystroke.
    QTest::keyClicks(target, text);
  }

  // Reads the record's number through the member pointer in the catalogue. An unknown box name, or
  // a field that holds no number, yields -1.
  int16_t field(const QString& name) const {
    const FieldSpec* spec = fieldByBoxName(name.toStdString());
    return spec && spec->number ? state->record.*spec->number : int16_t{-1};
  }

  // Every angle box shows `value` when listed, else its load text "0"; the record follows.
  void expectGrid(const QStringList& changed, const QString& value) {
    // All 22 angle boxes are compared, not just the changed ones, so a value that spreads too far
    // fails as surely as one that does not reach a box.
    for (const QString& name : kAllHd + kAllVd + kAllCd) {
      const QString expected = changed.contains(name) ? value : QStringLiteral("0");
      QVERIFY2(box(name)->text() == expected, qPrintable(name + " shows " + box(name)->text()));
      // The record is held to the conversion of the expected text, which lets the same check serve
      // for an empty text and for "1a".
      QCOMPARE(field(name), captureValue(expected.toStdString()));
    }
  }

 private slots:
  // Qt Test calls this before every data row as well as every plain test, so no fill mode, group
  // or typed value carries over from one row to the next.
  void init() { QVERIFY(openWindow()); }
  // Runs after a failed test too. It destroys the form while its state still exists, and removes
  // the answerer, which refers to this object's message list.
  void cleanup() { closeWindow(); }

  void valueReachesItsBoxes_data() {
    QTest::addColumn<QStringList>("before");  // options clicked before typing
    QTest::addColumn<QString>("source");      // box typed into; empty: none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");  // option clicked after typing; empty: none
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<int>("lastTab");  // -1: no box changed yet
    // The typed parameters turn literals such as {} and "" into the column types. The streaming
    // order must match the order of the addColumn() calls above.
    auto row = [](const char* tag, QStringList before, QString source, QString typed, QString after,
                  QStringList changed,
                  int lastTab) { QTest::newRow(tag) << before << source << typed << after << changed << lastTab; };
    const QStringList allHd = kAllHd;
    // lastTab follows the boxes the spread wrote, not just the one typed into: txtHDPP alone gives
    // 13 in the "Einzelwerte" row, but 27 here, as in the other rows where txtHDN receives the
    // value.
    row("alle gleich", {"optFillAll"}, "txtHDPP", "8", "", allHd, 27);
    row("alle gleich from VDU", {"optFillAll"}, "txtVDU", "3", "", kAllVd, 24);
    row("alle gleich leaves ZD to its column", {"optFillAll"}, "txtCDO", "2", "", kAllCd, 22);
    row("Zeile gleich reaches HDN through HDLI", {"optFillRow"}, "txtHDPP", "8", "",
        {"txtHDPP", "txtHDLI", "txtHDRE", "txtHDN"}, 27);
    row("Zeile gleich keeps ZD alone", {"optFillRow"}, "txtCDU", "3", "", {"txtCDU"}, 22);
    row("Spalte gleich", {"optFillColumn"}, "txtHDLIU", "-5", "", {"txtHDLIU", "txtHDLIO", "txtHDLI"}, 11);
    // Typing into txtCDU ends on 8, the number txtCDO gives when it alone changes. Filling the
    // same three boxes by selecting the mode afterwards ends on 15, so typing and selecting do not
    // finish on the same box.
    row("Spalte gleich in ZD", {"optFillColumn"}, "txtCDU", "3", "", kAllCd, 8);
    row("Spalte gleich middle column reaches HDN", {"optFillColumn"}, "txtHDU", "6", "",
        {"txtHDU", "txtHDO", "txtHDPP", "txtHDN"}, 27);
    // No option is clicked first, so this row also shows that a fresh window starts with single
    // values.
    row("Einzelwerte", {}, "txtHDPP", "8", "", {"txtHDPP"}, 13);
    // A group brings its own spreading direction. Here VD values run down the column while HD
    // values run along the row, so the few boxes left enabled supply the rest; txtVDO and txtVDU
    // receive the 5 although this group disables them.
    row("Begleitschielen VD column", {"optBegleit"}, "txtVDPP", "5", "", {"txtVDPP", "txtVDO", "txtVDU"}, 21);
    row("Begleitschielen HD row without HDN", {"optBegleit"}, "txtHDPP", "5", "", {"txtHDPP", "txtHDLI", "txtHDRE"},
        16);
    row("N4-Parese HD row", {"optN4Par"}, "txtHDO", "4", "", {"txtHDO", "txtHDLIO", "txtHDREO"}, 9);
    row("N6-Parese HD column", {"optN6Par"}, "txtHDPP", "20", "", {"txtHDPP", "txtHDO", "txtHDU", "txtHDN"}, 27);
    row("Retraktion HD column", {"optRetrakt"}, "txtHDRE", "3", "", {"txtHDRE", "txtHDREO", "txtHDREU"}, 23);
    // This group enables the same boxes as optBegleit, yet the 6 reaches all ten HD boxes because
    // the fill mode chosen earlier stays in force.
    row("Labile Esotropie keeps alle gleich", {"optFillAll", "optLabET"}, "txtHDPP", "6", "", allHd, 27);
    // Selecting a mode copies from the last changed box, and there is none yet: the grid keeps its
    // zeros and lastTab stays at -1.
    row("alle gleich after the start copies nothing", {}, "", "", "optFillAll", {}, -1);
    row("alle gleich copies the last box", {}, "txtHDPP", "4", "optFillAll", allHd, 27);
    row("Zeile gleich copies into HDN", {}, "txtHDRE", "9", "optFillRow", {"txtHDRE", "txtHDLI", "txtHDPP", "txtHDN"},
        27);
    // The row fill wrote txtHDN last, which makes it the source when the mode changes. Selecting
    // the column fill from there copies nothing, so txtHDO and txtHDU keep "0".
    row("Spalte gleich after HDN copies nothing", {"optFillRow"}, "txtHDPP", "8", "optFillColumn",
        {"txtHDPP", "txtHDLI", "txtHDRE", "txtHDN"}, 27);
    // Selecting this mode after txtCDO copies nothing, whereas typing into txtCDO with the mode
    // already on fills its column, as the third row shows.
    row("alle gleich after ZD copies nothing", {}, "txtCDO", "5", "optFillAll", {"txtCDO"}, 8);
    row("Spalte gleich after ZD", {}, "txtCDU", "5", "optFillColumn", kAllCd, 15);
    row("alle gleich from VDU in fixed order", {}, "txtVDU", "3", "optFillAll", kAllVd, 24);
  }

  void valueReachesItsBoxes() {
    QFETCH(QStringList, before);
    QFETCH(QString, source);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QStringList, changed);
    QFETCH(int, lastTab);
    // The order carries the meaning: options clicked before typing decide how the value spreads,
    // while the one clicked afterwards tests what selecting a mode copies.
    for (const QString& name : before) click(name);
    if (!source.isEmpty()) enter(source, typed);
    if (!after.isEmpty()) click(after);
    expectGrid(changed, typed);
    // An empty optional means that no box has changed, which the data rows write as -1.
    QCOMPARE(form->lastFieldTab().value_or(-1), lastTab);
  }

  void emptyingSpreadsTheEmptyText() {
    click("optFillAll");
    // Fills the ten HD boxes with "5" first, so that the emptying can be seen in each of them. The
    // double click then lands on a different box from the one typed into, and the empty text must
    // still spread.
    enter("txtHDPP", "5");
    QTest::mouseDClick(box("txtHDU"), Qt::LeftButton);
    expectGrid(kAllHd, "");
  }

  void invalidTextSpreadsButOnlyTheFocusedBoxRefuses() {
    click("optFillAll");
    enter("txtVDLI", "1a");
    expectGrid(kAllVd, "1a");
    // Nine boxes now hold "1a", but only this one has the focus to lose. The comparison below
    // demands exactly one message, so a refusal from any of the other eight would fail the test.
    QTest::keyClick(box("txtVDLI"), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(messages, QStringList{QString::fromUtf8(refusal::kNotANumber)});
  }

  void groupTailorsTheWindow_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("diagGroup");
    QTest::addColumn<QString>("nrc");
    QTest::addColumn<QStringList>("enabled");
    // These are the measurement boxes a group may disable. The patient boxes are in none of the
    // lists because groupTailorsTheWindow() expects them enabled whatever the group.
    const QStringList all =
        kAllHd + kAllVd + kAllCd + QStringList{"txtALRA",  "txtALLA",  "txtNRC",   "txtSQE",   "txtLAAUF",
                                               "txtRAAUF", "txtLAABD", "txtLAADD", "txtRAADD", "txtRAABD",
                                               "txtLAABW", "txtRAABW", "txtZHORZ", "txtZVERT", "txtZNEIG"};
    const QStringList concomitant = {"txtHDO",  "txtHDPP", "txtHDU",  "txtHDN", "txtVDLI", "txtVDPP",
                                     "txtVDRE", "txtALRA", "txtALLA", "txtNRC", "txtSQE"};
    // Shared by optN6Par and optRetrakt, which differ here only in the group they store in the
    // record.
    const QStringList abducens = {"txtHDPP", "txtHDN",   "txtHDLI",  "txtHDRE",  "txtALRA",  "txtALLA", "txtNRC",
                                  "txtSQE",  "txtLAABD", "txtLAADD", "txtRAABD", "txtRAADD", "txtZHORZ"};
    // The enum is cast to int because that is the column's type; the test casts the record's value
    // the same way before comparing.
    auto row = [](const char* group, DiagGroup diagGroup, const char* nrc, const QStringList& enabled) {
      QTest::newRow(group) << group << static_cast<int>(diagGroup) << nrc << enabled;
    };
    row("optBegleit", DiagGroup::optBegleit, "N", concomitant);
    row("optLabET", DiagGroup::optLabET, "N", concomitant);
    row("optParese", DiagGroup::optParese, "J", all);
    row("optN4Par", DiagGroup::optN4Par, "J",
        kAllVd + kAllCd +
            QStringList{"txtHDPP", "txtHDN", "txtHDO", "txtHDU", "txtALRA", "txtALLA", "txtNRC", "txtSQE", "txtZHORZ",
                        "txtZVERT", "txtZNEIG"});
    row("optN6Par", DiagGroup::optN6Par, "J", abducens);
    row("optRetrakt", DiagGroup::optRetrakt, "J", abducens);
  }

  void groupTailorsTheWindow() {
    QFETCH(QString, group);
    QFETCH(QStringList, enabled);
    QFETCH(QString, nrc);
    box("txtNRC")->setText(nrc == "J" ? "N" : "J");  // the preset must really change it
    click(group);
    // Going through the catalogue rather than the expected list also catches boxes that should
    // have been disabled but were not.
    for (const FieldSpec& spec : fieldCatalogue()) {
      const QString name = QString::fromUtf8(spec.boxName.data(), spec.boxName.size());
      const bool expected = enabled.contains(name) || !isMeasurementFamily(spec.family);
      QVERIFY2(box(name)->isEnabled() == expected, qPrintable(name));
    }
    QCOMPARE(box("txtNRC")->text(), nrc);
    QCOMPARE(QString::fromStdString(state->record.nrc), nrc);
    QTEST(static_cast<int>(state->record.diagGroup), "diagGroup");
    for (const QString& mode : kFillModes) QVERIFY2(!option(mode)->isEnabled(), qPrintable(mode));
    // "Einzelwerte" is checked in a fresh window, so choosing a group has to clear it and not
    // merely disable it.
    QVERIFY(!option("optSingleValue")->isChecked());
    for (const QString& other : kGroups) {
      QCOMPARE(option(other)->isEnabled(), other == group);
      QCOMPARE(option(other)->isChecked(), other == group);
    }
  }

  // Labile Esotropie is the exception among the groups: the chosen fill mode stays checked, though
  // disabled, and goes on deciding how typed values spread.
  void labileEsotropieKeepsTheFillModeSelected() {
    click("optFillAll");
    click("optLabET");
    QVERIFY(option("optFillAll")->isChecked());
    QVERIFY(!option("optFillAll")->isEnabled());
    QVERIFY(!option("optSingleValue")->isChecked());
  }

  void labileEsotropieOpensItsInstructions_data() {
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QStringList>("calls");
    // The "close" comes from cmdNewData. The second "labET" shows that the instructions open again
    // once new data has cleared the choice, unlike a second click on a group that is still chosen.
    QTest::newRow("shown") << false << QStringList{"labET", "close", "labET"};
    QTest::newRow("not shown again in this run") << true << QStringList{"close"};
  }

  void labileEsotropieOpensItsInstructions() {
    QFETCH(bool, hidden);
    // Must be set before the first click, which would otherwise already ask the host for the
    // instructions.
    state->hideLabETWarning = hidden;
    click("optLabET");
    QTest::mouseClick(form->findChild<QPushButton*>("cmdNewData"), Qt::LeftButton);
    click("optLabET");
    QTEST(host.calls, "calls");
  }

  // Moving the focus normally updates which fill modes are available. With a group chosen,
  // entering either of these two enabled boxes must neither enable nor check a mode.
  void focusLeavesTheOptionsAloneWhileAGroupIsChosen() {
    click("optN4Par");
    box("txtNRC")->setFocus(Qt::OtherFocusReason);
    box("txtHDPP")->setFocus(Qt::OtherFocusReason);
    for (const QString& mode : kFillModes) {
      QVERIFY(!option(mode)->isChecked());
      QVERIFY(!option(mode)->isEnabled());
    }
  }

  // The arrow keys only move the focus, to the nearest enabled option that way, in its column or
  // row first; no fill mode and no group is chosen on the way. A focused head-posture box disables
  // the three other fill modes, so Down from "Einzelwerte" reaches "Retraktions-S." at the foot of
  // its column.
  void arrowKeysMoveTheFocusWithoutChoosing_data() {
    QTest::addColumn<QString>("boxBefore");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reached");
    QTest::newRow("Down past the disabled fill modes") << "txtZNEIG"
                                                       << "optSingleValue" << int(Qt::Key_Down) << "optRetrakt";
    QTest::newRow("Up back past them") << "txtZNEIG"
                                       << "optRetrakt" << int(Qt::Key_Up) << "optSingleValue";
    // Same start and key as the first row, but after txtHDPP the fill modes are enabled, so Down
    // stops at the nearest one.
    QTest::newRow("Down to an enabled fill mode") << "txtHDPP"
                                                  << "optSingleValue" << int(Qt::Key_Down) << "optFillAll";
    QTest::newRow("Left into the groups' column") << "txtHDPP"
                                                  << "optSingleValue" << int(Qt::Key_Left) << "optBegleit";
    QTest::newRow("Down from a group to Labile Esotropie") << "txtHDPP"
                                                           << "optBegleit" << int(Qt::Key_Down) << "optLabET";
    QTest::newRow("Right with no option that way") << "txtHDPP"
                                                   << "optSingleValue" << int(Qt::Key_Right) << "optSingleValue";
  }
  void arrowKeysMoveTheFocusWithoutChoosing() {
    QFETCH(QString, boxBefore);
    QFETCH(QString, start);
    QFETCH(int, key);
    // The box clicked here decides which fill modes are enabled when the arrow key is pressed, so
    // it has to come before the focus moves to the option.
    QTest::mouseClick(box(boxBefore), Qt::LeftButton);
    option(start)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), option(start));

    QTest::keyClick(option(start), Qt::Key(key));

    QFETCH(QString, reached);
    QCOMPARE(QApplication::focusWidget(), option(reached));
    QVERIFY(option("optSingleValue")->isChecked());
    QCOMPARE(state->record.diagGroup, DiagGroup::None);
    for (const QString& group : kGroups) {
      QVERIFY2(!option(group)->isChecked(), qPrintable(group));
      QVERIFY2(option(group)->isEnabled(), qPrintable(group));
    }
    // Passing over "Labile Esotropie" must not open its instructions, and leaving the box for the
    // options must not raise a message.
    QCOMPARE(host.calls, QStringList{});
    QCOMPARE(messages, QStringList{});
  }

  // Having arrived with the arrow key, Space chooses the group; Tab leaves it past the disabled ones.
  void spaceChoosesTheGroupTheArrowReached() {
    QTest::mouseClick(box("txtZNEIG"), Qt::LeftButton);
    QTest::keyClick(box("txtZNEIG"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), option("optSingleValue"));
    QTest::keyClick(option("optSingleValue"), Qt::Key_Down);
    QTest::keyClick(option("optRetrakt"), Qt::Key_Space);
    QVERIFY(option("optRetrakt")->isChecked());
    QCOMPARE(state->record.diagGroup, DiagGroup::optRetrakt);
    QVERIFY(!option("optBegleit")->isEnabled());
    // The other groups are disabled by now, so one Tab has to lead straight to the button.
    QTest::keyClick(option("optRetrakt"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->findChild<QPushButton*>("cmdIndication"));
  }

  // Tab from the name to "&Indikation": past the boxes, the fill modes and the diagnosis groups are one stop
  // each, the chosen option or, with none chosen, the first; "&Labile Esotropie", a selection of its
  // own, is a third.
  void theDiagnosisGroupsHaveOneTabStop_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("none chosen") << "" << QStringList{"optSingleValue", "optBegleit", "optLabET", "cmdIndication"};
    QTest::newRow("Parese") << "optParese" << QStringList{"optParese", "cmdIndication"};
    QTest::newRow("Retraktions-S.") << "optRetrakt" << QStringList{"optRetrakt", "cmdIndication"};
    QTest::newRow("Labile Esotropie") << "optLabET" << QStringList{"optLabET", "cmdIndication"};
  }

  void theDiagnosisGroupsHaveOneTabStop() {
    QFETCH(QString, chosen);
    QFETCH(QStringList, stops);
    state->hideLabETWarning = true;
    if (!chosen.isEmpty()) click(chosen);
    QTest::mouseClick(box("txtName"), Qt::LeftButton);
    QStringList reached;
    // The limit of 80 ends the loop if the focus circles without reaching cmdIndication; the
    // comparison then fails instead of the test hanging.
    for (int tab = 0; tab < 80 && !reached.contains(QStringLiteral("cmdIndication")); ++tab) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      // Line edits are passed over silently, so the list holds only the stops among options and
      // buttons, in the order they were reached.
      if (!qobject_cast<QLineEdit*>(focus)) reached << focus->objectName();
    }
    QCOMPARE(reached, stops);
  }

  void secondClickOnTheChosenGroupChangesNothing() {
    click("optLabET");
    // Typing replaces the group's preset "N", and the box shows the letter in upper case. If the
    // second click applied the preset again, "N" would return and a second "labET" would be
    // recorded.
    enter("txtNRC", "j");
    click("optLabET");
    QCOMPARE(box("txtNRC")->text(), QStringLiteral("J"));
    QCOMPARE(host.calls, QStringList{"labET"});
  }
};

// Supplies main() with a QApplication and runs the private slots. The .moc file is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(EntryFillTest)
#include "entry_fill_test.moc"
