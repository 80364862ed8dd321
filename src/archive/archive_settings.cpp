/*
 * Keeps the choice of archive in the program's settings and turns it back into an ArchiveLocation.
 * Reading and storing use the same group and keys, so what storeArchiveLocation writes,
 * archiveLocationFromSettings finds again. The TLS mode is stored as libpq's name, with one table
 * serving both directions.
 */
#include "archive/archive_settings.h"

#include <QCoreApplication>
#include <array>

#include "archive/archive.h"

namespace velaro::archive {

namespace {

// Indexed by the enumerator's value: the order must stay that of TlsMode, because both conversions
// cast between index and mode.
constexpr std::array<const char*, 5> kSslModes = {"disable", "prefer", "require", "verify-ca", "verify-full"};

TlsMode tlsFromName(const QString& name) {
  for (std::size_t i = 0; i < kSslModes.size(); ++i)
    if (name == QLatin1String(kSslModes[i])) return static_cast<TlsMode>(i);
  // A missing "TLS" key or an unknown name ends here, without an error.
  return TlsMode::Prefer;
}

}  // namespace

QString sslModeName(TlsMode mode) { return QString::fromLatin1(kSslModes[static_cast<std::size_t>(mode)]); }

QString ArchiveLocation::describe() const {
  if (kind == Kind::LocalFile) return file;
  return QStringLiteral("%1:%2/%3").arg(server.host).arg(server.port).arg(server.database);
}

std::unique_ptr<QSettings> programSettings() {
  return std::make_unique<QSettings>(QStringLiteral("VELARO"), QCoreApplication::applicationName());
}

ArchiveLocation archiveLocationFromSettings(QSettings& settings) {
  settings.beginGroup(QStringLiteral("Archiv"));
  // The local file is the starting value, so a missing "Art", or one other than "Server", still
  // gives a usable location.
  ArchiveLocation location =
      ArchiveLocation::localFile(settings.value(QStringLiteral("Datei"), defaultArchiveFile()).toString());
  if (settings.value(QStringLiteral("Art")).toString() == QLatin1String("Server"))
    location = ArchiveLocation::onServer(
        {settings.value(QStringLiteral("Host")).toString(), settings.value(QStringLiteral("Port"), 5432).toInt(),
         settings.value(QStringLiteral("Datenbank")).toString(), settings.value(QStringLiteral("Benutzer")).toString(),
         tlsFromName(settings.value(QStringLiteral("TLS")).toString())});
  settings.endGroup();
  return location;
}

void storeArchiveLocation(QSettings& settings, const ArchiveLocation& location) {
  settings.beginGroup(QStringLiteral("Archiv"));
  const bool server = location.kind == ArchiveLocation::Kind::Server;
  settings.setValue(QStringLiteral("Art"), server ? QStringLiteral("Server") : QStringLiteral("Datei"));
  // Only the chosen kind's keys are written. The other kind's stay as they were, so a file path
  // survives a change to a server.
  if (server) {
    settings.setValue(QStringLiteral("Host"), location.server.host);
    settings.setValue(QStringLiteral("Port"), location.server.port);
    settings.setValue(QStringLiteral("Datenbank"), location.server.database);
    settings.setValue(QStringLiteral("Benutzer"), location.server.user);
    settings.setValue(QStringLiteral("TLS"), sslModeName(location.server.tls));
  } else {
    settings.setValue(QStringLiteral("Datei"), location.file);
  }
  settings.endGroup();
}

}  // namespace velaro::archive
