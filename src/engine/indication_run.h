#pragma once

#include "casedata/run_context.h"
#include "engine/condition.h"

namespace velaro {

struct ObliqueSide;

// The analysis of one request; the stage values live here and die with the run. Each gate is one
// expression of conditions: it decides, and with a recorder it writes itself and the fields it read.
class IndicationRun {
 public:
  explicit IndicationRun(RunContext& ctx) : r_(ctx.record), ctx_(ctx) {}

  void analyse();

 private:
  enum class Stage { Horizontal, Vertical, Cyclo };
  using I = FieldId;

  const CaseRecord& r_;
  RunContext& ctx_;
  double vdRatioRL_ = 0;
  int vdRatioLR_ = 0;
  bool verticalRectusCase_ = false;
  bool sursoaddDone_ = false;
  bool deorsoaddDone_ = false;

  bool group(DiagGroup g) const { return r_.diagGroup == g; }

  // A field as the routines read it.
  Field at(I id) const { return Field::of(r_, id); }
  Condition is(I a, Op op, int limit) const { return {Quantity::of(r_, a), op, limit}; }
  Condition difference(I a, I b, Op op, int limit) const { return {Quantity::difference(r_, a, b), op, limit}; }
  Condition magnitude(I a, Op op, int limit) const { return {Quantity::magnitude(r_, a), op, limit}; }
  Condition magnitudeOfDifference(I a, I b, Op op, int limit) const {
    return {Quantity::magnitudeOfDifference(r_, a, b), op, limit};
  }
  Signs signsDiffer(I a, I b) const { return {Quantity::of(r_, a), Quantity::of(r_, b), true}; }
  Signs signsAlike(I a, I b) const { return {Quantity::of(r_, a), Quantity::of(r_, b), false}; }

  // A gate explained only where it opens. Inlined, so that a run without a recorder only tests the
  // gate's conditions.
  template <typename Gate>
  [[gnu::always_inline]] bool passes(const char* label, const Gate& gate) {
    const bool open = gate.holds();
    if (open && ctx_.recorder) [[unlikely]]
      note(label, gate, "", false);
    return open;
  }
  // A gate explained either way, with its verdict.
  template <typename Gate>
  [[gnu::always_inline]] bool decides(const char* label, const Gate& gate, const char* yes, const char* no) {
    const bool open = gate.holds();
    if (ctx_.recorder) [[unlikely]]
      note(label, gate, open ? yes : no, false);
    return open;
  }
  // A gate that chose the stages: it explains the run's first line, whatever the stage.
  template <typename Gate>
  [[gnu::always_inline]] bool choosesStages(const char* label, const Gate& gate, const char* yes, const char* no) {
    const bool open = gate.holds();
    if (ctx_.recorder) [[unlikely]]
      note(label, gate, open ? yes : no, true);
    return open;
  }
  template <typename Gate>
  [[gnu::noinline, gnu::cold]] void note(const char* label, const Gate& gate, const char* verdict, bool stages) {
    FieldReads reads;
    gate.read(reads);
    const std::string head = std::string(label) + ": ";
    record({head + description(gate, Naming::Names) + verdict, head + description(gate, Naming::Words) + verdict},
           reads, stages);
  }
  void record(Decision decision, const FieldReads& reads, bool stages);
  void stage(const char* name) {
    if (ctx_.recorder) ctx_.recorder->enterStage(name);
  }

  void deriveEyeDesignation();
  void consider(bool horizontal, bool vertical, bool cyclo);
  Stage selectStages();
  void selectByParesisMeans();

  // Each stage returns false when the analysis is to stop.
  bool horizontalStage();
  void incomitanceWithSmallPrimaryAngle();
  void exodeviation();
  void esodeviation();
  void callEsopar();
  void callExopar();

  bool verticalStage();
  void computeRatios();
  struct Shoot;
  struct ShootEye;
  static const Shoot kUpshoot;
  static const Shoot kDownshoot;
  static Condition shootTest(const Shoot& shoot, Quantity left, Op upshootOp, int upshootLimit);
  void obliqueGate(const Shoot& shoot);
  bool shoots(const Shoot& shoot, const ShootEye& eye, const Condition& significant);
  void runShoot(const Shoot& shoot, int eye);
  void downshootWithVPattern(const Condition& left, const Condition& right);
  ObliqueSide obliqueSide(int eye) const;
  void verticalRectusStep();
  bool patterns();
  bool callPattern();

  bool cycloStage();
  void headPostureStage();

  // The conditions several gates share.
  auto cycloLimits() const { return anyOf(magnitude(I::cdu, Op::Greater, 15), magnitude(I::cdpp, Op::Greater, 12)); }
  auto smallCentre() const {
    return listOf(magnitude(I::vdpp, Op::AtMost, 3), magnitude(I::vdo, Op::AtMost, 3),
                  magnitude(I::vdu, Op::AtMost, 3));
  }
  Condition vdppSmall() const { return magnitude(I::vdpp, Op::AtMost, 3); }
  auto verticalRectusTest() const {
    return allOf(anyOf(magnitude(I::vdpp, Op::Greater, 15), is(I::laabw, Op::Less, 9), is(I::laauf, Op::Less, 7),
                       is(I::raabw, Op::Less, 9), is(I::raauf, Op::Less, 7)),
                 Fact{"keine Diagnosegruppe Parese", !group(DiagGroup::optParese)});
  }
  auto excursionsSufficient() const {
    return anyOf(smallCentre(), allOf(is(I::raauf, Op::AtLeast, 6), is(I::raabw, Op::AtLeast, 9),
                                      is(I::laauf, Op::AtLeast, 6), is(I::laabw, Op::AtLeast, 9)));
  }
};

}  // namespace velaro
