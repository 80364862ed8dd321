#pragma once

#include <string>
#include <string_view>

// Conversions between the boxes' UTF-16 texts and the UTF-8 texts of the record and the catalogue.
namespace velaro::form {

std::string utf8(std::u16string_view text);
std::u16string utf16(std::string_view text);

// The letters of the ASCII and Latin-1 ranges in upper case; other characters stay as they are.
std::u16string upperCased(std::u16string_view text);

}  // namespace velaro::form
