#pragma once

#include <map>
#include <vector>

#include "audit/audit_case.h"
#include "audit/audit_figures.h"

namespace velaro::audit {

// Points of correction per mm. A case gives a point on an axis only when every operation on that axis
// is the same muscle and kind acting the same way (one muscle, or both medial or both lateral recti):
// then the whole correction on the axis is theirs. x is the sum of their amounts.
class DoseResponseCollector {
 public:
  void add(const Operations& performed, const PrimaryAngles& pre, const PrimaryAngles& post);
  std::vector<DoseResponse> figures() const;

 private:
  std::map<MuscleKind, std::vector<DosePoint>> points_;
};

}  // namespace velaro::audit
