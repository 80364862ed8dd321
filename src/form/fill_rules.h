#pragma once

#include <vector>

#include "casedata/field_catalogue.h"

namespace velaro::form {

// The selected fill mode of the working window's option frame.
enum class FillMode { None, SingleValue, All, Row, Column };

using Targets = std::vector<FieldId>;

// The boxes a grid box copies its new text to, in order, under the selected fill mode and
// diagnosis group; empty when it copies nothing (and for every box outside the grid).
Targets spreadTargets(FieldId source, FillMode mode, DiagGroup group);

// The boxes that selecting "alle gleich", "Zeile gleich" or "Spalte gleich" copies the box changed
// last to, in order; empty for any other mode and for a source outside the table.
Targets modeFillTargets(FieldId source, FillMode mode);

}  // namespace velaro::form
