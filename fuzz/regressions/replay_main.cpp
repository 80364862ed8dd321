/*
 * Replays stored inputs through the same three checks the fuzzers use, one subfolder per check,
 * without needing libFuzzer. A broken invariant ends the process at once, so the count is printed
 * and 0 returned only when every replayed input passed.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "checks/form_check.h"
#include "checks/fuzz_checks.h"

namespace fs = std::filesystem;

namespace {

using Check = void (*)(const uint8_t*, size_t);

// Feeds every file of the folder to the check; a broken invariant aborts the run.
int replayFolder(const fs::path& folder, Check check) {
  int count = 0;
  // A missing folder counts as 0 inputs, not as a failure.
  if (!fs::is_directory(folder)) return count;  // git keeps no empty folder
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Printed before the check runs, because an abort leaves no later chance to name the input.
    std::fprintf(stderr, "replaying %s\n", entry.path().c_str());
    check(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++count;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s REGRESSIONS_FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  const int replayed = replayFolder(root / "indication", velaro::fuzz::checkIndicationInput) +
                       replayFolder(root / "command", velaro::fuzz::checkCommandInput) +
                       replayFolder(root / "form", velaro::fuzz::checkFormInput);
  std::printf("%d inputs replayed\n", replayed);
  return 0;
}
