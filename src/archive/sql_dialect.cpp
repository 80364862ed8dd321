/*
 * Builds the SQL texts in which SQLite and PostgreSQL differ, as strings for the caller to run.
 * Table definitions pass through dialectSql, and the guards make a table insert-only through
 * triggers. On PostgreSQL those triggers call functions, so the statements of guardFunctions have
 * to run before those of tableGuards. Table, column and key names go in unescaped and have to be
 * plain identifiers.
 */
#include "archive/sql_dialect.h"

namespace velaro::archive {

namespace {

// Both clocks give UTC with milliseconds in one shape, such as 2024-03-01T09:05:07.120Z, so the
// texts sort by time. PostgreSQL's now() is the start of the transaction.
const QString kSqliteNow = QStringLiteral("(strftime('%Y-%m-%dT%H:%M:%fZ', 'now'))");
const QString kPostgresNow = QStringLiteral("to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')");
// Goes unescaped between single quotes and is also the format string of plpgsql's RAISE EXCEPTION,
// so it may hold neither a single quote nor a percent sign.
const QString kRefusal = QStringLiteral("Archiveinträge werden nie geändert oder gelöscht");

// A SQLite trigger takes one event, so a table "runs" gets runs_no_update and runs_no_delete.
std::vector<QString> sqliteGuards(const QString& table) {
  std::vector<QString> out;
  for (const QString& event : {QStringLiteral("UPDATE"), QStringLiteral("DELETE")})
    out.push_back(QStringLiteral("CREATE TRIGGER %1_no_%2 BEFORE %3 ON %1 BEGIN SELECT RAISE(ABORT, '%4'); END")
                      .arg(table, event.toLower(), event, kRefusal));
  return out;
}

// Row triggers do not fire on TRUNCATE, hence the second trigger at statement level.
std::vector<QString> postgresGuards(const QString& table, const QString& stamp) {
  std::vector<QString> out = {QStringLiteral("CREATE TRIGGER %1_no_change BEFORE UPDATE OR DELETE ON %1 FOR EACH ROW "
                                             "EXECUTE FUNCTION velaro_refuse_change()")
                                  .arg(table),
                              QStringLiteral("CREATE TRIGGER %1_no_truncate BEFORE TRUNCATE ON %1 FOR EACH STATEMENT "
                                             "EXECUTE FUNCTION velaro_refuse_change()")
                                  .arg(table)};
  if (!stamp.isEmpty())
    out.push_back(QStringLiteral("CREATE TRIGGER %1_stamp BEFORE INSERT ON %1 FOR EACH ROW "
                                 "EXECUTE FUNCTION velaro_stamp_%2()")
                      .arg(table, stamp));
  return out;
}

// Whatever the client sends, the server writes its own session user and clock.
QString stampFunction(const QString& stamp) {
  return QStringLiteral(
             "CREATE FUNCTION velaro_stamp_%1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "NEW.%1_by := session_user; NEW.%1_at := %2; RETURN NEW; END $$")
      .arg(stamp, kPostgresNow);
}

}  // namespace

QString dialectSql(Dialect dialect, QString sql) {
  const bool lite = dialect == Dialect::Sqlite;
  sql.replace(QStringLiteral("${ID}"), lite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                            : QStringLiteral("BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY"));
  sql.replace(QStringLiteral("${KEY}"), lite ? QStringLiteral("TEXT") : QStringLiteral("TEXT COLLATE \"C\""));
  // SQLite accepts an expression as a column default only in parentheses.
  sql.replace(QStringLiteral("${NOW}"), lite ? kSqliteNow : QStringLiteral("(%1)").arg(kPostgresNow));
  sql.replace(QStringLiteral("${AUTHOR}"), lite ? QString() : QStringLiteral("DEFAULT session_user"));
  return sql;
}

std::vector<QString> tableGuards(Dialect dialect, const QString& table, const QString& stamp) {
  return dialect == Dialect::Sqlite ? sqliteGuards(table) : postgresGuards(table, stamp);
}

std::vector<QString> guardFunctions(Dialect dialect) {
  if (dialect == Dialect::Sqlite) return {};
  return {QStringLiteral("CREATE FUNCTION velaro_refuse_change() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                         "RAISE EXCEPTION '%1'; END $$")
              .arg(kRefusal),
          stampFunction(QStringLiteral("created")), stampFunction(QStringLiteral("saved"))};
}

// Starts with a comma, so another column has to precede it. Pair it with authorValue: "created"
// gives ", created_by" there and ", :author" here in the values.
QString authorColumn(Dialect dialect, const QString& stamp) {
  return dialect == Dialect::Sqlite ? QStringLiteral(", %1_by").arg(stamp) : QString();
}

QString authorValue(Dialect dialect) { return dialect == Dialect::Sqlite ? QStringLiteral(", :author") : QString(); }

QString beginWriting(Dialect dialect) {
  return dialect == Dialect::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
}

// PostgreSQL's ->> yields text, hence the outer cast to integer.
QString jsonInteger(Dialect dialect, const QString& column, const QString& key) {
  return dialect == Dialect::Sqlite ? QStringLiteral("json_extract(%1, '$.%2')").arg(column, key)
                                    : QStringLiteral("CAST(CAST(%1 AS json) ->> '%2' AS integer)").arg(column, key);
}

std::vector<QString> migrationLock(Dialect dialect) {
  if (dialect == Dialect::Sqlite) return {};
  // The lock ends with its transaction, so this has to run after BEGIN; programs exclude each
  // other only while they use the same number.
  return {QStringLiteral("SELECT pg_advisory_xact_lock(2007028)")};
}

QString tableNamesQuery(Dialect dialect) {
  return dialect == Dialect::Sqlite
             ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")
             : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()");
}

}  // namespace velaro::archive
