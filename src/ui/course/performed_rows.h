#pragma once

#include <vector>

#include "archive/archive_values.h"
#include "engine/operation.h"

namespace velaro::ui {

// The window's rows are the engine's operation values; the archive keeps them as performed operations.
ProposedOperation rowOf(const archive::PerformedOperation& performed);
Operations rowsOf(const std::vector<archive::PerformedOperation>& performed);

}  // namespace velaro::ui
