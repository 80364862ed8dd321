#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/archive.h"

namespace velaro::archive::test {

enum class Backend { Sqlite, Postgres };
std::string backendName(Backend backend);

// A fresh, empty archive for one test: a file in a folder of its own, or a database of its own on the test
// server (whose socket folder ctest passes in VELARO_PG_TEST_SOCKET). Removed with the object.
class TestArchive {
 public:
  explicit TestArchive(Backend backend);
  ~TestArchive();
  TestArchive(const TestArchive&) = delete;
  TestArchive& operator=(const TestArchive&) = delete;

  Backend backend() const { return backend_; }
  const ArchiveLocation& location() const { return location_; }
  std::unique_ptr<Archive> open() const { return std::make_unique<Archive>(location_); }
  QString folder() const { return folder_.path(); }

  // Runs one statement on a connection of its own, as `user` (the server's superuser when empty);
  // the database's error text, or none.
  std::optional<QString> execute(const QString& sql, const QString& user = {}) const;
  // The first value a query gives; invalid when it fails.
  QVariant value(const QString& sql) const;
  // Every row a query gives; none when it fails.
  std::vector<QVariantList> rows(const QString& sql) const;

 private:
  Backend backend_;
  QTemporaryDir folder_;
  ArchiveLocation location_;
};

// The test server's socket folder; empty when the fixture did not start one.
QString testServerSocket();
// A connection location on the test server, for `database` and `user`.
ServerLocation testServer(const QString& database, const QString& user = QStringLiteral("velaro_test"));

}  // namespace velaro::archive::test
