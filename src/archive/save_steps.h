#pragma once

#include "archive/archive_database.h"

namespace velaro::archive {

// One save inside a transaction the caller holds.
Result<SavedRevision> saveExaminationStep(ArchiveDatabase& db, const ExaminationDraft& draft);
Result<SavedOperation> saveOperationStep(ArchiveDatabase& db, const OperationDraft& draft);

}  // namespace velaro::archive
