#pragma once

#include "archive/archive_database.h"

namespace velaro::archive {

// The columns revisionFromRow reads, for a query over examination_revision r joined with patient p.
extern const QString kRevisionColumns;

// One revision without its proposal's operations from the current row of a query selecting kRevisionColumns.
Result<StoredExamination> revisionFromRow(ArchiveDatabase& db, const QSqlQuery& row, const QString& what);

// Who saved a row and when, from its text columns.
Saved savedFrom(const QVariant& by, const QVariant& at);

// The latest revision's condition on examination_revision r.
extern const QString kLatestOnly;

}  // namespace velaro::archive
