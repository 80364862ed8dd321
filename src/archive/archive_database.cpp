/*
 * Opens one connection to the archive, on SQLite or PostgreSQL, brings its schema up to the
 * requested version and runs statements on it. open connects and prepares the schema, and hands
 * out an object only if tables exist or may be created; a null result means there is nothing to
 * read, which is not an error. Statements go through run, which turns database errors into archive
 * errors carrying the caller's description. Transactions are opened and closed as plain statements
 * on the same named connection.
 */
#include "archive/archive_database.h"

#include <QAtomicInteger>
#include <QMutex>
#include <QSqlError>
#include <mutex>

#include "archive/archive_settings.h"
#include "archive/database_errors.h"
#include "archive/local_file.h"
#include "archive/schema.h"

namespace velaro::archive {

namespace {

// Qt keeps connections in a process-wide registry by name, and adding a name twice replaces the
// earlier connection. The counter only has to be unique, so relaxed ordering is enough.
QString uniqueConnectionName() {
  static QAtomicInteger<quint64> counter;
  return QStringLiteral("velaro-archive-%1").arg(counter.fetchAndAddRelaxed(1));
}

const QString kOpening = QStringLiteral("Das Archiv konnte nicht geöffnet werden");

}  // namespace

ArchiveDatabase::ArchiveDatabase(ArchiveLocation location, Dialect dialect)
    : location_(std::move(location)), dialect_(dialect), connectionName_(uniqueConnectionName()) {}

ArchiveDatabase::~ArchiveDatabase() {
  {
    // The handle must be destroyed before removeDatabase, which is why it lives in its own block;
    // passing false avoids opening the connection just to close it.
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(connectionName_);
}

Result<std::unique_ptr<ArchiveDatabase>> ArchiveDatabase::open(const ArchiveLocation& location, bool create,
                                                               int schemaVersion) {
  const bool local = location.kind == ArchiveLocation::Kind::LocalFile;
  // Making a new file and switching it to WAL needs it alone: SQLite answers a reader meanwhile with
  // "busy" at once instead of waiting. One opening at a time in this program.
  static QMutex opening;
  std::unique_lock<QMutex> alone(opening, std::defer_lock);
  // Held until open returns, so creation, the switch to WAL and the migration are all covered.
  // Server connections do not take it.
  if (local) alone.lock();
  // Checked before connecting, because SQLite would otherwise create an empty file for a mere
  // read.
  if (local && !create && !localFileExists(location.file)) return std::unique_ptr<ArchiveDatabase>();
  if (local && create) {
    if (Outcome made = createLocalFile(location.file); !made)
      return ArchiveError{made.error().kind, archiveMessage(QStringLiteral("Das Archiv konnte nicht angelegt werden"),
                                                            location, made.error().message)};
  }
  std::unique_ptr<ArchiveDatabase> archive(new ArchiveDatabase(location, local ? Dialect::Sqlite : Dialect::Postgres));
  // On failure the unique_ptr destroys the object, which also removes its connection from Qt's
  // registry.
  if (Outcome connected = archive->connect(create, schemaVersion); !connected) return connected.error();
  // A database that exists but holds no tables is reported to readers the same way as a missing
  // file.
  if (!create && !archive->hasTables()) return std::unique_ptr<ArchiveDatabase>();
  return archive;
}

Outcome ArchiveDatabase::connect(bool create, int schemaVersion) {
  const bool lite = dialect_ == Dialect::Sqlite;
  QSqlDatabase db =
      QSqlDatabase::addDatabase(lite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), connectionName_);
  if (!db.isValid())
    return failure(lite ? QStringLiteral("Der SQLite-Treiber von Qt fehlt (Paket libqt6sql6-sqlite)")
                        : QStringLiteral("Der PostgreSQL-Treiber von Qt fehlt (Paket libqt6sql6-psql)"),
                   kOpening);
  if (lite) {
    db.setDatabaseName(location_.file);
    // Connection options take effect only when set before open. The timeout is in milliseconds, so
    // a locked file is retried for up to 30 seconds.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
  } else {
    const ServerLocation& s = location_.server;
    db.setHostName(s.host);
    db.setPort(s.port);
    db.setDatabaseName(s.database);
    db.setUserName(s.user);
    db.setConnectOptions(QStringLiteral("sslmode=%1;connect_timeout=10").arg(sslModeName(s.tls)));
  }
  if (!db.open()) return lite ? failure(db.lastError(), kOpening) : unreachable(location_.server, db.lastError());
  return prepareSchema(create, schemaVersion);
}

// Returns 0 for a database without tables and an error for one whose tables do not include
// velaro_schema, so a foreign database is never mistaken for an empty one.
Result<int> ArchiveDatabase::storedVersion(const QString& what) {
  Result<QSqlQuery> tables = run(tableNamesQuery(dialect_), {}, what);
  if (!tables) {
    ArchiveError error = tables.error();
    // SQLite does not read the file's content when opening it, so a file that is no database shows
    // up only at this first query.
    if (dialect_ == Dialect::Sqlite) error.kind = ArchiveError::Kind::NotAnArchive;
    return error;
  }
  bool any = false, ours = false;
  for (QSqlQuery& q = tables.value(); q.next();) {
    any = true;
    ours = ours || q.value(0).toString() == QLatin1String("velaro_schema");
  }
  // Ends the read, so that the finished query does not hold a lock during the statements that
  // follow.
  tables->finish();
  if (!any) return 0;
  if (!ours)
    return failure(QStringLiteral("Die Datenbank ist kein VELARO-Archiv"), what, ArchiveError::Kind::NotAnArchive);
  Result<QSqlQuery> read = run(QStringLiteral("SELECT MAX(version) FROM velaro_schema"), {}, what);
  if (!read) return read.error();
  // MAX over an empty table yields one row with NULL, which toInt turns into 0.
  return read->next() ? read.value().value(0).toInt() : 0;
}

Outcome ArchiveDatabase::prepareSchema(bool create, int schemaVersion) {
  // Read first: a foreign or damaged file must be refused before anything is written to it.
  Result<int> version = storedVersion(kOpening);
  if (!version) return version.error();
  hasTables_ = *version > 0;
  // SQLite keeps these settings per connection, with foreign keys normally off, and ignores a
  // change of foreign_keys inside a transaction. They are therefore set at every opening, before
  // migrate starts one.
  if (dialect_ == Dialect::Sqlite) {
    for (const char* pragma : {"PRAGMA foreign_keys = ON", "PRAGMA synchronous = FULL"})
      if (Result<QSqlQuery> set = run(QString::fromLatin1(pragma), {}, kOpening); !set) return set.error();
  }
  if (*version == 0 && !create) return Done{};
  // Must come before the switch to WAL, which is recorded in the file itself and would alter an
  // archive that is meant to stay unchanged.
  if (*version > knownSchemaVersion())
    return failure(
        QStringLiteral("Es wurde von einer neueren Programmversion angelegt (Schema %1, dieses Programm kennt "
                       "Schema %2) und bleibt unverändert; bitte das Programm aktualisieren")
            .arg(*version)
            .arg(knownSchemaVersion()),
        kOpening, ArchiveError::Kind::NewerSchema);
  if (dialect_ == Dialect::Sqlite)
    if (Result<QSqlQuery> wal = run(QStringLiteral("PRAGMA journal_mode = WAL"), {}, kOpening); !wal)
      return wal.error();
  // An existing archive is migrated even when it was opened for reading only.
  return migrate(*version, schemaVersion);
}

// Each step reads the version again under the write lock: another workstation may have taken it meanwhile.
Outcome ArchiveDatabase::migrate(int from, int to) {
  const QString what = QStringLiteral("Das Archiv konnte nicht auf den Stand dieses Programms gebracht werden");
  // Each step has its own transaction: going from 1 to 3 runs steps 2 and 3, and if 3 fails, 2
  // remains in place. If from is not below to, nothing happens.
  for (int step = from + 1; step <= to; ++step) {
    Outcome done = inTransaction<Done>(what, [&]() -> Outcome {
      for (const QString& lock : migrationLock(dialect_))
        if (Result<QSqlQuery> locked = run(lock, {}, what); !locked) return locked.error();
      Result<int> now = storedVersion(what);
      if (!now) return now.error();
      // Someone else has already taken this step; running its statements again would fail or apply
      // them twice.
      if (*now >= step) return Done{};
      for (const QString& statement : migrationStep(dialect_, step))
        if (Result<QSqlQuery> ran = run(statement, {}, what); !ran) return ran.error();
      return Done{};
    });
    if (!done) return done;
    hasTables_ = true;
  }
  return Done{};
}

Result<QSqlQuery> ArchiveDatabase::run(const QString& sql, const Binds& binds, const QString& what) {
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  // Rows are not cached, so callers can only move forward through a result. This has to be set
  // before the statement runs.
  query.setForwardOnly(true);
  // Values are bound only after prepare has succeeded; if it fails, the && stops there and
  // lastError describes the prepare.
  const bool ran = binds.empty() ? query.exec(sql) : (query.prepare(sql) && [&] {
    for (const auto& [name, value] : binds) query.bindValue(name, value);
    return query.exec();
  }());
  if (!ran) return failure(query.lastError(), what);
  return query;
}

Outcome ArchiveDatabase::begin(const QString& what) {
  if (Result<QSqlQuery> q = run(beginWriting(dialect_), {}, what); !q) return q.error();
  return Done{};
}

Outcome ArchiveDatabase::commit(const QString& what) {
  if (Result<QSqlQuery> q = run(QStringLiteral("COMMIT"), {}, what); !q) {
    // A failed COMMIT can leave the transaction open, for example when SQLite is busy, and the
    // next begin on this connection would then fail. The original error is still the one returned.
    rollback();
    return q.error();
  }
  return Done{};
}

void ArchiveDatabase::rollback() {
  // A failed rollback leaves nothing to report beyond the failure that caused it: the database drops the
  // open transaction with the connection.
  QSqlQuery(QSqlDatabase::database(connectionName_, false)).exec(QStringLiteral("ROLLBACK"));
}

QString ArchiveDatabase::systemUser() const { return currentSystemUser(); }

ArchiveError ArchiveDatabase::failure(const QSqlError& error, const QString& what) const {
  // A violated unique constraint is reported as a Conflict, so callers can tell a clash with
  // existing data from other failures.
  return failure(databaseReason(dialect_, error), what,
                 isUniqueViolation(dialect_, error) ? ArchiveError::Kind::Conflict : ArchiveError::Kind::Failure);
}

ArchiveError ArchiveDatabase::failure(const QString& reason, const QString& what, ArchiveError::Kind kind) const {
  return {kind, archiveMessage(what, location_, reason)};
}

}  // namespace velaro::archive
