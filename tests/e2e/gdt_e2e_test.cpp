/*
 * Drives the whole program through one GDT exchange on a real X display: a request file goes in,
 * findings are typed and saved, and the answer file and the archive are then read back from disk.
 * main prepares the ground before start-up, with a temporary home, stored settings, the request
 * and a command line, and passes the paths to the test through globals. The test's steps build on
 * each other, so their order matters.
 */
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "archive/archive_settings.h"
#include "e2e_controls.h"
#include "gdt/gdt_fixture.h"
#include "gdt/reader.h"
#include "ui/common/message_box.h"
#include "ui/common/program_settings.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"
#include "ui/frame/startup.h"
#include "ui/gdt/gdt_settings.h"

using velaro::ui::MessageBox;

using e2e::control;
using e2e::typeInto;

namespace {

// An upper bound for a single wait; the waits end as soon as their condition holds.
constexpr int kTimeoutMs = 10000;

// Made in main before the application reads its settings and its arguments.
QTemporaryDir* exchangeFolder = nullptr;
QString requestPath;
QString archivePath;

const QString kSent = QStringLiteral("Das Ergebnis wurde an die Praxissoftware übergeben (PRAXVELA.GDT).");

// Opens a menu of the frame's bar by its access key and picks the entry by its own.
void pickFromMenu(QWidget* frame, Qt::Key menuKey, Qt::Key entryKey, const char* menuName) {
  // Alt and the access key open the menu; the entry's key goes to the menu itself, so it has to be
  // visible first. On a timeout the macro leaves only this helper, and the caller runs on to its
  // own checks.
  QTest::keyClick(frame, menuKey, Qt::AltModifier);
  auto* menu = control<QMenu>(frame, menuName);
  QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), kTimeoutMs);
  QTest::keyClick(menu, entryKey);
}

// The archive's examinations as velaro-archive exports them, one JSON object a line.
QList<QJsonObject> exportedExaminations() {
  // A separate process reads the archive file, so the test sees what was really stored and not the
  // program's memory.
  QProcess command;
  command.start(QStringLiteral(VELARO_ARCHIVE_BINARY),
                {QStringLiteral("--archive"), archivePath, QStringLiteral("export"), QStringLiteral("--json")});
  // A start that fails, a timeout or a non-zero exit code gives an empty list, which the caller's
  // count of 1 then rejects; the warning keeps the reason.
  if (!command.waitForFinished(kTimeoutMs) || command.exitCode() != 0) {
    qWarning() << command.readAllStandardError();
    return {};
  }
  QList<QJsonObject> out;
  // Output that ends in a line feed splits into a last empty piece, which is no examination.
  for (const QByteArray& line : command.readAllStandardOutput().split('\n'))
    if (!line.isEmpty()) out << QJsonDocument::fromJson(line).object();
  return out;
}

}  // namespace

// The real start-up with "--gdt" on a request: the disclaimer, the patient in the boxes, the
// findings typed, "Indikation", "Datei › Untersuchung speichern" and yes to its offer leave the answer
// and the examination with the patient's number; "Datei › Ergebnis an Praxissoftware" sends it again.
class GdtEndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void requestInAnswerOut() {
    QStringList messages;
    // Set before start-up, so that message texts land in the list from the first one on.
    MessageBox::setAnswerer([&](const QString&, const QString& text) { messages << text; }, true);
    const std::unique_ptr<velaro::ui::Session> session = velaro::ui::startVelaro(*qApp);
    QWidget* splash = session->splash();
    QVERIFY(QTest::qWaitForWindowExposed(splash, kTimeoutMs));
    // Still there behind the disclaimer; together with the later check that it is gone, this
    // places the request's removal after the acknowledgement.
    QVERIFY(QFile::exists(requestPath));
    QTest::mouseClick(control<QWidget>(splash, "lblKeyPress"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(session->frame() != nullptr, kTimeoutMs);
    velaro::ui::FrmMDIVelaro* frame = session->frame();
    QVERIFY(QTest::qWaitForWindowExposed(frame, kTimeoutMs));
    auto* form = frame->findChild<velaro::ui::FrmInOut*>();
    QVERIFY(form);
    // Compared without waiting: the boxes must be filled by the time the frame is exposed.
    QCOMPARE(control<QLineEdit>(form, "txtName")->text(), QStringLiteral("Mustermann"));
    QCOMPARE(control<QLineEdit>(form, "txtDoBirth")->text(), QStringLiteral("01.05.1980"));
    QVERIFY(!QFile::exists(requestPath));

    // 20 degrees give 0.75 * 20^0.92 / 2 = 5.90 mm, or 11.80 half millimetres, nearest 12: the 6,0
    // mm looked for in the answer below.
    for (const char* box : {"txtHDPP", "txtHDN", "txtHDO", "txtHDU"}) typeInto(form, box, QStringLiteral("20"));
    QTest::mouseClick(control<QPushButton>(form, "cmdIndication"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(control<QPlainTextEdit>(form, "txtIndikation")->isVisible(), kTimeoutMs);
    // Access keys act only in the active window, so the menu key has to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(frame, kTimeoutMs));
    pickFromMenu(frame, Qt::Key_D, Qt::Key_S, "mnuFiles");
    // One save brings two messages, the offer to send and, after the yes, the confirmation.
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 2, kTimeoutMs);
    QCOMPARE(messages, (QStringList{QStringLiteral("Die Untersuchung wurde gespeichert.\n\nSoll das Ergebnis an "
                                                   "die Praxissoftware gesendet werden?"),
                                    kSent}));
    const QList<QJsonObject> saved = exportedExaminations();
    QCOMPARE(saved.size(), 1);
    const QJsonObject patient = saved.first().value(QStringLiteral("patient")).toObject();
    // Compared as text, because the leading zero belongs to the number.
    QCOMPARE(patient.value(QStringLiteral("practiceNumber")).toString(), QStringLiteral("02345"));
    QCOMPARE(patient.value(QStringLiteral("name")).toString(), QStringLiteral("Mustermann"));

    const QString answerPath = exchangeFolder->filePath(QStringLiteral("PRAXVELA.GDT"));
    QFile answer(answerPath);
    QVERIFY(answer.open(QIODevice::ReadOnly));
    const QByteArray bytes = answer.readAll();
    // The view borrows the bytes of the array, which therefore stays alive beside it.
    auto read = velaro::gdt::readRecord(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    QVERIFY(std::holds_alternative<velaro::gdt::Record>(read));
    const auto& record = std::get<velaro::gdt::Record>(read);
    // 3103 carries the date of the box, 01.05.1980, without its dots.
    const std::pair<int, std::string> expected[] = {
        {8000, "6310"},       {8315, "PRAX_EDV"}, {8316, "VELARO07"}, {3000, "02345"},
        {3101, "Mustermann"}, {3102, "Erika"},    {3103, "01051980"},
    };
    for (const auto& [id, content] : expected) QCOMPARE(record.find(id)->content, content);
    // 3 + 4 + 37 characters + 2 = 46 bytes, ü as one byte of CP437.
    QVERIFY(
        bytes.contains("0466220RA Rect. medialis R\x81"
                       "cklagerung 6,0 mm\r\n"));
    answer.close();

    // With the first answer gone, the file found at the end can only come from the second sending.
    QVERIFY(QFile::remove(answerPath));
    QVERIFY(QTest::qWaitForWindowActive(frame, kTimeoutMs));
    pickFromMenu(frame, Qt::Key_D, Qt::Key_G, "mnuFiles");
    // Sending from the menu adds just the confirmation, with no question before it: 2 + 1 = 3.
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 3, kTimeoutMs);
    QCOMPARE(messages.last(), kSent);
    QVERIFY(QFile::exists(answerPath));
    // The answerer captured the local list by reference and must not be called after this function
    // has returned.
    MessageBox::clearAnswerer();
  }
};

// The test's own arguments are not the program's: the program gets "--gdt" and the request.
int main(int, char** argv) {
  // The platform is chosen when QApplication is constructed, so this has to come earlier.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QTemporaryDir home;
  // Settings and data go below the temporary home, which keeps the user's own out of the test.
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
  QTemporaryDir folder;
  exchangeFolder = &folder;
  archivePath = home.filePath(QStringLiteral("archiv.sqlite"));
  {
    velaro::ui::GdtSettings settings;
    settings.folder = folder.path();
    velaro::ui::saveGdtSettings(*velaro::ui::openProgramSettings(), settings);
    velaro::archive::storeArchiveLocation(*velaro::archive::programSettings(),
                                          velaro::archive::ArchiveLocation::localFile(archivePath));
  }
  requestPath = folder.filePath(QStringLiteral("VELAPRAX.GDT"));
  QFile request(requestPath);
  // A request written only in part ends the run with 1 before any test starts.
  if (!request.open(QIODevice::WriteOnly) ||
      request.write(gdt_fixture::kExampleRequest.data(), static_cast<qint64>(gdt_fixture::kExampleRequest.size())) !=
          static_cast<qint64>(gdt_fixture::kExampleRequest.size()))
    return 1;
  request.close();
  // QApplication keeps using the argument array and the count, so these locals are declared before
  // it and outlive it.
  const QByteArray path = requestPath.toLocal8Bit();
  char gdtOption[] = "--gdt";
  char* arguments[] = {argv[0], gdtOption, const_cast<char*>(path.constData()), nullptr};
  int count = 3;
  QApplication app(count, arguments);
  GdtEndToEndTest test;
  // A count of 1 passes on the program name alone, so Qt Test sees no options.
  return QTest::qExec(&test, 1, argv);
}

#include "gdt_e2e_test.moc"
