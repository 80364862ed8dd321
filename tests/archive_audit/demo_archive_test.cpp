#include <gtest/gtest.h>

#include <cmath>

#include "archive/audit/audit_source.h"
#include "archive/audit/demo_writer.h"
#include "audit/audit.h"
#include "audit/audit_output.h"
#include "audit/demo_recovery.h"
#include "casedata/field_catalogue.h"
#include "test_archive.h"

namespace velaro::archive::test {

namespace {

audit::AuditFigures auditOf(Archive& archive) {
  Result<std::vector<audit::AuditCase>> cases = readAuditCases(archive);
  EXPECT_TRUE(cases) << cases.error().message.toStdString();
  return audit::computeAudit(cases ? *cases : std::vector<audit::AuditCase>{}, {});
}

// 1,000 demonstration cases (a fixed seed), 30 % operated with the first amount 1 mm more, 2.9° a mm with 2° of
// noise, outcomes within the box's ±50°, written through the archive's saves into a SQLite file. The share
// übereinstimmend must hold 0.7 within p ± 1.96 · √(p (1 − p) / N); every slope from 10 points or more must hold 2.9
// within its 95 % interval. The same cases written to the test server give the same figures, byte for byte in their
// JSON.
TEST(ArchiveAuditDemo, TheAuditOfTheWrittenArchiveRecoversRateAndSlopeAndBothDatabasesAgree) {
  audit::DemoSettings settings;
  settings.cases = 1000;
  settings.angleLimitDeg = field(FieldId::hdpp).limits.highest;
  const std::vector<audit::DemoExamination> demo = audit::demoExaminations(settings);
  TestArchive file(Backend::Sqlite);
  std::unique_ptr<Archive> sqlite = file.open();
  ASSERT_TRUE(writeDemoArchive(*sqlite, demo));
  const audit::AuditFigures f = auditOf(*sqlite);
  ASSERT_EQ(f.cases, 1000);
  EXPECT_EQ(f.agreement.samePlan.hits, 1000);
  EXPECT_EQ(f.outcome.success.n, 1000);
  audit::expectRecovered(f, 0.7, 2.9);

  if (testServerSocket().isEmpty()) GTEST_SKIP() << "no test server: run through ctest, which starts it";
  TestArchive server(Backend::Postgres);
  std::unique_ptr<Archive> postgres = server.open();
  ASSERT_TRUE(writeDemoArchive(*postgres, demo));
  EXPECT_EQ(audit::writeAuditJson(auditOf(*postgres)), audit::writeAuditJson(f));
}

}  // namespace

}  // namespace velaro::archive::test
