/*
 * Checks what an archive kept in a local SQLite file does to the disk around it. The file and its
 * folder do not exist until the first save: reading before that finds nothing and leaves nothing
 * behind, and a save creates both with rights for the owner alone. Files that are no archive,
 * incomplete examinations and folders without write rights are refused with a message and without
 * a change on disk. A backup is judged by opening it as an archive of its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "generated_examination.h"
#include "test_archive.h"

namespace velaro::archive::test {

namespace {

// The same seed starts the generator from the same state, so callers that need several different
// examinations pass different seeds.
ExaminationDraft someExamination(unsigned seed = 30) {
  std::mt19937 random(seed);
  return generatedExamination(random);
}

// Qt reports the rights of the current user in addition to those of owner, group and others.
// Without the mask, a file with mode 0600 would also show ReadUser and WriteUser and would not
// equal kOwnerReadWrite.
QFile::Permissions permissionsOf(const QString& path) {
  return QFileInfo(path).permissions() & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// Mode 0600. The folder needs ExeOwner in addition, mode 0700, since a folder without it cannot be
// entered.
constexpr QFile::Permissions kOwnerReadWrite = QFile::ReadOwner | QFile::WriteOwner;

TEST(LocalFile, ReadingAnArchiveThatDoesNotExistFindsNothingAndCreatesNothing) {
  TestArchive archive(Backend::Sqlite);
  std::unique_ptr<Archive> a = archive.open();
  EXPECT_TRUE(a->findPatients({})->empty());
  EXPECT_TRUE(a->examinations(PatientId{1})->empty());
  EXPECT_TRUE(a->history(PatientId{1})->empty());
  EXPECT_TRUE(a->forEachLatest([](const StoredExamination&) { return true; }));
  // A search may come back empty, but a revision asked for by its id has to exist, so here the
  // missing archive is an error.
  EXPECT_EQ(a->loadRevision(RevisionId{1}).error().kind, ArchiveError::Kind::Refused);
  EXPECT_TRUE(a->check().error().message.endsWith("): Die Archivdatei gibt es nicht."));
  // Looked at after all the calls above, so none of them may have created even the folder.
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(archive.location().file).absolutePath()));
}

// The folder is missing and made by the first save; folder, file and SQLite's companions are the owner's only.
TEST(LocalFile, TheFirstSaveCreatesFolderAndFileForTheOwnerOnly) {
  TestArchive archive(Backend::Sqlite);
  std::unique_ptr<Archive> a = archive.open();
  ASSERT_TRUE(a->saveExamination(someExamination()));
  const QString file = archive.location().file;
  EXPECT_EQ(permissionsOf(QFileInfo(file).absolutePath()), kOwnerReadWrite | QFile::ExeOwner);
  // SQLite keeps the -wal and -shm files while a connection is open and normally removes them when
  // the last one closes. The archive object must therefore stay alive until the loop is done.
  for (const QString& path : {file, file + "-wal", file + "-shm"}) {
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(permissionsOf(path), kOwnerReadWrite) << path.toStdString();
  }
  // WAL mode is recorded in the database file itself, so it also holds for connections opened
  // later.
  EXPECT_EQ(archive.value("PRAGMA journal_mode").toString(), "wal");
}

// Each file is refused for reading and for saving, and its bytes stay as they were.
TEST(LocalFile, AForeignOrDamagedFileIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  TestArchive made(Backend::Sqlite);
  QDir().mkpath(QFileInfo(made.location().file).absolutePath());
  // execute() returns the error text if there is one, so false means that the statement went
  // through.
  ASSERT_FALSE(made.execute("CREATE TABLE kunden(name TEXT)"));
  QFile foreign(made.location().file);
  ASSERT_TRUE(foreign.open(QIODevice::ReadOnly));
  const QByteArray foreignBytes = foreign.readAll();
  QByteArray damaged = foreignBytes;
  // An SQLite file begins with a header string of 16 bytes. The replacement is also 16 characters
  // long, so the length and everything behind it stay as they were and only the header is wrong.
  damaged.replace(0, 16, "kein SQLite mehr");
  const Case cases[] = {{"a foreign SQLite database", foreignBytes},
                        {"a text file", "Name;Vorname\nMüller;Jürgen\n"},
                        {"a damaged header", damaged}};
  QFile::remove(made.location().file);
  for (const Case& c : cases) {
    TestArchive archive(Backend::Sqlite);
    // QFile creates a file but not its folder, and this archive's folder does not exist yet.
    QDir().mkpath(QFileInfo(archive.location().file).absolutePath());
    QFile file(archive.location().file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.bytes) == c.bytes.size());
    file.close();
    for (bool writing : {false, true}) {
      // A new archive object for each attempt, so the refusal of the save comes from the file and
      // not from something the read before it left in memory.
      std::unique_ptr<Archive> a = archive.open();
      const ArchiveError error = writing ? a->saveExamination(someExamination()).error() : a->findPatients({}).error();
      EXPECT_EQ(error.kind, ArchiveError::Kind::NotAnArchive) << c.name;
      EXPECT_TRUE(error.message.startsWith("Das Archiv konnte nicht geöffnet werden (Archiv „" +
                                           archive.location().file + "“): "))
          << error.message.toStdString();
    }
    // The bytes are read after both attempts, so a change made by either would show here.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), c.bytes) << c.name;
  }
}

TEST(LocalFile, AnExaminationWithoutThePatientOrDatesIsRefusedBeforeAnythingIsWritten) {
  const std::pair<void (*)(CaseRecord&), const char*> cases[] = {
      {[](CaseRecord& r) { r.name.clear(); }, "Zum Speichern fehlt: Name."},
      {[](CaseRecord& r) { r.firstname.clear(); }, "Zum Speichern fehlt: Vorname."},
      {[](CaseRecord& r) { r.dobirth.reset(); }, "Zum Speichern fehlt: geboren am."},
      {[](CaseRecord& r) {
         // Two fields are removed at once to show that the message lists everything that is
         // missing, not just the first gap.
         r.name.clear();
         r.doexam.reset();
       },
       "Zum Speichern fehlt: Name, Untersuchungsdatum."},
  };
  TestArchive archive(Backend::Sqlite);
  for (const auto& [remove, message] : cases) {
    ExaminationDraft d = someExamination();
    remove(d.record);
    const Result<SavedRevision> s = archive.open()->saveExamination(d);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().kind, ArchiveError::Kind::Refused);
    EXPECT_EQ(s.error().message, QString::fromUtf8(message));
  }
  // None of the refused saves may have created the file, so the fields must be checked before the
  // archive is.
  EXPECT_FALSE(QFileInfo::exists(archive.location().file));
}

TEST(LocalFile, ABackupIsACompleteArchiveThatReplacesAnEarlierOne) {
  TestArchive archive(Backend::Sqlite);
  std::unique_ptr<Archive> a = archive.open();
  for (unsigned seed : {1u, 2u, 3u}) ASSERT_TRUE(a->saveExamination(someExamination(seed)));
  const QString target = archive.folder() + "/sicherung.sqlite";
  // An empty file stands in for the earlier backup. The temporary QFile closes it at the end of
  // the statement, before the backup starts. It is created with the process's default rights,
  // which the backup must not take over.
  ASSERT_TRUE(QFile(target).open(QIODevice::WriteOnly));
  ASSERT_TRUE(a->backup(target));
  EXPECT_EQ(permissionsOf(target), kOwnerReadWrite);
  // The archive itself lies in a subfolder, and QDir::Files leaves folders out. The backup is thus
  // the only name allowed, and a visible leftover next to it would fail the test.
  EXPECT_EQ(QDir(archive.folder()).entryList(QDir::Files), QStringList{"sicherung.sqlite"});
  Archive copy(ArchiveLocation::localFile(target));
  int count = 0;
  // The count doubles as the callback's answer: 1, 2 and 3 all convert to true, so the walk goes
  // on to the end.
  ASSERT_TRUE(copy.forEachLatest([&](const StoredExamination&) { return ++count; }));
  EXPECT_EQ(count, 3);
  const Result<IntegrityReport> checked = copy.check();
  ASSERT_TRUE(checked) << checked.error().message.toStdString();
  EXPECT_EQ(checked->problems, std::vector<QString>{});
  // Unlike the first save, a backup does not create a missing folder but names it in its refusal.
  const Outcome missing = a->backup(archive.folder() + "/fehlt/sicherung.sqlite");
  ASSERT_FALSE(missing);
  EXPECT_TRUE(missing.error().message.contains("): Im Ordner „" + archive.folder() +
                                               "/fehlt“ kann keine Datei angelegt werden."))
      << missing.error().message.toStdString();
}

// Run as another user than the folder's owner, since root may write anywhere.
TEST(LocalFile, AFolderWithoutWriteRightsIsRefusedWithItsName) {
  TestArchive archive(Backend::Sqlite);
  const QString folder = QFileInfo(archive.location().file).absolutePath();
  ASSERT_TRUE(QDir().mkpath(folder));
  // Others may pass through the outer folder, and may enter and list the inner one but not write
  // in it. The owner has no write right there either, which covers a run without root, where the
  // child is the owner.
  QFile::setPermissions(archive.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  QStringList command = {VELARO_CRASH_CHILD, archive.location().file};
  // Under root the child changes to another user and group and drops its further groups, so that
  // the rights for others apply to it.
  if (geteuid() == 0) command = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} + command;
  QProcess child;
  child.start(command.front(), command.mid(1));
  // The child normally saves until it is killed. Here it has to end by itself, because its first
  // save fails.
  ASSERT_TRUE(child.waitForFinished(30000));
  EXPECT_EQ(child.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(child.readAllStandardError()),
            "Das Archiv konnte nicht angelegt werden (Archiv „" + archive.location().file +
                "“): Keine Schreibberechtigung im Ordner „" + folder + "“.\n");
  EXPECT_FALSE(QFileInfo::exists(archive.location().file));
}

}  // namespace

}  // namespace velaro::archive::test
