#include "ui/common/program_settings.h"

namespace velaro::ui {

std::unique_ptr<QSettings> openProgramSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velaro"),
                                     QStringLiteral("velaro"));
}

}  // namespace velaro::ui
