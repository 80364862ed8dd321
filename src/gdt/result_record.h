#pragma once

#include <string>

#include "casedata/case_record.h"
#include "gdt/exchange.h"
#include "gdt/record.h"
#include "gdt/request.h"

namespace velaro::gdt {

// One examination's result as the program sends it back.
struct ExamResult {
  GdtPatient patient;
  Date examDate;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::string hinweis;     // the engine's diagnosis lines, joined by CR LF
  std::string indikation;  // the engine's operation lines, joined by CR LF
};

// The comment that goes with every proposal.
inline constexpr std::string_view kGuidanceComment = "Nur Vorschlag zur Orientierung, vom Operateur zu prüfen.";

// A 6310 "Daten einer Untersuchung übermitteln": the patient, date and time, each diagnosis and
// operation line as 6220 lines of at most 60 characters, the comment and the procedure code.
Record resultRecord(const ExamResult& result, const Exchange& exchange);

}  // namespace velaro::gdt
