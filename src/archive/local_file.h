#pragma once

#include <QString>

#include "archive/archive_result.h"

namespace velaro::archive {

bool localFileExists(const QString& path);

// Makes the archive file readable by its owner only (0600), in a folder of its own (0700) that is
// made if missing. An existing file is left as it is.
Outcome createLocalFile(const QString& path);

// The name of the user this program runs as, the author of a local save.
QString currentSystemUser();

}  // namespace velaro::archive
