// Saves generated examinations into the archive FILE until it is killed, and after each commit writes the
// revision's id to standard output, so that the test knows which saves reported success.
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "archive/archive.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) return 2;
  velaro::archive::Archive archive(velaro::archive::ArchiveLocation::localFile(QString::fromLocal8Bit(argv[1])));
  velaro::archive::ExaminationDraft draft;
  draft.record.name = "Crash";
  draft.record.firstname = "Test";
  draft.record.dobirth = velaro::Date{1970, 1, 1};
  draft.record.doexam = velaro::Date{2026, 1, 1};
  draft.result.proposal.resize(3);
  for (int i = 0;; ++i) {
    draft.record.hdpp = static_cast<int16_t>(i % 50);
    draft.result.indikation = std::string(1000 + i % 3000, 'x');
    const auto saved = archive.saveExamination(draft);
    if (!saved) {
      std::fprintf(stderr, "%s\n", saved.error().message.toUtf8().constData());
      return 1;
    }
    const std::string line = std::to_string(saved->revision.value) + "\n";
    if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
  }
}
