#pragma once

#include <QStringList>
#include <cstdio>

#include "archive/archive.h"

namespace velaro::archive::cli {

// `velaro-archive audit [--from DATE] [--to DATE] [--json]`, with `options` the words after "audit": the
// audit's figures over the archive's operated examinations as German text or JSON on `out`. Exit status as
// runArchiveCommand's.
int runAuditCommand(Archive& archive, const QStringList& options, std::FILE* out, std::FILE* err);

}  // namespace velaro::archive::cli
