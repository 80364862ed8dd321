#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "casedata/case_record.h"

// Dates as GDT writes them, TTMMJJJJ, and the examination time HHMMSS.
namespace velaro::gdt {

// Read through the working window's own date check, so that a date the program takes from a file is
// one its date boxes accept.
std::optional<Date> dateFromGdt(std::string_view content);
std::string gdtDate(const Date& date);
std::string gdtTime(int hour, int minute, int second);

}  // namespace velaro::gdt
