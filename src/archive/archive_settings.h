#pragma once

#include <QSettings>
#include <memory>

#include "archive/archive_values.h"

namespace velaro::archive {

// The program's settings file, ~/.config/velaro/velaro.conf (below $XDG_CONFIG_HOME where set), which the
// desktop program and velaro-archive share; an administrator's /etc/xdg/velaro/velaro.conf supplies what
// the user's file does not hold.
std::unique_ptr<QSettings> programSettings();

// The archive chosen under "Einstellungen › Archiv", in the program's settings (group "Archiv"; keys
// "Art" = "Datei" or "Server", "Datei", "Host", "Port", "Datenbank", "Benutzer", "TLS" = libpq's
// sslmode). Without a choice: the default local file.
ArchiveLocation archiveLocationFromSettings(QSettings& settings);
void storeArchiveLocation(QSettings& settings, const ArchiveLocation& location);

// libpq's name of a TLS mode ("disable", "prefer", "require", "verify-ca", "verify-full").
QString sslModeName(TlsMode mode);

}  // namespace velaro::archive
