/*
 * Starts whole sessions of the program on a temporary exchange folder and checks what the user and
 * the practice software get to see: box texts, messages, and files taken, kept or written.
 * GdtSession saves the folder in the settings, hooks the message boxes and then starts the
 * session; a test acknowledges the splash before it touches the form. Requests are built by
 * gdt_fixture, written to disk and handed over by path, or left for the folder watch to find.
 * Answers are read back through the GDT codec. The settings dialog is tested without a session, by
 * calling accept() and saving its entries to an INI file.
 */
#include "ui/gdt/gdt_exchange.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "archive/archive.h"
#include "gdt/gdt_fixture.h"
#include "gdt/reader.h"
#include "ui/common/message_box.h"
#include "ui/common/program_settings.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"
#include "ui/gdt/gdt_settings.h"
#include "ui/gdt/gdt_settings_dialog.h"

using velaro::ui::FrmInOut;
using velaro::ui::MessageBox;
using velaro::ui::Session;

namespace {

// Copies by length and converts no characters, so the bytes of a GDT record reach the file exactly
// as the fixture built them.
QByteArray bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// An existing file is replaced. The file is closed on return, so its content is on disk before the
// caller hands the path over. A failing check here ends this helper and marks the test failed, but
// does not itself return from the calling test.
void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(content), content.size());
}

// A missing or unreadable file reads as empty, so compare the result with content that is not
// empty.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// In the form the date boxes show: 2 January 2027 gives 02.01.2027.
QString today() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// The exchange folder set in the program's settings, a session and every message it shows.
struct GdtSession {
  // Declared before the session and therefore destroyed after it: the folder still exists while
  // the session shuts down.
  QTemporaryDir folder;
  // Texts in the order shown, errors included. Tests clear the list between steps to check one
  // step alone.
  QStringList messages;
  QStringList errors;  // the messages told with the error icon
  std::unique_ptr<Session> session;

  // The exchange folder: the fixture's own, none, or `folderPath`.
  explicit GdtSession(bool withFolder = true, const QString& folderPath = {}) {
    // Saved without a folder too, so that a folder set by an earlier test in the same settings
    // file does not carry over.
    velaro::ui::GdtSettings settings;
    if (withFolder) settings.folder = folderPath.isEmpty() ? folder.path() : folderPath;
    velaro::ui::saveGdtSettings(*velaro::ui::openProgramSettings(), settings);
    // Must come before start(), which can already show a message: a folder that cannot be watched
    // is reported without the splash being acknowledged.
    answerQuestions(true);
    session = std::make_unique<Session>();
    session->start();
  }
  // The answerer is shared by the whole process and holds a pointer to this object, so it has to
  // go before the message lists do.
  ~GdtSession() { MessageBox::clearAnswerer(); }
  GdtSession(const GdtSession&) = delete;
  GdtSession& operator=(const GdtSession&) = delete;

  // Replaces the answerer, with `yes` as the reply to questions from now on. The lists are not
  // cleared, so a test can change the reply midway and keep what was shown before.
  void answerQuestions(bool yes) {
    MessageBox::setAnswerer(
        [this](MessageBox::Kind kind, const QString&, const QString& text) {
          // An error goes into both lists, so messages equal to errors means that nothing but
          // errors was shown.
          messages << text;
          if (kind == MessageBox::Kind::Error) errors << text;
        },
        yes);
  }
  // Needed before anything that uses the form: the patient and findings boxes are reached through
  // the session's frame.
  void acknowledge() {
    QTest::mouseClick(session->splash()->findChild<QWidget*>(QStringLiteral("lblKeyPress")), Qt::LeftButton);
  }
  QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  // Null while the session has no frame; box(), type() and indication() do not check for it.
  FrmInOut* form() const { return session->frame() ? session->frame()->findChild<FrmInOut*>() : nullptr; }
  QString box(const char* name) const { return form()->findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }
  // In the order of kDefaultPatient, so the two can be compared directly.
  QStringList patientBoxes() const {
    return {box("txtName"), box("txtFirstname"), box("txtDoBirth"), box("txtDoExam")};
  }
  // Sends key events instead of setting the text, as a user would type. The selection makes the
  // first key replace the old content; an empty text sends no key and leaves the box as it was.
  void type(const char* name, const QString& text) {
    auto* edit = form()->findChild<QLineEdit*>(QString::fromLatin1(name));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // Computes the proposal that an answer carries. The tests press it again after changing a box
  // and before sending.
  void indication() { form()->findChild<QPushButton*>(QStringLiteral("cmdIndication"))->click(); }
  void trigger(const char* entry) { session->frame()->findChild<QAction*>(QString::fromLatin1(entry))->trigger(); }
};

// What the boxes show before any patient is entered; finding it again proves that a refused
// request filled none of them.
const QStringList kDefaultPatient{"Name", "Vorname", "TT.MM.JJJJ", "TT.MM.JJJJ"};

}  // namespace

// QTest runs the private slots in the order declared. They share no fields, and those that need a
// session build their own GdtSession.
class GdtExchangeTest : public QObject {
  Q_OBJECT

 private slots:
  // The request given with --gdt waits for the disclaimer; then it fills the boxes and is removed.
  void commandLineRequestFillsThePatientOnceTheWindowOpens() {
    GdtSession gdt;
    const QString request = gdt.path("anfrage.gdt");
    writeFile(request, bytes(gdt_fixture::kExampleRequest));
    gdt.session->gdt().takeRequestFile(request);
    // A request file is removed once it has been taken over, so its presence here shows that it is
    // still pending.
    QVERIFY(QFile::exists(request));
    gdt.acknowledge();
    // The examination date turns from its placeholder to the current day.
    QCOMPARE(gdt.patientBoxes(), (QStringList{"Mustermann", "Erika", "01.05.1980", today()}));
    QVERIFY(!QFile::exists(request));
    // The number is text: as an integer, 02345 would lose its leading zero and no longer match the
    // practice's patient.
    QCOMPARE(gdt.session->gdt().patient()->number, std::string("02345"));
    QCOMPARE(gdt.messages, QStringList());
  }

  // While the program runs, the request file in the watched folder is taken, umlauts included.
  void watchedFolderRequestIsTaken() {
    GdtSession gdt;
    gdt.acknowledge();
    // The name matters here, since no path is handed over: program's short name, then the
    // practice's, the reverse of the answer PRAXVELA.GDT.
    const QString request = gdt.path("VELAPRAX.GDT");
    // Byte 0xFC is ü in ISO 8859-1. The escape ends at the l because that is no hex digit; a
    // following letter from a to f would be read as part of it.
    const auto lines = gdt_fixture::with(gdt_fixture::exampleLines(), 3101, "M\xFCller");
    writeFile(request, bytes(gdt_fixture::record("6302", lines)));
    // The folder watch reports through the event loop, so the test has to keep it running and poll
    // instead of comparing at once.
    QTRY_COMPARE(gdt.box("txtName"), QStringLiteral("Müller"));
    QTRY_VERIFY(!QFile::exists(request));
  }

  void findingsAreDiscardedOnlyWhenTheUserAgrees() {
    GdtSession gdt;
    gdt.acknowledge();
    gdt.type("txtHDPP", QStringLiteral("20"));
    const QString request = gdt.path("anfrage.gdt");
    writeFile(request, bytes(gdt_fixture::kExampleRequest));
    // Refused first, then accepted with the same file: this works because a refusal leaves the
    // request in place.
    gdt.answerQuestions(false);
    gdt.session->gdt().takeRequestFile(request);
    QCOMPARE(gdt.messages.size(), 1);
    QVERIFY(gdt.messages.first().contains(QStringLiteral("Befunde, die noch nicht gespeichert sind")));
    QCOMPARE(gdt.box("txtHDPP"), QStringLiteral("20"));
    QCOMPARE(gdt.patientBoxes(), kDefaultPatient);
    QVERIFY(QFile::exists(request));
    gdt.answerQuestions(true);
    gdt.session->gdt().takeRequestFile(request);
    QCOMPARE(gdt.box("txtName"), QStringLiteral("Mustermann"));
    QVERIFY(gdt.box("txtHDPP") != QStringLiteral("20"));
    QVERIFY(!QFile::exists(request));
  }

  // Nothing of a bad file is applied; it is kept beside its name with a marker.
  void badRequestIsKeptAndNamed() {
    GdtSession gdt;
    gdt.acknowledge();
    std::string wrong = gdt_fixture::kExampleRequest;
    // A GDT line is a three-digit length, a four-digit field number and the content. 017 counts 3
    // + 4 + 8 characters and the line end of 2. Swapping 01051980 for 31021980, the 31st of
    // February, keeps every length right, so the date is the one thing to complain about.
    wrong.replace(wrong.find("017310301051980"), 15, "017310331021980");
    // The second round sends the same file name while the first kept file is still there: the new
    // one gets a number and the old one is not overwritten.
    for (const char* kept : {"anfrage.gdt.fehler", "anfrage.gdt.2.fehler"}) {
      const QString request = gdt.path("anfrage.gdt");
      writeFile(request, bytes(wrong));
      gdt.messages.clear();
      gdt.errors.clear();
      gdt.session->gdt().takeRequestFile(request);
      QCOMPARE(gdt.errors,
               QStringList{QStringLiteral("Die Anforderung der Praxissoftware „anfrage.gdt“ wurde nicht übernommen.\n\n"
                                          "Zeile 10, Feld 3103: Das Geburtsdatum „31021980“ ist kein gültiges Datum "
                                          "(TTMMJJJJ).\n\nDie Datei wurde als „%1“ aufbewahrt.")
                               .arg(QString::fromLatin1(kept))});
      QCOMPARE(gdt.messages, gdt.errors);
      QCOMPARE(readFile(gdt.path(kept)), bytes(wrong));
      QVERIFY(!QFile::exists(request));
    }
    QCOMPARE(gdt.patientBoxes(), kDefaultPatient);
    QVERIFY(!gdt.session->gdt().patient());
  }

  void showRequestAsksTheArchive() {
    GdtSession gdt;
    gdt.acknowledge();
    const QString request = gdt.path("zeigen.gdt");
    writeFile(request, bytes(gdt_fixture::record("6311", {{9218, "02.10"}, {3000, "4711"}, {6200, "02012027"}})));
    gdt.session->gdt().takeRequestFile(request);
    // The archive of the settings does not exist yet: it finds nothing and is not made.
    QCOMPARE(gdt.messages, QStringList{QStringLiteral("Die Praxissoftware möchte eine archivierte Untersuchung "
                                                      "zeigen, doch für diesen Patienten ist keine im Archiv "
                                                      "vorhanden.\n\nGefragt war die Untersuchung vom 02.01.2027 "
                                                      "des Patienten mit der Nummer 4711.")});
    QVERIFY(!QFile::exists(velaro::archive::defaultArchiveFile()));
    // A request that found nothing stays, which lets the second half of the test hand over the
    // same file again.
    QVERIFY(QFile::exists(request));
    std::string asked;
    // Takes the place of the archive lookup. It reads the date unchecked, so the request must
    // carry field 6200; reporting Opened is what gets the file removed. Number 4711 and 02012027
    // give "4711/2".
    gdt.session->gdt().setArchiveOpener(
        [&](const velaro::gdt::GdtPatient& patient, const std::optional<velaro::Date>& date) {
          asked = patient.number + "/" + std::to_string(date->day);
          return velaro::ui::GdtExchange::ArchiveLookup::Opened;
        });
    gdt.session->gdt().takeRequestFile(request);
    QCOMPARE(asked, std::string("4711/2"));
    QVERIFY(!QFile::exists(request));
  }

  // The answer reads back through the codec with the patient of the request; an answer not yet
  // collected is replaced only when the user agrees.
  void answerCarriesThePatientAndTheProposal() {
    GdtSession gdt;
    const QString request = gdt.path("anfrage.gdt");
    writeFile(request, bytes(gdt_fixture::kExampleRequest));
    gdt.session->gdt().takeRequestFile(request);
    gdt.acknowledge();
    QAction* answer = gdt.session->frame()->findChild<QAction*>(QStringLiteral("mnuGdtAnswer"));
    // The patient is known by now, but there is no proposal to send yet.
    QVERIFY(!answer->isEnabled());
    for (const char* box : {"txtHDPP", "txtHDN"}) gdt.type(box, QStringLiteral("20"));
    gdt.indication();
    QVERIFY(answer->isEnabled());
    answer->trigger();
    QCOMPARE(gdt.messages, QStringList{"Das Ergebnis wurde an die Praxissoftware übergeben (PRAXVELA.GDT)."});
    QCOMPARE(gdt.errors, QStringList());
    const QByteArray written = readFile(gdt.path("PRAXVELA.GDT"));
    auto read = velaro::gdt::readRecord(std::string_view(written.constData(), static_cast<size_t>(written.size())));
    // Checked first because std::get throws when the codec returned an error instead of a record.
    QVERIFY(std::holds_alternative<velaro::gdt::Record>(read));
    const auto& record = std::get<velaro::gdt::Record>(read);
    // Field 8000 is the record type: 6310 carries the results back for a 6302 request.
    QCOMPARE(record.find(8000)->content, std::string("6310"));
    QCOMPARE(record.find(3000)->content, std::string("02345"));
    QCOMPARE(record.find(3101)->content, std::string("Mustermann"));
    QCOMPARE(record.find(3103)->content, std::string("01051980"));
    QCOMPARE(record.find(6200)->content, QDate::currentDate().toString(QStringLiteral("ddMMyyyy")).toStdString());
    QVERIFY(written.contains("Rect. medialis"));

    gdt.messages.clear();
    gdt.answerQuestions(false);
    // Puts a recognisable text in place of the answer just written, so the last comparison can
    // tell a kept file from one written again.
    writeFile(gdt.path("PRAXVELA.GDT"), "nicht abgeholt");
    answer->trigger();
    QCOMPARE(gdt.messages, QStringList{"Die Praxissoftware hat das letzte Ergebnis „PRAXVELA.GDT“ noch nicht "
                                       "abgeholt.\n\nSoll es ersetzt werden?"});
    QCOMPARE(readFile(gdt.path("PRAXVELA.GDT")), QByteArray("nicht abgeholt"));
  }

  void answerIsRefusedWithoutItsPatientOrFolder() {
    const QString noPatient = QStringLiteral(
        "Der Patient wurde nicht von der Praxissoftware übergeben: Ohne ihre Patientennummer lässt sich das Ergebnis "
        "nicht zuordnen.");
    const QString otherPatient = QStringLiteral(
        "Im Arbeitsfenster steht nicht der Patient, den die Praxissoftware übergeben hat: Das Ergebnis wird nicht "
        "gesendet.");
    {
      GdtSession gdt;
      gdt.acknowledge();
      // With a proposal at hand, the missing patient is what the refusal is about.
      gdt.indication();
      gdt.trigger("mnuGdtAnswer");
      QCOMPARE(gdt.messages, QStringList{noPatient});
      const QString request = gdt.path("anfrage.gdt");
      writeFile(request, bytes(gdt_fixture::kExampleRequest));
      gdt.session->gdt().takeRequestFile(request);
      // The number was handed over for Erika; with Erich in the box it no longer belongs to the
      // patient shown.
      gdt.type("txtFirstname", QStringLiteral("Erich"));
      gdt.indication();
      gdt.messages.clear();
      gdt.trigger("mnuGdtAnswer");
      QCOMPARE(gdt.messages, QStringList{otherPatient});
      QVERIFY(!QFile::exists(gdt.path("PRAXVELA.GDT")));
      // A folder gone since it was set: the write fails and says so.
      gdt.type("txtFirstname", QStringLiteral("Erika"));
      gdt.indication();
      gdt.messages.clear();
      const QString folder = gdt.folder.path();
      // Removed after the patient matches again, so the missing folder is the remaining reason to
      // fail.
      QVERIFY(gdt.folder.remove());
      gdt.trigger("mnuGdtAnswer");
      QCOMPARE(gdt.errors, QStringList{QStringLiteral("Das Ergebnis lässt sich nicht in „%1/PRAXVELA.GDT“ schreiben: "
                                                      "Der Ordner „%1“ existiert nicht.")
                                           .arg(folder)});
      QCOMPARE(gdt.messages, gdt.errors);
    }
    // This session has no patient either, yet the message names the folder: the folder is checked
    // before the patient.
    GdtSession noFolder(false);
    noFolder.acknowledge();
    noFolder.indication();
    noFolder.trigger("mnuGdtAnswer");
    QCOMPARE(noFolder.messages,
             QStringList{"Es ist kein Austauschordner eingestellt (Einstellungen › Praxissoftware (GDT))."});
    QCOMPARE(noFolder.errors, QStringList());
  }

  // A folder that cannot be watched and a request that cannot be read are failures, told with the error icon.
  void failuresOfTheExchangeAreToldAsErrors() {
    QTemporaryDir outside;
    // Never created; its parent is a real temporary folder, so the path is valid and just leads
    // nowhere.
    const QString missing = outside.filePath(QStringLiteral("fehlt"));
    GdtSession unwatched(true, missing);
    QCOMPARE(unwatched.errors, QStringList{QStringLiteral("Der Austauschordner „%1“ kann nicht überwacht werden: "
                                                          "Anforderungen der Praxissoftware kommen nur über --gdt an.")
                                               .arg(missing)});
    // Installs its own answerer: from here on messages land in its lists and no longer in those of
    // `unwatched`.
    GdtSession unreadable;
    unreadable.acknowledge();
    const QString request = unreadable.path("anfrage.gdt");
    // A directory under the request's name exists but cannot be opened as a file, whatever rights
    // the user running the test has.
    QVERIFY(QDir().mkdir(request));
    unreadable.session->gdt().takeRequestFile(request);
    QCOMPARE(unreadable.errors,
             QStringList{QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: Die Datei lässt sich nicht öffnen.")
                             .arg(request)});
    QCOMPARE(unreadable.messages, unreadable.errors);
  }

  // OK keeps the dialog open with a message until the entries can be used; the keys are those the
  // manual page documents for administrators.
  void settingsDialogChecksAndStoresItsEntries() {
    QTemporaryDir folder;
    QStringList messages;
    MessageBox::setAnswerer([&](const QString&, const QString& text) { messages << text; });
    // Never shown or executed: accept() is called directly, and result() tells whether the dialog
    // let itself be closed.
    velaro::ui::GdtSettingsDialog dialog({});
    auto edit = [&](const char* name, const QString& text) {
      dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    };
    edit("txtGdtFolder", folder.filePath(QStringLiteral("fehlt")));
    dialog.accept();
    QCOMPARE(messages, QStringList{QStringLiteral("Der Austauschordner „%1“ ist nicht vorhanden.")
                                       .arg(folder.filePath(QStringLiteral("fehlt")))});
    edit("txtGdtFolder", folder.path());
    // Three characters, one too few. The folder is valid by now, so the short name is what gets
    // reported.
    edit("txtGdtPracticeShort", QStringLiteral("PRA"));
    messages.clear();
    dialog.accept();
    QCOMPARE(messages, QStringList{"Ein Kurzname muss genau 4 Zeichen lang sein und aus Buchstaben (A–Z), Ziffern "
                                   "und _ bestehen."});
    QVERIFY(dialog.result() != QDialog::Accepted);
    edit("txtGdtPracticeShort", QStringLiteral("MEDI"));
    edit("txtGdtProcedureCode", QStringLiteral("SCHI01"));
    auto* charset = dialog.findChild<QComboBox*>(QStringLiteral("cboGdtCharset"));
    QCOMPARE(charset->currentText(), QStringLiteral("IBM CP437"));
    // Chosen by its text, so the test does not depend on the order of the list.
    charset->setCurrentIndex(charset->findText(QStringLiteral("ISO 8859-1")));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The answerer refers to the local message list and must not outlive it.
    MessageBox::clearAnswerer();

    const QString file = folder.filePath(QStringLiteral("velaro.conf"));
    {
      // The block ends the QSettings object, which writes its entries to disk, before the file is
      // read as plain bytes.
      QSettings settings(file, QSettings::IniFormat);
      velaro::ui::saveGdtSettings(settings, dialog.settings());
    }
    const QByteArray stored = readFile(file);
    // Whole lines are compared, in any order. Entries the test never touched, such as programId,
    // must be written with their defaults as well.
    for (const QString& line : {QStringLiteral("[GDT]"), "exchangeFolder=" + folder.path(),
                                QStringLiteral("programId=VELARO07"), QStringLiteral("practiceId=PRAX_EDV"),
                                QStringLiteral("programShortName=VELA"), QStringLiteral("practiceShortName=MEDI"),
                                QStringLiteral("charset=3"), QStringLiteral("procedureCode=SCHI01")})
      QVERIFY2(stored.split('\n').contains(line.toUtf8()), qPrintable(line));
    // The way back: practice MEDI followed by program VELA names the answer MEDIVELA.GDT, and the
    // stored 3 is read as Latin1 again.
    const velaro::ui::GdtSettings loaded = velaro::ui::loadGdtSettings(QSettings(file, QSettings::IniFormat));
    QCOMPARE(velaro::gdt::answerFileName(loaded.exchange), std::string("MEDIVELA.GDT"));
    QCOMPARE(loaded.exchange.charset, velaro::gdt::Charset::Latin1);
  }

  void settingsMenuNamesItsEntry() {
    GdtSession gdt;
    gdt.acknowledge();
    auto* menu = gdt.session->frame()->findChild<QMenu*>(QStringLiteral("mnuSettings"));
    QCOMPARE(menu->title(), QStringLiteral("Eins&tellungen"));
    QStringList entries;
    for (const QAction* entry : menu->actions()) entries << entry->text();
    // The texts include the & marks, so this fixes the access keys A and G as well as the order of
    // the entries.
    QCOMPARE(entries, (QStringList{QStringLiteral("&Archiv …"), QStringLiteral("Praxissoftware (&GDT) …")}));
  }
};

// Each run keeps its settings in a folder of its own, so parallel runs and the user's own file are untouched.
int main(int argc, char** argv) {
  // Declared first so that it outlives the application and every session; the folder is deleted
  // when main returns.
  QTemporaryDir home;
  // Set before the application object exists and before any settings are opened, since Qt derives
  // the settings and data locations from these variables.
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
  QApplication app(argc, argv);
  GdtExchangeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "gdt_exchange_test.moc"
