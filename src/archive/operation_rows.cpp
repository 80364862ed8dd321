/*
 * Writes and reads the rows of proposed and performed operations. Both tables describe an
 * operation by the same six values, so one pair of helpers turns these into binds and back.
 * Enumerations are stored as text keys, and an unknown key makes the reading fail instead of
 * yielding a default. Proposals are numbered by list: 0 is the proposal itself, 1 and up are the
 * alternatives. The functions taking a revision serve a single one, while the forEach functions
 * stream many rows to a callback.
 */
#include "archive/operation_rows.h"

#include <QSqlRecord>

namespace velaro::archive {

namespace {

// Passes the length along, since a string_view need not end in a zero byte.
QString key(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// The columns a proposed operation's row shares with a performed one, in the order of both tables.
Binds placeBinds(const Operation& p) {
  // The names must match the placeholders in both insert statements; callers add the binds that
  // only their table has.
  return {{":eye", p.eye},
          {":muscle", p.muscle},
          {":kind", key(operationKindKey(p.kind))},
          {":part", key(musclePartKey(p.part))},
          {":direction", key(shiftDirectionKey(p.direction))},
          {":amount", amountValue(p.amount)}};
}

// Reads columns `first` … `first + 5` of the row as eye, muscle, kind, part, direction and amount.
std::optional<Operation> readPlace(const QSqlQuery& q, int first) {
  // With first = 2, eye is column 2, muscle 3, kind 4, part 5, direction 6 and amount 7. A SELECT
  // that uses this must list the six in that order.
  const auto kind = operationKindFromKey(q.value(first + 2).toString().toStdString());
  const auto part = musclePartFromKey(q.value(first + 3).toString().toStdString());
  const auto direction = shiftDirectionFromKey(q.value(first + 4).toString().toStdString());
  // An empty answer means an unknown key; the callers report it as an unreadable operation.
  if (!kind || !part || !direction) return std::nullopt;
  // A null amount stays apart from an amount of 0.
  const QVariant amount = q.value(first + 5);
  return Operation{q.value(first).toInt(),
                   q.value(first + 1).toInt(),
                   *kind,
                   *part,
                   *direction,
                   amount.isNull() ? std::nullopt : std::optional<float>(amount.toFloat())};
}

const QString kUnreadable = QStringLiteral("Eine gespeicherte Operation ist unlesbar");

}  // namespace

// The reverse of the null check in readPlace: no amount becomes a null of type double, not 0.
QVariant amountValue(const std::optional<float>& amount) {
  return amount ? QVariant(static_cast<double>(*amount)) : QVariant(QMetaType::fromType<double>());
}

Outcome insertProposedOperations(ArchiveDatabase& db, RevisionId revision, const StoredResult& result,
                                 const QString& what) {
  const QString sql = QStringLiteral(
      "INSERT INTO proposed_operation(revision_id, alternative, seq, eye, muscle, kind, part, direction, amount_mm, "
      "line) VALUES (:revision, :alternative, :seq, :eye, :muscle, :kind, :part, :direction, :amount, :line)");
  // The position in this vector becomes the stored alternative number, so the proposal must come
  // first. The pointers refer into result, which spares copying the lists.
  std::vector<const Operations*> lists = {&result.proposal};
  for (const Operations& alternative : result.alternatives) lists.push_back(&alternative);
  for (std::size_t a = 0; a < lists.size(); ++a)
    for (std::size_t seq = 0; seq < lists[a]->size(); ++seq) {
      const ProposedOperation& o = (*lists[a])[seq];
      Binds binds = placeBinds(o);
      // A proposal of two operations and one alternative of a single operation are stored with
      // alternative and seq as 0/0, 0/1 and 1/0. Reading sorts by these two to restore the lists.
      binds.insert(binds.end(), {{":revision", QVariant::fromValue(revision.value)},
                                 {":alternative", static_cast<int>(a)},
                                 {":seq", static_cast<int>(seq)},
                                 {":line", QString::fromStdString(o.line)}});
      if (Result<QSqlQuery> q = db.run(sql, binds, what); !q) return q.error();
    }
  return Done{};
}

// The caller must have given result.alternatives its stored size, with empty lists: rows are
// appended there, and only the proposal is cleared here.
Outcome readProposedOperations(ArchiveDatabase& db, RevisionId revision, StoredResult& result, const QString& what) {
  Result<QSqlQuery> q = db.run(QStringLiteral("SELECT alternative, eye, muscle, kind, part, direction, amount_mm, line "
                                              "FROM proposed_operation WHERE revision_id = :revision "
                                              "ORDER BY alternative, seq"),
                               {{":revision", QVariant::fromValue(revision.value)}}, what);
  if (!q) return q.error();
  result.proposal.clear();
  while (q->next()) {
    const int alternative = q.value().value(0).toInt();
    const std::optional<Operation> place = readPlace(q.value(), 1);
    // With two alternatives the numbers 0, 1 and 2 are accepted. A higher or negative one would
    // index outside the vector and is reported as unreadable.
    if (!place || alternative < 0 || static_cast<std::size_t>(alternative) > result.alternatives.size())
      return db.failure(kUnreadable, what);
    ProposedOperation o{*place, {}, q.value().value(7).toString().toStdString()};
    if (alternative == 0) {
      result.proposal.push_back(std::move(o));
      continue;
    }
    // Numbers start at 1 and positions at 0, so alternative 1 goes to position 0.
    result.alternatives[static_cast<std::size_t>(alternative - 1)].push_back(std::move(o));
  }
  return Done{};
}

// Stops at the first failed insert and leaves the earlier rows in place, so the caller's
// transaction has to cover the whole list.
Outcome insertPerformedOperations(ArchiveDatabase& db, OperationRevisionId revision,
                                  const std::vector<PerformedOperation>& performed, const QString& what) {
  const QString sql = QStringLiteral(
      "INSERT INTO performed_operation(operation_revision_id, seq, eye, muscle, kind, part, direction, amount_mm) "
      "VALUES (:revision, :seq, :eye, :muscle, :kind, :part, :direction, :amount)");
  // The position in the list is stored as seq, by which the readers sort, so the order given is
  // the order read back.
  for (std::size_t seq = 0; seq < performed.size(); ++seq) {
    Binds binds = placeBinds(performed[seq]);
    binds.insert(binds.end(), {{":revision", QVariant::fromValue(revision.value)}, {":seq", static_cast<int>(seq)}});
    if (Result<QSqlQuery> q = db.run(sql, binds, what); !q) return q.error();
  }
  return Done{};
}

Result<std::vector<PerformedOperation>> readPerformedOperations(ArchiveDatabase& db, OperationRevisionId revision,
                                                                const QString& what) {
  Result<QSqlQuery> q =
      db.run(QStringLiteral("SELECT eye, muscle, kind, part, direction, amount_mm FROM "
                            "performed_operation WHERE operation_revision_id = :revision ORDER BY seq"),
             {{":revision", QVariant::fromValue(revision.value)}}, what);
  if (!q) return q.error();
  std::vector<PerformedOperation> out;
  while (q->next()) {
    const std::optional<Operation> p = readPlace(q.value(), 0);
    // One unreadable row fails the whole list, so no caller works with a shortened one.
    if (!p) return db.failure(kUnreadable, what);
    out.push_back(*p);
  }
  return out;
}

// The condition is put into the SQL as text, not bound, so it has to be SQL built by the program.
// It can use the aliases o for the operation and r for its examination revision.
Outcome forEachProposedOperation(ArchiveDatabase& db, const QString& condition,
                                 const std::function<void(RevisionId, int alternative, ProposedOperation)>& each,
                                 const QString& what) {
  Result<QSqlQuery> q = db.run(QStringLiteral("SELECT o.revision_id, o.alternative, o.eye, o.muscle, o.kind, o.part, "
                                              "o.direction, o.amount_mm FROM proposed_operation o JOIN "
                                              "examination_revision r ON r.id = o.revision_id WHERE %1 "
                                              "ORDER BY o.revision_id, o.alternative, o.seq")
                                   .arg(condition),
                               {}, what);
  if (!q) return q.error();
  while (q->next()) {
    // Columns 0 and 1 hold the revision and the alternative, so the shared six start at 2.
    const std::optional<Operation> p = readPlace(q.value(), 2);
    // Rows before the unreadable one have already reached the callback, so on failure the caller
    // must discard what it gathered.
    if (!p) return db.failure(kUnreadable, what);
    // The text line is not selected here and stays empty; readProposedOperations does fill it.
    each(RevisionId{q.value().value(0).toLongLong()}, q.value().value(1).toInt(), ProposedOperation{*p, {}, {}});
  }
  return Done{};
}

// Works like its counterpart for proposals, but here the condition sees the aliases p for the
// operation and v for the operation revision. Rows of one revision arrive together, in the order
// of seq.
Outcome forEachPerformedOperation(ArchiveDatabase& db, const QString& condition,
                                  const std::function<void(OperationRevisionId, PerformedOperation)>& each,
                                  const QString& what) {
  Result<QSqlQuery> q = db.run(QStringLiteral("SELECT p.operation_revision_id, p.eye, p.muscle, p.kind, p.part, "
                                              "p.direction, p.amount_mm FROM performed_operation p JOIN "
                                              "operation_revision v ON v.id = p.operation_revision_id WHERE %1 "
                                              "ORDER BY p.operation_revision_id, p.seq")
                                   .arg(condition),
                               {}, what);
  if (!q) return q.error();
  while (q->next()) {
    // Only the revision id stands before the shared columns, so they start at 1 and the amount is
    // column 6.
    const std::optional<Operation> p = readPlace(q.value(), 1);
    if (!p) return db.failure(kUnreadable, what);
    each(OperationRevisionId{q.value().value(0).toLongLong()}, *p);
  }
  return Done{};
}

}  // namespace velaro::archive
