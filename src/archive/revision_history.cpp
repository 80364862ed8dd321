/*
 * Derives two views of a patient's past from the stored data: the revisions of one examination,
 * each with the names of what changed, and one timeline of examinations and operations. Neither is
 * stored; both are computed anew on each call through the archive's other reading methods. An
 * error in any of these reads ends the call, so a partial history is never returned.
 */
#include <algorithm>

#include "archive/archive.h"
#include "archive/archive_database.h"
#include "archive/record_codec.h"
#include "casedata/field_catalogue.h"

namespace velaro::archive {

namespace {

const QString kHistory = QStringLiteral("Der Verlauf konnte nicht gelesen werden");

// The names of what differs between two consecutive revisions, in the catalogue's order.
std::vector<std::string> changedNames(const StoredExamination& before, const StoredExamination& after) {
  std::vector<std::string> out;
  for (const FieldSpec& spec : fieldCatalogue()) {
    // Each catalogue field has one member pointer set: number, text or, if neither, date. A new
    // kind of field needs its own branch here, as the last one uses the date pointer untested.
    const bool differs = spec.number ? before.record.*spec.number != after.record.*spec.number
                         : spec.text ? before.record.*spec.text != after.record.*spec.text
                                     : before.record.*spec.date != after.record.*spec.date;
    if (differs) out.emplace_back(spec.name);
  }
  // These values are compared by hand because they lie outside the catalogue loop; the result
  // counts as one name, however much of it differs.
  if (before.patient.practiceNumber != after.patient.practiceNumber) out.emplace_back("practiceNumber");
  if (before.record.diagGroup != after.record.diagGroup) out.emplace_back("group");
  if (before.follows != after.follows) out.emplace_back("follows");
  if (!sameStored(before.result, after.result)) out.emplace_back("result");
  return out;
}

}  // namespace

Result<std::vector<RevisionSummary>> Archive::revisions(ExaminationId examination) {
  Result<ArchiveDatabase*> db = database(false);
  if (!db) return db.error();
  if (!*db) return std::vector<RevisionSummary>();
  Result<QSqlQuery> q =
      (*db)->run(QStringLiteral("SELECT id FROM examination_revision WHERE examination_id = :id ORDER BY revision_no"),
                 {{":id", QVariant::fromValue(examination.value)}}, kHistory);
  if (!q) return q.error();
  std::vector<RevisionId> ids;
  while (q->next()) ids.push_back(RevisionId{q.value().value(0).toLongLong()});
  // The ids are collected first and the query is finished, since loadRevision does its own reading
  // in the loop below.
  q->finish();
  std::vector<RevisionSummary> out;
  // Empty for the first revision, which therefore lists no changes. With revisions 1, 2 and 3, the
  // entry for 3 names what differs from 2, not from 1.
  std::optional<StoredExamination> previous;
  for (RevisionId id : ids) {
    Result<StoredExamination> e = loadRevision(id);
    if (!e) return e.error();
    out.push_back({id, e->revisionNo, e->saved, e->programVersion,
                   previous ? changedNames(*previous, *e) : std::vector<std::string>()});
    // Moves the examination out only after the summary has been built from it; the next turn
    // compares against it.
    previous = std::move(e.value());
  }
  return out;
}

Result<std::vector<HistoryEntry>> Archive::history(PatientId patient) {
  Result<std::vector<ExaminationSummary>> exams = examinations(patient);
  if (!exams) return exams.error();
  std::vector<HistoryEntry> out;
  // Entries are gathered examination by examination, so an operation in March on a January
  // examination stands before the February examination until the sort below.
  for (const ExaminationSummary& e : *exams) {
    // Exactly one of the two optionals is filled, matching the kind; the date is copied out so
    // that the sort need not look into either.
    out.push_back({HistoryEntry::Kind::Examination, e.examDate, e, std::nullopt});
    Result<std::vector<StoredOperation>> ops = operations(e.examination);
    if (!ops) return ops.error();
    for (const StoredOperation& op : *ops) out.push_back({HistoryEntry::Kind::Operation, op.date, std::nullopt, op});
  }
  // By date; on one date the examination before the operation, and each kind in the order it was read.
  std::stable_sort(out.begin(), out.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
    const QString da = isoDate(a.date), db = isoDate(b.date);
    // Comparing the kinds relies on Examination standing before Operation in the enum. Entries
    // equal in both date and kind keep their order only because the sort is stable.
    return da != db ? da < db : a.kind < b.kind;
  });
  return out;
}

}  // namespace velaro::archive
