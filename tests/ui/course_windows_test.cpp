// The patient's course through the archive's windows, on a real SQLite file: an operation prefilled
// from the proposal, its revisions, a follow-up linked to it, the date refusals and the gaze diagram.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

#include "archive_fixture.h"
#include "pdf_reading.h"
#include "ui/gaze/frm_gaze.h"
#include "ui/gaze/gaze_painter.h"

using namespace velaro;
using namespace velaro::ui;

namespace {

// Follows one patient from examination to operation to follow-up by way of the menus and buttons a
// user would press, with a separate archive session for each test. The helpers save the
// examination, open the course and start a follow-up, and later steps rely on that order: course
// row 0 is the examination, row 1 its operation, row 2 the follow-up. Results are read back from
// the windows' cells and, where storage matters, from the archive, by direct SQL or out of the
// exported PDF. Dates the program fills in itself are compared with the current day.
QString todayText() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// A concomitant esotropia of 20° saved for Anna Müller on 01.03.2026; the README's example proposes
// RA Rect. lateralis Faltung 6,0 mm and RA Rect. medialis Rücklagerung 6,0 mm.
void saveEsotropia(ArchiveSessionFixture& s) {
  // The first entry names std::pair and thereby fixes the element type; the remaining entries are
  // bare braces that convert to it. The texts are UTF-8, so they go through fromUtf8 to keep the
  // umlaut.
  for (const auto& [box, text] : {std::pair{"txtName", "Müller"},
                                  {"txtFirstname", "Anna"},
                                  {"txtDoBirth", "12.05.1980"},
                                  {"txtDoExam", "01.03.2026"},
                                  {"txtHDPP", "20"},
                                  {"txtHDN", "20"},
                                  {"txtHDO", "20"},
                                  {"txtHDU", "20"}})
    s.typeInto(box, QString::fromUtf8(text));
  s.menu("mnuExamSave");
}

// Needs a saved examination, since the course button is pressed without choosing a patient first.
// Tests keep the returned table across later saves and expect it to gain rows while its window
// stays open.
QTableWidget* openCourse(ArchiveSessionFixture& s) {
  s.menu("mnuExamOpen");
  s.click("frmArchiveSearch", "cmdCourse");
  return s.in<QTableWidget>("frmCourse", "tblCourse");
}

// The operation of 05.03.2026 on the course's first examination, as its proposal prefills it, and
// a follow-up to it started in the working window.
void startFollowUp(ArchiveSessionFixture& s, QTableWidget* course) {
  // The operation is recorded from the examination's row, which supplies the proposal. The
  // prefilled amounts are left alone: at 6,0 mm they stay within the limit, so saving raises no
  // question.
  course->selectRow(0);
  s.click("frmCourse", "cmdRecordOperation");
  s.in<QLineEdit>("frmOperation", "txtOpDate")->setText(QStringLiteral("05.03.2026"));
  s.click("frmOperation", "cmdSaveOperation");
  // Waits for the new row, because the next line selects it and a follow-up can only be started
  // from an operation.
  QTRY_COMPARE(course->rowCount(), 2);
  course->selectRow(1);
  s.click("frmCourse", "cmdFollowUp");
}

// "Bericht als PDF speichern …" into the fixture's folder; the first page's text and image.
struct FirstPage {
  QString text;
  QImage image;
};
// Sends the export through the menu with a preset path, then has external tools read the finished
// PDF. The text therefore comes from what was really written, not from the program's own state.
FirstPage reportFirstPage(ArchiveSessionFixture& s) {
  const QString pdf = s.folder.filePath(QStringLiteral("bericht.pdf"));
  SaveDialog::setChooser([&](const QString&, const QString&) { return pdf; });
  s.menu("mnuReportPdf");
  // Limits pdftotext to page 1; the "-" after the file name sends the text to standard output.
  // simplified() then folds line breaks and runs of spaces into single spaces, so a caption broken
  // by the layout can still be found.
  const QStringList firstOnly{QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1")};
  return {run(QStringLiteral("pdftotext"), firstOnly + QStringList{pdf, QStringLiteral("-")}).simplified(),
          renderedPage(pdf, 1, s.folder.filePath(QStringLiteral("seite1")))};
}

QString amountOf(const ArchiveSessionFixture& s, int row) {
  auto* table = s.in<QTableWidget>("frmOperation", "tblPerformed");
  // Column 5 carries the amount as an embedded line edit, not as an item. The cast is unchecked,
  // so row and column must really hold one.
  return static_cast<QLineEdit*>(table->cellWidget(row, 5))->text();
}

void setAmount(const ArchiveSessionFixture& s, int row, const QString& amount) {
  auto* table = s.in<QTableWidget>("frmOperation", "tblPerformed");
  static_cast<QLineEdit*>(table->cellWidget(row, 5))->setText(amount);
}

// For the columns with embedded combo boxes: 0 is the eye, 1 the muscle, 2 the kind of operation.
// Another column would break the unchecked cast.
QString comboText(const ArchiveSessionFixture& s, int row, int column) {
  auto* table = s.in<QTableWidget>("frmOperation", "tblPerformed");
  return static_cast<QComboBox*>(table->cellWidget(row, column))->currentText();
}

// Takes the first patient found under the surname and that patient's first examination. Both must
// exist, because front() on an empty list is undefined; so call it only after saveEsotropia.
// Follow-ups would be examinations too, but its callers have saved none.
archive::ExaminationId onlyExamination(const ArchiveSessionFixture& s) {
  auto archive = s.archive();
  auto patients = archive->findPatients({"Müller", "", ""});
  return archive->examinations(patients->front().id)->front().examination;
}

// The stored amounts of every revision of every operation, by revision: what the database holds.
QStringList storedRevisionAmounts(const QString& file) {
  QStringList rows;
  {
    // A connection under its own name leaves any other open connection of the process untouched.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    db.setDatabaseName(file);
    db.open();
    // Reads the tables directly, so older revisions show up as well. Sorting by revision and then
    // by position gives the result a fixed order.
    QSqlQuery q(QStringLiteral("SELECT r.revision_no, p.amount_mm FROM operation_revision r JOIN performed_operation "
                               "p ON p.operation_revision_id = r.id ORDER BY r.revision_no, p.seq"),
                db);
    while (q.next()) rows << q.value(0).toString() + ":" + q.value(1).toString();
  }
  // The database handle and the query must be gone before this call, otherwise Qt warns that the
  // connection is still in use. The block above ends their life in time.
  QSqlDatabase::removeDatabase(QStringLiteral("peek"));
  return rows;
}

}  // namespace

// Holds no members: each test builds its own fixture, so tests can be added or reordered without
// one seeing another's patient.
class CourseWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void anOperationPrefilledFromTheProposalRoundTripsAndKeepsItsRevisions() {
    ArchiveSessionFixture s;
    saveEsotropia(s);
    QTableWidget* course = openCourse(s);
    QCOMPARE(course->rowCount(), 1);
    course->selectRow(0);
    s.click("frmCourse", "cmdRecordOperation");
    auto* rows = s.in<QTableWidget>("frmOperation", "tblPerformed");
    QVERIFY(rows);
    QCOMPARE(rows->rowCount(), 2);
    QCOMPARE(comboText(s, 0, 0), QStringLiteral("RA"));
    QCOMPARE(comboText(s, 0, 1), QStringLiteral("Rect. lateralis"));
    QCOMPARE(comboText(s, 0, 2), QStringLiteral("Faltung"));
    QCOMPARE(amountOf(s, 0), QStringLiteral("6,0"));
    QCOMPARE(comboText(s, 1, 1), QStringLiteral("Rect. medialis"));
    QCOMPARE(comboText(s, 1, 2), QStringLiteral("Rücklagerung"));
    // The date is prefilled with the current day, not with that of the examination.
    QCOMPARE(s.in<QLineEdit>("frmOperation", "txtOpDate")->text(), todayText());
    s.in<QLineEdit>("frmOperation", "txtOpDate")->setText(QStringLiteral("05.03.2026"));
    s.in<QLineEdit>("frmOperation", "txtSurgeon")->setText(QStringLiteral("Dr. Weber"));
    s.in<QCheckBox>("frmOperation", "chkAdjustable")->setChecked(true);
    s.shoot(QStringLiteral("operation"), "frmOperation");
    s.click("frmOperation", "cmdSaveOperation");
    QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
    // The window closes itself after a successful save, so its disappearance is the sign that the
    // archive can be read.
    QTRY_VERIFY(!s.window("frmOperation"));

    const archive::ExaminationId exam = onlyExamination(s);
    auto ops = s.archive()->operations(exam);
    QCOMPARE(ops->size(), size_t{1});
    const archive::StoredOperation op = ops->front();
    // The expected values come from the stored proposal itself, so the loop proves the whole way
    // from proposal through table and form into the archive and back.
    const auto proposal = s.archive()->loadLatest(exam)->result.proposal;
    // Equal sizes are required before the loop, which indexes both lists with the same i.
    QCOMPARE(op.performed.size(), proposal.size());
    for (size_t i = 0; i < proposal.size(); ++i) {
      QCOMPARE(op.performed[i].muscle, proposal[i].muscle);
      QVERIFY(op.performed[i].kind == proposal[i].kind);
      QCOMPARE(op.performed[i].amount, proposal[i].amount);
    }
    QCOMPARE(op.surgeon, std::string("Dr. Weber"));
    QVERIFY(op.adjustableSuture);
    QCOMPARE(cell(course, 1, 0), QStringLiteral("05.03.2026"));
    QCOMPARE(cell(course, 1, 1), QStringLiteral("Operation"));
    QCOMPARE(cell(course, 1, 2), QStringLiteral("RA Rect. lateralis Faltung 6,0 mm; RA Rect. medialis Rücklagerung "
                                                "6,0 mm – Operateur: Dr. Weber"));

    // Edited: the medial recession was 5,5 mm. The first revision stays as it was.
    course->selectRow(1);
    s.click("frmCourse", "cmdEditOperation");
    // The form opens with the stored amounts, so the edit starts from 6,0 and not from an empty
    // table.
    QCOMPARE(amountOf(s, 1), QStringLiteral("6,0"));
    setAmount(s, 1, QStringLiteral("5,5"));
    s.click("frmOperation", "cmdSaveOperation");
    QTRY_VERIFY(!s.window("frmOperation"));
    QCOMPARE(s.archive()->loadOperation(op.operation)->revisionNo, 2);
    // A revision stores its complete list again: the unchanged fold appears as 2:6 next to the
    // edited 2:5.5, while both rows of revision 1 keep their 6. The database gives the numbers
    // with a point, not the comma of the form.
    QCOMPARE(storedRevisionAmounts(s.file), (QStringList{"1:6", "1:6", "2:6", "2:5.5"}));
  }

  // Recorded, then edited (another amount and surgeon): the operation's Verlauf shows both revisions,
  // the second naming what changed; the button serves an operation only.
  void anOperationsRevisionsShowWhatEachEditChanged() {
    ArchiveSessionFixture s;
    saveEsotropia(s);
    QTableWidget* course = openCourse(s);
    course->selectRow(0);
    // Row 0 is an examination, for which the button has to stay disabled.
    QVERIFY(!s.in<QPushButton>("frmCourse", "cmdOperationRevisions")->isEnabled());
    QCOMPARE(s.in<QPushButton>("frmCourse", "cmdOperationRevisions")->text(),
             QStringLiteral("Ve&rlauf der Änderungen"));
    s.click("frmCourse", "cmdRecordOperation");
    s.in<QLineEdit>("frmOperation", "txtOpDate")->setText(QStringLiteral("05.03.2026"));
    s.in<QLineEdit>("frmOperation", "txtSurgeon")->setText(QStringLiteral("Dr. Weber"));
    s.click("frmOperation", "cmdSaveOperation");
    QTRY_VERIFY(!s.window("frmOperation"));
    QCOMPARE(course->rowCount(), 2);
    course->selectRow(1);
    s.click("frmCourse", "cmdEditOperation");
    setAmount(s, 1, QStringLiteral("5,5"));
    s.in<QLineEdit>("frmOperation", "txtSurgeon")->setText(QStringLiteral("Dr. Lang"));
    s.click("frmOperation", "cmdSaveOperation");
    QTRY_VERIFY(!s.window("frmOperation"));
    QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
    // Still two rows: an edit adds a revision to the operation, not an entry to the course.
    QCOMPARE(course->rowCount(), 2);

    course->selectRow(1);
    s.click("frmCourse", "cmdOperationRevisions");
    auto* table = s.in<QTableWidget>("frmRevisions", "tblRevisions");
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Geänderte Felder"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(cell(table, 0, 0), QStringLiteral("1"));
    QCOMPARE(cell(table, 0, 3), QStringLiteral("erste Speicherung"));
    QCOMPARE(cell(table, 1, 0), QStringLiteral("2"));
    // Columns 1 and 2 are only checked for being filled, without fixing their content.
    QVERIFY(!cell(table, 1, 1).isEmpty());
    QVERIFY(!cell(table, 1, 2).isEmpty());
    // Only differences are named: the surgeon and the medial row, which went from 6,0 to 5,5 mm.
    // The lateral row did not change and must not appear.
    QCOMPARE(cell(table, 1, 3), QStringLiteral("Operateur, Operation RA Rect. medialis"));
    QCOMPARE(s.in<QLabel>("frmRevisions", "lblRevisionsOf")->text(),
             QStringLiteral("Müller, Anna, geb. 12.05.1980 – Operation vom 05.03.2026"));
    s.shoot(QStringLiteral("verlauf_der_operation"), "frmRevisions");
  }

  // Below its limit an amount is taken; above it the surgeon is asked, and "Nein" saves nothing.
  void anAmountBeyondTheLimitAsksAndABadDateIsRefused() {
    ArchiveSessionFixture s;
    saveEsotropia(s);
    QTableWidget* course = openCourse(s);
    course->selectRow(0);
    s.click("frmCourse", "cmdRecordOperation");
    // The day just before the examination of 01.03.2026, the closest date that has to be refused.
    s.in<QLineEdit>("frmOperation", "txtOpDate")->setText(QStringLiteral("28.02.2026"));
    s.click("frmOperation", "cmdSaveOperation");
    QCOMPARE(s.messages, QStringList{QStringLiteral("Das Operationsdatum 28.02.2026 liegt vor der Untersuchung vom "
                                                    "01.03.2026. Bitte das Datum der Operation prüfen.")});
    s.messages.clear();
    // A well-formed text for a day that does not exist. It gets the message about the format, not
    // the one about the order of dates.
    s.in<QLineEdit>("frmOperation", "txtOpDate")->setText(QStringLiteral("31.02.2026"));
    s.click("frmOperation", "cmdSaveOperation");
    QCOMPARE(s.messages, QStringList{QStringLiteral("Bitte korrektes Datum als TT.MM.JJJJ eingeben!")});
    QCOMPARE(s.errors, QStringList());  // refusals of an entry, not failures
    s.messages.clear();
    // The examination's own day is accepted, so the only thing left to object to is the amount.
    s.in<QLineEdit>("frmOperation", "txtOpDate")->setText(QStringLiteral("01.03.2026"));
    setAmount(s, 1, QStringLiteral("7,0"));
    // The answer has to be set before the click, because the question comes up during the save.
    // Its text is recorded in messages like any notice.
    s.answerQuestions(false);
    s.click("frmOperation", "cmdSaveOperation");
    QCOMPARE(s.messages, QStringList{QStringLiteral("RA Rect. medialis Rücklagerung 7,0 mm liegt über der Grenze von "
                                                    "6,5 mm, die die Regeln verwenden. Trotzdem speichern?")});
    QVERIFY(s.archive()->operations(onlyExamination(s))->empty());
    s.messages.clear();
    // Exactly the limit: 6,5 mm passes without a question, so only larger amounts ask. After the
    // "Nein" the form is still open, and the entry can be corrected in place.
    setAmount(s, 1, QStringLiteral("6,5"));
    s.click("frmOperation", "cmdSaveOperation");
    QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
    QCOMPARE(s.archive()->operations(onlyExamination(s))->size(), size_t{1});
  }

  void aFollowUpLinksOrdersAndDrawsOverItsExamination() {
    ArchiveSessionFixture s;
    saveEsotropia(s);
    QTableWidget* course = openCourse(s);
    startFollowUp(s, course);
    QCOMPARE(s.form()->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), QStringLiteral("Müller"));
    QCOMPARE(s.form()->findChild<QLineEdit*>(QStringLiteral("txtDoExam"))->text(), todayText());
    // The patient's data come along but the findings do not: the deviation starts at 0 instead of
    // the earlier 20.
    QCOMPARE(s.form()->findChild<QLineEdit*>(QStringLiteral("txtHDPP"))->text(), QStringLiteral("0"));
    QCOMPARE(s.archiveEntry(), QStringLiteral("Nachuntersuchung zu OP vom 05.03.2026 (noch nicht gespeichert)"));

    // One day before the operation of 05.03.2026. The save must be refused, and the follow-up
    // stays in the window so that the date can be corrected.
    s.typeInto("txtDoExam", QStringLiteral("04.03.2026"));
    s.menu("mnuExamSave");
    QCOMPARE(s.messages, QStringList{QStringLiteral("Die Nachuntersuchung vom 04.03.2026 liegt vor der Operation vom "
                                                    "05.03.2026. Bitte das Untersuchungsdatum prüfen.")});
    s.messages.clear();
    s.typeInto("txtDoExam", QStringLiteral("05.04.2026"));
    s.typeInto("txtHDPP", QStringLiteral("4"));
    s.menu("mnuExamSave");
    QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
    QCOMPARE(s.archiveEntry(), QStringLiteral("Nachuntersuchung zu OP vom 05.03.2026, Revision 1"));

    // The open course refreshes after the save, and the rows stand in order of date: 01.03.,
    // 05.03., 05.04.
    QTRY_COMPARE(course->rowCount(), 3);
    QCOMPARE(cell(course, 0, 1), QStringLiteral("Untersuchung"));
    QCOMPARE(cell(course, 1, 1), QStringLiteral("Operation"));
    QCOMPARE(cell(course, 2, 0), QStringLiteral("05.04.2026"));
    QCOMPARE(cell(course, 2, 1), QStringLiteral("Nachuntersuchung zu OP vom 05.03.2026"));
    QCOMPARE(s.in<QLabel>("frmCourse", "lblCourseOf")->text(), QStringLiteral("Müller, Anna, geb. 12.05.1980"));
    s.shoot(QStringLiteral("patientenverlauf"), "frmCourse");

    course->selectRow(2);
    s.click("frmCourse", "cmdGaze");
    auto* gaze = s.window<FrmGaze>("frmGaze");
    QVERIFY(gaze);
    // Opened on a follow-up, the diagram holds two sets of points: before comes from the
    // examination that led to the operation, after from the follow-up itself.
    QVERIFY(gaze->after().has_value());
    // HD + (ET) turns the primary position's point towards left gaze: 20° before, 4° after.
    const auto primary = static_cast<size_t>(gaze::Gaze::Primary);
    QCOMPARE(gaze->before().points[primary], (gaze::Degrees{-20, 0}));
    QCOMPARE(gaze->after()->points[primary], (gaze::Degrees{-4, 0}));
    s.shoot(QStringLiteral("blickrichtungsdiagramm_vorher_nachher"), "frmGaze");
  }

  // A follow-up replaces the working window's findings only when they are saved or the user agrees.
  void aFollowUpAsksBeforeUnsavedFindingsGiveWay() {
    ArchiveSessionFixture s;
    saveEsotropia(s);
    // Typed after the save, so the working window now differs from the archive and there is
    // something to lose.
    s.typeInto("txtHDPP", QStringLiteral("25"));
    QTableWidget* course = openCourse(s);
    s.answerQuestions(false);
    // Recording the operation does not touch the working window; the question arises only at the
    // last click, when the follow-up would replace the findings.
    startFollowUp(s, course);
    QCOMPARE(s.messages.last(), QStringLiteral("Im Arbeitsfenster stehen Befunde, die noch nicht gespeichert sind.\n\n"
                                               "Sollen sie verworfen und die Nachuntersuchung begonnen werden?"));
    QCOMPARE(s.form()->findChild<QLineEdit*>(QStringLiteral("txtHDPP"))->text(), QStringLiteral("25"));
    QCOMPARE(s.form()->findChild<QLineEdit*>(QStringLiteral("txtDoExam"))->text(), QStringLiteral("01.03.2026"));
    s.answerQuestions(true);
    // The operation's row is still selected, so the button alone repeats the request, this time
    // with consent.
    s.click("frmCourse", "cmdFollowUp");
    QCOMPARE(s.form()->findChild<QLineEdit*>(QStringLiteral("txtHDPP"))->text(), QStringLiteral("0"));
    QCOMPARE(s.form()->findChild<QLineEdit*>(QStringLiteral("txtDoExam"))->text(), todayText());
  }

  // The report of a follow-up, saved or not, draws the examination before its operation under the
  // follow-up's findings, each named by its date; the report of that examination draws it alone.
  void aFollowUpsReportDrawsTheExaminationBeforeItsOperation_data() {
    // QtTest runs this first and then calls the test of the same name once per row. The column
    // shown picks the way to the report, and legend lists the captions expected on its first page.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("legend");
    const QStringList both{"Voruntersuchung vom 01.03.2026", "Nachuntersuchung vom 05.04.2026"};
    QTest::newRow("follow-up not yet saved") << "follow-up" << both;
    QTest::newRow("follow-up saved and opened again") << "saved follow-up" << both;
    QTest::newRow("examination opened again") << "examination" << QStringList{"Untersuchung vom 01.03.2026"};
  }

  void aFollowUpsReportDrawsTheExaminationBeforeItsOperation() {
    // The tools are looked up before anything else, so a machine without them skips the row
    // instead of failing it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
      QSKIP("pdftotext or pdftoppm missing (poppler-utils)");
    QFETCH(QString, shown);
    QFETCH(QStringList, legend);
    ArchiveSessionFixture s;
    saveEsotropia(s);
    QTableWidget* course = openCourse(s);
    startFollowUp(s, course);
    s.typeInto("txtDoExam", QStringLiteral("05.04.2026"));
    s.typeInto("txtHDPP", QStringLiteral("4"));
    s.clickForm("cmdIndication");
    // The unsaved follow-up goes straight to the report from the working window. The other two
    // rows save it, empty the window and open a record from the course, so what they print has
    // come out of the archive.
    if (shown != QStringLiteral("follow-up")) {
      s.menu("mnuExamSave");
      QTRY_COMPARE(course->rowCount(), 3);
      s.clickForm("cmdNewData");
      // Row 0 is the examination and row 2 the follow-up; the operation lies between them.
      course->selectRow(shown == QStringLiteral("examination") ? 0 : 2);
      s.click("frmCourse", "cmdOpenExam");
    }
    const FirstPage page = reportFirstPage(s);
    QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
    // The search respects case, so "Untersuchung vom" is not found inside "Voruntersuchung vom"
    // and the single caption has to stand on its own.
    for (const QString& text : legend) QVERIFY2(page.text.contains(text), qPrintable(page.text));
    const bool both = legend.size() == 2;
    // Compared with a flag instead of simply required: the examination's own report must not
    // mention an earlier one.
    QCOMPARE(page.text.contains(QStringLiteral("Voruntersuchung")), both);
    // The markers alone, nine of about 80 pixels each at 100 dpi, leave more than 200 of a colour.
    QVERIFY(pixelsOf(page.image, kBeforeStyle.colour) > 200);
    // An examination on its own is drawn in the "before" colour, so the "after" colour has to stay
    // at 200 pixels or fewer there. The threshold leaves room for a few stray pixels of that
    // colour.
    QCOMPARE(pixelsOf(page.image, kAfterStyle.colour) > 200, both);
  }
};

VELARO_ARCHIVE_TEST_MAIN(CourseWindowsTest)
#include "course_windows_test.moc"
