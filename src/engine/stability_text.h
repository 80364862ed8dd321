#pragma once

#include <string>
#include <vector>

#include "engine/section.h"
#include "engine/stability.h"

namespace velaro {

// The frame's status line after an Indikation: stable, or how many other plans and how far the
// doses lie within the tolerance.
std::string stabilityStatusText(const Stability& stability);

// The other proposals within the tolerance: one group, its first paragraph the tolerance, then one
// paragraph per alternative (plans first, then doses by falling difference), headed by its kind
// ("Anderer Operationsplan", "Andere Dosis (bis 1,5 mm)"), its first line what leads there, then its
// operation lines, those not in the case's own proposal marked "► " ("Kein Indikationsvorschlag"
// alone when it proposes none).
Section stabilitySection(const Stability& stability);

}  // namespace velaro
