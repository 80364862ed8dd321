#include "cli/excerpt.h"

#include <algorithm>

namespace velaro::cli {

namespace {

constexpr size_t kMaxCharacters = 80;

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// How many bytes the UTF-8 sequence led by this byte takes; a byte that leads none stands alone.
size_t sequenceLength(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  return b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xC0 && b < 0xE0 ? 2 : 1;
}

// The end of the character starting at `i`; an invalid byte counts as a character of its own, as
// it becomes one replacement character in the output.
size_t characterEnd(std::string_view text, size_t i) {
  const size_t last = std::min(text.size(), i + sequenceLength(text[i]));
  size_t end = i + 1;
  while (end < last && isContinuation(text[end])) ++end;
  return end;
}

}  // namespace

std::string quotedExcerpt(std::string_view text) {
  size_t end = 0;
  for (size_t characters = 0; end < text.size() && characters < kMaxCharacters; ++characters)
    end = characterEnd(text, end);
  return "\"" + std::string(text.substr(0, end)) + (end < text.size() ? "…\"" : "\"");
}

}  // namespace velaro::cli
