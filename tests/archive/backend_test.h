#pragma once

#include <gtest/gtest.h>

#include "test_archive.h"

namespace velaro::archive::test {

// A test that runs once on a SQLite file and once on the test server.
class BackendTest : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres && testServerSocket().isEmpty())
      GTEST_SKIP() << "no test server: run through ctest, which starts it";
    archive_ = std::make_unique<TestArchive>(GetParam());
  }
  TestArchive& archive() { return *archive_; }

 private:
  std::unique_ptr<TestArchive> archive_;
};

inline std::string backendTestName(const testing::TestParamInfo<Backend>& info) { return backendName(info.param); }

#define VELARO_BOTH_BACKENDS(Suite) \
  INSTANTIATE_TEST_SUITE_P(Backends, Suite, testing::Values(Backend::Sqlite, Backend::Postgres), backendTestName)

}  // namespace velaro::archive::test
