/*
 * Saves operations and reads them back as numbered revisions: a save adds a row to
 * operation_revision and leaves the earlier ones as they are. Saving runs in one transaction and
 * goes through the date check, the choice of the revision number, the operation row if it is new,
 * the revision row and last the performed operations, each step needing the ids of the one before.
 * The first error ends the save and is returned. Reading goes through one shared query, whose
 * condition decides between the latest revisions and the whole sequence, and then fetches what was
 * performed for each revision found.
 */
#include <QDate>

#include "archive/archive.h"
#include "archive/archive_database.h"
#include "archive/operation_rows.h"
#include "archive/record_codec.h"
#include "archive/revision_lookup.h"
#include "archive/revision_reader.h"
#include "archive/save_steps.h"

namespace velaro::archive {

namespace {

const QString kSavingOperation = QStringLiteral("Die Operation konnte nicht gespeichert werden");
const QString kReadingOperation = QStringLiteral("Die Operation konnte nicht gelesen werden");

// Runs before anything is written. The comparison is with the examination's latest revision, so a
// corrected examination date counts.
Outcome checkOperationDate(ArchiveDatabase& db, const OperationDraft& d) {
  Result<std::optional<Date>> examDate = latestExaminationDate(db, d.examination, kSavingOperation);
  if (!examDate) return examDate.error();
  // An empty optional means that the examination has no revision at all, which is refused, while a
  // failed query has already returned above.
  if (!*examDate)
    return db.failure(QStringLiteral("Die Untersuchung der Operation gibt es im Archiv nicht"), kSavingOperation,
                      ArchiveError::Kind::Refused);
  // ISO dates have fixed width with the year first, so comparing the texts compares the dates:
  // "2024-03-04" against an examination of "2024-03-05" is refused, the same day passes. A draft
  // date that is no calendar date gives an empty text, which sorts first and is refused too.
  if (isoDate(d.date) < isoDate(**examDate))
    return db.failure(QStringLiteral("Die Operation ist vor der Untersuchung vom %1 datiert")
                          .arg(QDate(examDate.value()->year, examDate.value()->month, examDate.value()->day)
                                   .toString(QStringLiteral("dd.MM.yyyy"))),
                      kSavingOperation, ArchiveError::Kind::Refused);
  return Done{};
}

Result<OperationId> newOperation(ArchiveDatabase& db, ExaminationId examination) {
  Binds binds = {{":examination", QVariant::fromValue(examination.value)}};
  // The :author value is bound for SQLite alone; the column and value texts inserted below depend
  // on the dialect in the same way and must stay in step with this.
  if (db.dialect() == Dialect::Sqlite) binds.emplace_back(":author", db.systemUser());
  Result<QSqlQuery> q = db.run(QStringLiteral("INSERT INTO operation(examination_id%1) VALUES (:examination%2) "
                                              "RETURNING id")
                                   .arg(authorColumn(db.dialect(), "created"), authorValue(db.dialect())),
                               binds, kSavingOperation);
  // Without a row from RETURNING there is no id to go on with, so that counts as a failure just
  // like a failed statement.
  if (!q || !q->next()) return q ? db.failure(q->lastError(), kSavingOperation) : q.error();
  return OperationId{q.value().value(0).toLongLong()};
}

ArchiveError operationConflict(const ArchiveDatabase& db) {
  return db.failure(QStringLiteral("Eine neuere Fassung dieser Operation wurde inzwischen gespeichert. Diese Fassung "
                                   "wurde nicht gespeichert; bitte die neuere Fassung öffnen"),
                    kSavingOperation, ArchiveError::Kind::Conflict);
}

// Guards against overwriting somebody else's work: the draft must be based on the latest revision.
// With baseRevision 2 and latest 2 the new number is 3; if revision 3 was saved meanwhile, the
// result is a conflict. A draft without an operation starts at 1.
Result<int> nextOperationRevisionNo(ArchiveDatabase& db, const OperationDraft& d) {
  if (!d.operation) return 1;
  Result<int> latest = latestRevisionNo(db, *d.operation, kSavingOperation);
  if (!latest) return latest.error();
  // latestRevisionNo gives 0 when the operation has no revisions, so this must be told apart from
  // a conflict before the numbers are compared.
  if (*latest == 0)
    return db.failure(QStringLiteral("Die geöffnete Operation gibt es im Archiv nicht"), kSavingOperation,
                      ArchiveError::Kind::Refused);
  if (*latest != d.baseRevision) return operationConflict(db);
  return d.baseRevision + 1;
}

Result<OperationRevisionId> insertOperationRevision(ArchiveDatabase& db, const OperationDraft& d, OperationId op,
                                                    int revisionNo) {
  Binds binds = {{":operation", QVariant::fromValue(op.value)},
                 {":revisionNo", revisionNo},
                 {":date", isoDate(d.date)},
                 {":surgeon", QString::fromStdString(d.surgeon)},
                 {":adjustable", d.adjustableSuture ? 1 : 0},
                 {":remark", QString::fromStdString(d.remark)}};
  if (db.dialect() == Dialect::Sqlite) binds.emplace_back(":author", db.systemUser());
  Result<QSqlQuery> q = db.run(
      QStringLiteral("INSERT INTO operation_revision(operation_id, revision_no, op_date, surgeon, adjustable_suture, "
                     "remark%1) VALUES (:operation, :revisionNo, :date, :surgeon, :adjustable, :remark%2) RETURNING id")
          .arg(authorColumn(db.dialect(), "saved"), authorValue(db.dialect())),
      binds, kSavingOperation);
  // Two savers can both pass the check in nextOperationRevisionNo and arrive with the same number;
  // the table's UNIQUE(operation_id, revision_no) admits just one. A conflict reported by the
  // database therefore gets the same message as one found beforehand.
  if (!q) return q.error().kind == ArchiveError::Kind::Conflict ? operationConflict(db) : q.error();
  if (!q->next()) return db.failure(q->lastError(), kSavingOperation);
  return OperationRevisionId{q.value().value(0).toLongLong()};
}

}  // namespace

// Needs the caller's transaction: the operation row is inserted before its revision, so a failure
// in between would otherwise leave an operation without any revision, which the joined reading
// query never finds.
Result<SavedOperation> saveOperationStep(ArchiveDatabase& db, const OperationDraft& d) {
  if (Outcome dated = checkOperationDate(db, d); !dated) return dated.error();
  Result<int> revisionNo = nextOperationRevisionNo(db, d);
  if (!revisionNo) return revisionNo.error();
  // A later revision keeps the id of its operation; a new operation row is inserted only for a
  // draft that names none.
  Result<OperationId> op = d.operation ? Result<OperationId>(*d.operation) : newOperation(db, d.examination);
  if (!op) return op.error();
  Result<OperationRevisionId> revision = insertOperationRevision(db, d, *op, *revisionNo);
  if (!revision) return revision.error();
  if (Outcome rows = insertPerformedOperations(db, *revision, d.performed, kSavingOperation); !rows)
    return rows.error();
  return SavedOperation{*op, *revision, *revisionNo};
}

namespace {

// readOperations reads these columns by position, 0 to 9, so a change in their order must be made
// there as well. The text also carries the FROM and the join, and with them the aliases o and v
// that the conditions use.
const QString kOperationColumns = QStringLiteral(
    "o.id, v.id, v.revision_no, o.examination_id, v.op_date, v.surgeon, v.adjustable_suture, v.remark, v.saved_by, "
    "v.saved_at FROM operation o JOIN operation_revision v ON v.operation_id = o.id");
// The subquery runs for the operation of the outer row, so each operation contributes its own
// highest revision: with revisions 1 to 3 only 3 is selected.
const QString kLatestRevision =
    QStringLiteral("v.revision_no = (SELECT MAX(x.revision_no) FROM operation_revision x WHERE x.operation_id = o.id)");
// op_date is ISO text and so sorts by time; the id gives operations of one day a fixed order.
const QString kByDate = QStringLiteral("v.op_date, o.id");

// The operation revisions the query selects, in the given order, with what was performed.
Result<std::vector<StoredOperation>> readOperations(ArchiveDatabase& db, const QString& condition, const Binds& binds,
                                                    const QString& order) {
  Result<QSqlQuery> q =
      db.run(QStringLiteral("SELECT %1 WHERE %2 ORDER BY %3").arg(kOperationColumns, condition, order), binds,
             kReadingOperation);
  if (!q) return q.error();
  std::vector<StoredOperation> out;
  while (q->next()) {
    const QSqlQuery& row = q.value();
    const std::optional<Date> date = dateFromIso(row.value(4).toString());
    // One unreadable date fails the whole read, so the caller never gets a list with an entry
    // silently left out.
    if (!date) return db.failure(QStringLiteral("Ein gespeichertes Operationsdatum ist unlesbar"), kReadingOperation);
    const OperationEntries entries{*date,
                                   row.value(5).toString().toStdString(),
                                   row.value(6).toInt() != 0,
                                   row.value(7).toString().toStdString(),
                                   {}};
    // The list of performed operations is still empty here and is filled in the second loop.
    out.push_back({entries, OperationId{row.value(0).toLongLong()}, OperationRevisionId{row.value(1).toLongLong()},
                   row.value(2).toInt(), ExaminationId{row.value(3).toLongLong()},
                   savedFrom(row.value(8), row.value(9))});
  }
  // All rows are collected and the query is finished before the loop below runs a further query
  // for each operation, so no two result sets are open at once.
  q->finish();
  for (StoredOperation& op : out) {
    Result<std::vector<PerformedOperation>> performed = readPerformedOperations(db, op.revision, kReadingOperation);
    if (!performed) return performed.error();
    op.performed = std::move(performed.value());
  }
  return out;
}

}  // namespace

// Asks for the database with true, where the reading methods pass false and have to handle a null
// pointer.
Result<SavedOperation> Archive::saveOperation(const OperationDraft& draft) {
  Result<ArchiveDatabase*> db = database(true);
  if (!db) return db.error();
  return (*db)->inTransaction<SavedOperation>(kSavingOperation, [&] { return saveOperationStep(**db, draft); });
}

Result<StoredOperation> Archive::loadOperation(OperationId operation) {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  const QString missing = QStringLiteral("Diese Operation gibt es im Archiv nicht");
  // With no database there is no failure() to call, so the message is put together here, with the
  // same reason as for an id that is not found.
  if (!*db)
    return ArchiveError{ArchiveError::Kind::Refused,
                        QStringLiteral("%1 (Archiv „%2“): %3.").arg(kReadingOperation, location_.describe(), missing)};
  Result<std::vector<StoredOperation>> found = readOperations(**db, kLatestRevision + QStringLiteral(" AND o.id = :id"),
                                                              {{":id", QVariant::fromValue(operation.value)}}, kByDate);
  if (!found) return found.error();
  if (found->empty()) return (*db)->failure(missing, kReadingOperation, ArchiveError::Kind::Refused);
  // The condition fixes both the operation and its highest revision number, which is unique within
  // the operation, so there is at most one entry.
  return found->front();
}

Result<std::vector<StoredOperation>> Archive::operations(ExaminationId examination) {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  // No database yet means no operations, which is an empty list and not an error.
  if (!*db) return std::vector<StoredOperation>();
  return readOperations(**db, kLatestRevision + QStringLiteral(" AND o.examination_id = :id"),
                        {{":id", QVariant::fromValue(examination.value)}}, kByDate);
}

// Leaves out kLatestRevision and so returns every revision, oldest first. An unknown id gives an
// empty list, unlike in loadOperation, where it is refused.
Result<std::vector<StoredOperation>> Archive::operationRevisions(OperationId operation) {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  if (!*db) return std::vector<StoredOperation>();
  return readOperations(**db, QStringLiteral("o.id = :id"), {{":id", QVariant::fromValue(operation.value)}},
                        QStringLiteral("v.revision_no"));
}

}  // namespace velaro::archive
