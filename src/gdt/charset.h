#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The three character sets a GDT file may declare in its field 9206, and the conversion of their
// bytes to and from UTF-8.
namespace velaro::gdt {

enum class Charset {
  German7Bit = 1,  // DIN 66003: [ \ ] { | } ~ @ stand for Ä Ö Ü ä ö ü ß §
  Cp437 = 2,       // IBM PC; the set of a file that declares none
  Latin1 = 3,      // ISO 8859-1
};

// The set a 9206 content names; empty for any other content.
std::optional<Charset> charsetNamed(std::string_view content);
// How the set is named in messages, e.g. "ISO 8859-1".
std::string_view charsetTitle(Charset charset);

// The first byte that has no character in the set (control bytes have none in any set).
struct UndecodableByte {
  std::size_t offset = 0;
  unsigned char byte = 0;
};

std::variant<std::string, UndecodableByte> decode(std::string_view bytes, Charset charset);

// The first character that the set cannot hold, as UTF-8.
struct UnencodableCharacter {
  std::string character;
};

std::variant<std::string, UnencodableCharacter> encode(std::string_view utf8, Charset charset);

// Characters, not bytes, of a UTF-8 text: what a field's maximum counts.
std::size_t characterCount(std::string_view utf8);

}  // namespace velaro::gdt
