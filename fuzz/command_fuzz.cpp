/*
 * Passes each libFuzzer input to the batch command check, which aborts on failure.
 */
#include "checks/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velaro::fuzz::checkCommandInput(data, size);
  return 0;
}
