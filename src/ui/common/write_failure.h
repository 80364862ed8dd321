#pragma once

#include <QFileDevice>
#include <QString>

namespace velaro::ui {

// What the file system says about a file that could not be written and about its folder.
struct WriteFacts {
  bool targetIsFolder = false;  // a folder has the file's name
  bool folderMissing = false;   // the folder, or one above it, does not exist
  bool folderIsFile = false;    // a file stands where a folder of the path should be
  bool readOnlyMedium = false;  // the folder's file system is mounted read-only
  bool folderWritable = true;   // the user may create files in the folder
  bool targetReadOnly = false;  // an existing file the user may not change
  bool diskFull = false;        // less room left than a report takes
  bool writeFailed = false;     // the file was opened, but its bytes did not all reach the disk
};

enum class WriteFailure {
  TargetIsFolder,
  FolderMissing,
  FolderIsFile,
  ReadOnlyMedium,
  NoPermission,
  TargetReadOnly,
  DiskFull,
  Incomplete,
  Unknown
};

// Less room than a report of a few hundred kilobytes may need: under 1 MiB.
constexpr bool tooLittleRoom(qint64 bytesAvailable) { return bytesAvailable < 1024 * 1024; }

// The first of the facts that explains the failure: where the file would go, then who may write
// there, then the room left.
WriteFailure writeFailure(const WriteFacts& facts);

// The sentence for a failure; `folder` is where the file would go, `blocker` the file that stands
// where a folder should be.
QString writeFailureText(WriteFailure failure, const QString& folder, const QString& blocker);

// The facts about `path` after a failure with `error`.
WriteFacts writeFacts(const QString& path, QFileDevice::FileError error);

// Why writing `path` failed, as one German sentence, for any file the program writes.
QString writeFailureReason(const QString& path, QFileDevice::FileError error);

// The path in German quotes, with the system's separators.
QString quotedPath(const QString& path);

}  // namespace velaro::ui
