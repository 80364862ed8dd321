#include "form/box_text.h"

namespace velaro::form {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void appendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
    return;
  }
  c -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (c >> 10));
  out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

// The bytes of a sequence that starts with `lead`; 0 for a byte no sequence starts with.
int sequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The code point of the UTF-8 sequence at `at`, which is moved past it; a malformed sequence
// gives the replacement character and is skipped one byte at a time.
char32_t decodeUtf8(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int length = sequenceLength(lead);
  if (length == 0 || at + static_cast<size_t>(length - 1) > text.size()) return kReplacement;
  char32_t c = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i - 1)]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (next & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kShortest[length] || c > 0x10FFFF || isHighSurrogate(c) || isLowSurrogate(c)) return kReplacement;
  at += static_cast<size_t>(length - 1);
  return c;
}

char16_t upper(char16_t c) {
  const bool ascii = c >= u'a' && c <= u'z';
  const bool latin1 = c >= 0xE0 && c <= 0xFE && c != 0xF7;
  if (ascii || latin1) return static_cast<char16_t>(c - 0x20);
  return c == 0xFF ? char16_t{0x178} : c;
}

}  // namespace

// A surrogate without its partner cannot be written as UTF-8 and becomes the replacement character.
std::string utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    char32_t c = text[at];
    if (isHighSurrogate(c) && at + 1 < text.size() && isLowSurrogate(text[at + 1]))
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++at] - 0xDC00);
    else if (isHighSurrogate(c) || isLowSurrogate(c))
      c = kReplacement;
    appendUtf8(out, c);
  }
  return out;
}

std::u16string utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) appendUtf16(out, decodeUtf8(text, at));
  return out;
}

std::u16string upperCased(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = upper(c);
  return out;
}

}  // namespace velaro::form
