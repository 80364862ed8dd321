#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "casedata/case_record.h"
#include "engine/indication.h"
#include "engine/operation.h"

namespace velaro::archive {

// Row ids of the archive; distinct types so that one is never passed for another.
template <typename Tag>
struct Id {
  int64_t value = 0;
  bool operator==(const Id&) const = default;
  auto operator<=>(const Id&) const = default;
};
using PatientId = Id<struct PatientTag>;
using ExaminationId = Id<struct ExaminationTag>;
using RevisionId = Id<struct RevisionTag>;
using OperationId = Id<struct OperationTag>;
using OperationRevisionId = Id<struct OperationRevisionTag>;

// How a server connection is protected; the value is libpq's `sslmode`.
enum class TlsMode { Disable, Prefer, Require, VerifyCa, VerifyFull };

// A PostgreSQL server. No password: libpq's ~/.pgpass or the server's own authentication serves.
struct ServerLocation {
  QString host;
  int port = 5432;
  QString database;
  QString user;
  TlsMode tls = TlsMode::Prefer;
  bool operator==(const ServerLocation&) const = default;
};

// Where the archive lives: a local SQLite file, or a clinic's server.
struct ArchiveLocation {
  enum class Kind { LocalFile, Server };
  Kind kind = Kind::LocalFile;
  QString file;           // LocalFile
  ServerLocation server;  // Server
  bool operator==(const ArchiveLocation&) const = default;

  static ArchiveLocation localFile(const QString& path) { return {Kind::LocalFile, path, {}}; }
  static ArchiveLocation onServer(const ServerLocation& server) { return {Kind::Server, {}, server}; }
  // Where the location is, for messages: the file's path or "host:port/database".
  QString describe() const;
};

// The patient of an examination as it is stored: name, first name and birth date come from the case
// record, the practice system's patient number from outside when one came in.
struct Patient {
  std::string surname;
  std::string firstName;
  Date birthDate;
  std::optional<std::string> practiceNumber;
  bool operator==(const Patient&) const = default;
};

// What the engine's run showed and the archive keeps: the texts, the warnings, the proposal as data,
// and the Begründung and Stabilität as `velaro-engine` writes them (compact JSON objects).
struct StoredResult {
  std::string hinweis;
  std::string indikation;
  TextColour colour = TextColour::Blue;
  bool showLimitWarning = false;
  bool showWarn3 = false;
  std::string warn3Text;
  Operations proposal;                   // `cells` are not stored: a loaded operation has none
  std::vector<Operations> alternatives;  // the stability's alternatives, in their order
  std::string explanationJson;           // empty: none was computed
  std::string stabilityJson;             // empty: none was computed
};

// Equal as the archive keeps them: every value but an operation's `cells`.
bool sameStored(const ProposedOperation& a, const ProposedOperation& b);
bool sameStored(const StoredResult& a, const StoredResult& b);

// An examination to save. `record` holds the findings, the diagnosis group and the patient's name, first
// name, birth date and examination date (all three dates must be set).
struct ExaminationDraft {
  CaseRecord record;
  std::optional<std::string> practiceNumber;
  StoredResult result;
  std::optional<OperationId> follows;  // a follow-up: the operation it follows
  std::string programVersion;          // empty: this program's; an import keeps the original's
  // Saving an opened examination again: the examination and the revision number it was opened at.
  std::optional<ExaminationId> examination;
  int baseRevision = 0;
};

// Who saved a revision and when: the database's session user (SQLite: the system user) and clock.
struct Saved {
  QString by;
  QDateTime at;  // UTC
};

struct SavedRevision {
  PatientId patient;
  ExaminationId examination;
  RevisionId revision;
  int revisionNo = 1;
};

// One revision as it was saved.
struct StoredExamination {
  PatientId patientId;
  Patient patient;
  ExaminationId examination;
  RevisionId revision;
  int revisionNo = 1;
  CaseRecord record;  // the findings, the group and the patient's fields, as they were saved
  StoredResult result;
  std::optional<OperationId> follows;
  std::string programVersion;
  Saved saved;
};

// A patient found by the search.
struct PatientMatch {
  PatientId id;
  Patient patient;
};

// What the search compares: each given text is a prefix (case-insensitive for the names); an empty
// one matches all. The birth date is given as its prefix in ISO form, e.g. "1980" or "1980-05".
struct PatientQuery {
  std::string surname;
  std::string firstName;
  std::string birthDate;
};

// One examination of a patient, at its latest revision.
struct ExaminationSummary {
  ExaminationId examination;
  RevisionId latest;
  int revisionNo = 1;
  Date examDate;
  std::string indikation;
  std::optional<OperationId> follows;
  Saved saved;
};

// One revision in "Verlauf der Änderungen": who, when, and what changed against the one before (the
// first revision changes nothing). The names are the field catalogue's, and for the patient "name",
// "firstname", "dobirth", "practiceNumber"; "doexam" and "group" for the date and the diagnosis group;
// "result" when the stored proposal differs.
struct RevisionSummary {
  RevisionId revision;
  int revisionNo = 1;
  Saved saved;
  std::string programVersion;
  std::vector<std::string> changed;
};

// One operation on one muscle as performed.
using PerformedOperation = Operation;

// What the window "Operation" records of an operation.
struct OperationEntries {
  Date date;
  std::string surgeon;
  bool adjustableSuture = false;
  std::string remark;
  std::vector<PerformedOperation> performed;
};

// An operation to save, for an archived examination; saving it again with its base revision adds one.
struct OperationDraft : OperationEntries {
  ExaminationId examination;
  std::optional<OperationId> operation;  // a new revision of this operation
  int baseRevision = 0;
};

struct SavedOperation {
  OperationId operation;
  OperationRevisionId revision;
  int revisionNo = 1;
};

// An operation at its latest revision (or the one loaded).
struct StoredOperation : OperationEntries {
  OperationId operation;
  OperationRevisionId revision;
  int revisionNo = 1;
  ExaminationId examination;
  Saved saved;
};

// A patient's course in order of date: each examination, each operation, each follow-up (an examination
// whose `follows` is set). On one date an examination comes before an operation.
struct HistoryEntry {
  enum class Kind { Examination, Operation };
  Kind kind = Kind::Examination;
  Date date;
  std::optional<ExaminationSummary> examination;
  std::optional<StoredOperation> operation;
};

// The angles in primary position of an examination that follows an operation.
struct FollowUpAngles {
  ExaminationId examination;
  Date examDate;
  int hdpp = 0;
  int vdpp = 0;
};

// An examination that has an operation, as the audit reads it: the latest revision's date, group, program
// version, primary-position angles and proposal; its first operation by date at its latest revision (without
// its remark and who saved it); the latest revisions of the examinations that follow that operation, by date.
struct OperatedExamination {
  ExaminationId examination;
  Date examDate;
  DiagGroup diagGroup = DiagGroup::None;
  std::string programVersion;
  int hdpp = 0;
  int vdpp = 0;
  Operations proposal;
  std::vector<Operations> alternatives;
  StoredOperation operation;
  std::vector<FollowUpAngles> followUps;
};

// One examination to import with its operations; `examination.follows` and each operation's id name the
// operations as the source numbered them.
struct ImportedExamination {
  ExaminationDraft examination;
  std::vector<std::pair<OperationId, OperationDraft>> operations;
};

struct IntegrityReport {
  bool ok = true;
  std::vector<QString> problems;  // German, one finding each
};

}  // namespace velaro::archive
