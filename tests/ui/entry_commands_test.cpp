// The working window's layout, load sequence and commands: "Neue Daten", "Indikation", "Ende" and
// the click on its background.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "engine/indication.h"
#include "entry_fixture.h"
#include "ui/common/fonts.h"
#include "ui/common/message_box.h"
#include "ui/common/twips.h"
#include "ui/entry/frm_in_out.h"

using namespace velaro;
using namespace velaro::ui;

namespace {

// Every measurement box with the text it shows after loading.
const QList<QPair<QString, QString>> kLoadTexts = {
    {"txtName", "Name"},
    {"txtFirstname", "Vorname"},
    {"txtDoBirth", "TT.MM.JJJJ"},
    {"txtDoExam", "TT.MM.JJJJ"},
    {"txtHDLIO", "0"},
    {"txtVDLIO", "0"},
    {"txtHDO", "0"},
    {"txtVDO", "0"},
    {"txtCDO", "0"},
    {"txtHDREO", "0"},
    {"txtVDREO", "0"},
    {"txtHDLI", "0"},
    {"txtVDLI", "0"},
    {"txtHDPP", "0"},
    {"txtVDPP", "0"},
    {"txtCDPP", "0"},
    {"txtHDRE", "0"},
    {"txtVDRE", "0"},
    {"txtHDLIU", "0"},
    {"txtVDLIU", "0"},
    {"txtHDU", "0"},
    {"txtVDU", "0"},
    {"txtCDU", "0"},
    {"txtHDREU", "0"},
    {"txtVDREU", "0"},
    {"txtNRC", "N"},
    {"txtSQE", "R"},
    {"txtHDN", "0"},
    {"txtALRA", "24"},
    {"txtALLA", "24"},
    {"txtLAAUF", "7"},
    {"txtRAAUF", "7"},
    {"txtLAABD", "10"},
    {"txtLAADD", "10"},
    {"txtRAADD", "10"},
    {"txtRAABD", "10"},
    {"txtLAABW", "10"},
    {"txtRAABW", "10"},
    {"txtZHORZ", "0"},
    {"txtZVERT", "0"},
    {"txtZNEIG", "0"},
};

// The order matters: the tab order test appends this list to the boxes of kLoadTexts and compares
// the result with the real focus chain.
const QStringList kOptions = {"optSingleValue", "optFillAll", "optFillRow", "optFillColumn", "optRetrakt",
                              "optBegleit",     "optLabET",   "optParese",  "optN4Par",      "optN6Par"};

}  // namespace

// Qt Test runs init and cleanup around each data row, not just around each test function, so every
// row starts with a newly opened window and the state, host and form are used without resetting
// them by hand. QObject has to stay the first base class for moc.
class EntryCommandsTest : public QObject, protected EntryWindow {
  Q_OBJECT

  QLineEdit* box(const QString& name) const { return form->findChild<QLineEdit*>(name); }
  // findChild gives null for an unknown object name, and most callers dereference the result at
  // once, so the names passed in must match the form's object names exactly.
  QRadioButton* option(const QString& name) const { return form->findChild<QRadioButton*>(name); }
  QPushButton* command(const QString& name) const { return form->findChild<QPushButton*>(name); }
  QPlainTextEdit* output(const QString& name) const { return form->findChild<QPlainTextEdit*>(name); }

  // Types like a user, through real focus and key events, where setText would bypass the editing
  // path. Selecting first makes the keys replace the old text: "30" typed into a box showing "0"
  // gives "30". Nothing here leaves the box afterwards, so whatever depends on leaving it comes
  // with the next action.
  void enter(const QString& name, const QString& text) {
    box(name)->setFocus(Qt::OtherFocusReason);
    box(name)->selectAll();
    QTest::keyClicks(box(name), text);
  }

  // Mapped to the form because geometry() is relative to the direct parent, which need not be the
  // form itself.
  QRect placeOf(const QWidget* control) const { return {control->mapTo(form.get(), QPoint(0, 0)), control->size()}; }

  static QColor textColour(const QPlainTextEdit* edit) { return edit->palette().color(QPalette::Text); }

  // What the engine itself answers for the record as it stands.
  IndicationResult engineAnswer() const {
    // The engine gets a local copy, so whatever it writes to its argument cannot alter the
    // window's record. Call this after the entries are made and before the command under test.
    CaseRecord record = state->record;
    return Indication(record, state->hideLimitWarning);
  }

  // Ties references to the fields so that two records can be compared with one ==. A field not
  // listed here is not compared, so a new one has to be added. The tuple must not outlive the
  // record it refers to.
  static auto recordFields(const CaseRecord& c) {
    return std::tie(c.hdlio, c.vdlio, c.hdo, c.vdo, c.cdo, c.hdreo, c.vdreo, c.hdli, c.vdli, c.hdpp, c.vdpp, c.cdpp,
                    c.hdre, c.vdre, c.hdliu, c.vdliu, c.hdu, c.vdu, c.cdu, c.hdreu, c.vdreu, c.hdn, c.alra, c.alla,
                    c.nrc, c.sqe, c.raauf, c.laauf, c.raabw, c.laabw, c.raabd, c.raadd, c.laabd, c.laadd, c.zhorz,
                    c.zneig, c.zvert, c.name, c.firstname, c.diagGroup);
  }

  // QPlainTextEdit returns its lines separated by a bare "\n", so engine text with "\r\n" has to
  // be converted before the two can be equal.
  static QString lines(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

 private slots:
  // If the window does not open, the failed check makes Qt Test skip the test body, which would
  // otherwise use a missing form.
  void init() { QVERIFY(openWindow()); }
  void cleanup() { closeWindow(); }

  void windowHasItsFixedFrame() {
    QCOMPARE(form->windowTitle(), QStringLiteral("VELARO 2007"));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(form->minimumSize(), twipsSize(12885, 10260));
    QCOMPARE(form->maximumSize(), twipsSize(12885, 10260));
  }

  void controlsSitWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    // The control's object name doubles as the row name. The values must be streamed in the order
    // and with the types of the columns above; the C strings arrive as QString.
    auto row = [](const char* name, QRect place, const char* caption, const char* tooltip) {
      QTest::newRow(name) << name << place << caption << tooltip;
    };
    // Places are left, top, width and height in twips, 1/1440 inch each. A box of 615 by 375 is
    // thus 41 by 25 pixels at 96 dpi.
    row("txtName", twipsRect(600, 960, 3495, 375), "", "Patientenname eingeben");
    row("txtDoExam", twipsRect(10680, 960, 1695, 375), "", "Untersuchungsdatum eingeben");
    row("txtHDPP", twipsRect(2760, 2880, 615, 375), "", "HD Pimärposition eingeben: + ET, - XT");
    row("txtVDREU", twipsRect(5760, 3480, 615, 375), "", "+VD/-VD Rechtsabblick eingeben");
    row("txtCDO", twipsRect(4200, 2280, 615, 375), "", "ZD Aufblick eingeben: + ExZD, - InZD");
    row("txtSQE", twipsRect(2040, 4440, 615, 375), "", "Schielauge: R(echts), L(inks) oder B(eide) eingeben");
    // Tooltips are compared character by character, so the double blank here and the trailing
    // blank of cmdPrint are part of the expectation.
    row("txtRAABD", twipsRect(11400, 2640, 615, 375), "",
        "Abduktion rechtes Auge eingeben: - weniger als  Primärposition");
    row("txtZVERT", twipsRect(9240, 4440, 615, 375), "", "+ Kinnhebung/- Kinnsenkung eingeben");
    row("optLabET", twipsRect(480, 5760, 1455, 300), "&Labile Esotropie", "Bei labiler Esotropie wählen");
    row("optRetrakt", twipsRect(2040, 6840, 1455, 300), "&Retraktions-S.", "Bei Retraktions-Syndrom wählen");
    row("optFillColumn", twipsRect(2040, 6480, 1455, 300), "&Spalte gleich",
        "Zum Auffüllen korrespondierender Felder einer Spalte wählen");
    row("cmdIndication", twipsRect(600, 8400, 1335, 495), "&Indikation", "Für Indikationsberechnung anklicken");
    row("cmdPrint", twipsRect(2040, 8400, 1335, 495), "&Ausdruck", "Zum Ausdrucken eine Bildschirmkopie anklicken ");
    row("txtIndikation", twipsRect(3960, 5160, 8415, 2700), "", "");
    row("txtHinweis", twipsRect(3960, 7920, 8415, 2055), "", "");
  }

  void controlsSitWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control);
    QTEST(placeOf(control), "place");
    QTEST(control->toolTip(), "tooltip");
    // Only buttons have a caption to compare; for the text boxes the caption column is not looked
    // at.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) QTEST(button->text(), "caption");
  }

  void boxesTakeTheirFamilyLengthAndFont_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("centred");
    // Three characters hold a sign and two digits, such as "-50".
    QTest::newRow("angle") << "txtVDLIO" << 3 << true;
    QTest::newRow("axial length") << "txtALLA" << 2 << true;
    QTest::newRow("NRK") << "txtNRC" << 1 << true;
    QTest::newRow("squinting eye") << "txtSQE" << 1 << true;
    // 32767 is QLineEdit's own default, so the box itself does not enforce a shorter limit on
    // names and dates.
    QTest::newRow("surname") << "txtName" << 32767 << false;
    QTest::newRow("date") << "txtDoBirth" << 32767 << false;
  }

  void boxesTakeTheirFamilyLengthAndFont() {
    QFETCH(QString, name);
    QTEST(box(name)->maxLength(), "maxLength");
    QTEST(box(name)->alignment().testFlag(Qt::AlignHCenter), "centred");
    QCOMPARE(box(name)->font().family(), velaro::ui::msSansSerif(12).family());
    QCOMPARE(box(name)->font().pointSizeF(), 12.0);
    // font() reports what was requested, QFontInfo what the system really chose, so this catches a
    // substitute of another size.
    QCOMPARE(QFontInfo(box(name)->font()).pointSizeF(), 12.0);
  }

  void outputBoxesAreReadOnlyTahoma() {
    for (const char* name : {"txtIndikation", "txtHinweis"}) {
      QVERIFY(output(name)->isReadOnly());
      QCOMPARE(output(name)->font().family(), QStringLiteral("Tahoma"));
      QCOMPARE(output(name)->font().pointSizeF(), 11.25);
      QCOMPARE(output(name)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
  }

  void tabOrderFollowsTheTabPositions() {
    QStringList expected;
    for (const auto& [name, text] : kLoadTexts) expected << name;
    expected << kOptions << "cmdIndication"
             << "cmdNewData"
             << "cmdClose"
             << "cmdPrint"
             << "txtIndikation"
             << "txtHinweis";
    QStringList chain;
    QWidget* start = box("txtName");
    QWidget* control = start;
    // The focus chain is a ring that also runs through widgets not listed above. Those are
    // skipped, and the walk ends when it is back at the name box.
    do {
      if (expected.contains(control->objectName())) chain << control->objectName();
      control = control->nextInFocusChain();
    } while (control != start);
    QCOMPARE(chain, expected);
  }

  void loadShowsTheDefaults() {
    for (const auto& [name, text] : kLoadTexts) QCOMPARE(box(name)->text(), text);
    QVERIFY(option("optSingleValue")->isChecked());
    for (const QString& name : kOptions) QVERIFY(option(name)->isEnabled());
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
    // because of a hidden parent.
    QVERIFY(output("txtIndikation")->isHidden());
    QVERIFY(output("txtHinweis")->isHidden());
    QCOMPARE(form->lastFieldTab(), std::nullopt);  // the load texts equal the boxes' own texts
  }

  void loadMovesItsSubwindow() {
    QMdiSubWindow subwindow;
    // A second form on the same state and host; its constructor alone must move the subwindow.
    // Declared after the subwindow, it is destroyed first.
    FrmInOut inner(*state, host, &subwindow);
    QCOMPARE(subwindow.pos(), twipsPoint(1100, 0));
  }

  void newDataRestoresEveryDefault() {
    // "9", and "J" for txtNRC, differ from every load text, so a box that is not reset shows up.
    for (const auto& [name, text] : kLoadTexts) box(name)->setText(name == "txtNRC" ? "J" : "9");
    QTest::mouseClick(option("optFillAll"), Qt::LeftButton);
    enter("txtHDPP", "30");
    QTest::mouseClick(option("optLabET"), Qt::LeftButton);
    QTest::mouseClick(command("cmdIndication"), Qt::LeftButton);
    QVERIFY(form->lastResult());
    // Drops the "close" logged by the indication, so that the check below sees the calls of "Neue
    // Daten" alone.
    host.calls.clear();

    QTest::mouseClick(command("cmdNewData"), Qt::LeftButton);

    QCOMPARE(host.calls, QStringList{"close"});
    for (const auto& [name, text] : kLoadTexts) {
      QCOMPARE(box(name)->text(), text);
      // optLabET leaves only eleven measurement boxes editable, so the command has to enable the
      // others again.
      QVERIFY(box(name)->isEnabled());
    }
    for (const QString& name : kOptions) {
      QCOMPARE(option(name)->isChecked(), name == "optSingleValue");
      QVERIFY(option(name)->isEnabled());
    }
    for (const char* name : {"txtIndikation", "txtHinweis"}) {
      QVERIFY(output(name)->isHidden());
      QVERIFY(output(name)->toPlainText().isEmpty());
    }
    // A default record is the reference except for the two names, which hold their placeholders
    // after loading.
    CaseRecord defaults;
    defaults.name = "Name";
    defaults.firstname = "Vorname";
    QVERIFY(recordFields(state->record) == recordFields(defaults));
    QVERIFY(!form->lastResult());
  }

  void newDataPutsTheFocusIntoTheName_data() {
    QTest::addColumn<QString>("trigger");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("keyboard") << "keyboard";
  }

  void newDataPutsTheFocusIntoTheName() {
    QFETCH(QString, trigger);
    enter("txtHDPP", "30");
    if (trigger == "mouse") {
      QTest::mouseClick(command("cmdNewData"), Qt::LeftButton);
    } else {
      command("cmdNewData")->setFocus(Qt::TabFocusReason);
      QTest::keyClick(command("cmdNewData"), Qt::Key_Space);
    }
    // Lets focus changes still waiting in the event queue happen before the focus is checked.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), box("txtName"));
    QVERIFY(messages.isEmpty());
  }

  // The placeholder "Name" is selected when the window puts the focus there, so the name typed
  // replaces it rather than being appended to it.
  void theNameTypedReplacesItsPlaceholder_data() {
    QTest::addColumn<bool>("afterNewData");
    QTest::newRow("window opened") << false;
    QTest::newRow("Neue Daten") << true;
  }

  void theNameTypedReplacesItsPlaceholder() {
    QFETCH(bool, afterNewData);
    if (afterNewData) {
      enter("txtName", "Meier");
      QTest::mouseClick(command("cmdNewData"), Qt::LeftButton);
    }
    QCOMPARE(QApplication::focusWidget(), box("txtName"));
    // The keys go to whichever widget has the focus, not to a box picked by the test. Without the
    // selection the text would become "NameHuber".
    QTest::keyClicks(QApplication::focusWidget(), "Huber");
    QCOMPARE(box("txtName")->text(), QStringLiteral("Huber"));
    QCOMPARE(state->record.name, "Huber");
  }

  void indicationShowsTheEngineAnswer() {
    const IndicationResult expected = engineAnswer();
    // The second press finds the output boxes already filled and visible; it must replace the
    // text, not append to it.
    for (int press = 0; press < 2; ++press) {
      host.calls.clear();
      QTest::mouseClick(command("cmdIndication"), Qt::LeftButton);
      QCOMPARE(host.calls, QStringList{"close"});
      QVERIFY(output("txtIndikation")->isVisible());
      QVERIFY(output("txtHinweis")->isVisible());
      QCOMPARE(output("txtHinweis")->toPlainText(), lines(expected.hinweis));
      QCOMPARE(output("txtIndikation")->toPlainText(), lines(expected.indikation));
      QVERIFY(output("txtHinweis")->toPlainText().startsWith("Kein Indikationsvorschlag möglich."));
      QCOMPARE(textColour(output("txtIndikation")), QColor(0, 0, 255));
      QCOMPARE(textColour(output("txtHinweis")), form->palette().color(QPalette::WindowText));
    }
  }

  void indicationOpensTheWarnings_data() {
    QTest::addColumn<bool>("hideLimitWarning");
    QTest::newRow("limit warning shown") << false;
    QTest::newRow("limit warning not shown again") << true;
  }

  void indicationOpensTheWarnings() {
    QFETCH(bool, hideLimitWarning);
    state->hideLimitWarning = hideLimitWarning;
    QTest::mouseClick(option("optFillAll"), Qt::LeftButton);
    enter("txtHDPP", "50");
    enter("txtVDPP", "20");
    const IndicationResult expected = engineAnswer();
    // Makes sure the entered values really trigger the warning, otherwise the call list below
    // would prove little.
    QVERIFY(expected.showWarn3);
    QCOMPARE(expected.showLimitWarning, !hideLimitWarning);
    host.calls.clear();
    // Return in a box must start the indication just as the button does. The calls are compared in
    // order: close, then the recti warning, then the limit warning unless it is suppressed.
    QTest::keyClick(box("txtVDPP"), Qt::Key_Return);
    QStringList calls = {"close", "recti:" + QString::fromStdString(expected.warn3Text)};
    if (!hideLimitWarning) calls << "limit";
    QCOMPARE(host.calls, calls);
    QCOMPARE(output("txtIndikation")->toPlainText(), lines(expected.indikation));
    QCOMPARE(textColour(output("txtIndikation")), QColor(255, 0, 0));
    QVERIFY(!output("txtIndikation")->toPlainText().contains('\r'));
  }

  void endClosesTheProgram() {
    QTest::mouseClick(command("cmdClose"), Qt::LeftButton);
    QCOMPARE(host.calls, QStringList{"end"});
  }

  void backgroundClickClosesTheAuxiliaryWindows_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");
    QTest::newRow("bare window") << "" << true;
    QTest::newRow("inside the grid rectangle") << "grid" << true;
    QTest::newRow("a label") << "label" << false;
    QTest::newRow("an input box") << "txtHDPP" << false;
    QTest::newRow("a box disabled by a group") << "txtHDLIO" << true;
  }

  void backgroundClickClosesTheAuxiliaryWindows() {
    QFETCH(QString, target);
    // Under optBegleit txtHDLIO is disabled while txtHDPP stays editable, which gives the last two
    // rows their opposite results.
    QTest::mouseClick(option("optBegleit"), Qt::LeftButton);
    host.calls.clear();
    QPoint point = twipsPoint(120, 120);
    if (target == "grid") point = twipsPoint(480, 1800);
    if (target == "label") {
      for (QLabel* label : form->findChildren<QLabel*>())
        if (label->text() == "NRK") point = label->geometry().center();
    }
    if (target.startsWith("txt")) point = box(target)->geometry().center();
    // The click is addressed to the form with a point in its coordinates, so the outcome depends
    // on what lies at that point. A disabled box counts as background, a label or an editable box
    // does not.
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, point);
    QFETCH(bool, closes);
    QCOMPARE(host.calls, closes ? QStringList{"aux"} : QStringList{});
    for (const auto& [name, text] : kLoadTexts) QCOMPARE(box(name)->text(), text);
  }
};

QTEST_MAIN(EntryCommandsTest)
#include "entry_commands_test.moc"
