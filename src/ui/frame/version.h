/*
 * Bundles the program's version numbers into one compile-time value and formats such a value as
 * the label text, whose date is fixed in the string.
 */
#pragma once

#include <QString>

#include "program_info.h"

namespace velaro::ui {

struct ProgramVersion {
  int major;
  int minor;
  int revision;
};

inline constexpr ProgramVersion kProgramVersion{kVersionMajor, kVersionMinor, kVersionRevision};

// "Version 2.0.4 - 15.12.2006"
inline QString versionLabelText(const ProgramVersion& version = kProgramVersion) {
  return QStringLiteral("Version %1.%2.%3 - 15.12.2006").arg(version.major).arg(version.minor).arg(version.revision);
}

}  // namespace velaro::ui
