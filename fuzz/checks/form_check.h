#pragma once

#include <cstddef>
#include <cstdint>

namespace velaro::fuzz {

// Drives a freshly loaded working-window model through the operations the bytes spell (focus,
// keys, pasted texts, double clicks, leaving, options, load, "Indikation") and aborts with a
// message on stderr when a box text, the record or an outcome breaks the window's rules.
void checkFormInput(const uint8_t* data, size_t size);

}  // namespace velaro::fuzz
