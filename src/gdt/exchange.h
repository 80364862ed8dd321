#pragma once

#include <string>
#include <string_view>

#include "gdt/charset.h"

namespace velaro::gdt {

// Who speaks to whom through the exchange folder, as the settings say.
struct Exchange {
  std::string programId = "VELARO07";   // GDT id of the program: 8316 of what it sends
  std::string practiceId = "PRAX_EDV";  // GDT id of the practice software: 8315 of what the program sends
  std::string programShort = "VELA";
  std::string practiceShort = "PRAX";
  Charset charset = Charset::Cp437;      // of what the program writes
  std::string procedureCode = "VELA01";  // 8402
};

// The file the practice software leaves for the program, e.g. VELAPRAX.GDT.
std::string requestFileName(const Exchange& exchange);
// The file the program leaves for the practice software, e.g. PRAXVELA.GDT.
std::string answerFileName(const Exchange& exchange);

// Why the settings cannot be used, in German; empty when they can.
std::string exchangeRefusal(const Exchange& exchange);

}  // namespace velaro::gdt
