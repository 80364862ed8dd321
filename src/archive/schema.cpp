/*
 * Builds the SQL statements that create the archive's tables and bring them up to date, but runs
 * none of them itself. The schema grows in numbered steps, each a function from the dialect to a
 * list of statements, and the highest known version is simply the number of steps. The statements
 * of a step must run in the order given, as later ones refer to earlier ones, and the last one
 * records the step's number.
 */
#include "archive/schema.h"

#include <functional>

namespace velaro::archive {

namespace {

// Each table, and the stamp ("created" or "saved") whose author and time the database fills.
struct TableDefinition {
  QString name;
  QString stamp;
  QString columns;
};

// The ${...} marks are not SQL; they stay in the text until versionOne passes the finished
// statement through dialectSql.
const QString kCreated = QStringLiteral("created_at TEXT NOT NULL DEFAULT ${NOW}, created_by TEXT NOT NULL ${AUTHOR}");
const QString kSaved = QStringLiteral("saved_at TEXT NOT NULL DEFAULT ${NOW}, saved_by TEXT NOT NULL ${AUTHOR}");

// The operation is created before the examination revision, which may follow one.
std::vector<TableDefinition> versionOneTables() {
  // The order matters, since a table must exist before another references it: examination_revision
  // needs patient, examination and operation. The examination and operation tables hold little
  // more than an id, and what can be corrected later lies in their revision tables. UNIQUE over
  // the id and revision_no keeps two saves from storing the same revision number.
  return {
      {"velaro_schema", "", "version INTEGER NOT NULL"},
      {"patient", "created",
       "id ${ID}, surname TEXT NOT NULL, first_name TEXT NOT NULL, surname_key ${KEY} NOT NULL, "
       "first_name_key ${KEY} NOT NULL, birth_date ${KEY} NOT NULL, practice_number TEXT NULL, " +
           kCreated},
      {"examination", "created", "id ${ID}, " + kCreated},
      {"operation", "created", "id ${ID}, examination_id BIGINT NOT NULL REFERENCES examination(id), " + kCreated},
      {"examination_revision", "saved",
       "id ${ID}, examination_id BIGINT NOT NULL REFERENCES examination(id), revision_no INTEGER NOT NULL, "
       "patient_id BIGINT NOT NULL REFERENCES patient(id), exam_date TEXT NOT NULL, diag_group TEXT NOT NULL, "
       "findings TEXT NOT NULL, follows_operation_id BIGINT NULL REFERENCES operation(id), "
       "program_version TEXT NOT NULL, hinweis TEXT NOT NULL, indikation TEXT NOT NULL, colour TEXT NOT NULL, "
       "warnings TEXT NOT NULL, explanation_json TEXT NOT NULL, stability_json TEXT NOT NULL, "
       "alternative_count INTEGER NOT NULL, " +
           kSaved + ", UNIQUE(examination_id, revision_no)"},
      {"proposed_operation", "",
       "revision_id BIGINT NOT NULL REFERENCES examination_revision(id), alternative INTEGER NOT NULL, "
       "seq INTEGER NOT NULL, eye INTEGER NOT NULL, muscle INTEGER NOT NULL, kind TEXT NOT NULL, "
       "part TEXT NOT NULL, direction TEXT NOT NULL, amount_mm REAL NULL, line TEXT NOT NULL, "
       "PRIMARY KEY(revision_id, alternative, seq)"},
      {"operation_revision", "saved",
       "id ${ID}, operation_id BIGINT NOT NULL REFERENCES operation(id), revision_no INTEGER NOT NULL, "
       "op_date TEXT NOT NULL, surgeon TEXT NOT NULL, adjustable_suture INTEGER NOT NULL, remark TEXT NOT NULL, " +
           kSaved + ", UNIQUE(operation_id, revision_no)"},
      {"performed_operation", "",
       "operation_revision_id BIGINT NOT NULL REFERENCES operation_revision(id), seq INTEGER NOT NULL, "
       "eye INTEGER NOT NULL, muscle INTEGER NOT NULL, kind TEXT NOT NULL, part TEXT NOT NULL, "
       "direction TEXT NOT NULL, amount_mm REAL NULL, PRIMARY KEY(operation_revision_id, seq)"},
  };
}

// The patient search reads the folded names by prefix; an examination's revisions, a patient's
// examinations and an examination's operations are each read by their reference.
const std::vector<QString> kVersionOneIndexes = {
    "CREATE UNIQUE INDEX patient_identity ON patient(surname, first_name, birth_date, COALESCE(practice_number, ''))",
    "CREATE INDEX patient_search ON patient(surname_key, first_name_key, birth_date)",
    "CREATE INDEX patient_first_name ON patient(first_name_key)",
    "CREATE INDEX patient_birth_date ON patient(birth_date)",
    "CREATE INDEX examination_revision_patient ON examination_revision(patient_id, exam_date)",
    "CREATE INDEX examination_revision_follows ON examination_revision(follows_operation_id)",
    "CREATE INDEX operation_examination ON operation(examination_id)",
};

std::vector<QString> versionOne(Dialect dialect) {
  // The guard functions come first, ahead of the tables and their guards.
  std::vector<QString> out = guardFunctions(dialect);
  for (const TableDefinition& table : versionOneTables()) {
    // Name and columns go in with a single arg call, which replaces both marks in one pass, and
    // the dialect's replacements follow on the whole statement.
    out.push_back(dialectSql(dialect, QStringLiteral("CREATE TABLE %1(%2)").arg(table.name, table.columns)));
    for (QString& guard : tableGuards(dialect, table.name, table.stamp)) out.push_back(std::move(guard));
  }
  // Index texts are added as they are, without dialectSql, so they must be valid in every dialect
  // and contain no ${...} marks.
  for (const QString& index : kVersionOneIndexes) out.push_back(index);
  return out;
}

// The practice software names a patient by its number alone (a request to show an examination).
std::vector<QString> versionTwo(Dialect) {
  // The dialect goes unused because the statement is the same for each; the parameter is there to
  // fit kSteps.
  return {QStringLiteral("CREATE INDEX patient_practice_number ON patient(practice_number)")};
}

// The position gives the version: entry 0 is step 1, entry 1 is step 2. New steps go at the end,
// because inserting one earlier would renumber steps that archives have already recorded.
const std::vector<std::function<std::vector<QString>(Dialect)>> kSteps = {versionOne, versionTwo};

}  // namespace

// Follows from the list, so adding a step raises the version without a second place to edit.
int knownSchemaVersion() { return static_cast<int>(kSteps.size()); }

std::vector<QString> migrationStep(Dialect dialect, int step) {
  // Steps count from 1, so step 2 takes entry 1. A step of 0 or one beyond the list makes at()
  // throw std::out_of_range.
  std::vector<QString> out = kSteps.at(static_cast<std::size_t>(step - 1))(dialect);
  // Comes last because step 1 itself creates velaro_schema. Each step adds a row and replaces
  // none, so after both steps the table holds 1 and 2, and the current version is the highest.
  out.push_back(QStringLiteral("INSERT INTO velaro_schema(version) VALUES (%1)").arg(step));
  return out;
}

}  // namespace velaro::archive
