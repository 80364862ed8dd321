// Why a file could not be written: the first fact that explains it, in German.
#include "ui/common/write_failure.h"

#include <QtTest>

using namespace velaro::ui;

Q_DECLARE_METATYPE(WriteFacts)
Q_DECLARE_METATYPE(WriteFailure)

class WriteFailureTest : public QObject {
  Q_OBJECT

 private slots:
  // Each fact alone, then the pairs the order decides: a read-only folder with a failed write is no
  // full disk, a read-only medium says more than a folder without permission.
  void theFirstExplainingFactIsTold_data() {
    QTest::addColumn<WriteFacts>("facts");
    QTest::addColumn<WriteFailure>("failure");
    auto row = [](const char* name, WriteFacts facts, WriteFailure failure) {
      QTest::newRow(name) << facts << failure;
    };
    row("nothing known", {}, WriteFailure::Unknown);
    row("folder of that name", {.targetIsFolder = true}, WriteFailure::TargetIsFolder);
    row("folder missing", {.folderMissing = true}, WriteFailure::FolderMissing);
    row("file in place of the folder", {.folderIsFile = true}, WriteFailure::FolderIsFile);
    row("read-only medium", {.readOnlyMedium = true, .folderWritable = false}, WriteFailure::ReadOnlyMedium);
    row("no permission, write failed", {.folderWritable = false, .writeFailed = true}, WriteFailure::NoPermission);
    row("read-only file, write failed", {.targetReadOnly = true, .writeFailed = true}, WriteFailure::TargetReadOnly);
    row("disk full, write failed", {.diskFull = true, .writeFailed = true}, WriteFailure::DiskFull);
    row("write failed with room left", {.writeFailed = true}, WriteFailure::Incomplete);
  }

  void theFirstExplainingFactIsTold() {
    QFETCH(WriteFacts, facts);
    QFETCH(WriteFailure, failure);
    QCOMPARE(writeFailure(facts), failure);
  }

  // 1 MiB = 1,048,576 bytes is room enough; one byte less is not.
  void roomForAReportStartsAtOneMebibyte() {
    QVERIFY(tooLittleRoom(1048575));
    QVERIFY(!tooLittleRoom(1048576));
  }

  // Every sentence the user may read, also for the failures a test cannot bring about as root.
  void eachFailureHasItsSentence() {
    const QString folder = QStringLiteral("/media/stick/Akten");
    const QString blocker = QStringLiteral("/media/stick/Akten");
    const std::pair<WriteFailure, QString> sentences[] = {
        {WriteFailure::TargetIsFolder, QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner.")},
        {WriteFailure::FolderMissing, QStringLiteral("Der Ordner „/media/stick/Akten“ existiert nicht.")},
        {WriteFailure::FolderIsFile, QStringLiteral("„/media/stick/Akten“ ist eine Datei, kein Ordner.")},
        {WriteFailure::ReadOnlyMedium,
         QStringLiteral("Der Datenträger des Ordners „/media/stick/Akten“ ist schreibgeschützt.")},
        {WriteFailure::NoPermission,
         QStringLiteral("Sie haben keine Berechtigung, im Ordner „/media/stick/Akten“ Dateien anzulegen.")},
        {WriteFailure::TargetReadOnly, QStringLiteral("Die vorhandene Datei ist schreibgeschützt.")},
        {WriteFailure::DiskFull, QStringLiteral("Der Datenträger ist voll.")},
        {WriteFailure::Incomplete, QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden.")},
        {WriteFailure::Unknown, QStringLiteral("Die Datei konnte nicht geschrieben werden.")},
    };
    for (const auto& [failure, sentence] : sentences) QCOMPARE(writeFailureText(failure, folder, blocker), sentence);
  }

  // What the user reads, for the failures a test can bring about on any file system.
  void reasonsAreGermanSentences() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Bericht.pdf")));
    QFile blocker(dir.filePath(QStringLiteral("Akten")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    const QString native = QDir::toNativeSeparators(dir.path());
    QCOMPARE(writeFailureReason(dir.filePath(QStringLiteral("Bericht.pdf")), QFileDevice::OpenError),
             QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner."));
    QCOMPARE(writeFailureReason(dir.filePath(QStringLiteral("fehlt/Bericht.pdf")), QFileDevice::OpenError),
             QStringLiteral("Der Ordner „%1/fehlt“ existiert nicht.").arg(native));
    QCOMPARE(writeFailureReason(dir.filePath(QStringLiteral("Akten/2026/Bericht.pdf")), QFileDevice::OpenError),
             QStringLiteral("„%1/Akten“ ist eine Datei, kein Ordner.").arg(native));
    QCOMPARE(writeFailureReason(dir.filePath(QStringLiteral("neu.pdf")), QFileDevice::WriteError),
             QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden."));
  }
};

QTEST_GUILESS_MAIN(WriteFailureTest)
#include "write_failure_test.moc"
