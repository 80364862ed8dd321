#include "window_limits.h"

#include <cstdlib>
#include <vector>

namespace velaro::fuzz {

namespace {

struct Limit {
  const char* name;
  int16_t CaseRecord::*field;
  int lo;
  int hi;
  bool axial = false;  // 0, or lo..hi in absolute value

  bool accepts(int v) const { return axial ? v == 0 || (std::abs(v) >= lo && std::abs(v) <= hi) : v >= lo && v <= hi; }
};

const std::vector<Limit>& limits() {
  using R = CaseRecord;
  static const std::vector<Limit> all = {
      {"hdlio", &R::hdlio, -50, 50},    {"vdlio", &R::vdlio, -50, 50},   {"hdo", &R::hdo, -50, 50},
      {"vdo", &R::vdo, -50, 50},        {"cdo", &R::cdo, -50, 50},       {"hdreo", &R::hdreo, -50, 50},
      {"vdreo", &R::vdreo, -50, 50},    {"hdli", &R::hdli, -50, 50},     {"vdli", &R::vdli, -50, 50},
      {"hdpp", &R::hdpp, -50, 50},      {"vdpp", &R::vdpp, -50, 50},     {"cdpp", &R::cdpp, -50, 50},
      {"hdre", &R::hdre, -50, 50},      {"vdre", &R::vdre, -50, 50},     {"hdliu", &R::hdliu, -50, 50},
      {"vdliu", &R::vdliu, -50, 50},    {"hdu", &R::hdu, -50, 50},       {"vdu", &R::vdu, -50, 50},
      {"cdu", &R::cdu, -50, 50},        {"hdreu", &R::hdreu, -50, 50},   {"vdreu", &R::vdreu, -50, 50},
      {"hdn", &R::hdn, -50, 50},        {"zhorz", &R::zhorz, -50, 50},   {"zvert", &R::zvert, -50, 50},
      {"zneig", &R::zneig, -50, 50},    {"raabd", &R::raabd, -11, 11},   {"raadd", &R::raadd, -11, 11},
      {"laabd", &R::laabd, -11, 11},    {"laadd", &R::laadd, -11, 11},   {"raabw", &R::raabw, -11, 11},
      {"laabw", &R::laabw, -11, 11},    {"raauf", &R::raauf, -8, 8},     {"laauf", &R::laauf, -8, 8},
      {"alra", &R::alra, 17, 35, true}, {"alla", &R::alla, 17, 35, true}};
  return all;
}

}  // namespace

std::string limitViolation(const CaseRecord& r) {
  for (const Limit& l : limits()) {
    const int v = r.*l.field;
    if (!l.accepts(v)) return std::string(l.name) + " = " + std::to_string(v);
  }
  if (r.nrc != "J" && r.nrc != "N") return "nrc = \"" + r.nrc + "\"";
  if (r.sqe != "R" && r.sqe != "L" && r.sqe != "B") return "sqe = \"" + r.sqe + "\"";
  return {};
}

const int16_t* wholeNumberField(const CaseRecord& record, std::string_view name) {
  for (const Limit& l : limits())
    if (name == l.name) return &(record.*l.field);
  return nullptr;
}

}  // namespace velaro::fuzz
