#pragma once

#include <QStringList>
#include <cstdio>

namespace velaro::archive::cli {

// `velaro-archive`: the arguments after the program's name; writes to `out` and `err`. Exit status 0 on
// success, 1 when the archive fails or its check finds a problem, 2 for a bad call, 3 when the output
// cannot be written.
int runArchiveCommand(const QStringList& args, std::FILE* out, std::FILE* err);

}  // namespace velaro::archive::cli
