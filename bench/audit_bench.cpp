#include <benchmark/benchmark.h>

#include <random>

#include "audit/audit.h"

namespace {

using namespace velaro;
using namespace velaro::audit;

// A mix like a clinic's: a recession of the medial rectus alone or with a plication of the lateral,
// operated as proposed in seven of ten cases, two follow-ups of which one is late enough.
AuditCase generatedCase(std::mt19937& random, int index) {
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  AuditCase c;
  c.examDate = {2015 + index % 10, 1 + index % 12, 1 + index % 28};
  c.diagGroup = static_cast<DiagGroup>(pick(0, 6));
  c.programVersion = "2.0.4";
  const float recession = 3.0f + 0.5f * float(pick(0, 8));
  c.proposal = {auditOperation(RightEye, RectMedialis, OperationKind::Recession, recession)};
  if (pick(0, 1))
    c.proposal.push_back(auditOperation(RightEye, RectLateralis, OperationKind::Plication, recession + 1));
  c.alternatives = {{auditOperation(LeftEye, RectMedialis, OperationKind::Recession, recession)}};
  c.performed = {{c.examDate.year, c.examDate.month, 28}, "Dr. A", c.proposal};
  if (pick(0, 9) < 3) c.performed.operations[0].amount = recession + 0.5f * float(pick(1, 3));
  c.preOperative = {double(pick(10, 30)), double(pick(-3, 3))};
  const double post = c.preOperative.hdpp - 2.9 * *c.performed.operations[0].amount + pick(-4, 4);
  const Date& op = c.performed.date;
  c.followUps = {{{op.year, op.month == 12 ? 1 : op.month + 1, 1}, {post + 3, 0}},
                 {{op.year + 1, op.month, 1}, {post, double(pick(-2, 2))}}};
  return c;
}

void BM_Audit_100000Cases(benchmark::State& state) {
  std::mt19937 random(2007);
  std::vector<AuditCase> cases;
  for (int i = 0; i < 100000; ++i) cases.push_back(generatedCase(random, i));
  for (auto _ : state) {
    AuditFigures figures = computeAudit(cases, {});
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(BM_Audit_100000Cases)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
