/*
 * Breaks text into lines that fit a width counted in characters. The text is split at line ends,
 * each line at spaces, and addWord then packs the words greedily.
 */
#include "gdt/word_wrap.h"

#include "gdt/charset.h"

namespace velaro::gdt {

namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0; at <= text.size();) {
    // Without the min, npos + 1 would wrap to 0 and the loop would start over.
    const std::size_t end = std::min(text.find_first_of(separators, at), text.size());
    if (end > at) parts.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

// Byte length of the first `count` characters.
std::size_t prefixBytes(std::string_view utf8, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < utf8.size(); ++at) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a cut never falls
    // inside one.
    if ((static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) continue;
    if (seen++ == count) break;
  }
  return at;
}

// Needs a width of at least 1. At width 10, a word of 25 characters gives 10, 10 and 5, and a
// following word of 4 still joins the last piece.
void addWord(std::vector<std::string>& lines, std::string_view word, std::size_t width) {
  while (characterCount(word) > width) {
    const std::size_t cut = prefixBytes(word, width);
    lines.emplace_back(word.substr(0, cut));
    word.remove_prefix(cut);
  }
  if (!lines.empty() && !lines.back().empty() && characterCount(lines.back()) + 1 + characterCount(word) <= width)
    lines.back() += " " + std::string(word);
  else
    lines.emplace_back(word);
}

}  // namespace

std::vector<std::string> wrapWords(std::string_view utf8, std::size_t width) {
  std::vector<std::string> wrapped;
  for (std::string_view line : split(utf8, "\r\n")) {
    // A fresh list per line keeps words from joining the line before.
    std::vector<std::string> pieces;
    for (std::string_view word : split(line, " ")) addWord(pieces, word, width);
    wrapped.insert(wrapped.end(), pieces.begin(), pieces.end());
  }
  return wrapped;
}

}  // namespace velaro::gdt
