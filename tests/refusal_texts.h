#pragma once

#include <string_view>

// The refusal messages of the working window as the user reads them, each written out once for every
// test that expects one. They are quoted here, not taken from the field catalogue, so that a changed
// text fails the tests.
namespace velaro::refusal {

inline constexpr std::string_view kNotANumber = "Bitte nur Zahlen eingeben!";
inline constexpr std::string_view kAngle = "Nur Zahlen von -50 bis +50 [°] zulässig!";
// The cyclodeviation's message really reads "to" and lacks the blank before "zulässig".
inline constexpr std::string_view kCyclo = "Nur Zahlen von -50 to +50 [°]zulässig!";
inline constexpr std::string_view kExcursion = "Nur Zahlen von -11 bis +11 [mm] zulässig!";
inline constexpr std::string_view kElevation = "Nur Zahlen von -8 bis +8 [mm] zulässig!";
inline constexpr std::string_view kAxialLength = "Nur Zahlen von 17 bis 35 [mm]zulässig!";
inline constexpr std::string_view kNrc = "Bitte nur (J)a oder (N)ein eingeben!";
inline constexpr std::string_view kSqe = "Bitte nur (R)echts, (L)inks oder (B)eide eingeben!";
inline constexpr std::string_view kSurname = "Input must not exceed 30 characters!";
inline constexpr std::string_view kFirstName = "Bitte nicht mehr als 20 Zeichen eingeben!";
inline constexpr std::string_view kDate = "Bitte korrektes Datum als TT.MM.JJJJ eingeben!";

}  // namespace velaro::refusal
