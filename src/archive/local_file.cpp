/*
 * Creates the local archive file and its folder with rights for the owner alone, and names the
 * user a save is attributed to. What already exists is left untouched.
 */
#include "archive/local_file.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velaro::archive {

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerFolder = kOwnerOnly | QFile::ExeOwner;

ArchiveError refusal(const QString& reason) { return {ArchiveError::Kind::Failure, reason}; }

Outcome createFolder(const QString& folder) {
  if (QFileInfo(folder).isDir()) return Done{};
  if (!QDir().mkpath(folder))
    return refusal(QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden").arg(QDir::toNativeSeparators(folder)));
  // Set explicitly because mkpath takes no rights here. Only the last folder of the path is
  // changed, not parents made along with it.
  if (!QFile::setPermissions(folder, kOwnerFolder))
    return refusal(QStringLiteral("Die Rechte des Ordners „%1“ können nicht gesetzt werden")
                       .arg(QDir::toNativeSeparators(folder)));
  return Done{};
}

}  // namespace

bool localFileExists(const QString& path) { return QFileInfo::exists(path); }

Outcome createLocalFile(const QString& path) {
  // An existing archive counts as success, so the call can be repeated.
  if (localFileExists(path)) return Done{};
  const QString folder = QFileInfo(path).absolutePath();
  if (Outcome made = createFolder(folder); !made) return made;
  QFile file(path);
  // Another program may have made it since the check above; then it is there, as wanted.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) && !localFileExists(path)) {
    // Looked up only after the failure, to choose the message that helps the user more.
    const bool writable = QFileInfo(folder).isWritable() && access(QFile::encodeName(folder).constData(), W_OK) == 0;
    return refusal(
        writable ? QStringLiteral("Die Archivdatei kann nicht angelegt werden")
                 : QStringLiteral("Keine Schreibberechtigung im Ordner „%1“").arg(QDir::toNativeSeparators(folder)));
  }
  return Done{};
}

// Falls back to the number, such as „uid 1000“, if the effective user has no entry in the user
// database.
QString currentSystemUser() {
  const passwd* entry = getpwuid(geteuid());
  if (entry && entry->pw_name) return QString::fromLocal8Bit(entry->pw_name);
  return QStringLiteral("uid %1").arg(geteuid());
}

}  // namespace velaro::archive
