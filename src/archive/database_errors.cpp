/*
 * Translates database failures into the German reasons and messages that the archive reports.
 * databaseReason picks the lookup for the dialect: SQLite codes go through a table, PostgreSQL
 * states through a chain of comparisons. Both fall back to a text with the raw code, so an
 * unlisted failure can still be told apart. archiveMessage then puts a reason into the common
 * sentence, while a failed connection gets its own sentence from unreachable.
 */
#include "archive/database_errors.h"

#include <map>

namespace velaro::archive {

namespace {

// SQLite's primary result codes (the low byte of an extended code).
const std::map<int, QString> kSqliteReasons = {
    {5, QStringLiteral("Das Archiv ist von einem anderen Programm gesperrt")},
    {6, QStringLiteral("Das Archiv ist gesperrt")},
    {7, QStringLiteral("Der Arbeitsspeicher reicht nicht aus")},
    {8, QStringLiteral("Die Archivdatei ist schreibgeschützt")},
    {10, QStringLiteral("Die Archivdatei kann nicht gelesen oder geschrieben werden (Ein-/Ausgabefehler)")},
    {11, QStringLiteral("Die Archivdatei ist beschädigt")},
    {13, QStringLiteral("Der Datenträger ist voll")},
    {14, QStringLiteral("Die Archivdatei kann nicht geöffnet werden")},
    {19, QStringLiteral("Der Eintrag verletzt eine Regel des Archivs")},
    {23, QStringLiteral("Der Zugriff auf das Archiv ist nicht erlaubt")},
    {26, QStringLiteral("Die Datei ist kein VELARO-Archiv oder beschädigt")},
};

// PostgreSQL's SQLSTATE, by class where a class says enough.
QString postgresReason(const QString& state) {
  // The full codes must be tested before their classes: 42501 also starts with "42" and would
  // otherwise be reported as an incomplete setup, and 53100 would be reported as a general lack of
  // resources.
  if (state == QLatin1String("42501")) return QStringLiteral("Keine Berechtigung für diesen Zugriff auf dem Server");
  // P0001 is what a plain RAISE EXCEPTION in a PL/pgSQL function carries, so a raise without a
  // code of its own gets this text, whatever its message says.
  if (state == QLatin1String("P0001")) return QStringLiteral("Archiveinträge werden nie geändert oder gelöscht");
  if (state == QLatin1String("53100")) return QStringLiteral("Der Datenträger des Servers ist voll");
  if (state.startsWith(QLatin1String("08"))) return QStringLiteral("Die Verbindung zum Server ist abgebrochen");
  if (state.startsWith(QLatin1String("23"))) return QStringLiteral("Der Eintrag verletzt eine Regel des Archivs");
  if (state.startsWith(QLatin1String("53")))
    return QStringLiteral("Dem Server fehlen Mittel (Speicher oder Verbindungen)");
  if (state.startsWith(QLatin1String("42")))
    return QStringLiteral("Das Archiv auf dem Server ist nicht vollständig eingerichtet");
  return QStringLiteral("Datenbankfehler %1").arg(state.isEmpty() ? QStringLiteral("ohne Code") : state);
}

QString sqliteReason(const QSqlError& error) {
  bool numeric = false;
  // The mask reduces an extended code to its primary one: 2067, a broken unique key, is 8 * 256 +
  // 19 and becomes 19. A code that is not a number converts to 0, and `numeric` keeps it out of
  // the lookup.
  const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
  const auto it = kSqliteReasons.find(code);
  if (numeric && it != kSqliteReasons.end()) {
    // A trigger's refusal arrives as a broken rule; its own text says which.
    if (code == 19 && error.databaseText().contains(QStringLiteral("nie geändert"))) return error.databaseText();
    return it->second;
  }
  // The code is shown unmasked, so the extended part is not lost: 257 is shown as 257 and not as
  // 1.
  return QStringLiteral("Datenbankfehler %1").arg(error.nativeErrorCode());
}

}  // namespace

// The reason must come without a full stop, since the pattern adds one. The three texts are filled
// in by one call, so a percent sign in a path is not taken for a placeholder.
QString archiveMessage(const QString& what, const ArchiveLocation& where, const QString& reason) {
  return QStringLiteral("%1 (Archiv „%2“): %3.").arg(what, where.describe(), reason);
}

QString databaseReason(Dialect dialect, const QSqlError& error) {
  return dialect == Dialect::Sqlite ? sqliteReason(error) : postgresReason(error.nativeErrorCode());
}

// PostgreSQL has a state of its own for a broken unique key. SQLite's primary code 19 covers every
// kind of constraint, so its message text is used to tell this one apart.
bool isUniqueViolation(Dialect dialect, const QSqlError& error) {
  if (dialect == Dialect::Postgres) return error.nativeErrorCode() == QLatin1String("23505");
  return error.databaseText().contains(QStringLiteral("UNIQUE constraint failed"));
}

ArchiveError unreachable(const ServerLocation& server, const QSqlError& error) {
  // The two texts are searched as one, so a hint in either is enough. Any of the words below, in
  // upper or lower case, turns the reason from an unreachable server into a refused login.
  const QString text = error.databaseText() + error.driverText();
  const bool refused = text.contains(QStringLiteral("authentication"), Qt::CaseInsensitive) ||
                       text.contains(QStringLiteral("password"), Qt::CaseInsensitive) ||
                       text.contains(QStringLiteral("role"), Qt::CaseInsensitive) ||
                       text.contains(QStringLiteral("does not exist"), Qt::CaseInsensitive);
  const QString reason = refused
                             ? QStringLiteral("Der Server hat die Anmeldung als „%1“ an der Datenbank „%2“ abgelehnt")
                                   .arg(server.user, server.database)
                             : QStringLiteral("Der Server ist nicht erreichbar");
  return {ArchiveError::Kind::Unreachable, QStringLiteral("Keine Verbindung zum Archiv-Server %1, Port %2: %3.")
                                               .arg(server.host)
                                               .arg(server.port)
                                               .arg(reason)};
}

}  // namespace velaro::archive
