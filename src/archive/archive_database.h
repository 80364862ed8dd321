#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "archive/archive_result.h"
#include "archive/archive_values.h"
#include "archive/sql_dialect.h"

namespace velaro::archive {

using Binds = std::vector<std::pair<QString, QVariant>>;

// One open connection to the archive, at the schema version this program knows; the connection has a
// name of its own and is removed with the object.
class ArchiveDatabase {
 public:
  // Opens the archive. Without `create`, a local file that does not exist, or an empty database, gives
  // null: there is nothing to read. With it, the file, its folder and the tables are made. The schema is
  // migrated up to `schemaVersion`.
  static Result<std::unique_ptr<ArchiveDatabase>> open(const ArchiveLocation& location, bool create, int schemaVersion);
  ~ArchiveDatabase();
  ArchiveDatabase(const ArchiveDatabase&) = delete;
  ArchiveDatabase& operator=(const ArchiveDatabase&) = delete;

  Dialect dialect() const { return dialect_; }
  const ArchiveLocation& location() const { return location_; }
  bool hasTables() const { return hasTables_; }

  // Runs one statement; `what` begins the message of a failure ("Die Untersuchung konnte nicht …").
  Result<QSqlQuery> run(const QString& sql, const Binds& binds, const QString& what);
  // Runs `body` in one transaction, committed when it succeeds and rolled back otherwise.
  template <typename T>
  Result<T> inTransaction(const QString& what, const std::function<Result<T>()>& body);

  // The author an INSERT binds as :author on SQLite: the system user.
  QString systemUser() const;
  ArchiveError failure(const QSqlError& error, const QString& what) const;
  ArchiveError failure(const QString& reason, const QString& what,
                       ArchiveError::Kind kind = ArchiveError::Kind::Failure) const;

 private:
  ArchiveDatabase(ArchiveLocation location, Dialect dialect);
  Outcome connect(bool create, int schemaVersion);
  Outcome prepareSchema(bool create, int schemaVersion);
  // The schema version the archive holds: 0 when it has no tables; a foreign database is refused.
  Result<int> storedVersion(const QString& what);
  Outcome migrate(int from, int to);
  Outcome begin(const QString& what);
  Outcome commit(const QString& what);
  void rollback();

  ArchiveLocation location_;
  Dialect dialect_;
  QString connectionName_;
  bool hasTables_ = false;
};

template <typename T>
Result<T> ArchiveDatabase::inTransaction(const QString& what, const std::function<Result<T>()>& body) {
  if (Outcome started = begin(what); !started) return started.error();
  Result<T> result = body();
  if (!result) {
    rollback();
    return result;
  }
  if (Outcome committed = commit(what); !committed) return committed.error();
  return result;
}

}  // namespace velaro::archive
