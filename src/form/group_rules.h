#pragma once

#include <string_view>

#include "casedata/field_catalogue.h"

namespace velaro::form {

// Whether a box stays editable while `group` is chosen; every box is with no group or "Parese",
// and the patient data always are.
bool enabledInGroup(FieldId id, DiagGroup group);

// The text a group sets in the retinal-correspondence box; empty for no group.
std::string_view nrcPreset(DiagGroup group);

}  // namespace velaro::form
