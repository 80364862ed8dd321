/*
 * Answers the archive's read requests: patient searches, a patient's list of examinations, and
 * whole stored examinations. Each public method first asks for the database and gets an error, a
 * null pointer or a connection; null without an error counts as an empty archive, so lists come
 * back empty and a single load is refused. Whole examinations are put together in loadRevision,
 * which loadLatest and forEachLatest reach by finding revision ids first. A stored date that
 * cannot be read ends a list with an error instead of dropping the row.
 */
#include <QStringList>

#include "archive/archive.h"
#include "archive/archive_database.h"
#include "archive/operation_rows.h"
#include "archive/record_codec.h"
#include "archive/revision_reader.h"

namespace velaro::archive {

namespace {

const QString kSearching = QStringLiteral("Die Patientensuche ist fehlgeschlagen");
const QString kReading = QStringLiteral("Die Untersuchung konnte nicht gelesen werden");
const QString kListing = QStringLiteral("Die Untersuchungen konnten nicht gelesen werden");

// The texts that start with `prefix` lie in [prefix, prefix with its last character raised).
QString prefixEnd(QString prefix) {
  // The prefix must not be empty, which addPrefix makes sure of. "mei" becomes "mej", so the range
  // holds "mei" and "meier" but not "mej".
  prefix.back() = QChar(static_cast<char16_t>(prefix.back().unicode() + 1));
  return prefix;
}

// Adds one range condition with its two bound values; an empty prefix adds nothing, so that field
// does not narrow the search. For surname_key the text is "surname_key >= :surname_key AND
// surname_key < :surname_keyEnd". As this is a range and not a LIKE pattern, a typed percent sign
// or underscore has no special meaning. The column name goes into the SQL as it is and must come
// from the code, while the typed text is bound.
void addPrefix(QStringList& where, Binds& binds, const QString& column, const QString& prefix) {
  if (prefix.isEmpty()) return;
  const QString name = QStringLiteral(":") + column;
  where << QStringLiteral("%1 >= %2 AND %1 < %2End").arg(column, name);
  binds.emplace_back(name, prefix);
  binds.emplace_back(name + QStringLiteral("End"), prefixEnd(prefix));
}

// Without a database object there is nothing to build the failure from, so the same sentence is
// put together here from the location. Both ways give the kind Refused.
ArchiveError notFound(ArchiveDatabase* db, const ArchiveLocation& location) {
  const QString reason = QStringLiteral("Diese Fassung gibt es im Archiv nicht");
  if (db) return db->failure(reason, kReading, ArchiveError::Kind::Refused);
  return {ArchiveError::Kind::Refused,
          QStringLiteral("%1 (Archiv „%2“): %3.").arg(kReading, location.describe(), reason)};
}

// The patients of a query's rows: id, surname, first name, birth date, practice number.
Result<std::vector<PatientMatch>> patientsFrom(ArchiveDatabase& db, Result<QSqlQuery> q) {
  // The query result is passed in unchecked, so the two searches need no error test of their own.
  // The column positions below follow kPatientColumns and must change together with it.
  if (!q) return q.error();
  std::vector<PatientMatch> out;
  while (q->next()) {
    const QSqlQuery& row = q.value();
    const std::optional<Date> birth = dateFromIso(row.value(3).toString());
    if (!birth) return db.failure(QStringLiteral("Ein gespeichertes Geburtsdatum ist unlesbar"), kSearching);
    out.push_back(
        {PatientId{row.value(0).toLongLong()},
         {row.value(1).toString().toStdString(), row.value(2).toString().toStdString(), *birth,
          row.value(4).isNull() ? std::nullopt : std::optional<std::string>(row.value(4).toString().toStdString())}});
  }
  return out;
}

const QString kPatientColumns =
    QStringLiteral("SELECT id, surname, first_name, birth_date, practice_number FROM patient");

}  // namespace

Result<std::vector<PatientMatch>> Archive::findPatients(const PatientQuery& query, int limit) {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  if (!*db) return std::vector<PatientMatch>();
  // A condition that holds for every row keeps the WHERE clause valid when all three fields are
  // empty; the search then returns the first patients in sort order, up to the limit.
  QStringList where = {QStringLiteral("1 = 1")};
  Binds binds = {{":limit", limit}};
  // The names are case-folded to be compared with the key columns, so "MEI" and "mei" search the
  // same range. The birth date is compared as ISO text, so a part of it works as well: "1980-05"
  // finds the days from 1980-05-01 to 1980-05-31.
  addPrefix(where, binds, QStringLiteral("surname_key"), QString::fromStdString(query.surname).toCaseFolded());
  addPrefix(where, binds, QStringLiteral("first_name_key"), QString::fromStdString(query.firstName).toCaseFolded());
  addPrefix(where, binds, QStringLiteral("birth_date"), QString::fromStdString(query.birthDate));
  return patientsFrom(**db, (*db)->run(QStringLiteral("%1 WHERE %2 ORDER BY surname_key, first_name_key, birth_date, "
                                                      "id LIMIT :limit")
                                           .arg(kPatientColumns, where.join(QStringLiteral(" AND "))),
                                       binds, kSearching));
}

// Unlike findPatients, this compares the whole number exactly and has no limit, so patients who
// share a practice number are all returned.
Result<std::vector<PatientMatch>> Archive::patientsNumbered(const std::string& practiceNumber) {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  if (!*db) return std::vector<PatientMatch>();
  return patientsFrom(**db, (*db)->run(QStringLiteral("%1 WHERE practice_number = :number ORDER BY surname_key, "
                                                      "first_name_key, birth_date, id")
                                           .arg(kPatientColumns),
                                       {{":number", QString::fromStdString(practiceNumber)}}, kSearching));
}

Result<std::vector<ExaminationSummary>> Archive::examinations(PatientId patient) {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  if (!*db) return std::vector<ExaminationSummary>();
  // The sort by examination id after the date gives examinations of the same day a fixed order.
  // The values are read by position below, so a column added in the middle shifts every index
  // after it.
  Result<QSqlQuery> q = (*db)->run(
      QStringLiteral("SELECT r.examination_id, r.id, r.revision_no, r.exam_date, r.indikation, r.follows_operation_id, "
                     "r.saved_by, r.saved_at FROM examination_revision r WHERE r.patient_id = :patient AND %1 "
                     "ORDER BY r.exam_date, r.examination_id")
          .arg(kLatestOnly),
      {{":patient", QVariant::fromValue(patient.value)}}, kListing);
  if (!q) return q.error();
  std::vector<ExaminationSummary> out;
  while (q->next()) {
    const QSqlQuery& row = q.value();
    const std::optional<Date> date = dateFromIso(row.value(3).toString());
    if (!date) return (*db)->failure(QStringLiteral("Ein gespeichertes Untersuchungsdatum ist unlesbar"), kListing);
    ExaminationSummary s{ExaminationId{row.value(0).toLongLong()},
                         RevisionId{row.value(1).toLongLong()},
                         row.value(2).toInt(),
                         *date,
                         row.value(4).toString().toStdString(),
                         std::nullopt,
                         savedFrom(row.value(6), row.value(7))};
    // NULL must be tested first, because it would convert to 0 and look like the id of an
    // operation.
    if (!row.value(5).isNull()) s.follows = OperationId{row.value(5).toLongLong()};
    out.push_back(std::move(s));
  }
  return out;
}

// Loads in two steps: the revision's row joined with its patient, then its proposed operations,
// which are added to the result already read. An error in either step is returned instead of a
// partly filled examination.
Result<StoredExamination> Archive::loadRevision(RevisionId revision) {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  if (!*db) return notFound(nullptr, location_);
  Result<QSqlQuery> q = (*db)->run(
      QStringLiteral("SELECT %1 FROM examination_revision r JOIN patient p ON p.id = r.patient_id WHERE r.id = :id")
          .arg(kRevisionColumns),
      {{":id", QVariant::fromValue(revision.value)}}, kReading);
  if (!q) return q.error();
  if (!q->next()) return notFound(*db, location_);
  Result<StoredExamination> e = revisionFromRow(**db, q.value(), kReading);
  // The row has been copied into `e` by now, and the query must be closed before
  // readProposedOperations starts its own on the same connection. Closing it earlier would lose
  // the row.
  q->finish();
  if (e)
    if (Outcome ops = readProposedOperations(**db, e->revision, e.value().result, kReading); !ops) return ops.error();
  return e;
}

// The highest revision number decides which revision is the latest. Only its id is looked up here;
// loadRevision reads the content, so both calls return an examination filled in the same way.
Result<StoredExamination> Archive::loadLatest(ExaminationId examination) {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  if (!*db) return notFound(nullptr, location_);
  Result<QSqlQuery> q = (*db)->run(
      QStringLiteral("SELECT r.id FROM examination_revision r WHERE r.examination_id = :id ORDER BY r.revision_no DESC "
                     "LIMIT 1"),
      {{":id", QVariant::fromValue(examination.value)}}, kReading);
  if (!q) return q.error();
  if (!q->next()) return notFound(*db, location_);
  return loadRevision(RevisionId{q.value().value(0).toLongLong()});
}

// Hands over the examinations one by one, in order of their ids, so that only the list of ids and
// one examination are held at a time. An error ends the walk, but `each` has already been called
// for the earlier examinations, so a caller that writes as it goes must expect partial output.
Outcome Archive::forEachLatest(const std::function<bool(const StoredExamination&)>& each) {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  if (!*db) return Done{};
  Result<QSqlQuery> q = (*db)->run(
      QStringLiteral("SELECT r.id FROM examination_revision r WHERE %1 ORDER BY r.examination_id").arg(kLatestOnly), {},
      kListing);
  if (!q) return q.error();
  // Read the ids first: a server connection runs one query at a time.
  std::vector<RevisionId> latest;
  while (q->next()) latest.push_back(RevisionId{q.value().value(0).toLongLong()});
  q->finish();
  for (RevisionId revision : latest) {
    Result<StoredExamination> e = loadRevision(revision);
    if (!e) return e.error();
    // A false from `each` is a wish to stop and not a failure, so the outcome is still Done.
    if (!each(*e)) break;
  }
  return Done{};
}

}  // namespace velaro::archive
