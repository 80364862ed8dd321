// The case archive through the frame's menu, on a real SQLite file: save, open, revisions, conflicts,
// settings and backup.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>

#include "archive_fixture.h"
#include "form/form_fill.h"
#include "program_info.h"

using namespace velaro;
using namespace velaro::ui;

namespace {

// What the surgeon types for one examination, box by box.
const QList<std::pair<const char*, QString>> kTyped = {
    {"txtName", QStringLiteral("Müller")},
    {"txtFirstname", QStringLiteral("Anna")},
    {"txtDoBirth", QStringLiteral("12.05.1980")},
    {"txtDoExam", QStringLiteral("01.03.2026")},
    {"txtHDPP", QStringLiteral("20")},
    {"txtHDN", QStringLiteral("18")},
    {"txtVDRE", QStringLiteral("-3")},
    {"txtALRA", QStringLiteral("23")},
    {"txtSQE", QStringLiteral("L")},
};

// The order of kTyped is the order of typing. typeInto selects a box's content first, so each text
// replaces what stood there, such as the "Name" an emptied form shows.
void typeExamination(const ArchiveSessionFixture& s) {
  for (const auto& [box, text] : kTyped) s.typeInto(box, text);
}

// The box must exist under this name in the form; the pointer is used without a check.
QString boxText(const ArchiveSessionFixture& s, const char* box) {
  return s.form()->findChild<QLineEdit*>(QString::fromLatin1(box))->text();
}

// Reads the file through an archive object of its own, not through the session. Unless there is
// exactly one Müller with exactly one examination it returns an empty summary, so a caller that
// compares the revision number also proves that no second examination was made.
archive::ExaminationSummary onlyExamination(const ArchiveSessionFixture& s) {
  auto archive = s.archive();
  auto patients = archive->findPatients({"Müller", "", ""});
  if (!patients || patients->size() != 1) return {};
  auto exams = archive->examinations(patients->front().id);
  return exams && exams->size() == 1 ? exams->front() : archive::ExaminationSummary{};
}

// Another workstation's next revision of what it opened.
archive::ExaminationDraft revisionOf(const archive::StoredExamination& stored) {
  archive::ExaminationDraft draft;
  draft.record = stored.record;
  draft.result = stored.result;
  // The examination makes the draft a further revision of the stored one, and baseRevision says
  // which revision it was built on. A draft based on 1 becomes 2 as long as 1 is still the latest;
  // after that, another draft based on 1 is a conflict.
  draft.examination = stored.examination;
  draft.baseRevision = stored.revisionNo;
  return draft;
}

// Goes the user's way: menu entry, surname, open button, without choosing a row in the table. A
// QVERIFY that fails in here leaves only this helper, and the calling test runs on with the
// failure recorded.
void openThroughSearch(ArchiveSessionFixture& s, const QString& surname) {
  s.menu("mnuExamOpen");
  // A search window shown before is closed, and deleted only by the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The window is looked up by its object name, which an earlier search window shares; that is why
  // the old one must be gone by now.
  auto* name = s.in<QLineEdit>("frmArchiveSearch", "txtSearchName");
  QVERIFY(name);
  name->setFocus();
  typeText(name, surname);
  s.click("frmArchiveSearch", "cmdOpenExam");
}

}  // namespace

// The slots do not depend on each other: the fixtures they build bring a new folder, session and
// message list. The program settings are shared by the whole process, but the fixture's
// constructor stores its own archive file there before the session starts, so a server left in the
// settings by one test does not reach the next.
class ArchiveMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void aRefusedSaveNamesWhatIsMissing() {
    ArchiveSessionFixture s;
    s.menu("mnuExamSave");
    // An untouched form lacks all four entries, and the message names them in this fixed order.
    QCOMPARE(s.messages, QStringList{QStringLiteral("Die Untersuchung kann nicht gespeichert werden. Es fehlt: Name, "
                                                    "Vorname, gültiges Geburtsdatum, gültiges Untersuchungsdatum "
                                                    "(Datum als TT.MM.JJJJ).")});
    s.messages.clear();
    // Three of the four required entries are given now, so only the birth date may be named.
    s.typeInto("txtName", QStringLiteral("Müller"));
    s.typeInto("txtFirstname", QStringLiteral("Anna"));
    s.typeInto("txtDoExam", QStringLiteral("01.03.2026"));
    s.menu("mnuExamSave");
    QCOMPARE(s.messages, QStringList{QStringLiteral("Die Untersuchung kann nicht gespeichert werden. Es fehlt: "
                                                    "gültiges Geburtsdatum (Datum als TT.MM.JJJJ).")});
    // Ctrl+S from a box of the working window is the same entry.
    s.messages.clear();
    // The birth date is still missing, so the shortcut must give the same single refusal.
    s.typeInto("txtHDPP", QStringLiteral("20"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(s.messages.size(), 1);
    // The box keeps exactly what was typed: the key press went to the menu entry and left no
    // letter behind. The refusal is also told without the error icon, so the error list stays
    // empty.
    QCOMPARE(boxText(s, "txtHDPP"), QStringLiteral("20"));
    QCOMPARE(s.errors, QStringList());
    // Nothing was written: the archive file is created by the first save only.
    QVERIFY(!QFile::exists(s.file));
  }

  // Saved without pressing "Indikation": the save runs it, as the proposal must be that of the findings.
  void saveThenReopenFillsEveryBoxAndTheRecord() {
    ArchiveSessionFixture s;
    typeExamination(s);
    s.menu("mnuExamSave");
    QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
    // This copy and the shown text must be taken before the form is emptied below; they are what
    // the reopened examination is measured against.
    const CaseRecord typed = s.session.state().record;
    const QString shownIndication =
        s.form()->findChild<QPlainTextEdit*>(QStringLiteral("txtIndikation"))->toPlainText();
    QVERIFY(!shownIndication.isEmpty());
    QCOMPARE(s.archiveEntry(), QStringLiteral("Untersuchung vom 01.03.2026, Revision 1"));

    const archive::ExaminationSummary exam = onlyExamination(s);
    // The stored revision is read from the file itself, so the findings, the proposal and both
    // JSON texts are shown to have been written and not merely kept in the window.
    auto stored = s.archive()->loadLatest(exam.examination);
    QVERIFY(stored);
    QVERIFY(form::sameFindings(stored->record, typed));
    QCOMPARE(stored->result.proposal, s.form()->lastResult()->operations);
    QVERIFY(!stored->result.explanationJson.empty());
    QVERIFY(!stored->result.stabilityJson.empty());

    // Emptying the form first makes sure that what the boxes show later can come only from the
    // archive.
    s.clickForm("cmdNewData");
    QCOMPARE(s.archiveEntry(), QString());
    QCOMPARE(boxText(s, "txtName"), QStringLiteral("Name"));
    // Two lower-case letters are enough to find "Müller", so the search must ignore case for the
    // umlaut too.
    openThroughSearch(s, QStringLiteral("mü"));
    for (const auto& [box, text] : kTyped) QCOMPARE(boxText(s, box), text);
    QVERIFY(form::sameFindings(s.session.state().record, typed));
    QCOMPARE(s.form()->findChild<QPlainTextEdit*>(QStringLiteral("txtIndikation"))->toPlainText(), shownIndication);
    QCOMPARE(s.archiveEntry(), QStringLiteral("Untersuchung vom 01.03.2026, Revision 1"));
    // Silence after opening also means that the stored proposal agrees with the one worked out
    // now; a difference would be told.
    QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
    s.shoot(QStringLiteral("untersuchung_oeffnen"), "frmArchiveSearch");
  }

  void theSearchFiltersByEachBox() {
    ArchiveSessionFixture s;
    // The three are chosen to overlap: two share the surname, and Anna and Carla share the birth
    // date, so each filter gives a count of its own.
    for (const auto& [name, first, birth] :
         {std::tuple{"Müller", "Anna", "12.05.1980"}, std::tuple{"Müller", "Bernd", "03.11.1975"},
          std::tuple{"Maier", "Carla", "12.05.1980"}}) {
      // Without emptying the form, the next save would go to the examination already in the
      // window, as a further revision.
      s.clickForm("cmdNewData");
      s.typeInto("txtName", QString::fromUtf8(name));
      s.typeInto("txtFirstname", QString::fromUtf8(first));
      s.typeInto("txtDoBirth", QString::fromUtf8(birth));
      s.typeInto("txtDoExam", QStringLiteral("01.03.2026"));
      s.menu("mnuExamSave");
    }
    QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
    s.menu("mnuExamOpen");
    auto* patients = s.in<QTableWidget>("frmArchiveSearch", "tblPatients");
    QCOMPARE(patients->rowCount(), 3);
    // The letters add up in the box, and the table follows after each: "m" fits all three, "mü"
    // leaves the two Müllers. The first name "b" is then applied together with the surname and
    // leaves Bernd alone.
    typeText(s.in<QLineEdit>("frmArchiveSearch", "txtSearchName"), QStringLiteral("m"));
    QCOMPARE(patients->rowCount(), 3);
    typeText(s.in<QLineEdit>("frmArchiveSearch", "txtSearchName"), QStringLiteral("ü"));
    QCOMPARE(patients->rowCount(), 2);
    typeText(s.in<QLineEdit>("frmArchiveSearch", "txtSearchFirstname"), QStringLiteral("b"));
    QCOMPARE(patients->rowCount(), 1);
    QCOMPARE(cell(patients, 0, 2), QStringLiteral("03.11.1975"));
    // Both name filters must be empty again, as they would otherwise narrow the result for the
    // birth date.
    s.in<QLineEdit>("frmArchiveSearch", "txtSearchName")->clear();
    s.in<QLineEdit>("frmArchiveSearch", "txtSearchFirstname")->clear();
    auto* birth = s.in<QLineEdit>("frmArchiveSearch", "txtSearchDoBirth");
    // Month and year are enough: 05.1980 fits two of the three, both born on 12.05.1980.
    typeText(birth, QStringLiteral("05.1980"));
    QCOMPARE(patients->rowCount(), 2);
    // The box now holds "05.1980x", which is none of the accepted forms. The table is emptied
    // instead of keeping its last rows, and the status line names the forms.
    typeText(birth, QStringLiteral("x"));
    QCOMPARE(patients->rowCount(), 0);
    QCOMPARE(s.in<QLabel>("frmArchiveSearch", "lblSearchStatus")->text(),
             QStringLiteral("Geburtsdatum bitte als JJJJ, MM.JJJJ oder TT.MM.JJJJ eingeben."));
  }

  void aSecondSaveAddsARevisionTheVerlaufShows() {
    ArchiveSessionFixture s;
    typeExamination(s);
    s.menu("mnuExamSave");
    // The window still belongs to the examination just saved, so changing 20 to 25 and saving
    // again gives revision 2 of it.
    s.typeInto("txtHDPP", QStringLiteral("25"));
    s.menu("mnuExamSave");
    QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
    QCOMPARE(s.archiveEntry(), QStringLiteral("Untersuchung vom 01.03.2026, Revision 2"));
    // The helper returns this number only if there is still a single examination.
    QCOMPARE(onlyExamination(s).revisionNo, 2);

    s.menu("mnuExamOpen");
    s.click("frmArchiveSearch", "cmdRevisions");
    auto* table = s.in<QTableWidget>("frmRevisions", "tblRevisions");
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    // Rows run from the oldest revision to the newest. Column 0 holds the number, column 3 the
    // program version and column 4 what changed, which for the first revision is a fixed text and
    // for the second begins with the finding that was altered.
    QCOMPARE(cell(table, 0, 0), QStringLiteral("1"));
    QCOMPARE(cell(table, 0, 4), QStringLiteral("erste Speicherung"));
    QCOMPARE(cell(table, 1, 0), QStringLiteral("2"));
    QVERIFY2(cell(table, 1, 4).startsWith(QStringLiteral("HD Primärposition")), qPrintable(cell(table, 1, 4)));
    QVERIFY(!cell(table, 1, 2).isEmpty());
    QCOMPARE(cell(table, 1, 3), QString::fromUtf8(velaro::kVersionText));
    QCOMPARE(s.in<QLabel>("frmRevisions", "lblRevisionsOf")->text(),
             QStringLiteral("Müller, Anna, geb. 12.05.1980 – Untersuchung vom 01.03.2026"));
    s.shoot(QStringLiteral("verlauf_der_aenderungen"), "frmRevisions");
  }

  // Another workstation saves revision 2 first: this one is told, keeps its entries, and nothing is
  // lost on either side.
  void aConflictIsToldAndNothingIsLost() {
    ArchiveSessionFixture s;
    typeExamination(s);
    s.menu("mnuExamSave");
    const archive::ExaminationSummary exam = onlyExamination(s);
    {
      // The second archive object plays the other workstation and is closed at the end of the
      // block, before the window saves. Its draft builds on revision 1 and changes hdn from 18 to
      // 10, which makes it revision 2.
      auto other = s.archive();
      auto stored = other->loadLatest(exam.examination);
      archive::ExaminationDraft draft = revisionOf(*stored);
      draft.record.hdn = 10;
      QVERIFY(other->saveExamination(draft));
    }
    // The window knows nothing of revision 2 and still builds on 1, so this save must be refused.
    s.typeInto("txtHDPP", QStringLiteral("30"));
    s.menu("mnuExamSave");
    QCOMPARE(s.messages.size(), 1);
    QVERIFY2(s.messages[0].endsWith(QStringLiteral("Ihre Eingaben wurden nicht gespeichert und stehen weiter im "
                                                   "Fenster; nichts ist verloren.")),
             qPrintable(s.messages[0]));
    QCOMPARE(s.errors, s.messages);
    QCOMPARE(boxText(s, "txtHDPP"), QStringLiteral("30"));
    // The latest revision holds the other side's hdn of 10 and the old hdpp of 20, not the 30
    // typed here: the refused save neither replaced nor merged anything.
    auto latest = s.archive()->loadLatest(exam.examination);
    QCOMPARE(latest->revisionNo, 2);
    // QCOMPARE wants the same type on both sides, hence the int16_t.
    QCOMPARE(latest->record.hdn, int16_t{10});
    QCOMPARE(latest->record.hdpp, int16_t{20});
  }

  // Each row: what the window holds before "Untersuchung öffnen …" and whether it asks. Answered no,
  // nothing is opened; answered yes, the examination is.
  void openingAsksFirstWhenTheWindowHoldsFindingsNotSaved() {
    const QString question = QStringLiteral(
        "Im Arbeitsfenster stehen Befunde, die noch nicht gespeichert sind.\n\nSollen sie verworfen und die "
        "Untersuchung geöffnet werden?");
    struct Case {
      // Names the row in a failure message, since all rows run within one test slot.
      const char* holds;
      std::function<void(ArchiveSessionFixture&)> prepare;
      bool asks;
    };
    // Every row starts from the saved examination, with txtHDN at 18, and prepare alters the
    // window from there. What counts is an unsaved finding: a patient's name alone in a new form
    // does not lead to the question.
    const QList<Case> cases = {
        {"as saved", [](ArchiveSessionFixture&) {}, false},
        {"as opened", [](ArchiveSessionFixture& s) { openThroughSearch(s, QStringLiteral("Müller")); }, false},
        {"saved, then changed", [](ArchiveSessionFixture& s) { s.typeInto("txtHDN", QStringLiteral("12")); }, true},
        {"opened, then changed",
         [](ArchiveSessionFixture& s) {
           openThroughSearch(s, QStringLiteral("Müller"));
           s.typeInto("txtHDN", QStringLiteral("12"));
         },
         true},
        {"never saved, a patient only",
         [](ArchiveSessionFixture& s) {
           s.clickForm("cmdNewData");
           s.typeInto("txtName", QStringLiteral("Meier"));
         },
         false},
        {"never saved, a finding",
         [](ArchiveSessionFixture& s) {
           s.clickForm("cmdNewData");
           s.typeInto("txtHDN", QStringLiteral("12"));
         },
         true},
    };
    for (const Case& c : cases) {
      ArchiveSessionFixture s;
      typeExamination(s);
      s.menu("mnuExamSave");
      c.prepare(s);
      // Taken after prepare and before the attempt to open, to show that the answer "no" changes
      // neither the findings nor the archive entry.
      const QString entry = s.archiveEntry();
      const CaseRecord held = s.session.state().record;
      s.messages.clear();
      // "No" comes first: where nothing is asked the examination opens all the same, and where it
      // asks the window must stay as it is.
      s.answerQuestions(false);
      openThroughSearch(s, QStringLiteral("Müller"));
      QVERIFY2(s.messages == (c.asks ? QStringList{question} : QStringList{}), c.holds);
      if (c.asks) {
        QVERIFY2(form::sameFindings(s.session.state().record, held), c.holds);
        QCOMPARE(s.archiveEntry(), entry);
        // The second attempt is made only in the rows that ask; the others have the examination
        // open already. Both ways meet at the checks below, so a txtHDN of 12 must have given way
        // to the stored 18.
        s.answerQuestions(true);
        openThroughSearch(s, QStringLiteral("Müller"));
      }
      QCOMPARE(boxText(s, "txtHDN"), QStringLiteral("18"));
      QCOMPARE(s.archiveEntry(), QStringLiteral("Untersuchung vom 01.03.2026, Revision 1"));
    }
  }

  // The stored proposal is compared with today's: the same rules give the same, so nothing is said; a
  // proposal stored differently is named with both.
  void aStoredProposalUnlikeTodaysIsShownBesideIt() {
    ArchiveSessionFixture s;
    typeExamination(s);
    s.menu("mnuExamSave");
    const archive::ExaminationSummary exam = onlyExamination(s);
    {
      auto other = s.archive();
      auto stored = other->loadLatest(exam.examination);
      archive::ExaminationDraft draft = revisionOf(*stored);
      // Dropping the last operation makes the stored proposal differ from the one the same
      // findings give today. This needs a proposal with at least one operation, which the typed
      // findings supply.
      draft.result.proposal.pop_back();
      QVERIFY(other->saveExamination(draft));
    }
    s.clickForm("cmdNewData");
    // Opening loads the latest revision, here the shortened one, and compares its proposal with a
    // new one. The list was empty until now, so the single message must come from this.
    openThroughSearch(s, QStringLiteral("Müller"));
    QCOMPARE(s.messages.size(), 1);
    QVERIFY2(s.messages[0].startsWith(QStringLiteral("Der gespeicherte Vorschlag (Programmversion ")),
             qPrintable(s.messages[0]));
    QVERIFY(s.messages[0].contains(QStringLiteral("\nHeute:\n")));
  }

  void theSettingsStoreWhatWasChosen() {
    ArchiveSessionFixture s;
    // The search window is opened only so that its closing can be checked once another archive is
    // chosen.
    s.menu("mnuExamOpen");
    s.menu("mnuArchiveSettings");
    QWidget* dialog = s.window("frmArchiveSettings");
    QVERIFY(dialog);
    // No box hides its input, so the dialog has no password box.
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    QCOMPARE(s.in<QLineEdit>("frmArchiveSettings", "txtArchiveFile")->text(), s.file);
    QCOMPARE(s.in<QLabel>("frmArchiveSettings", "lblDefaultFile")->text(),
             QStringLiteral("Voreinstellung: ") + archive::defaultArchiveFile());
    QCOMPARE(s.in<QLabel>("frmArchiveSettings", "lblPasswordNote")->text(),
             QStringLiteral("Ein Passwort speichert das Programm nicht: Es gilt die Passwortdatei von libpq "
                            "(~/.pgpass) oder die Anmeldung, die der Server selbst vorsieht."));
    s.shoot(QStringLiteral("einstellungen_archiv"), "frmArchiveSettings");
    s.in<QRadioButton>("frmArchiveSettings", "optServer")->click();
    typeText(s.in<QLineEdit>("frmArchiveSettings", "txtHost"), QStringLiteral("db.praxis.local"));
    s.in<QSpinBox>("frmArchiveSettings", "spnPort")->setValue(5433);
    typeText(s.in<QLineEdit>("frmArchiveSettings", "txtDatabase"), QStringLiteral("velaro"));
    typeText(s.in<QLineEdit>("frmArchiveSettings", "txtUser"), QStringLiteral("praxis"));
    // The entry is chosen by index, and the text check after it catches a change in the order of
    // the list.
    s.in<QComboBox>("frmArchiveSettings", "cboTls")->setCurrentIndex(4);
    QCOMPARE(s.in<QComboBox>("frmArchiveSettings", "cboTls")->currentText(),
             QStringLiteral("immer, Zertifikat und Servername prüfen (verify-full)"));
    s.click("frmArchiveSettings", "cmdOK");
    QVERIFY(s.messages.isEmpty());
    // Read back from the program's settings, not from the dialog, so this shows what the next
    // access will use.
    const archive::ArchiveLocation stored = archive::archiveLocationFromSettings(*archive::programSettings());
    QCOMPARE(stored,
             archive::ArchiveLocation::onServer({QStringLiteral("db.praxis.local"), 5433, QStringLiteral("velaro"),
                                                 QStringLiteral("praxis"), archive::TlsMode::VerifyFull}));
    // A closed window is deleted only by the event loop, so the check repeats until it is gone.
    QTRY_VERIFY(!s.window("frmArchiveSettings"));
    // The search read the archive chosen before; it goes with it.
    QTRY_VERIFY(!s.window("frmArchiveSearch"));

    // A server without a host is not taken.
    s.menu("mnuArchiveSettings");
    // The dialog opens with the server stored above, so emptying the host is enough to make the
    // entry incomplete.
    s.in<QLineEdit>("frmArchiveSettings", "txtHost")->clear();
    s.click("frmArchiveSettings", "cmdOK");
    QCOMPARE(s.messages, QStringList{QStringLiteral("Bitte die Archivdatei angeben oder für den Server Host und "
                                                    "Datenbank eintragen.")});
    // The refused entry must not reach the settings: the host stored before is still there.
    QCOMPARE(archive::archiveLocationFromSettings(*archive::programSettings()).server.host,
             QStringLiteral("db.praxis.local"));
  }

  // Nothing listens on port 1 of the loopback: the first contact fails at once, off the window's thread.
  void anUnreachableServerIsToldAndNothingOpens() {
    ArchiveSessionFixture s;
    // Stored after the session has started, so the menu entry has to read the location when it is
    // used, not at the start.
    archive::storeArchiveLocation(
        *archive::programSettings(),
        archive::ArchiveLocation::onServer({QStringLiteral("127.0.0.1"), 1, QStringLiteral("velaro"),
                                            QStringLiteral("praxis"), archive::TlsMode::Disable}));
    s.menu("mnuExamOpen");
    // Checked without waiting: the menu entry returns only after the failed contact has been told.
    QCOMPARE(s.messages.size(), 1);
    QCOMPARE(s.messages[0],
             QStringLiteral("Keine Verbindung zum Archiv-Server 127.0.0.1, Port 1: Der Server ist nicht erreichbar."));
    QVERIFY(!s.window("frmArchiveSearch"));
    QCOMPARE(s.errors, s.messages);
    // Both lists are cleared, as they are compared with each other again after the save.
    s.messages.clear();
    s.errors.clear();
    typeExamination(s);
    s.menu("mnuExamSave");
    QCOMPARE(s.messages.size(), 1);
    QCOMPARE(s.errors, s.messages);
    // The failed save leaves the typed entries in the window and names no archive entry, so the
    // user can save again later.
    QCOMPARE(boxText(s, "txtName"), QStringLiteral("Müller"));
    QCOMPARE(s.archiveEntry(), QString());
  }

  void theBackupIsWrittenAndItsFailureTold() {
    ArchiveSessionFixture s;
    typeExamination(s);
    s.menu("mnuExamSave");
    // Given without an ending: the program adds .sqlite itself, as the message and the file opened
    // below show.
    const QString target = s.folder.filePath(QStringLiteral("sicherung"));
    QString proposed;
    // Stands in for the file dialog and notes the title and proposed file name it was given,
    // joined by a space for the comparison below.
    SaveDialog::setChooser([&](const QString& title, const QString& path) {
      proposed = title + " " + QFileInfo(path).fileName();
      return target;
    });
    s.menu("mnuArchiveBackup");
    // The backup may end after the menu entry has returned, so the message is waited for.
    QTRY_COMPARE(s.messages, QStringList{QStringLiteral("Das Archiv wurde gesichert in %1.sqlite.").arg(target)});
    QCOMPARE(s.errors, QStringList());
    QCOMPARE(proposed, QStringLiteral("Archiv sichern Archivsicherung_%1.sqlite")
                           .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    // Opening the copy as an archive and finding the patient in it shows more than that a file
    // exists.
    auto copy = std::make_unique<archive::Archive>(archive::ArchiveLocation::localFile(target + ".sqlite"));
    auto found = copy->findPatients({"Müller", "", ""});
    QVERIFY(found);
    QCOMPARE(found->size(), size_t{1});
    copy.reset();

    s.messages.clear();
    // The folder "fehlt" was never created, so nothing can be written there; the message must name
    // the place and carry the error icon.
    SaveDialog::setChooser([&](const QString&, const QString&) { return s.folder.filePath("fehlt/sicherung"); });
    s.menu("mnuArchiveBackup");
    QTRY_COMPARE(s.messages.size(), 1);
    QVERIFY2(s.messages[0].contains(s.folder.filePath("fehlt")), qPrintable(s.messages[0]));
    QCOMPARE(s.errors, s.messages);
  }
};

// Supplies main, which sets the folders before the application object exists. The moc file
// included after it is needed because the Q_OBJECT class is defined in a source file; without it
// the class's meta-object code would be missing when linking.
VELARO_ARCHIVE_TEST_MAIN(ArchiveMenuTest)
#include "archive_menu_test.moc"
