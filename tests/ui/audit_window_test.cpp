// The window "Auswertung" on a small real SQLite archive whose figures are derived by hand.
#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "archive/archive.h"
#include "audit/audit_case.h"
#include "ui/audit/frm_audit.h"
#include "ui/common/message_box.h"
#include "ui/common/save_dialog.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"

using namespace velaro;
using namespace velaro::ui;

namespace {

// Checks the evaluation window through its own widgets, against a real SQLite archive that is
// written anew for each test. The cases below become chains of examination, operation and
// follow-up before the window opens on that file. A test then sets filters or limits by object
// name, runs the audit, waits for its signal and compares the displayed text with figures worked
// out by hand. Callbacks stand in for message boxes and the save dialog, so notices land in a list
// and export paths come from the test. The final test instead reaches the window through a session
// and its frame.
struct HandCase {
  const char* name;
  Date exam;
  int hdBefore;
  Date operated;
  float mm;
  const char* surgeon;
  Date followUp;
  int hdAfter;
};

// Each proposed a medial rectus recession of 5 mm on the right eye, VD 0 throughout:
//   A 5 mm, HD 20 → 5 after 49 days: übereinstimmend, a success (5,0° counts); point (5 mm, 15°)
//   B 6 mm, HD 20 → 8 after 45 days: 1 mm more, no success;                     point (6 mm, 12°)
//   C 7 mm, HD 30 → 6 after 87 days: 2 mm more, no success (6,0° > 5,0°);       point (7 mm, 24°)
const HandCase kCases[] = {
    {"Ahrens", {2021, 1, 10}, 20, {2021, 1, 20}, 5.0f, "Dr. A", {2021, 3, 10}, 5},
    {"Brandt", {2021, 6, 1}, 20, {2021, 6, 5}, 6.0f, "Dr. B", {2021, 7, 20}, 8},
    {"Claßen", {2021, 9, 1}, 30, {2021, 9, 5}, 7.0f, "Dr. A", {2021, 12, 1}, 6},
};

// Saves three linked records per case, in an order that cannot change: the operation needs the
// examination's id, and the follow-up needs the operation's. The first save that fails ends the
// run with false, and the records written before it stay in the file.
bool writeCases(archive::Archive& a) {
  for (const HandCase& c : kCases) {
    archive::ExaminationDraft d;
    d.record.name = c.name;
    d.record.firstname = "Test";
    d.record.dobirth = Date{1975, 2, 3};
    d.record.doexam = c.exam;
    d.record.hdpp = static_cast<int16_t>(c.hdBefore);
    // The proposal is the same 5 mm for every case, so a case's deviation is its performed amount
    // minus 5: 0, 1 and 2 mm.
    d.result.proposal = {audit::auditOperation(RightEye, RectMedialis, OperationKind::Recession, 5.0f)};
    const archive::Result<archive::SavedRevision> e = a.saveExamination(d);
    if (!e) return false;
    archive::OperationDraft o;
    o.examination = e->examination;
    o.date = c.operated;
    o.surgeon = c.surgeon;
    // Eye, muscle and kind repeat the proposal and only the amount differs. That is why all three
    // cases count as the same plan while just one counts as agreeing.
    o.performed = {{RightEye, RectMedialis, OperationKind::Recession, MusclePart::Whole, ShiftDirection::None, c.mm}};
    const archive::Result<archive::SavedOperation> op = a.saveOperation(o);
    if (!op) return false;
    // The examination's draft is reused for the follow-up, so name and birth date stay identical.
    // Date and deviation are replaced, the proposal is emptied, and the link to the operation is
    // set. The draft is local to the loop, so no link carries over to the next case.
    d.record.doexam = c.followUp;
    d.record.hdpp = static_cast<int16_t>(c.hdAfter);
    d.result.proposal.clear();
    d.follows = op->operation;
    if (!a.saveExamination(d)) return false;
  }
  return true;
}

// Reads a row as displayed text. Each cell of the row must hold an item, because the pointer from
// item() is used unchecked.
QStringList row(const QTableWidget* table, int r) {
  QStringList out;
  for (int c = 0; c < table->columnCount(); ++c) out << table->item(r, c)->text();
  return out;
}

// Finds a row by the text in its first column, so the tests do not depend on row order. Without a
// match the list is empty, and the caller's comparison fails with a readable difference.
QStringList rowNamed(const QTableWidget* table, const QString& first) {
  for (int r = 0; r < table->rowCount(); ++r)
    if (table->item(r, 0)->text() == first) return row(table, r);
  return {};
}

}  // namespace

class AuditWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls init and cleanup around each test function, so no test sees another's archive or
  // window.
  void init();
  void cleanup();
  void tablesShowTheHandDerivedFiguresWithTheirN();
  void theSuccessLimitCountsOnBothSidesAndFiltersNarrowTheCases();
  void aBadDateIsRefusedAndNothingRuns();
  void exportsWriteTheCsvBytesAndAPng();
  void aFailedExportIsTold();
  void theWindowStaysResponsiveWhileTheAuditRuns();
  void theFrameOpensItFromInformationAndItAuditsAtOnce();

 private:
  // Not a slot, so QtTest does not run it as a test of its own.
  void audit();
  // Searches the whole widget tree by object name and type. A renamed widget or a wrong type gives
  // null, which most callers dereference at once.
  template <typename T>
  T* child(const char* name) {
    return window_->findChild<T*>(QString::fromLatin1(name));
  }

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<FrmAudit> window_;
  // One test object serves all test functions, so init has to empty this list before each.
  QStringList messages_;
  QString chosenPath_;
};

void AuditWindowTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  const QString file = folder_->filePath(QStringLiteral("archiv.sqlite"));
  {
    // The inner block closes this archive before the window is given the same file.
    archive::Archive a(archive::ArchiveLocation::localFile(file));
    QVERIFY(writeCases(a));
  }
  messages_.clear();
  MessageBox::setAnswerer([this](const QString&, const QString& text) { messages_ << text; });
  // The path is read when the dialog would be asked, so a test can set chosenPath_ after init,
  // just before it presses an export button.
  SaveDialog::setChooser([this](const QString&, const QString&) { return chosenPath_; });
  window_ = std::make_unique<FrmAudit>(archive::ArchiveLocation::localFile(file));
  window_->resize(1000, 700);
  window_->show();
}

void AuditWindowTest::cleanup() {
  // The window goes first, while the callbacks it may still use are in place.
  window_.reset();
  MessageBox::clearAnswerer();
  SaveDialog::clearChooser();
}

// The spy is connected before the run starts, and wait() turns the event loop for up to 20
// seconds. It only accepts a signal that arrives during the wait. A failure here returns from this
// helper alone, and the calling test carries on.
void AuditWindowTest::audit() {
  QSignalSpy shown(window_.get(), &FrmAudit::auditShown);
  window_->runAudit();
  QVERIFY(shown.wait(20000));
}

void AuditWindowTest::tablesShowTheHandDerivedFiguresWithTheirN() {
  audit();
  QCOMPARE(child<QLabel>("lblStatus")->text(), QStringLiteral("3 operierte Untersuchungen ausgewertet."));
  const auto* agreement = child<QTableWidget>("tblUebereinstimmung");
  QCOMPARE(rowNamed(agreement, "Gleicher Plan"), QStringList({"Gleicher Plan", "100,0", "3", "3", "ja"}));
  QCOMPARE(rowNamed(agreement, "Übereinstimmend"), QStringList({"Übereinstimmend", "33,3", "1", "3", "ja"}));
  // |5 − 5| + |6 − 5| + |7 − 5| = 3 mm over 3 operations
  QCOMPARE(row(child<QTableWidget>("tblDosisabweichung"), 0),
           QStringList({"Rect. medialis Rücklagerung", "1,00", "3", "ja"}));
  const auto* outcome = child<QTableWidget>("tblErgebnis");
  // Only the first case succeeds, 1 of 3. The next two rows split the same three cases: the one
  // operated as proposed gives 1 of 1, the two others 0 of 2.
  QCOMPARE(rowNamed(outcome, "Alle"), QStringList({"Alle", "33,3", "1", "3", "ja"}));
  QCOMPARE(rowNamed(outcome, "Wie vorgeschlagen operiert"),
           QStringList({"Wie vorgeschlagen operiert", "100,0", "1", "1", "ja"}));
  QCOMPARE(rowNamed(outcome, "Anders operiert"), QStringList({"Anders operiert", "0,0", "0", "2", "ja"}));
  // x̄ = 6, ȳ = 17; Σ(x − x̄)(y − ȳ) = 2 + 0 + 7 = 9, Σ(x − x̄)² = 2: b = 4,5 °/mm. Residuals 2,5; −5; 2,5:
  // SE = √(37,5 / 1 / 2) = 4,3301; t(0,975; 1) = 12,7062: 4,5 ± 55,0195.
  QCOMPARE(row(child<QTableWidget>("tblSteigungen"), 0),
           QStringList({"Rect. medialis Rücklagerung", "4,500", "-50,519", "59,519", "3", "ja"}));
  const auto* dose = child<QChartView>("chtDose");
  QCOMPARE(
      dose->chart()->title(),
      QStringLiteral("Rect. medialis Rücklagerung: 4,50 °/mm (95 %: -50,52 bis 59,52), N = 3, weniger als 10 Fälle"));
  QCOMPARE(child<QChartView>("chtResiduals")->chart()->title(),
           QStringLiteral("Restwinkel geradeaus, Klassen zu 2,0° (N = 3, weniger als 10 Fälle)"));
  const auto* surgeons = child<QComboBox>("cboSurgeon");
  // Three entries: the one at index 0, which sets no filter, and two surgeons. The surgeon of two
  // cases is listed once.
  QCOMPARE(surgeons->count(), 3);
  QCOMPARE(surgeons->itemText(1), QStringLiteral("Dr. A"));
}

void AuditWindowTest::theSuccessLimitCountsOnBothSidesAndFiltersNarrowTheCases() {
  audit();
  // C stands at 6°: 5,9 leaves it out, 6,0 takes it in; B at 8° stays out.
  const struct {
    double hdLimit;
    QString share;
    QString hits;
  } limits[] = {{5.9, "33,3", "1"}, {6.0, "66,7", "2"}};
  for (const auto& l : limits) {
    child<QDoubleSpinBox>("spnHdLimit")->setValue(l.hdLimit);
    // A changed limit shows in the tables only after another run, hence the audit inside the loop.
    audit();
    QCOMPARE(rowNamed(child<QTableWidget>("tblErgebnis"), "Alle"), QStringList({"Alle", l.share, l.hits, "3", "ja"}));
  }
  child<QComboBox>("cboSurgeon")->setCurrentText(QStringLiteral("Dr. B"));
  audit();
  QCOMPARE(child<QLabel>("lblStatus")->text(), QStringLiteral("1 operierte Untersuchung ausgewertet."));
  // The surgeon filter is lifted first, otherwise it would still narrow the date ranges tested
  // next.
  child<QComboBox>("cboSurgeon")->setCurrentIndex(0);
  // The examinations are dated 10.01., 01.06. and 01.09.2021; both ends count.
  child<QLineEdit>("txtFrom")->setText(QStringLiteral("01.06.2021"));
  child<QLineEdit>("txtTo")->setText(QStringLiteral("01.09.2021"));
  audit();
  QCOMPARE(child<QLabel>("lblStatus")->text(), QStringLiteral("2 operierte Untersuchungen ausgewertet."));
  // One day later the case of 01.06. drops out and only the one of 01.09. is left, which shows
  // that the lower end itself had counted.
  child<QLineEdit>("txtFrom")->setText(QStringLiteral("02.06.2021"));
  audit();
  QCOMPARE(child<QLabel>("lblStatus")->text(), QStringLiteral("1 operierte Untersuchung ausgewertet."));
}

void AuditWindowTest::aBadDateIsRefusedAndNothingRuns() {
  // The text has the right shape but names a day that does not exist, so checking the pattern
  // alone would not refuse it.
  child<QLineEdit>("txtTo")->setText(QStringLiteral("31.02.2021"));
  window_->runAudit();
  QVERIFY(!window_->running());
  QCOMPARE(messages_, QStringList({"„31.02.2021“ ist kein gültiges Datum (TT.MM.JJJJ)."}));
}

void AuditWindowTest::exportsWriteTheCsvBytesAndAPng() {
  audit();
  // Chosen without a suffix: the export has to append .csv, and the file is opened under that
  // longer name.
  chosenPath_ = folder_->filePath(QStringLiteral("abweichung"));
  child<QPushButton>("cmdCsvDosisabweichung")->click();
  QFile csv(chosenPath_ + QStringLiteral(".csv"));
  QVERIFY(csv.open(QIODevice::ReadOnly));
  // Comparing raw bytes pins down the UTF-8 byte order mark, the semicolons, the decimal comma and
  // the CRLF after each line, the last included.
  QCOMPARE(csv.readAll(), QByteArray("\xEF\xBB\xBFMuskel und Operation;Mittlere absolute Abweichung (mm);N;weniger als "
                                     "10\r\nRect. medialis Rücklagerung;1,00;3;ja\r\n"));
  chosenPath_ = folder_->filePath(QStringLiteral("streu.png"));
  child<QPushButton>("cmdPngStreudiagramm")->click();
  const QImage image(chosenPath_);
  QVERIFY(!image.isNull());
  QVERIFY(image.width() >= 420);
  QVERIFY(messages_.isEmpty());
}

void AuditWindowTest::aFailedExportIsTold() {
  audit();
  chosenPath_ = folder_->filePath(QStringLiteral("fehlt/ergebnis.csv"));
  child<QPushButton>("cmdCsvErgebnis")->click();
  // Checked before messages_[0] is read: a different count ends the test here instead of indexing
  // an empty list.
  QCOMPARE(messages_.size(), 1);
  QVERIFY(messages_[0].startsWith(QStringLiteral("Die Datei „")));
  // The folder "fehlt" was never made: the reason names it.
  QVERIFY(messages_[0].contains(QStringLiteral("ergebnis.csv“ konnte nicht geschrieben werden. Der Ordner „")));
  QVERIFY(messages_[0].endsWith(QStringLiteral("fehlt“ existiert nicht.")));
}

// The run reports its end through the event loop; the window answers events meanwhile.
void AuditWindowTest::theWindowStaysResponsiveWhileTheAuditRuns() {
  QSignalSpy shown(window_.get(), &FrmAudit::auditShown);
  window_->runAudit();
  // Still running right after the call, so runAudit returns before the result is there.
  QVERIFY(window_->running());
  QVERIFY(!child<QPushButton>("cmdRun")->isEnabled());
  child<QLineEdit>("txtFrom")->setText(QStringLiteral("01"));
  QVERIFY(shown.wait(20000));
  QVERIFY(child<QPushButton>("cmdRun")->isEnabled());
  // The end of the run must leave alone what was typed meanwhile, even an unfinished date.
  QCOMPARE(child<QLineEdit>("txtFrom")->text(), QStringLiteral("01"));
}

// The settings' archive is the default file in the test's own data folder, which holds none: no case.
void AuditWindowTest::theFrameOpensItFromInformationAndItAuditsAtOnce() {
  // Has to come before the session starts, so that standard paths already lead to the test
  // locations when the archive is looked up.
  QStandardPaths::setTestModeEnabled(true);
  Session session;
  session.start();
  QTest::mouseClick(session.splash()->findChild<QWidget*>(QStringLiteral("lblKeyPress")), Qt::LeftButton);
  FrmMDIVelaro* frame = session.frame();
  auto* entry = frame->findChild<QAction*>(QStringLiteral("mnuAudit"));
  QVERIFY(entry);
  QCOMPARE(entry->text(), QStringLiteral("&Auswertung …"));
  QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
  entry->trigger();
  auto* window = frame->findChild<FrmAudit*>();
  QVERIFY(window);
  QCOMPARE(window->windowTitle(), QStringLiteral("Auswertung"));
  // Nobody presses the run button here: the answer can only appear if opening the window starts an
  // audit by itself.
  QTRY_VERIFY_WITH_TIMEOUT(window->answer().has_value(), 20000);
  QCOMPARE(window->answer()->figures.cases, 0);
  // A second trigger must find the open window again and not add another one.
  entry->trigger();
  QCOMPARE(frame->findChildren<FrmAudit*>().size(), 1);
  QStandardPaths::setTestModeEnabled(false);
}

QTEST_MAIN(AuditWindowTest)
#include "audit_window_test.moc"
