/*
 * Passes on the settings object that archive::programSettings creates.
 */
#include "ui/common/program_settings.h"

#include "archive/archive_settings.h"

namespace velaro::ui {

std::unique_ptr<QSettings> openProgramSettings() { return archive::programSettings(); }

}  // namespace velaro::ui
