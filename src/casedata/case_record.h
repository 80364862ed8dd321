#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velaro {

class ResultStore;

enum class DiagGroup { None, optBegleit, optLabET, optParese, optN4Par, optN6Par, optRetrakt };

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const Date&) const = default;
};

// The findings of one examination. Field order follows the nine-position grid row by row.
struct CaseRecord {
  int16_t hdlio = 0, vdlio = 0, hdo = 0, vdo = 0, cdo = 0, hdreo = 0, vdreo = 0;
  int16_t hdli = 0, vdli = 0, hdpp = 0, vdpp = 0, cdpp = 0, hdre = 0, vdre = 0;
  int16_t hdliu = 0, vdliu = 0, hdu = 0, vdu = 0, cdu = 0, hdreu = 0, vdreu = 0;
  int16_t hdn = 0;
  int16_t alra = 24, alla = 24;
  std::string nrc = "N";
  std::string sqe = "R";
  int16_t raauf = 7, laauf = 7;
  int16_t raabw = 10, laabw = 10;
  int16_t raabd = 10, raadd = 10, laabd = 10, laadd = 10;
  int16_t zhorz = 0, zneig = 0, zvert = 0;
  std::string name;
  std::string firstname;
  std::optional<Date> dobirth;
  std::optional<Date> doexam;
  DiagGroup diagGroup = DiagGroup::None;
};

// Puts the measurements, the dose tables and both line lists back to their defaults.
// Patient data, the diagnosis group and the store's working values are left alone.
void initCaseData(CaseRecord& record, ResultStore& store);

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
