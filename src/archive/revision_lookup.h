#pragma once

#include <optional>

#include "archive/archive_database.h"

namespace velaro::archive {

// The latest revision number of an examination or an operation; 0 when there is none.
Result<int> latestRevisionNo(ArchiveDatabase& db, ExaminationId examination, const QString& what);
Result<int> latestRevisionNo(ArchiveDatabase& db, OperationId operation, const QString& what);

// The date of an operation's latest revision, and of an examination's; none when there is none.
Result<std::optional<Date>> latestOperationDate(ArchiveDatabase& db, OperationId operation, const QString& what);
Result<std::optional<Date>> latestExaminationDate(ArchiveDatabase& db, ExaminationId examination, const QString& what);

}  // namespace velaro::archive
