#include "gdt/charset.h"

#include "form/box_text.h"

namespace velaro::gdt {

namespace {

// The upper half of IBM code page 437, bytes 0x80 to 0xFF.
constexpr std::u32string_view kCp437Upper =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// DIN 66003 replaces these eight ASCII characters by German ones.
constexpr std::string_view kGermanBytes = "[\\]{|}~@";
constexpr std::u32string_view kGermanCharacters = U"ÄÖÜäöüß§";

bool isControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

std::optional<char32_t> germanCharacter(unsigned char byte) {
  if (byte >= 0x80) return std::nullopt;
  const std::size_t at = kGermanBytes.find(static_cast<char>(byte));
  return at == std::string_view::npos ? byte : kGermanCharacters[at];
}

std::optional<char32_t> character(unsigned char byte, Charset charset) {
  if (isControl(byte)) return std::nullopt;
  switch (charset) {
    case Charset::German7Bit:
      return germanCharacter(byte);
    case Charset::Cp437:
      return byte < 0x80 ? byte : kCp437Upper[byte - 0x80];
    case Charset::Latin1:
      if (byte >= 0x80 && byte < 0xA0) return std::nullopt;  // C1 controls
      return byte;
  }
  return std::nullopt;
}

std::optional<unsigned char> byteFor(char32_t value, Charset charset) {
  // Most characters stand for themselves; only the others are looked for in the set.
  if (value < 0x100 && character(static_cast<unsigned char>(value), charset) == value)
    return static_cast<unsigned char>(value);
  for (unsigned byte = 0x20; byte <= 0xFF; ++byte)
    if (character(static_cast<unsigned char>(byte), charset) == value) return static_cast<unsigned char>(byte);
  return std::nullopt;
}

}  // namespace

std::optional<Charset> charsetNamed(std::string_view content) {
  if (content == "1") return Charset::German7Bit;
  if (content == "2") return Charset::Cp437;
  if (content == "3") return Charset::Latin1;
  return std::nullopt;
}

std::string_view charsetTitle(Charset charset) {
  switch (charset) {
    case Charset::German7Bit:
      return "7-Bit deutsch (DIN 66003)";
    case Charset::Cp437:
      return "IBM CP437";
    case Charset::Latin1:
      return "ISO 8859-1";
  }
  return {};
}

// Every character of the three sets lies in the basic plane, one UTF-16 unit each.
std::variant<std::string, UndecodableByte> decode(std::string_view bytes, Charset charset) {
  std::u16string text;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    const std::optional<char32_t> value = character(byte, charset);
    if (!value) return UndecodableByte{at, byte};
    text += static_cast<char16_t>(*value);
  }
  return form::utf8(text);
}

// A character beyond the basic plane, or an invalid sequence, has no byte in any of the sets.
std::variant<std::string, UnencodableCharacter> encode(std::string_view utf8, Charset charset) {
  const std::u16string text = form::utf16(utf8);
  std::string bytes;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::optional<unsigned char> byte = byteFor(text[at], charset);
    if (!byte) {
      const bool pair = at + 1 < text.size() && text[at] >= 0xD800 && text[at] <= 0xDBFF;
      return UnencodableCharacter{form::utf8(text.substr(at, pair ? 2 : 1))};
    }
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char byte : utf8)
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace velaro::gdt
