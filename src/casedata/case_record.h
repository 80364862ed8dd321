#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velaro {

enum class DiagGroup { None, optBegleit, optLabET, optParese, optN4Par, optN6Par, optRetrakt };

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  // Earlier dates first: year, then month, then day.
  auto operator<=>(const Date&) const = default;
};

// The findings of one examination. Field order follows the nine-position grid row by row.
// A new record holds the field catalogue's defaults.
struct CaseRecord {
  CaseRecord();

  int16_t hdlio, vdlio, hdo, vdo, cdo, hdreo, vdreo;
  int16_t hdli, vdli, hdpp, vdpp, cdpp, hdre, vdre;
  int16_t hdliu, vdliu, hdu, vdu, cdu, hdreu, vdreu;
  int16_t hdn;
  int16_t alra, alla;
  std::string nrc;
  std::string sqe;
  int16_t raauf, laauf;
  int16_t raabw, laabw;
  int16_t raabd, raadd, laabd, laadd;
  int16_t zhorz, zneig, zvert;
  std::string name;
  std::string firstname;
  std::optional<Date> dobirth;
  std::optional<Date> doexam;
  DiagGroup diagGroup = DiagGroup::None;
};

// Puts the measurements back to the field catalogue's defaults for a new case; the patient data and
// the diagnosis group are left alone.
void initCaseData(CaseRecord& record);

// A measurement box's text read as a number: the leading number after leading blanks (sign,
// digits, "." fraction, exponent; anything after it ignored), rounded ties to even; 0 without one.
// Values beyond the 16-bit range are clamped so that the box's range check refuses them.
struct NumberReading {
  int16_t value = 0;
  bool whole = false;  // the text is that number alone, with blanks around it at most
};

// The one reader of box texts: what a box stores and what its leave check accepts come from here.
NumberReading readNumber(std::string_view text);

int16_t captureValue(std::string_view text);  // readNumber(text).value

}  // namespace velaro
