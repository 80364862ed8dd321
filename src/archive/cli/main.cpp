#include <QCoreApplication>
#include <cstdio>

#include "archive/cli/archive_command.h"
#include "program_info.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The desktop program's names, so that the settings and the default archive are the same.
  QCoreApplication::setApplicationName(QString::fromUtf8(velaro::kProgramName));
  return velaro::archive::cli::runArchiveCommand(QCoreApplication::arguments().mid(1), stdout, stderr);
}
