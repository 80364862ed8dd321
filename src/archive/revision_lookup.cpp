/*
 * Answers small questions about the latest revision of an examination or operation, its number or
 * its date, without loading the revision. Each public function supplies a statement with one :id,
 * and two shared helpers run it and interpret the single value. The caller passes the text that
 * says what it was doing, which goes into any error.
 */
#include "archive/revision_lookup.h"

#include "archive/record_codec.h"

namespace velaro::archive {

namespace {

Result<QSqlQuery> single(ArchiveDatabase& db, const QString& sql, int64_t id, const QString& what) {
  return db.run(sql, {{":id", QVariant::fromValue(id)}}, what);
}

// Has three outcomes: an error for a failed query or an unreadable date, an empty optional when no
// row exists, and otherwise the date. Callers must test both levels.
Result<std::optional<Date>> dateOf(ArchiveDatabase& db, const QString& sql, int64_t id, const QString& what) {
  Result<QSqlQuery> q = single(db, sql, id, what);
  if (!q) return q.error();
  if (!q->next()) return std::optional<Date>();
  const std::optional<Date> date = dateFromIso(q.value().value(0).toString());
  if (!date) return db.failure(QStringLiteral("Ein gespeichertes Datum ist unlesbar"), what);
  return date;
}

Result<int> maxOf(ArchiveDatabase& db, const QString& sql, int64_t id, const QString& what) {
  Result<QSqlQuery> q = single(db, sql, id, what);
  if (!q) return q.error();
  // The statements wrap MAX in COALESCE because MAX over no rows still returns one row, holding
  // null; both that and a missing row come out as 0.
  return q->next() ? q.value().value(0).toInt() : 0;
}

}  // namespace

// The overloads differ in the id's type alone, which picks the table to search.
Result<int> latestRevisionNo(ArchiveDatabase& db, ExaminationId examination, const QString& what) {
  return maxOf(
      db, QStringLiteral("SELECT COALESCE(MAX(revision_no), 0) FROM examination_revision WHERE examination_id = :id"),
      examination.value, what);
}

Result<int> latestRevisionNo(ArchiveDatabase& db, OperationId operation, const QString& what) {
  return maxOf(db,
               QStringLiteral("SELECT COALESCE(MAX(revision_no), 0) FROM operation_revision WHERE operation_id = :id"),
               operation.value, what);
}

// Takes the date of the highest revision number, not the greatest date: if revision 1 says 10
// March and revision 2 corrects it to 8 March, the answer is 8 March.
Result<std::optional<Date>> latestOperationDate(ArchiveDatabase& db, OperationId operation, const QString& what) {
  return dateOf(db,
                QStringLiteral("SELECT op_date FROM operation_revision WHERE operation_id = :id "
                               "ORDER BY revision_no DESC LIMIT 1"),
                operation.value, what);
}

Result<std::optional<Date>> latestExaminationDate(ArchiveDatabase& db, ExaminationId examination, const QString& what) {
  return dateOf(db,
                QStringLiteral("SELECT exam_date FROM examination_revision WHERE examination_id = :id "
                               "ORDER BY revision_no DESC LIMIT 1"),
                examination.value, what);
}

}  // namespace velaro::archive
