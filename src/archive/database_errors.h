#pragma once

#include <QSqlError>
#include <QString>

#include "archive/archive_result.h"
#include "archive/archive_values.h"
#include "archive/sql_dialect.h"

namespace velaro::archive {

// "WHAT (Archiv „WHERE“): REASON." — the form of every archive message.
QString archiveMessage(const QString& what, const ArchiveLocation& where, const QString& reason);

// The German reason for a failed statement, from the database's own error code.
QString databaseReason(Dialect dialect, const QSqlError& error);

// Whether a failed statement broke a unique key (another workstation saved first).
bool isUniqueViolation(Dialect dialect, const QSqlError& error);

// A server that could not be reached or refused the login, naming host, port and user.
ArchiveError unreachable(const ServerLocation& server, const QSqlError& error);

}  // namespace velaro::archive
