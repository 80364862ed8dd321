/*
 * Saves one examination as a new numbered revision in the archive. A save first refuses incomplete
 * records and impossible follow-ups, then finds or inserts the patient, settles the examination
 * and the revision number, inserts the revision and last the proposed operations that hang on its
 * id. The first step that fails ends the save with its error. Two guards keep a newer revision
 * from being passed over: the opened number is compared with the latest, and the table's unique
 * key decides when two saves run at once. The step function opens no transaction, so its callers
 * supply one.
 */
#include <QStringList>

#include "archive/archive.h"
#include "archive/archive_database.h"
#include "archive/operation_rows.h"
#include "archive/record_codec.h"
#include "archive/revision_lookup.h"
#include "archive/save_steps.h"
#include "program_info.h"

namespace velaro::archive {

namespace {

// Handed to the queries and to db.failure, so that an error deep inside a step still says what was
// being attempted.
const QString kSaving = QStringLiteral("Die Untersuchung konnte nicht gespeichert werden");

// The patient's fields and dates a save needs, named as the working window names them.
std::optional<QString> missingForSave(const CaseRecord& r) {
  // Collects every gap before answering, so the user sees them in one message: an empty name and
  // no examination date give „Zum Speichern fehlt: Name, Untersuchungsdatum.“
  QStringList missing;
  if (r.name.empty()) missing << QStringLiteral("Name");
  if (r.firstname.empty()) missing << QStringLiteral("Vorname");
  if (!r.dobirth) missing << QStringLiteral("geboren am");
  if (!r.doexam) missing << QStringLiteral("Untersuchungsdatum");
  if (missing.isEmpty()) return std::nullopt;
  return QStringLiteral("Zum Speichern fehlt: %1.").arg(missing.join(QStringLiteral(", ")));
}

// The answer has two layers: an error if the query failed, an empty optional if it ran and found
// nobody. IS NOT DISTINCT FROM treats two nulls as equal, so a patient without a practice number
// is found again; with = such a row would never match.
Result<std::optional<PatientId>> findPatient(ArchiveDatabase& db, const Binds& identity) {
  Result<QSqlQuery> found = db.run(QStringLiteral("SELECT id FROM patient WHERE surname = :surname AND first_name = "
                                                  ":first AND birth_date = :birth AND "
                                                  "practice_number IS NOT DISTINCT FROM :number"),
                                   identity, kSaving);
  if (!found) return found.error();
  if (!found->next()) return std::optional<PatientId>();
  return std::optional<PatientId>(PatientId{found.value().value(0).toLongLong()});
}

// The patient's row, made if there is none. Another workstation adding the same patient at once makes
// the insert do nothing; the second look finds its row.
Result<PatientId> patientFor(ArchiveDatabase& db, const ExaminationDraft& d) {
  const QString surname = QString::fromStdString(d.record.name), first = QString::fromStdString(d.record.firstname);
  // A missing number becomes a null of string type and not an empty string, which the lookup would
  // take for a different value.
  const QVariant number =
      d.practiceNumber ? QVariant(QString::fromStdString(*d.practiceNumber)) : QVariant(QMetaType::fromType<QString>());
  Binds identity = {
      {":surname", surname}, {":first", first}, {":birth", isoDate(*d.record.dobirth)}, {":number", number}};
  Result<std::optional<PatientId>> found = findPatient(db, identity);
  // Ends here on a failed lookup or a patient found. Only a lookup that ran and found nobody goes
  // on to the insert.
  if (!found || *found) return found ? Result<PatientId>(**found) : found.error();
  Binds row = identity;
  // The case-folded forms are stored beside the names as typed; findPatient compares only the
  // typed ones.
  row.insert(row.end(), {{":surnameKey", surname.toCaseFolded()}, {":firstKey", first.toCaseFolded()}});
  if (db.dialect() == Dialect::Sqlite) row.emplace_back(":author", db.systemUser());
  Result<QSqlQuery> made =
      db.run(QStringLiteral("INSERT INTO patient(surname, first_name, surname_key, first_name_key, birth_date, "
                            "practice_number%1) VALUES (:surname, :first, :surnameKey, :firstKey, :birth, :number%2) "
                            "ON CONFLICT DO NOTHING RETURNING id")
                 .arg(authorColumn(db.dialect(), "created"), authorValue(db.dialect())),
             row, kSaving);
  if (!made) return made.error();
  // RETURNING gives a row only if one was really inserted. No row here means that the conflict
  // clause skipped the insert.
  if (made->next()) return PatientId{made.value().value(0).toLongLong()};
  // Releases the insert statement before the same table is read again.
  made->finish();
  found = findPatient(db, identity);
  // Finding nobody even after a skipped insert is a failure, since a revision cannot be written
  // without a patient id.
  if (!found || !*found)
    return found ? db.failure(QStringLiteral("Der Patient kann nicht angelegt werden"), kSaving) : found.error();
  return **found;
}

// The insert sets no findings and no examination date; those belong to the revisions, which refer
// to the id returned here.
Result<ExaminationId> newExamination(ArchiveDatabase& db) {
  Binds binds;
  if (db.dialect() == Dialect::Sqlite) binds.emplace_back(":author", db.systemUser());
  // The helpers' text is made to follow other columns, as in the patient insert. Here the author
  // stands alone in the list, so mid(2) cuts the leading separator off both the column and the
  // value.
  const QString columns = authorColumn(db.dialect(), "created");
  Result<QSqlQuery> made =
      db.dialect() == Dialect::Sqlite
          ? db.run(QStringLiteral("INSERT INTO examination(%1) VALUES (%2) RETURNING id")
                       .arg(columns.mid(2), authorValue(db.dialect()).mid(2)),
                   binds, kSaving)
          : db.run(QStringLiteral("INSERT INTO examination DEFAULT VALUES RETURNING id"), binds, kSaving);
  // A query that ran but gave no row carries no error in its Result, so one is made from the
  // driver's last error.
  if (!made || !made->next()) return made ? db.failure(made->lastError(), kSaving) : made.error();
  return ExaminationId{made.value().value(0).toLongLong()};
}

// Serves both guards, so the user reads the same text whether the newer revision was seen
// beforehand or only met at the insert. The kind Conflict lets a caller tell this case from other
// failures.
ArchiveError conflict(const ArchiveDatabase& db) {
  return db.failure(QStringLiteral("Eine neuere Fassung dieser Untersuchung wurde inzwischen gespeichert. Diese "
                                   "Fassung wurde nicht gespeichert; die Eingaben im Fenster bleiben erhalten. Bitte "
                                   "die neuere Fassung öffnen und die Änderung dort eintragen"),
                    kSaving, ArchiveError::Kind::Conflict);
}

// The number of the revision to write: the next one, if the opened one is still the latest.
Result<int> nextRevisionNo(ArchiveDatabase& db, const ExaminationDraft& d) {
  // Needs d.examination to be set; saveExaminationStep calls this only then.
  Result<int> latest = latestRevisionNo(db, *d.examination, kSaving);
  if (!latest) return latest.error();
  // Numbering starts at 1, so 0 stands for an examination without a stored revision.
  if (*latest == 0)
    return db.failure(QStringLiteral("Die geöffnete Untersuchung gibt es im Archiv nicht"), kSaving,
                      ArchiveError::Kind::Refused);
  // With revision 3 opened and 3 the latest, 4 is written. If 4 has been saved meanwhile, it
  // differs from the opened 3 and the save ends as a conflict.
  if (*latest != d.baseRevision) return conflict(db);
  return d.baseRevision + 1;
}

Outcome checkFollowUp(ArchiveDatabase& db, OperationId operation, const Date& examDate) {
  Result<std::optional<Date>> date = latestOperationDate(db, operation, kSaving);
  if (!date) return date.error();
  if (!*date)
    return db.failure(QStringLiteral("Die Operation, der die Nachuntersuchung folgt, gibt es im Archiv nicht"), kSaving,
                      ArchiveError::Kind::Refused);
  // ISO text puts year, month and day in that order at fixed width, so comparing the text compares
  // the dates: 2024-03-09 comes before 2024-03-10. A follow-up on the day of the operation is
  // accepted.
  if (isoDate(examDate) < isoDate(**date))
    return db.failure(QStringLiteral("Die Nachuntersuchung ist vor der Operation vom %1 datiert")
                          .arg(QDate::fromString(isoDate(**date), Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"))),
                      kSaving, ArchiveError::Kind::Refused);
  return Done{};
}

Result<RevisionId> insertRevision(ArchiveDatabase& db, const ExaminationDraft& d, PatientId patient,
                                  ExaminationId examination, int revisionNo) {
  const StoredResult& r = d.result;
  // The caller has made sure that doexam is set. An examination that follows no operation gets a
  // typed null. An empty program version is replaced by that of the running program, while a draft
  // that names one keeps it. The number of alternatives is stored because an alternative without
  // operations leaves no row in proposed_operation and could not be seen on reading.
  Binds binds = {
      {":examination", QVariant::fromValue(examination.value)},
      {":revisionNo", revisionNo},
      {":patient", QVariant::fromValue(patient.value)},
      {":examDate", isoDate(*d.record.doexam)},
      {":group", groupKey(d.record.diagGroup)},
      {":findings", QString::fromStdString(findingsJson(d.record))},
      {":follows", d.follows ? QVariant::fromValue(d.follows->value) : QVariant(QMetaType::fromType<qlonglong>())},
      {":version", QString::fromStdString(d.programVersion.empty() ? std::string(kVersionText) : d.programVersion)},
      {":hinweis", QString::fromStdString(r.hinweis)},
      {":indikation", QString::fromStdString(r.indikation)},
      {":colour", colourKey(r.colour)},
      {":warnings", QString::fromStdString(warningsJson(r))},
      {":explanation", QString::fromStdString(r.explanationJson)},
      {":stability", QString::fromStdString(r.stabilityJson)},
      {":alternatives", static_cast<int>(r.alternatives.size())}};
  if (db.dialect() == Dialect::Sqlite) binds.emplace_back(":author", db.systemUser());
  Result<QSqlQuery> q = db.run(
      QStringLiteral("INSERT INTO examination_revision(examination_id, revision_no, patient_id, exam_date, diag_group, "
                     "findings, follows_operation_id, program_version, hinweis, indikation, colour, warnings, "
                     "explanation_json, stability_json, alternative_count%1) VALUES (:examination, :revisionNo, "
                     ":patient, :examDate, "
                     ":group, :findings, :follows, :version, :hinweis, :indikation, :colour, :warnings, :explanation, "
                     ":stability, :alternatives%2) RETURNING id")
          .arg(authorColumn(db.dialect(), "saved"), authorValue(db.dialect())),
      binds, kSaving);
  // Two workstations saving the same revision at once: the unique key lets only the first in.
  if (!q) return q.error().kind == ArchiveError::Kind::Conflict ? conflict(db) : q.error();
  if (!q->next()) return db.failure(q->lastError(), kSaving);
  return RevisionId{q.value().value(0).toLongLong()};
}

}  // namespace

// The import calls this directly, so it checks for missing fields itself. Run it inside a
// transaction: the patient and the examination may already be inserted when a later step fails.
Result<SavedRevision> saveExaminationStep(ArchiveDatabase& db, const ExaminationDraft& d) {
  if (std::optional<QString> missing = missingForSave(d.record))
    return ArchiveError{ArchiveError::Kind::Refused, *missing};
  // Comes before the first write, and after the check that makes it valid to dereference doexam.
  if (d.follows)
    if (Outcome ok = checkFollowUp(db, *d.follows, *d.record.doexam); !ok) return ok.error();
  Result<PatientId> patient = patientFor(db, d);
  if (!patient) return patient.error();
  // A draft without an examination is a first save and gets number 1.
  Result<int> revisionNo = d.examination ? nextRevisionNo(db, d) : Result<int>(1);
  if (!revisionNo) return revisionNo.error();
  // A later revision keeps the id of the opened examination; only a first save makes a new row.
  Result<ExaminationId> examination = d.examination ? Result<ExaminationId>(*d.examination) : newExamination(db);
  if (!examination) return examination.error();
  Result<RevisionId> revision = insertRevision(db, d, *patient, *examination, *revisionNo);
  if (!revision) return revision.error();
  if (Outcome rows = insertProposedOperations(db, *revision, d.result, kSaving); !rows) return rows.error();
  return SavedRevision{*patient, *examination, *revision, *revisionNo};
}

Result<SavedRevision> Archive::saveExamination(const ExaminationDraft& draft) {
  // Refused before the archive is opened: a refused first save makes no file.
  if (std::optional<QString> missing = missingForSave(draft.record))
    return ArchiveError{ArchiveError::Kind::Refused, *missing};
  // A save asks for an archive even if there is none yet, unlike the backup and the readers, which
  // pass false and handle a null database.
  Result<ArchiveDatabase*> db = database(true);
  if (!db) return db.error();
  return (*db)->inTransaction<SavedRevision>(kSaving, [&] { return saveExaminationStep(**db, draft); });
}

}  // namespace velaro::archive
