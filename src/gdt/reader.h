#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "gdt/record.h"

namespace velaro::gdt {

// Why a file was refused, in German: the line and field it concerns where there is one.
struct ReadError {
  int line = 0;   // 1-based; 0 when the refusal concerns no single line
  int field = 0;  // 0 when no field id could be read
  std::string reason;

  // "Zeile 3, Feld 3101: <reason>", leaving out what is not known.
  std::string message() const;
};

// A larger file is refused before it is read further.
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// One record of GDT 2.1 from the bytes of a file, checked line by line, its contents converted to
// UTF-8 from the character set the record declares.
std::variant<Record, ReadError> readRecord(std::string_view bytes);

}  // namespace velaro::gdt
