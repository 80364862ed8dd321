/*
 * Saves a list of examinations and their operations in one transaction, entry by entry in the
 * order given. The source's operation ids mean nothing here, so a map that lives for the whole run
 * translates them to the new ids. An operation must therefore stand in an earlier entry than the
 * follow-up that names it.
 */
#include <map>

#include "archive/archive.h"
#include "archive/save_steps.h"

namespace velaro::archive {

namespace {

const QString kImporting = QStringLiteral("Das Archiv konnte nicht eingelesen werden");

// Entries are counted from 1 for the user: index 0 is reported as „Eintrag 1“.
ArchiveError atEntry(std::size_t index, ArchiveError error) {
  error.message = QStringLiteral("Eintrag %1: %2").arg(index + 1).arg(error.message);
  return error;
}

// Saves one entry, naming the source's operations by the ids they are given here.
Outcome importEntry(ArchiveDatabase& db, const ImportedExamination& entry, std::map<OperationId, OperationId>& ids) {
  ExaminationDraft draft = entry.examination;
  if (draft.follows) {
    const auto it = ids.find(*draft.follows);
    if (it == ids.end())
      return db.failure(QStringLiteral("Die Operation %1, der die Nachuntersuchung folgt, steht nicht davor")
                            .arg(draft.follows->value),
                        kImporting, ArchiveError::Kind::Refused);
    draft.follows = it->second;
  }
  Result<SavedRevision> saved = saveExaminationStep(db, draft);
  if (!saved) return saved.error();
  for (const auto& [sourceId, operation] : entry.operations) {
    OperationDraft op = operation;
    // The operation belongs to the examination just saved, whatever id the source gave.
    op.examination = saved->examination;
    Result<SavedOperation> made = saveOperationStep(db, op);
    if (!made) return made.error();
    // Recorded after the save, ready for follow-ups in later entries.
    ids[sourceId] = made->operation;
  }
  return Done{};
}

}  // namespace

Outcome Archive::importExaminations(const std::vector<ImportedExamination>& entries) {
  Result<ArchiveDatabase*> db = database(true);
  if (!db) return db.error();
  return (*db)->inTransaction<Done>(kImporting, [&]() -> Outcome {
    std::map<OperationId, OperationId> ids;
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (Outcome done = importEntry(**db, entries[i], ids); !done) return atEntry(i, done.error());
    return Done{};
  });
}

}  // namespace velaro::archive
