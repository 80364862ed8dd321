#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "archive/archive_result.h"
#include "archive/archive_values.h"

namespace velaro::archive {

class ArchiveDatabase;

// The case archive: examinations, their revisions, operations and follow-ups, in a SQLite file or on a
// PostgreSQL server. Nothing stored is ever changed: a correction is a new revision.
//
// Each object holds its own database connection, opened on first use in the thread that uses it; use an
// object from one thread only. A local file is created by the first save only: reading an archive that
// does not exist finds nothing and creates nothing.
class Archive {
 public:
  explicit Archive(ArchiveLocation location);
  // An archive that is made and migrated only up to the older schema `schemaVersion`, as the program of
  // that version left it: the seam of the test that an archive is migrated forward step by step.
  Archive(ArchiveLocation location, int schemaVersion);
  ~Archive();
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  const ArchiveLocation& location() const { return location_; }

  // A new examination, or a new revision of the opened one (`draft.examination` with its base revision).
  // A newer revision saved meanwhile by someone else is a Conflict, and nothing is saved.
  Result<SavedRevision> saveExamination(const ExaminationDraft& draft);

  // At most `limit` patients, by surname, first name and birth date.
  Result<std::vector<PatientMatch>> findPatients(const PatientQuery& query, int limit = 50);
  // The patients stored with exactly this practice system's number, in the search's order; more than one
  // when a name or birth date was corrected under the same number.
  Result<std::vector<PatientMatch>> patientsNumbered(const std::string& practiceNumber);
  // The patient's examinations by examination date, then by saving, each at its latest revision.
  Result<std::vector<ExaminationSummary>> examinations(PatientId patient);
  Result<StoredExamination> loadRevision(RevisionId revision);
  Result<StoredExamination> loadLatest(ExaminationId examination);
  // The revisions of an examination, the first first, each with what changed against the one before.
  Result<std::vector<RevisionSummary>> revisions(ExaminationId examination);

  // A new operation, or a new revision of one (`draft.operation` with its base revision).
  Result<SavedOperation> saveOperation(const OperationDraft& draft);
  Result<StoredOperation> loadOperation(OperationId operation);  // latest revision
  // The operations of an examination, each at its latest revision, by date.
  Result<std::vector<StoredOperation>> operations(ExaminationId examination);
  // Every revision of an operation as it was saved, the first first; none for an operation not stored.
  Result<std::vector<StoredOperation>> operationRevisions(OperationId operation);
  // Examinations, operations and follow-ups of the patient in order.
  Result<std::vector<HistoryEntry>> history(PatientId patient);

  // Every examination at its latest revision, in the order they were first saved; `each` returns
  // false to stop. Reading a file that does not exist finds nothing.
  Outcome forEachLatest(const std::function<bool(const StoredExamination&)>& each);

  // Every examination that has an operation, in a few queries whatever their number (for the audit), by
  // examination id. `step` is told after each of the queries, counting from 1 to kOperatedReadSteps.
  static constexpr int kOperatedReadSteps = 4;
  Result<std::vector<OperatedExamination>> operatedExaminations(const std::function<void(int step)>& step = {});
  // Saves all examinations and their operations in one transaction: all or, when one is refused, none;
  // the error's message then begins with its position, counted from 1 ("Eintrag 3: …").
  Outcome importExaminations(const std::vector<ImportedExamination>& entries);

  // "Archiv sichern": a consistent copy written while the archive is in use, through a temporary file
  // beside `target` and a rename. A local file only; for a server the message points to pg_dump.
  Outcome backup(const QString& target);
  // The database's own check of its structure and of every reference.
  Result<IntegrityReport> check();

 private:
  Result<ArchiveDatabase*> database(bool forWriting);

  ArchiveLocation location_;
  int schemaVersion_;
  std::unique_ptr<ArchiveDatabase> database_;
};

// The local archive file when no other is chosen: the application's data folder + "/archiv.sqlite".
// The application's names must be set first (as the program and `velaro-archive` do).
QString defaultArchiveFile();

}  // namespace velaro::archive
