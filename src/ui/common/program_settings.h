#pragma once

#include <QSettings>
#include <memory>

namespace velaro::ui {

// The program's settings file, ~/.config/velaro/velaro.conf (below $XDG_CONFIG_HOME where set); an
// administrator's /etc/xdg/velaro/velaro.conf supplies what the user's file does not hold.
std::unique_ptr<QSettings> openProgramSettings();

}  // namespace velaro::ui
