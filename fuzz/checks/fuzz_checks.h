#pragma once

#include <cstddef>
#include <cstdint>

namespace velaro::fuzz {

// Both checks abort with a message on stderr when an invariant fails, so that the fuzzer
// and the regression replay see the same failure.

// Maps the bytes onto a case the measurement window would accept and runs the engine on it.
void checkIndicationInput(const uint8_t* data, size_t size);

// Runs the batch command over the bytes through file descriptors. The first three bytes set the
// read size and output buffer (0: the command's own), the room for output in steps of 128 bytes
// (0: unlimited; writes beyond it fail like on a full disk) and the longest line (0: the command's
// own); the rest is standard input.
void checkCommandInput(const uint8_t* data, size_t size);

}  // namespace velaro::fuzz
