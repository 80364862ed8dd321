#include "case_from_bytes.h"

#include <array>

namespace velaro::fuzz {

namespace {

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // A value in 0 .. count-1.
  int pick(int count) { return (pos_ < size_ ? data_[pos_++] : 0) % count; }
  int16_t within(int lo, int hi) { return static_cast<int16_t>(lo + pick(hi - lo + 1)); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

using Member = int16_t CaseRecord::*;

constexpr std::array<Member, 25> kAngles = {
    &CaseRecord::hdlio, &CaseRecord::vdlio, &CaseRecord::hdo,   &CaseRecord::vdo,   &CaseRecord::cdo,
    &CaseRecord::hdreo, &CaseRecord::vdreo, &CaseRecord::hdli,  &CaseRecord::vdli,  &CaseRecord::hdpp,
    &CaseRecord::vdpp,  &CaseRecord::cdpp,  &CaseRecord::hdre,  &CaseRecord::vdre,  &CaseRecord::hdliu,
    &CaseRecord::vdliu, &CaseRecord::hdu,   &CaseRecord::vdu,   &CaseRecord::cdu,   &CaseRecord::hdreu,
    &CaseRecord::vdreu, &CaseRecord::hdn,   &CaseRecord::zhorz, &CaseRecord::zvert, &CaseRecord::zneig};

constexpr std::array<Member, 6> kExcursions = {&CaseRecord::raabd, &CaseRecord::raadd, &CaseRecord::laabd,
                                               &CaseRecord::laadd, &CaseRecord::raabw, &CaseRecord::laabw};

constexpr std::array<DiagGroup, 7> kGroups = {DiagGroup::None,      DiagGroup::optBegleit, DiagGroup::optLabET,
                                              DiagGroup::optParese, DiagGroup::optN4Par,   DiagGroup::optN6Par,
                                              DiagGroup::optRetrakt};

// 0 (missing), or 17 .. 35 with either sign.
int16_t axialLength(ByteReader& in) {
  const int k = in.pick(39);
  if (k == 0) return 0;
  const int length = 17 + (k - 1) % 19;
  return static_cast<int16_t>(k <= 19 ? length : -length);
}

}  // namespace

FuzzCase caseFromBytes(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  FuzzCase c;
  CaseRecord& r = c.record;
  for (Member m : kAngles) r.*m = in.within(-50, 50);
  for (Member m : kExcursions) r.*m = in.within(-11, 11);
  r.raauf = in.within(-8, 8);
  r.laauf = in.within(-8, 8);
  r.alra = axialLength(in);
  r.alla = axialLength(in);
  r.nrc = in.pick(2) == 0 ? "N" : "J";
  r.sqe = std::array{"R", "L", "B"}[in.pick(3)];
  r.diagGroup = kGroups[in.pick(7)];
  c.hideLimitWarning = in.pick(2) == 1;
  return c;
}

}  // namespace velaro::fuzz
