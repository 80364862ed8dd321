/*
 * Checks what only a PostgreSQL server brings to the archive: rights per role, authorship set by
 * the server, the refused backup, and the wording of connection errors. Each test makes a
 * TestArchive with a database of its own and works on it through Archive, as the program does; the
 * rights test also sends raw SQL through execute and value to get past the program's own code.
 * Without a test server the fixture skips the tests.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "generated_examination.h"
#include "test_archive.h"

namespace velaro::archive::test {

namespace {

class Server : public testing::Test {
 protected:
  // GTEST_SKIP in SetUp keeps the test body from running, so no TestArchive is built on an empty
  // socket path.
  void SetUp() override {
    if (testServerSocket().isEmpty()) GTEST_SKIP() << "no test server: run through ctest, which starts it";
  }
};

// The seed is fixed, so each call returns the same examination of the same patient.
ExaminationDraft someExamination() {
  std::mt19937 random(31);
  return generatedExamination(random);
}

QString setupScript() {
  QFile file(VELARO_SETUP_SQL);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

// The administrator's script gives the program's role reading and adding only; the server, not the
// client, names the author.
TEST_F(Server, TheProgramsRoleMayReadAndAddButNeverChangeOrDelete) {
  TestArchive archive(Backend::Postgres);
  // Saved under the test login into a database created empty, before the script runs; it is the
  // first of the two revisions counted at the end.
  ASSERT_TRUE(archive.open()->saveExamination(someExamination()));
  ASSERT_FALSE(archive.execute(setupScript())) << archive.execute(setupScript())->toStdString();
  // Roles belong to the whole server, not to one database: the process id keeps parallel runs
  // apart, and a leftover role of the same name is dropped first.
  const QString surgeon = QStringLiteral("dr_%1").arg(getpid());
  archive.execute(QStringLiteral("DROP ROLE IF EXISTS %1").arg(surgeon));
  ASSERT_FALSE(archive.execute(QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE velaro_user").arg(surgeon)));
  ServerLocation asSurgeon = archive.location().server;
  asSurgeon.user = surgeon;
  Archive a(ArchiveLocation::onServer(asSurgeon));
  const Result<SavedRevision> saved = a.saveExamination(someExamination());
  ASSERT_TRUE(saved) << saved.error().message.toStdString();
  EXPECT_EQ(a.loadRevision(saved->revision)->saved.by, surgeon);
  for (const char* statement : {"UPDATE examination_revision SET hinweis = ''", "DELETE FROM examination_revision",
                                "TRUNCATE examination_revision CASCADE"}) {
    // Here an error is the expected result. The match below needs a server that reports its
    // messages in English.
    const std::optional<QString> error = archive.execute(statement, surgeon);
    ASSERT_TRUE(error) << statement;
    EXPECT_TRUE(error->contains("permission denied")) << error->toStdString();
  }
  // The insert is accepted although it names someone else; the row read back carries the login
  // instead.
  ASSERT_FALSE(archive.execute("INSERT INTO examination(created_by) VALUES ('jemand_anderes')", surgeon));
  EXPECT_EQ(archive.value("SELECT created_by FROM examination ORDER BY id DESC LIMIT 1").toString(), surgeon);
  archive.execute(QStringLiteral("DROP OWNED BY %1").arg(surgeon));
  // One revision from each of the two saves: the refused statements removed none, and the bare
  // insert went into examination, not examination_revision.
  EXPECT_EQ(archive.value("SELECT COUNT(*) FROM examination_revision").toInt(), 2);
}

TEST_F(Server, ABackupOfAServerIsLeftToPgDump) {
  TestArchive archive(Backend::Postgres);
  const Outcome backup = archive.open()->backup(QDir::tempPath() + "/sicherung.sqlite");
  ASSERT_FALSE(backup);
  EXPECT_EQ(backup.error().message, "Das Archiv konnte nicht gesichert werden (Archiv „" +
                                        archive.location().describe() +
                                        "“): Ein Archiv auf dem Server sichert dessen Verwalter mit pg_dump.");
}

TEST_F(Server, AServerThatIsDownOrRefusesTheLoginIsNamedWithHostAndPort) {
  TestArchive archive(Backend::Postgres);
  struct Case {
    ServerLocation where;
    QString message;
  };
  ServerLocation down = archive.location().server;
  // libpq takes a host that begins with a slash as a socket folder, so this case fails on the
  // socket and the next one on TCP.
  down.host = "/nonexistent/velaro";
  ServerLocation tcp = {"127.0.0.1", 1, "velaro", "velaro_test", TlsMode::Disable};
  ServerLocation stranger = archive.location().server;
  // Host and database stay right and only the login is unknown; the error kind is Unreachable all
  // the same.
  stranger.user = "niemand";
  const Case cases[] = {
      {down, "Keine Verbindung zum Archiv-Server /nonexistent/velaro, Port 5432: Der Server ist nicht erreichbar."},
      {tcp, "Keine Verbindung zum Archiv-Server 127.0.0.1, Port 1: Der Server ist nicht erreichbar."},
      {stranger, "Keine Verbindung zum Archiv-Server " + stranger.host +
                     ", Port 5432: Der Server hat die Anmeldung als „niemand“ an der Datenbank „" + stranger.database +
                     "“ abgelehnt."},
  };
  for (const Case& c : cases) {
    Archive a(ArchiveLocation::onServer(c.where));
    // Reading comes first, then writing on the same Archive, so a failed connection must give the
    // same error again on the next call.
    for (bool writing : {false, true}) {
      const ArchiveError error = writing ? a.saveExamination(someExamination()).error() : a.findPatients({}).error();
      EXPECT_EQ(error.kind, ArchiveError::Kind::Unreachable);
      EXPECT_EQ(error.message, c.message);
    }
  }
}

}  // namespace

}  // namespace velaro::archive::test
