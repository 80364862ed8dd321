#include "audit/demo/demo_archive.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audit/audit.h"
#include "demo_recovery.h"

namespace velaro::audit {
namespace {

// 2,000 generated cases (a fixed seed: the same archive on every run), 30 % operated with another amount, 2.9° a mm
// with 2° of noise. The share übereinstimmend must hold 0.7 within its 95 % interval p ± 1.96 · √(p (1 − p) / N); every
// slope from 10 points or more must hold 2.9 within its own interval. Only amounts were changed, so every plan is the
// proposal's.
TEST(AuditDemoArchive, TheAuditRecoversTheRateAndSlopeItWasGeneratedWith) {
  DemoSettings settings;
  settings.cases = 2000;
  const AuditFigures f = computeAudit(demoArchive(settings), {});
  ASSERT_EQ(f.cases, 2000);
  EXPECT_EQ(f.agreement.samePlan.hits, 2000);
  EXPECT_EQ(f.outcome.success.n, 2000);
  expectRecovered(f, 0.7, 2.9);
}

}  // namespace
}  // namespace velaro::audit
