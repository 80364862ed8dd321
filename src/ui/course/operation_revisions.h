#pragma once

#include <QString>
#include <vector>

#include "archive/archive_values.h"

namespace velaro::ui {

class FrmRevisions;

// "Verlauf der Änderungen" of an operation: each revision, who saved it when, and what it changed
// against the one before.
FrmRevisions* operationRevisionsWindow(const QString& heading, const std::vector<archive::StoredOperation>& revisions);

}  // namespace velaro::ui
