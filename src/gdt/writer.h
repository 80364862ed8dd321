#pragma once

#include <string>
#include <variant>

#include "gdt/charset.h"
#include "gdt/record.h"

namespace velaro::gdt {

// Why a record could not be written, in German, with the field it concerns.
struct WriteError {
  int field = 0;
  std::string reason;

  std::string message() const;
};

// The bytes of a record: each field as one line `LLLFFFFcontent` CR LF in the given order, and the
// record length 8100, which the writer adds right after 8000, counting every byte of the record.
std::variant<std::string, WriteError> writeRecord(const Record& record, Charset charset);

}  // namespace velaro::gdt
