#include "archive/archive.h"

#include <QStandardPaths>

#include "archive/archive_database.h"
#include "archive/schema.h"

namespace velaro::archive {

Archive::Archive(ArchiveLocation location) : Archive(std::move(location), knownSchemaVersion()) {}

Archive::Archive(ArchiveLocation location, int schemaVersion)
    : location_(std::move(location)), schemaVersion_(schemaVersion) {}

Archive::~Archive() = default;

Result<ArchiveDatabase*> Archive::database(bool forWriting) {
  // Only an archive with its tables is kept open; one that is not there yet is looked for again.
  if (database_) return database_.get();
  Result<std::unique_ptr<ArchiveDatabase>> opened = ArchiveDatabase::open(location_, forWriting, schemaVersion_);
  if (!opened) return opened.error();
  database_ = std::move(opened.value());
  return database_.get();  // null: nothing to read
}

QString defaultArchiveFile() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/archiv.sqlite");
}

}  // namespace velaro::archive
