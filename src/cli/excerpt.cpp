#include "cli/excerpt.h"

namespace velaro::cli {

namespace {

constexpr size_t kMaxCharacters = 80;

struct Sequence {
  size_t length;
  unsigned char secondLo, secondHi;  // the second byte's range; the later bytes take 0x80..0xBF
};

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
Sequence sequenceLedBy(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {1, 0, 0};
}

// The end of the character starting at `i`. A broken sequence counts as one character up to the
// byte that breaks it, as the output writes it as one replacement character.
size_t characterEnd(std::string_view text, size_t i) {
  const Sequence s = sequenceLedBy(static_cast<unsigned char>(text[i]));
  size_t end = i + 1;
  for (; end < text.size() && end - i < s.length; ++end) {
    const auto b = static_cast<unsigned char>(text[end]);
    const bool fits = end == i + 1 ? b >= s.secondLo && b <= s.secondHi : b >= 0x80 && b <= 0xBF;
    if (!fits) break;
  }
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
