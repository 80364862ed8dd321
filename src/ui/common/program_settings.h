#pragma once

#include <QSettings>
#include <memory>

namespace velaro::ui {

// The program's one settings file, shared with velaro-archive (archive::programSettings).
std::unique_ptr<QSettings> openProgramSettings();

}  // namespace velaro::ui
