#pragma once

#include <QString>
#include <vector>

#include "archive/sql_dialect.h"

namespace velaro::archive {

// The newest schema version this program writes and reads.
int knownSchemaVersion();

// The statements of migration step `step`, which takes a database from version step - 1 to step; the
// last of them records the new version.
std::vector<QString> migrationStep(Dialect dialect, int step);

}  // namespace velaro::archive
