/*
 * Generates demonstration cases by running the engine on random findings. demoExaminations asks
 * one DemoGenerator for candidates until it has the wanted number; each candidate goes from
 * findings to proposal, performed operation and outcome angles, and is dropped if nothing is
 * proposed or the outcome exceeds the limit. The draws share one generator seeded from the
 * settings, so their order is part of the result: an added or moved draw changes the cases after
 * it. demoArchive keeps only the audit half of the same examinations.
 */
#include "audit/demo/demo_archive.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

#include "audit/correction.h"
#include "checks/case_from_bytes.h"
#include "engine/indication.h"

namespace velaro::audit {

namespace {

// More than the reader takes, so that every field comes from the generator.
constexpr std::size_t kCaseBytes = 64;

// The sign of a dose cell selects the kind: -4.5 becomes a recession of 4.5 mm, +4.5 a plication.
// kMarker stands for an operation without an amount and is accepted only on the obliques; it has
// to be tested before the sign, or it would be taken for a dose.
std::optional<ProposedOperation> mainOperation(float amount, int muscle, int eye) {
  if (amount == 0) return std::nullopt;
  if (amount == kMarker) {
    if (muscle != OblSuperior && muscle != OblInferior) return std::nullopt;
    return auditOperation(eye, muscle, muscle == OblSuperior ? OperationKind::Tenotomy : OperationKind::Myotomy, {});
  }
  const OperationKind kind = amount > 0 ? OperationKind::Plication : OperationKind::Recession;
  return auditOperation(eye, muscle, kind, amount > 0 ? amount : -amount);
}

// The order is fixed, right eye first and then by muscle number, which determines the operation
// whose amount next may raise.
Operations proposalOf(const ResultStore& store) {
  Operations ops;
  for (int eye : {RightEye, LeftEye})
    for (int muscle = RectLateralis; muscle <= OblInferior; ++muscle)
      if (auto op = mainOperation(store.doses.doseMain(muscle, eye), muscle, eye)) ops.push_back(*op);
  return ops;
}

Date daysAfter(const Date& d, int days) {
  using namespace std::chrono;
  // Adding on the day count lets the calendar carry into the next month or year: 25 January plus
  // 14 days gives 8 February.
  const year_month_day ymd{sys_days(year_month_day{year(d.year), month(unsigned(d.month)), day(unsigned(d.day))}) +
                           std::chrono::days(days)};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

// pre − correction on each axis, the correction of every dosed operation slope · amount in the way it acts.
PrimaryAngles outcomeOf(const Operations& performed, const PrimaryAngles& pre, const DemoSettings& s,
                        std::mt19937& random) {
  std::normal_distribution<double> noise(0, s.noiseDeg);
  PrimaryAngles post{pre.hdpp + noise(random), pre.vdpp + noise(random)};
  for (const ProposedOperation& op : performed) {
    const std::optional<Action> action = actionOf(op);
    // An operation without a dosed action leaves the simulated angles as they are.
    if (!action || !op.amount) continue;
    double& angle = action->axis == Axis::Horizontal ? post.hdpp : post.vdpp;
    // Contributions add up: recessions of 5 mm on both medial recti at 2.9° per mm lower hdpp by
    // 29°.
    angle -= action->sign * s.slopeDegPerMm * *op.amount;
  }
  return post;
}

class DemoGenerator {
 public:
  explicit DemoGenerator(const DemoSettings& s) : settings_(s), random_(s.seed) {}

  std::optional<DemoExamination> next(int index) {
    fuzz::FuzzCase fc = randomCase();
    const IndicationResult result = Indication(fc.record, fc.hideLimitWarning);
    AuditCase c;
    c.proposal = proposalOf(result.store);
    if (c.proposal.empty()) return std::nullopt;
    c.examDate = daysAfter({2015, 1, 1}, index % 3000);
    c.diagGroup = fc.record.diagGroup;
    c.programVersion = "demo";
    c.performed = {daysAfter(c.examDate, 14), "Demo", c.proposal};
    // The draw stands before the test for an amount, so it is made for every case that has a
    // proposal, whether or not the first operation is dosed.
    if (std::bernoulli_distribution(settings_.changeRate)(random_) && c.proposal[0].amount)
      c.performed.operations[0].amount = *c.proposal[0].amount + 1.0f;
    c.preOperative = {double(fc.record.hdpp), double(fc.record.vdpp)};
    const PrimaryAngles post = outcomeOf(c.performed.operations, c.preOperative, settings_, random_);
    if (beyondLimit(post.hdpp) || beyondLimit(post.vdpp)) return std::nullopt;
    c.followUps = {{daysAfter(c.performed.date, 90), post}};
    return DemoExamination{fc.record, std::move(c)};
  }

 private:
  bool beyondLimit(double angle) const {
    // Rounding comes before the comparison: with a limit of 50, an outcome of 50.4 is kept and
    // 50.5 is refused. A limit of 0 switches the check off.
    return settings_.angleLimitDeg > 0 && std::fabs(std::round(angle)) > settings_.angleLimitDeg;
  }
  fuzz::FuzzCase randomCase() {
    uint8_t bytes[kCaseBytes];
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random_() & 0xFF);
    return fuzz::caseFromBytes(bytes, kCaseBytes);
  }

  // Held by reference, so the settings must outlive the generator.
  const DemoSettings& settings_;
  std::mt19937 random_;
};

}  // namespace

std::vector<DemoExamination> demoExaminations(const DemoSettings& settings) {
  DemoGenerator generator(settings);
  std::vector<DemoExamination> out;
  // The index also advances for dropped candidates, so examination dates can skip days between
  // kept cases.
  for (int index = 0; int(out.size()) < settings.cases; ++index)
    if (auto e = generator.next(index)) out.push_back(std::move(*e));
  return out;
}

std::vector<AuditCase> demoArchive(const DemoSettings& settings) {
  std::vector<AuditCase> cases;
  for (DemoExamination& e : demoExaminations(settings)) cases.push_back(std::move(e.audit));
  return cases;
}

}  // namespace velaro::audit
