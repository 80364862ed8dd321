#pragma once

#include <QString>
#include <vector>

namespace velaro::archive {

// The two databases the archive runs on. Every difference of their SQL is in sql_dialect.cpp.
enum class Dialect { Sqlite, Postgres };

// `sql` with its dialect words filled in: ${ID} a generated primary key, ${KEY} a text compared byte by
// byte, ${NOW} the database clock as ISO 8601 UTC, ${AUTHOR} the default of an author column.
QString dialectSql(Dialect dialect, QString sql);

// The statements that make `table` insert-only, and on a server let the server fill its author and
// time (`stamp`: "created" or "saved"; empty for a table without them).
std::vector<QString> tableGuards(Dialect dialect, const QString& table, const QString& stamp);
// Statements run once before the tables: the server's trigger functions.
std::vector<QString> guardFunctions(Dialect dialect);

// The columns and values an INSERT adds for its author: on SQLite the client's system user (bound as
// :author), on a server nothing, as the server fills it.
QString authorColumn(Dialect dialect, const QString& stamp);
QString authorValue(Dialect dialect);

// The statement that starts a save: SQLite takes the write lock at once, so that two writers wait for
// each other instead of failing halfway.
QString beginWriting(Dialect dialect);

// The whole number under `key` of the JSON object in the text column `column`.
QString jsonInteger(Dialect dialect, const QString& column, const QString& key);
// What a migration runs first in its transaction so that two programs never migrate at once (SQLite's
// write lock, taken by its BEGIN, already does).
std::vector<QString> migrationLock(Dialect dialect);

// A query for the names of the tables in the archive's schema, one a row.
QString tableNamesQuery(Dialect dialect);

}  // namespace velaro::archive
