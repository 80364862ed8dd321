/*
 * Turns one row of a joined query over revision and patient into a StoredExamination. The column
 * list and the reading code are tied together by position, and the latest-revision condition
 * relies on the same alias r. Ids and plain values are taken over first, then the record and the
 * result are decoded, where the first unreadable column fails the whole revision. The proposed
 * operations are not read here; only the lists for the alternatives are prepared.
 */
#include "archive/revision_reader.h"

#include <algorithm>

#include "archive/record_codec.h"

namespace velaro::archive {

// Read by position, 0 for r.id up to 21 for r.alternative_count. A new column belongs at the end,
// since one in the middle shifts all later numbers.
const QString kRevisionColumns = QStringLiteral(
    "r.id, r.examination_id, r.revision_no, r.patient_id, r.exam_date, r.diag_group, r.findings, "
    "r.follows_operation_id, r.program_version, r.hinweis, r.indikation, r.colour, r.warnings, r.explanation_json, "
    "r.stability_json, r.saved_by, r.saved_at, p.surname, p.first_name, p.birth_date, p.practice_number, "
    "r.alternative_count");

// Evaluated for the examination of each outer row, so every examination yields its own highest
// revision. A query using it must name the table r.
const QString kLatestOnly = QStringLiteral(
    "r.revision_no = (SELECT MAX(x.revision_no) FROM examination_revision x WHERE x.examination_id = "
    "r.examination_id)");

Saved savedFrom(const QVariant& by, const QVariant& at) {
  // A time that cannot be parsed gives an invalid QDateTime and no error.
  return {by.toString(), QDateTime::fromString(at.toString(), Qt::ISODateWithMs)};
}

namespace {

// A null column becomes an empty string, so columns where null has a meaning are tested with
// isNull first.
std::string text(const QSqlQuery& row, int column) { return row.value(column).toString().toStdString(); }

// The record's findings, group, patient and dates; the reason when a column is unreadable.
std::optional<QString> readRecord(const QSqlQuery& row, StoredExamination& e) {
  const std::optional<Date> examDate = dateFromIso(row.value(4).toString());
  const std::optional<Date> birthDate = dateFromIso(row.value(19).toString());
  const std::optional<DiagGroup> group = groupFromKey(row.value(5).toString());
  // All three are checked before the optionals are dereferenced below.
  if (!examDate || !birthDate || !group)
    return QStringLiteral("Ein gespeichertes Datum oder die Diagnosegruppe ist unlesbar");
  if (std::optional<QString> bad = readFindings(text(row, 6), e.record)) return bad;
  e.record.diagGroup = *group;
  e.record.doexam = examDate;
  e.record.dobirth = birthDate;
  e.record.name = text(row, 17);
  e.record.firstname = text(row, 18);
  // Null means no practice number and stays distinct from an empty one.
  e.patient = {e.record.name, e.record.firstname, *birthDate,
               row.value(20).isNull() ? std::nullopt : std::optional<std::string>(text(row, 20))};
  return std::nullopt;
}

std::optional<QString> readResult(const QSqlQuery& row, StoredResult& r) {
  const std::optional<TextColour> colour = colourFromKey(row.value(11).toString());
  if (!colour) return QStringLiteral("Die gespeicherte Farbe der Indikation ist unlesbar");
  r.hinweis = text(row, 9);
  r.indikation = text(row, 10);
  r.colour = *colour;
  r.explanationJson = text(row, 13);
  r.stabilityJson = text(row, 14);
  return readWarnings(text(row, 12), r);
}

}  // namespace

Result<StoredExamination> revisionFromRow(ArchiveDatabase& db, const QSqlQuery& row, const QString& what) {
  StoredExamination e;
  e.revision = RevisionId{row.value(0).toLongLong()};
  e.examination = ExaminationId{row.value(1).toLongLong()};
  e.revisionNo = row.value(2).toInt();
  e.patientId = PatientId{row.value(3).toLongLong()};
  if (!row.value(7).isNull()) e.follows = OperationId{row.value(7).toLongLong()};
  e.programVersion = text(row, 8);
  e.saved = savedFrom(row.value(15), row.value(16));
  // Sized from the stored count because readProposedOperations expects the lists to exist: a count
  // of 3 gives three empty lists. The max keeps a negative count from turning into a huge size.
  e.result.alternatives.resize(static_cast<std::size_t>(std::max(0, row.value(21).toInt())));
  std::optional<QString> bad = readRecord(row, e);
  // Runs only if the record was readable, so the reason reported is the first one found.
  if (!bad) bad = readResult(row, e.result);
  if (bad) return db.failure(*bad, what);
  return e;
}

}  // namespace velaro::archive
