#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "casedata/case_record.h"
#include "gdt/reader.h"

namespace velaro::gdt {

// The patient as the practice software identifies it; the session keeps it while the patient is
// in the working window, and the archive stores its number.
struct GdtPatient {
  std::string number;  // 3000
  std::string name;
  std::string firstName;
  std::optional<Date> birthDate;
};

// What the practice software asks of the program.
struct Request {
  enum class Kind { MasterData, NewExam, ShowExam };
  Kind kind = Kind::NewExam;
  GdtPatient patient;
  std::optional<Date> examDate;  // 6200 of a 6311: the examination to show; empty for the latest
};

// A request file's bytes read and checked; the name boxes' lengths are the limit of name and first name.
std::variant<Request, ReadError> readRequest(std::string_view bytes);

}  // namespace velaro::gdt
