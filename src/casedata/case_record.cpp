#include "casedata/case_record.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "casedata/result_store.h"

namespace velaro {

void initCaseData(CaseRecord& r, ResultStore& store) {
  store.DoseTables::clear();
  store.diagnosisLines.clear();
  store.indicationLines.clear();
  for (int16_t* angle :
       {&r.hdlio, &r.vdlio, &r.hdo,  &r.vdo,   &r.cdo,   &r.hdreo, &r.vdreo, &r.hdli, &r.vdli,  &r.hdpp,  &r.vdpp,
        &r.cdpp,  &r.hdre,  &r.vdre, &r.hdliu, &r.vdliu, &r.hdu,   &r.vdu,   &r.cdu,  &r.hdreu, &r.vdreu, &r.hdn})
    *angle = 0;
  r.alra = r.alla = 24;
  r.nrc = "N";
  r.sqe = "R";
  r.zhorz = r.zneig = r.zvert = 0;
  r.raauf = r.laauf = 7;
  r.raabw = r.laabw = r.raabd = r.raadd = r.laabd = r.laadd = 10;
}

namespace {

// The leading number of the text with blanks removed, in the form strtod accepts.
std::string leadingNumber(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (c != ' ' && c != '\t') compact += c;
  std::string out;
  size_t i = 0;
  auto digits = [&] {
    size_t start = i;
    while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i]))) out += compact[i++];
    return i > start;
  };
  if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) out += compact[i++];
  bool whole = digits();
  bool fraction = false;
  if (i < compact.size() && compact[i] == '.') {
    out += compact[i++];
    fraction = digits();
  }
  if (!whole && !fraction) return {};
  if (i < compact.size() && (compact[i] == 'e' || compact[i] == 'E')) {
    std::string exponent = "e";
    size_t j = i + 1;
    if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent += compact[j++];
    size_t start = j;
    while (j < compact.size() && std::isdigit(static_cast<unsigned char>(compact[j]))) exponent += compact[j++];
    if (j > start) out += exponent;
  }
  return out;
}

}  // namespace

int16_t captureValue(std::string_view text) {
  std::string number = leadingNumber(text);
  if (number.empty()) return 0;
  // from_chars is locale independent, unlike strtod, and takes no explicit "+".
  bool negative = number[0] == '-';
  size_t start = (number[0] == '-' || number[0] == '+') ? 1 : 0;
  double magnitude = 0;
  auto parsed = std::from_chars(number.data() + start, number.data() + number.size(), magnitude);
  if (parsed.ec == std::errc::result_out_of_range)
    magnitude = number.find("e-") != std::string::npos ? 0.0 : std::numeric_limits<double>::infinity();
  double value = std::nearbyint(negative ? -magnitude : magnitude);
  constexpr double lo = std::numeric_limits<int16_t>::min();
  constexpr double hi = std::numeric_limits<int16_t>::max();
  if (std::isnan(value)) return 0;
  if (value < lo) return static_cast<int16_t>(lo);
  if (value > hi) return static_cast<int16_t>(hi);
  return static_cast<int16_t>(value);
}

}  // namespace velaro
