// velaro-demo-archive FILE [CASES]: a demonstration archive for the audit, written into a new SQLite file
// through the archive's saves (not installed; scripts/demo-archive.sh runs it).
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "archive/audit/demo_writer.h"
#include "casedata/field_catalogue.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  bool number = args.size() == 1;
  velaro::audit::DemoSettings settings;
  settings.angleLimitDeg = velaro::field(velaro::FieldId::hdpp).limits.highest;
  if (args.size() == 2) settings.cases = args[1].toInt(&number);
  if (!number || settings.cases < 1) {
    std::fprintf(stderr, "Aufruf: velaro-demo-archive DATEI [FÄLLE]\n");
    return 2;
  }
  if (QFile::exists(args[0])) {
    std::fprintf(stderr, "velaro-demo-archive: Die Datei „%s“ gibt es schon.\n", args[0].toUtf8().constData());
    return 1;
  }
  velaro::archive::Archive archive(velaro::archive::ArchiveLocation::localFile(args[0]));
  const velaro::archive::Outcome written =
      velaro::archive::writeDemoArchive(archive, velaro::audit::demoExaminations(settings));
  if (!written) {
    std::fprintf(stderr, "velaro-demo-archive: %s\n", written.error().message.toUtf8().constData());
    return 1;
  }
  return 0;
}
