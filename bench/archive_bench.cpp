/*
 * Times saving one examination, loading one by its revision and searching patients by name prefix,
 * against SQLite archives in temporary folders. The examinations come from generators with fixed
 * seeds, so every run draws the same names, dates and angles. Filling happens outside the timed
 * loops. The database drivers need a Qt application object, which must exist before these
 * benchmarks run.
 */
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <random>

#include "archive/archive.h"
#include "archive/stored_result.h"

namespace {

using namespace velaro;
using namespace velaro::archive;

const char* const kSyllables[] = {"mül", "ler", "sch", "mi", "dt", "we", "ber", "ha", "rt", "ma", "nn", "kö", "ni"};

std::string randomName(std::mt19937& random) {
  std::string name;
  for (int i = 0, n = 2 + static_cast<int>(random() % 3); i < n; ++i)
    name += kSyllables[random() % std::size(kSyllables)];
  // Works only while every syllable starts with an ASCII lower-case letter: 'm' is 109, less 97
  // plus 65 gives 77, 'M'.
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// An examination with its engine result, of a patient among many.
ExaminationDraft examination(std::mt19937& random) {
  ExaminationDraft d;
  d.record.name = randomName(random);
  d.record.firstname = randomName(random);
  // Days stop at 28 to be valid in every month; birth years end at 2019, before the examinations
  // of 2026.
  d.record.dobirth = Date{1930 + static_cast<int>(random() % 90), 1 + static_cast<int>(random() % 12),
                          1 + static_cast<int>(random() % 28)};
  d.record.doexam = Date{2026, 1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28)};
  d.record.hdpp = static_cast<int16_t>(random() % 41);
  d.record.hdn = d.record.hdpp;
  d.result = storedResult(Indication(d.record, false), nullptr, nullptr);
  return d;
}

void BM_Archive_SaveOneExamination(benchmark::State& state) {
  QTemporaryDir folder;
  Archive archive(ArchiveLocation::localFile(folder.path() + "/archiv.sqlite"));
  std::mt19937 random(2007);
  // Built before the loop, so neither the engine run nor the random draws count towards a save.
  const ExaminationDraft d = examination(random);
  for (auto _ : state)
    if (!archive.saveExamination(d)) state.SkipWithError("save failed");
}
BENCHMARK(BM_Archive_SaveOneExamination)->Unit(benchmark::kMillisecond);

void BM_Archive_OpenOneExamination(benchmark::State& state) {
  QTemporaryDir folder;
  Archive archive(ArchiveLocation::localFile(folder.path() + "/archiv.sqlite"));
  std::mt19937 random(2007);
  std::vector<RevisionId> saved;
  for (int i = 0; i < 1000; ++i) saved.push_back(archive.saveExamination(examination(random))->revision);
  std::size_t next = 0;
  for (auto _ : state) {
    Result<StoredExamination> e = archive.loadRevision(saved[next++ % saved.size()]);
    if (!e) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_Archive_OpenOneExamination)->Unit(benchmark::kMillisecond);

// 100,000 examinations, saved once for every run of the search benchmark.
struct FilledArchive {
  // Must stay declared before the archive, whose initialiser reads its path; destruction runs in
  // reverse, so the archive goes before its folder.
  QTemporaryDir folder;
  Archive archive{ArchiveLocation::localFile(folder.path() + "/archiv.sqlite")};
  bool filled = true;
  FilledArchive() {
    std::mt19937 random(2007);
    for (int i = 0; i < 100000 && filled; ++i) filled = archive.saveExamination(examination(random)).ok();
  }
};

// One keystroke of the patient search: the surname's first one to three letters.
void BM_Archive_PatientSearch_100000Examinations(benchmark::State& state) {
  // Static because the library may call this function several times to settle the iteration count;
  // the fill then runs on the first call only.
  static FilledArchive filled;
  if (!filled.filled) state.SkipWithError("fill failed");
  std::mt19937 random(28);
  std::vector<std::string> prefixes;
  for (int i = 0; i < 100; ++i) prefixes.push_back(randomName(random).substr(0, 1 + i % 3));
  std::size_t next = 0;
  for (auto _ : state) {
    Result<std::vector<PatientMatch>> found = filled.archive.findPatients({prefixes[next++ % prefixes.size()], "", ""});
    if (!found) state.SkipWithError("search failed");
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_Archive_PatientSearch_100000Examinations)->Unit(benchmark::kMillisecond);

}  // namespace
