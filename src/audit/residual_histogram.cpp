/*
 * Counts residual angles per axis under whole bin numbers, which figures turns back into lower
 * edges.
 */
#include "audit/residual_histogram.h"

#include <cmath>

namespace velaro::audit {

namespace {

std::vector<HistogramBin> binsOf(const std::map<long, int>& counts, double width) {
  std::vector<HistogramBin> bins;
  for (const auto& [index, count] : counts) bins.push_back({double(index) * width, count});
  return bins;
}

}  // namespace

void ResidualCollector::add(const PrimaryAngles& post) {
  // Rounding down keeps bins equally wide across zero: with width 2, -0.5 falls into bin -1, from
  // -2 to below 0.
  ++hd_[std::lround(std::floor(post.hdpp / width_))];
  ++vd_[std::lround(std::floor(post.vdpp / width_))];
  ++n_;
}

ResidualHistogram ResidualCollector::figures() const { return {width_, binsOf(hd_, width_), binsOf(vd_, width_), n_}; }

}  // namespace velaro::audit
