#pragma once

#include <QSettings>
#include <memory>

#include "archive/archive_values.h"

namespace velaro::archive {

// The program's settings file, ~/.config/VELARO/<application name>.conf, which the desktop program and
// velaro-archive share (the application's name must be set first).
std::unique_ptr<QSettings> programSettings();

// The archive chosen under "Einstellungen › Archiv", in the program's settings (group "Archiv"; keys
// "Art" = "Datei" or "Server", "Datei", "Host", "Port", "Datenbank", "Benutzer", "TLS" = libpq's
// sslmode). Without a choice: the default local file.
ArchiveLocation archiveLocationFromSettings(QSettings& settings);
void storeArchiveLocation(QSettings& settings, const ArchiveLocation& location);

// libpq's name of a TLS mode ("disable", "prefer", "require", "verify-ca", "verify-full").
QString sslModeName(TlsMode mode);

}  // namespace velaro::archive
