/*
 * Gathers each operated examination with its first operation, the angles of the follow-ups and the
 * proposals made for it. Four queries each run once over the whole archive instead of once for
 * each case, and maps from database ids to positions lead every row to its case. The order of the
 * passes is fixed: the first creates the cases, and the third sizes the alternatives and registers
 * the revisions that the fourth looks up. Rows that lead to no case are skipped.
 */
#include <algorithm>
#include <unordered_map>

#include "archive/archive.h"
#include "archive/archive_database.h"
#include "archive/operation_rows.h"
#include "archive/record_codec.h"
#include "archive/revision_reader.h"

namespace velaro::archive {

namespace {

const QString kReadingOperated = QStringLiteral("Die operierten Untersuchungen konnten nicht gelesen werden");

// Relies on the alias v for operation_revision. Both the query for first operations and
// forEachPerformedOperation use that alias, so renaming it there breaks this condition.
const QString kLatestOperationRevision = QStringLiteral(
    "v.revision_no = (SELECT MAX(x.revision_no) FROM operation_revision x WHERE x.operation_id = v.operation_id)");

// The cases being read and the ids that lead to each, so that every query is read in one pass.
struct OperatedReading {
  // The maps hold positions in this vector and not pointers, because its elements move when it
  // grows.
  std::vector<OperatedExamination> cases;
  std::unordered_map<int64_t, std::size_t> byExamination;
  // Holds only the first operation of each examination, so a follow-up to a later operation leads
  // to no case.
  std::unordered_map<int64_t, std::size_t> byOperation;
  std::unordered_map<int64_t, std::size_t> byOperationRevision;
  std::unordered_map<int64_t, std::size_t> byRevision;
};

// Null means that the id belongs to no case being read. The pointer holds only until cases grows.
template <typename Map>
OperatedExamination* caseOf(OperatedReading& r, const Map& map, int64_t id) {
  const auto it = map.find(id);
  return it == map.end() ? nullptr : &r.cases[it->second];
}

// The first operation of each examination by date, at its latest revision.
Outcome readFirstOperations(ArchiveDatabase& db, OperatedReading& r) {
  Result<QSqlQuery> q = db.run(QStringLiteral("SELECT o.id, v.id, v.revision_no, o.examination_id, v.op_date, "
                                              "v.surgeon FROM operation o JOIN operation_revision v ON "
                                              "v.operation_id = o.id WHERE %1 ORDER BY o.examination_id, v.op_date, "
                                              "o.id")
                                   .arg(kLatestOperationRevision),
                               {}, kReadingOperated);
  if (!q) return q.error();
  while (q->next()) {
    const QSqlQuery& row = q.value();
    const int64_t examination = row.value(3).toLongLong();
    // Rows come sorted by examination, date and id, so the first row seen for an examination is
    // its earliest operation. With operations on 2023-04-02 and 2024-01-10 the second is skipped;
    // on the same day the lower id wins.
    if (r.byExamination.contains(examination)) continue;
    const std::optional<Date> date = dateFromIso(row.value(4).toString());
    if (!date) return db.failure(QStringLiteral("Ein gespeichertes Operationsdatum ist unlesbar"), kReadingOperated);
    OperatedExamination c;
    c.examination = ExaminationId{examination};
    c.operation.operation = OperationId{row.value(0).toLongLong()};
    c.operation.revision = OperationRevisionId{row.value(1).toLongLong()};
    c.operation.revisionNo = row.value(2).toInt();
    c.operation.examination = c.examination;
    c.operation.date = *date;
    c.operation.surgeon = row.value(5).toString().toStdString();
    // Taken before push_back, so it is the position the new case will get.
    const std::size_t index = r.cases.size();
    r.byExamination[examination] = index;
    r.byOperation[c.operation.operation.value] = index;
    r.byOperationRevision[c.operation.revision.value] = index;
    r.cases.push_back(std::move(c));
  }
  return Done{};
}

Outcome readPerformed(ArchiveDatabase& db, OperatedReading& r) {
  return forEachPerformedOperation(
      db, kLatestOperationRevision,
      [&](OperationRevisionId revision, PerformedOperation op) {
        // Rows of operations other than the first find no case and are dropped.
        if (OperatedExamination* c = caseOf(r, r.byOperationRevision, revision.value))
          c->operation.performed.push_back(op);
      },
      kReadingOperated);
}

// Fills an operated examination from its latest revision, or adds a follow-up to the case it follows.
std::optional<QString> takeRevision(const QSqlQuery& row, OperatedReading& r) {
  // Both pointers can be set: a follow-up of one operation may itself have led to another.
  OperatedExamination* operated = caseOf(r, r.byExamination, row.value(1).toLongLong());
  OperatedExamination* followed = row.value(7).isNull() ? nullptr : caseOf(r, r.byOperation, row.value(7).toLongLong());
  // Leaves before the date and group are parsed, so an unreadable value in an unrelated
  // examination does not stop the reading.
  if (!operated && !followed) return std::nullopt;
  const std::optional<Date> date = dateFromIso(row.value(2).toString());
  const std::optional<DiagGroup> group = groupFromKey(row.value(3).toString());
  if (!date || !group) return QStringLiteral("Ein gespeichertes Datum oder die Diagnosegruppe ist unlesbar");
  if (operated) {
    operated->examDate = *date;
    operated->diagGroup = *group;
    operated->programVersion = row.value(4).toString().toStdString();
    operated->hdpp = row.value(5).toInt();
    operated->vdpp = row.value(6).toInt();
    // Makes an empty list for each stored alternative, so one without operations still counts.
    // readProposals checks its numbers against this size. A negative count is taken as 0.
    operated->alternatives.resize(static_cast<std::size_t>(std::max(0, row.value(8).toInt())));
    // The distance from the start of the vector is the position of the case.
    r.byRevision[row.value(0).toLongLong()] = static_cast<std::size_t>(operated - r.cases.data());
  }
  if (followed)
    followed->followUps.push_back(
        {ExaminationId{row.value(1).toLongLong()}, *date, row.value(5).toInt(), row.value(6).toInt()});
  return std::nullopt;
}

Outcome readRevisions(ArchiveDatabase& db, OperatedReading& r) {
  Result<QSqlQuery> q =
      db.run(QStringLiteral("SELECT r.id, r.examination_id, r.exam_date, r.diag_group, "
                            "r.program_version, %1, %2, r.follows_operation_id, "
                            "r.alternative_count FROM examination_revision r WHERE %3")
                 .arg(jsonInteger(db.dialect(), QStringLiteral("r.findings"), QStringLiteral("hdpp")),
                      jsonInteger(db.dialect(), QStringLiteral("r.findings"), QStringLiteral("vdpp")), kLatestOnly),
             {}, kReadingOperated);
  if (!q) return q.error();
  while (q->next())
    if (std::optional<QString> bad = takeRevision(q.value(), r)) return db.failure(*bad, kReadingOperated);
  // The query has no ORDER BY, so follow-ups are sorted by date once all have arrived.
  for (OperatedExamination& c : r.cases)
    std::stable_sort(c.followUps.begin(), c.followUps.end(),
                     [](const FollowUpAngles& a, const FollowUpAngles& b) { return a.examDate < b.examDate; });
  return Done{};
}

Outcome readProposals(ArchiveDatabase& db, OperatedReading& r) {
  // The callback cannot return an error, so it notes a bad number here. Once false it stays false,
  // and no further alternatives are stored.
  bool inRange = true;
  Outcome read = forEachProposedOperation(
      db,
      kLatestOnly + QStringLiteral(" AND EXISTS (SELECT 1 FROM operation x WHERE x.examination_id = r.examination_id)"),
      [&](RevisionId revision, int alternative, ProposedOperation op) {
        OperatedExamination* c = caseOf(r, r.byRevision, revision.value);
        if (!c) return;
        if (alternative == 0) return c->proposal.push_back(std::move(op));
        // Number 0 is the proposal, and number n belongs at position n - 1. With two alternatives,
        // 1 and 2 are valid and 3 makes the reading fail.
        inRange = inRange && alternative > 0 && static_cast<std::size_t>(alternative) <= c->alternatives.size();
        if (inRange) c->alternatives[static_cast<std::size_t>(alternative - 1)].push_back(std::move(op));
      },
      kReadingOperated);
  // An error from the query itself takes precedence over a bad number.
  if (read && !inRange) return db.failure(QStringLiteral("Eine gespeicherte Operation ist unlesbar"), kReadingOperated);
  return read;
}

}  // namespace

Result<std::vector<OperatedExamination>> Archive::operatedExaminations(const std::function<void(int step)>& step) {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  // No archive yet is an empty answer and not an error.
  if (!*db) return std::vector<OperatedExamination>();
  OperatedReading reading;
  const std::vector<Outcome (*)(ArchiveDatabase&, OperatedReading&)> steps = {readFirstOperations, readPerformed,
                                                                              readRevisions, readProposals};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (Outcome done = steps[i](**db, reading); !done) return done.error();
    // Reports 1 to 4, each after its pass has succeeded; the callback may be empty.
    if (step) step(static_cast<int>(i + 1));
  }
  // A member of a local object is not moved on return by itself, so without std::move the whole
  // vector would be copied.
  return std::move(reading.cases);
}

}  // namespace velaro::archive
