#pragma once

#include <cstddef>
#include <cstdint>

namespace velaro::fuzz {

// Both checks abort with a message on stderr when an invariant fails, so that the fuzzer
// and the regression replay see the same failure.

// Maps the bytes onto a case the measurement window would accept and runs the engine on it.
void checkIndicationInput(const uint8_t* data, size_t size);

// Feeds the bytes to the batch command's line parser and to the whole batch run.
void checkCommandInput(const uint8_t* data, size_t size);

}  // namespace velaro::fuzz
