#pragma once

#include <string>
#include <string_view>

namespace velaro::fuzz {

// Reports the broken invariant and aborts: the fuzzer keeps the input, the replay test fails.
[[noreturn]] void fail(const std::string& what);

// `describe` builds the message only when the invariant is broken: the checks run millions of times.
template <typename Describe>
void require(bool holds, Describe describe) {
  if (!holds) fail(describe());
}

bool isValidUtf8(std::string_view text);

}  // namespace velaro::fuzz
