#pragma once

#include <functional>
#include <vector>

#include "archive/archive_database.h"

namespace velaro::archive {

// The proposal (alternative 0) and the stability's alternatives (1, 2, …) of a revision.
Outcome insertProposedOperations(ArchiveDatabase& db, RevisionId revision, const StoredResult& result,
                                 const QString& what);
// `result.alternatives` holds as many lists as the revision has alternatives.
Outcome readProposedOperations(ArchiveDatabase& db, RevisionId revision, StoredResult& result, const QString& what);

Outcome insertPerformedOperations(ArchiveDatabase& db, OperationRevisionId revision,
                                  const std::vector<PerformedOperation>& performed, const QString& what);
Result<std::vector<PerformedOperation>> readPerformedOperations(ArchiveDatabase& db, OperationRevisionId revision,
                                                                const QString& what);

// Each proposed operation of the revisions r of examination_revision that `condition` selects, ordered by
// revision, alternative (0 the proposal) and position.
Outcome forEachProposedOperation(ArchiveDatabase& db, const QString& condition,
                                 const std::function<void(RevisionId, int alternative, ProposedOperation)>& each,
                                 const QString& what);
// Each performed operation of the revisions v of operation_revision that `condition` selects, ordered by
// revision and position.
Outcome forEachPerformedOperation(ArchiveDatabase& db, const QString& condition,
                                  const std::function<void(OperationRevisionId, PerformedOperation)>& each,
                                  const QString& what);

// A null of the column's type for an absent amount.
QVariant amountValue(const std::optional<float>& amount);

}  // namespace velaro::archive
