#pragma once

#include <functional>
#include <vector>

#include "archive/archive.h"
#include "audit/demo/demo_archive.h"

namespace velaro::archive {

// Writes the demonstration examinations into `archive` through its saves: per case a patient of its own
// ("Demo", "Fall N"), the examination with its proposal, the operation performed and its follow-up. The
// follow-up's angles are rounded to whole degrees within the box's limits, as a record holds them.
// `saved` is told the number of cases written so far.
Outcome writeDemoArchive(Archive& archive, const std::vector<audit::DemoExamination>& examinations,
                         const std::function<void(int saved)>& saved = {});

}  // namespace velaro::archive
