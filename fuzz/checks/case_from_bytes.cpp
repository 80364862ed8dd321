/*
 * Turns raw bytes into a measurement case. caseFromBytes walks the field catalogue and draws one
 * byte per measurement field through a shared ByteReader, then one for the group and one for the
 * warning flag. The draw order fixes which byte feeds which value, so reordering the draws changes
 * what stored inputs mean.
 */
#include "case_from_bytes.h"

#include <array>
#include <string>
#include <string_view>

#include "casedata/field_catalogue.h"

namespace velaro::fuzz {

namespace {

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // A value in 0 .. count-1.
  int pick(int count) { return (pos_ < size_ ? data_[pos_++] : 0) % count; }
  int16_t within(int lo, int hi) { return static_cast<int16_t>(lo + pick(hi - lo + 1)); }

 private:
  // Borrowed, not copied: the bytes must outlive the reader.
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

constexpr std::array<DiagGroup, 7> kGroups = {DiagGroup::None,      DiagGroup::optBegleit, DiagGroup::optLabET,
                                              DiagGroup::optParese, DiagGroup::optN4Par,   DiagGroup::optN6Par,
                                              DiagGroup::optRetrakt};

// A value the window accepts: up to the highest magnitude, or for an axial length 0 (missing) or
// lowest .. highest with either sign.
int16_t number(ByteReader& in, const FieldLimits& limits) {
  if (limits.lowest == 0) return in.within(-limits.highest, limits.highest);
  const int span = limits.highest - limits.lowest + 1;
  // With limits 20 to 30 the span is 11 and there are 23 choices: 0 is missing, 1 to 11 give 20 to
  // 30, and 12 to 22 give -20 to -30.
  const int k = in.pick(2 * span + 1);
  if (k == 0) return 0;
  const int magnitude = limits.lowest + (k - 1) % span;
  return static_cast<int16_t>(k <= span ? magnitude : -magnitude);
}

// The letters must not be empty, since pick divides by their count.
std::string letter(ByteReader& in, std::string_view letters) {
  return std::string(1, letters[static_cast<size_t>(in.pick(static_cast<int>(letters.size())))]);
}

}  // namespace

FuzzCase caseFromBytes(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  FuzzCase c;
  CaseRecord& r = c.record;
  for (const FieldSpec& f : fieldCatalogue()) {
    if (!isMeasurementFamily(f.family)) continue;
    if (f.number)
      r.*f.number = number(in, f.limits);
    else
      r.*f.text = letter(in, f.limits.letters);
  }
  // The 7 must match the size of kGroups.
  r.diagGroup = kGroups[in.pick(7)];
  c.hideLimitWarning = in.pick(2) == 1;
  return c;
}

}  // namespace velaro::fuzz
