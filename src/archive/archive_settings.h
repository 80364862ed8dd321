#pragma once

#include <QSettings>

#include "archive/archive_values.h"

namespace velaro::archive {

// The archive chosen under "Einstellungen › Archiv", in the program's settings (group "Archiv"; keys
// "Art" = "Datei" or "Server", "Datei", "Host", "Port", "Datenbank", "Benutzer", "TLS" = libpq's
// sslmode). Without a choice: the default local file.
ArchiveLocation archiveLocationFromSettings(QSettings& settings);
void storeArchiveLocation(QSettings& settings, const ArchiveLocation& location);

// libpq's name of a TLS mode ("disable", "prefer", "require", "verify-ca", "verify-full").
QString sslModeName(TlsMode mode);

}  // namespace velaro::archive
