/*
 * Passes each libFuzzer input to the form check, which aborts on failure.
 */
#include "checks/form_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velaro::fuzz::checkFormInput(data, size);
  return 0;
}
