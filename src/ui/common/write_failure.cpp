/*
 * Turns a failed write into a German sentence that names the cause. writeFailureReason chains the
 * steps: writeFacts examines the file system, writeFailure picks one cause, writeFailureText words
 * it. Only the first looks at the disk, and it does so when called, so the facts describe the
 * state after the failure.
 */
#include "ui/common/write_failure.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace velaro::ui {

namespace {

// The nearest folder of `path` that exists, or the file that stands where a folder should be.
QFileInfo nearestExisting(const QString& path) {
  QFileInfo info(path);
  // Climbs one folder at a time: for "/a/b/c" with only "/a" present it returns "/a". The root and
  // a path that no longer changes end the loop.
  while (!info.exists() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
    info = QFileInfo(info.absolutePath());
  return info;
}

}  // namespace

QString writeFailureText(WriteFailure failure, const QString& folder, const QString& blocker) {
  switch (failure) {
    case WriteFailure::TargetIsFolder:
      return QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner.");
    case WriteFailure::FolderMissing:
      return QStringLiteral("Der Ordner %1 existiert nicht.").arg(quotedPath(folder));
    case WriteFailure::FolderIsFile:
      return QStringLiteral("%1 ist eine Datei, kein Ordner.").arg(quotedPath(blocker));
    case WriteFailure::ReadOnlyMedium:
      return QStringLiteral("Der Datenträger des Ordners %1 ist schreibgeschützt.").arg(quotedPath(folder));
    case WriteFailure::NoPermission:
      return QStringLiteral("Sie haben keine Berechtigung, im Ordner %1 Dateien anzulegen.").arg(quotedPath(folder));
    case WriteFailure::TargetReadOnly:
      return QStringLiteral("Die vorhandene Datei ist schreibgeschützt.");
    case WriteFailure::DiskFull:
      return QStringLiteral("Der Datenträger ist voll.");
    case WriteFailure::Incomplete:
      return QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden.");
    case WriteFailure::Unknown:
      // Leaves the switch for the general sentence below.
      break;
  }
  return QStringLiteral("Die Datei konnte nicht geschrieben werden.");
}

// Several facts can hold at once, and the first match wins. The folder tests come before those on
// medium and rights, which writeFacts does not fill in without a folder; a full disk goes before
// the less specific write error.
WriteFailure writeFailure(const WriteFacts& facts) {
  if (facts.targetIsFolder) return WriteFailure::TargetIsFolder;
  if (facts.folderIsFile) return WriteFailure::FolderIsFile;
  if (facts.folderMissing) return WriteFailure::FolderMissing;
  if (facts.readOnlyMedium) return WriteFailure::ReadOnlyMedium;
  if (!facts.folderWritable) return WriteFailure::NoPermission;
  if (facts.targetReadOnly) return WriteFailure::TargetReadOnly;
  if (facts.diskFull) return WriteFailure::DiskFull;
  if (facts.writeFailed) return WriteFailure::Incomplete;
  return WriteFailure::Unknown;
}

WriteFacts writeFacts(const QString& path, QFileDevice::FileError error) {
  const QFileInfo target(path);
  const QFileInfo folder(target.absolutePath());
  WriteFacts facts;
  facts.targetIsFolder = target.isDir();
  if (!folder.isDir()) {
    // If "/a/b" is a file, a target "/a/b/c/x.pdf" has no folder, and the climb ends at that file:
    // the folder is blocked, not missing.
    facts.folderIsFile = !nearestExisting(folder.absoluteFilePath()).isDir();
    facts.folderMissing = !facts.folderIsFile;
    return facts;
  }
  const QStorageInfo medium(folder.absoluteFilePath());
  // A medium that cannot be determined counts neither as read-only nor, below, as full.
  facts.readOnlyMedium = medium.isValid() && medium.isReadOnly();
  facts.folderWritable = folder.isWritable();
  // A file that does not exist is not writable either, so its existence is checked first.
  facts.targetReadOnly = target.exists() && !target.isWritable();
  facts.diskFull = medium.isValid() && tooLittleRoom(medium.bytesAvailable());
  facts.writeFailed = error == QFileDevice::WriteError || error == QFileDevice::ResourceError;
  return facts;
}

QString writeFailureReason(const QString& path, QFileDevice::FileError error) {
  const QFileInfo target(path);
  // The blocker is worked out for each failure, though only the FolderIsFile text uses it.
  return writeFailureText(writeFailure(writeFacts(path, error)), target.absolutePath(),
                          nearestExisting(target.absolutePath()).absoluteFilePath());
}

QString quotedPath(const QString& path) { return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path)); }

}  // namespace velaro::ui
