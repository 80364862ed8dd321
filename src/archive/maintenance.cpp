/*
 * Backs up a local archive to a file and checks an archive for damage and gaps. The backup is
 * written under a temporary name and renamed at the end, so the target never shows a half-written
 * copy. The check runs a list of queries in which each row found is one problem, and turns those
 * rows into readable lines. Both open the archive without creating it and must handle a null
 * database.
 */
#include <stdio.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>
#include <QTemporaryFile>

#include "archive/archive.h"
#include "archive/archive_database.h"
#include "archive/database_errors.h"

namespace velaro::archive {

namespace {

const QString kBackup = QStringLiteral("Das Archiv konnte nicht gesichert werden");
const QString kChecking = QStringLiteral("Das Archiv konnte nicht geprüft werden");

// A free name beside the target, so that the rename stays on one file system.
std::optional<QString> temporaryBeside(const QString& target) {
  // Opening the file proves that the folder can be written to and picks an unused name. Only the
  // name is kept; VACUUM INTO makes the file itself.
  QTemporaryFile reserve(target + QStringLiteral(".XXXXXX.teil"));
  if (!reserve.open()) return std::nullopt;
  const QString name = reserve.fileName();
  reserve.close();
  reserve.remove();
  return name;
}

bool syncFile(const QString& path) {
  QFile file(path);
  // ReadWrite keeps the content, whereas WriteOnly alone would empty the finished copy.
  return file.open(QIODevice::ReadWrite) && fsync(file.handle()) == 0;
}

Outcome copyInto(ArchiveDatabase& db, const QString& target) {
  const QString folder = QDir::toNativeSeparators(QFileInfo(target).absolutePath());
  const std::optional<QString> part = temporaryBeside(target);
  if (!part) return db.failure(QStringLiteral("Im Ordner „%1“ kann keine Datei angelegt werden").arg(folder), kBackup);
  Result<QSqlQuery> copied = db.run(QStringLiteral("VACUUM INTO :target"), {{":target", *part}}, kBackup);
  if (!copied) {
    // A failed copy may leave part of a file behind.
    QFile::remove(*part);
    return copied.error();
  }
  // The order matters: rights and content are settled on the temporary file, and only then does
  // the rename replace an earlier backup in one step. If anything fails before that, the earlier
  // backup is still there.
  const bool kept = QFile::setPermissions(*part, QFile::ReadOwner | QFile::WriteOwner) && syncFile(*part) &&
                    rename(QFile::encodeName(*part).constData(), QFile::encodeName(target).constData()) == 0;
  if (!kept) {
    QFile::remove(*part);
    return db.failure(
        QStringLiteral("Die Sicherung „%1“ kann nicht geschrieben werden").arg(QDir::toNativeSeparators(target)),
        kBackup);
  }
  return Done{};
}

// Fills the markers of the format with the columns of each row in turn: a row holding 7 gives „Die
// Untersuchung 7 hat keine gespeicherte Fassung“. An empty list means that the query found no
// problem.
Result<std::vector<QString>> rowsOf(ArchiveDatabase& db, const QString& sql, const QString& format) {
  Result<QSqlQuery> q = db.run(sql, {}, kChecking);
  if (!q) return q.error();
  std::vector<QString> out;
  while (q->next()) {
    // integrity_check says "ok" in a row of its own when it finds nothing.
    if (q->record().count() == 1 && q->value(0).toString() == QLatin1String("ok")) continue;
    QString line = format;
    for (int i = 0; i < q->record().count(); ++i) line = line.arg(q.value().value(i).toString());
    out.push_back(line);
  }
  return out;
}

// Every examination and operation has revisions numbered 1, 2, … without a gap.
const std::vector<std::pair<QString, QString>> kConsistency = {
    {"SELECT e.id FROM examination e WHERE NOT EXISTS (SELECT 1 FROM examination_revision r WHERE r.examination_id = "
     "e.id)",
     "Die Untersuchung %1 hat keine gespeicherte Fassung"},
    {"SELECT examination_id FROM examination_revision GROUP BY examination_id HAVING MIN(revision_no) <> 1 OR "
     "MAX(revision_no) <> COUNT(*)",
     "Die Fassungen der Untersuchung %1 sind nicht lückenlos"},
    {"SELECT o.id FROM operation o WHERE NOT EXISTS (SELECT 1 FROM operation_revision r WHERE r.operation_id = o.id)",
     "Die Operation %1 hat keine gespeicherte Fassung"},
    {"SELECT operation_id FROM operation_revision GROUP BY operation_id HAVING MIN(revision_no) <> 1 OR "
     "MAX(revision_no) <> COUNT(*)",
     "Die Fassungen der Operation %1 sind nicht lückenlos"},
};

// Collects the problems of all checks, but stops with an error if a query itself fails. Missing
// numbers show up by counting: revisions 1, 2 and 4 have a MAX of 4 but a COUNT of 3.
Result<IntegrityReport> checkDatabase(ArchiveDatabase& db) {
  std::vector<std::pair<QString, QString>> checks = kConsistency;
  if (db.dialect() == Dialect::Sqlite) {
    checks.insert(checks.begin(), {{"PRAGMA integrity_check", "Prüfung der Datei: %1"},
                                   {"PRAGMA foreign_key_check", "Verweis ohne Ziel in Tabelle %1, Zeile %2 (auf %3)"}});
  }
  IntegrityReport report;
  for (const auto& [sql, format] : checks) {
    Result<std::vector<QString>> found = rowsOf(db, sql, format);
    if (!found) return found.error();
    report.problems.insert(report.problems.end(), found->begin(), found->end());
  }
  report.ok = report.problems.empty();
  return report;
}

}  // namespace

Outcome Archive::backup(const QString& target) {
  // VACUUM INTO is an SQLite command, so a server archive is refused before it is opened.
  if (location_.kind == ArchiveLocation::Kind::Server)
    return ArchiveError{
        ArchiveError::Kind::Refused,
        archiveMessage(kBackup, location_,
                       QStringLiteral("Ein Archiv auf dem Server sichert dessen Verwalter mit pg_dump"))};
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  // Null without an error means that there is no archive yet, hence nothing to copy.
  if (!*db)
    return ArchiveError{ArchiveError::Kind::Refused,
                        archiveMessage(kBackup, location_, QStringLiteral("Es ist noch nichts gespeichert"))};
  return copyInto(**db, target);
}

Result<IntegrityReport> Archive::check() {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  // A null database is refused only if a local file was expected and is missing. Other cases fall
  // through to a default report with no query run.
  if (!*db && location_.kind == ArchiveLocation::Kind::LocalFile && !QFileInfo::exists(location_.file))
    return ArchiveError{ArchiveError::Kind::Refused,
                        archiveMessage(kChecking, location_, QStringLiteral("Die Archivdatei gibt es nicht"))};
  if (!*db) return IntegrityReport{};
  return checkDatabase(**db);
}

}  // namespace velaro::archive
