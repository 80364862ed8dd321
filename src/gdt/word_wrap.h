#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velaro::gdt {

// The lines of a text (CR LF, LF or CR end a line; empty lines are dropped), each broken at spaces
// into pieces of at most `width` characters; a word longer than `width` is split. No word is lost.
std::vector<std::string> wrapWords(std::string_view utf8, std::size_t width);

}  // namespace velaro::gdt
