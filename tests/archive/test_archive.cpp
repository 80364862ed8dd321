/*
 * Gives each test an archive of its own and a way to look into it past the Archive class. The
 * constructor only settles a location for SQLite but creates a database for PostgreSQL, which the
 * destructor drops again. The SQL helpers go through run, which opens a connection, executes one
 * text, collects the rows and closes it, so no session state lasts from one call to the next.
 */
#include "test_archive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velaro::archive::test {

namespace {

// Joins stem, process id and a counter shared by all stems: in process 4242 the first database is
// velaro_4242_0 and the connection that creates it raw_4242_1. Stems must be lower-case letters,
// since the name goes into CREATE DATABASE unquoted.
QString uniqueName(const QString& stem) {
  static QAtomicInteger<int> counter;
  return QStringLiteral("%1_%2_%3").arg(stem).arg(getpid()).arg(counter.fetchAndAddRelaxed(1));
}

struct Outcome {
  std::optional<QString> error;
  std::vector<QVariantList> rows;
};

// Runs `sql` on a connection of its own to `location`.
Outcome run(const ArchiveLocation& location, const QString& user, const QString& sql) {
  const QString name = uniqueName(QStringLiteral("raw"));
  std::optional<QString> error;
  std::vector<QVariantList> rows;
  {
    // The inner block makes the query and the connection handle end before removeDatabase, which
    // Qt requires; error and rows are declared outside so that they outlive it.
    const bool lite = location.kind == ArchiveLocation::Kind::LocalFile;
    QSqlDatabase db = QSqlDatabase::addDatabase(lite ? "QSQLITE" : "QPSQL", name);
    if (lite) {
      db.setDatabaseName(location.file);
    } else {
      db.setHostName(location.server.host);
      db.setDatabaseName(location.server.database);
      db.setUserName(user.isEmpty() ? QStringLiteral("velaro_test") : user);
    }
    if (!db.open()) {
      error = db.lastError().text();
    } else {
      QSqlQuery q(db);
      if (!q.exec(sql))
        error = q.lastError().text();
      else
        while (q.next()) {
          QVariantList row;
          for (int column = 0; column < q.record().count(); ++column) row.push_back(q.value(column));
          rows.push_back(std::move(row));
        }
    }
  }
  QSqlDatabase::removeDatabase(name);
  return {error, std::move(rows)};
}

std::optional<QString> executeOn(const ArchiveLocation& location, const QString& user, const QString& sql) {
  return run(location, user, sql).error;
}

}  // namespace

// Also the suffix of the parameterized tests' names, where gtest accepts no spaces or punctuation
// such as hyphens.
std::string backendName(Backend backend) { return backend == Backend::Sqlite ? "SQLite" : "PostgreSQL"; }

// The link's target: a socket's path must stay short, and the build folder may be deep.
QString testServerSocket() {
  const QString link = qEnvironmentVariable("VELARO_PG_TEST_SOCKET");
  // canonicalFilePath is empty when the target does not exist, so a dangling link counts as no
  // server and the tests skip.
  return link.isEmpty() ? link : QFileInfo(link).canonicalFilePath();
}

ServerLocation testServer(const QString& database, const QString& user) {
  return {testServerSocket(), 5432, database, user, TlsMode::Disable};
}

TestArchive::TestArchive(Backend backend) : backend_(backend) {
  if (backend == Backend::Sqlite) {
    // Neither the subfolder nor the file is made here; until the archive has been written to,
    // there is nothing at this path.
    location_ = ArchiveLocation::localFile(folder_.path() + QStringLiteral("/archiv/archiv.sqlite"));
    return;
  }
  const QString database = uniqueName(QStringLiteral("velaro"));
  location_ = ArchiveLocation::onServer(testServer(database));
  // The new database cannot be connected to before it exists, so the statement goes through the
  // server's postgres database.
  const ArchiveLocation admin = ArchiveLocation::onServer(testServer(QStringLiteral("postgres")));
  if (std::optional<QString> error = executeOn(admin, {}, QStringLiteral("CREATE DATABASE %1").arg(database)))
    ADD_FAILURE() << "test database not created: " << error->toStdString();
}

TestArchive::~TestArchive() {
  if (backend_ != Backend::Postgres) return;
  const ArchiveLocation admin = ArchiveLocation::onServer(testServer(QStringLiteral("postgres")));
  // FORCE ends connections that are still open, which would otherwise block the drop. For SQLite,
  // the temporary folder removes itself.
  executeOn(admin, {}, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(location_.server.database));
}

QVariant TestArchive::value(const QString& sql) const {
  const std::vector<QVariantList> rows = run(location_, {}, sql).rows;
  // A failed query and one without rows both give an invalid QVariant; use execute where the
  // difference matters.
  return rows.empty() || rows.front().empty() ? QVariant() : rows.front().front();
}

std::vector<QVariantList> TestArchive::rows(const QString& sql) const { return run(location_, {}, sql).rows; }

std::optional<QString> TestArchive::execute(const QString& sql, const QString& user) const {
  return executeOn(location_, user, sql);
}

}  // namespace velaro::archive::test
