#pragma once

#include <QString>

#include "program_info.h"

namespace velaro::ui {

// The program's name as its windows and messages show it.
inline QString programName() { return QString::fromUtf8(kProgramName); }

}  // namespace velaro::ui
