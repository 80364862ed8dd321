/*
 * Decides the vertical part of an indication run. When the vertical deviations are small, only the
 * horizontal patterns are tried; otherwise the ratios of the side-gaze deviations are computed,
 * the upshoot and downshoot gates follow in turn, and the vertical rectus step comes last. The
 * steps share state in the run and in ctx_: the done flags, the rectus flag and the ratios must be
 * set before the gates and the rectus step use them. verticalStage returns true while no diagnosis
 * has been found.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "analysis/vertical/oblique_dysfunction.h"
#include "analysis/vertical/patterns.h"
#include "analysis/vertical/vertical_rectus.h"
#include "engine/indication_run.h"

namespace velaro {

// Up- and downshoot in adduction are one rule mirrored: the downshoot reads every vertical angle
// and the pattern's difference of up and down gaze with the opposite sign.
struct IndicationRun::Shoot {
  int sign;
  const char* strabismus;
  const char* gate;     // the gate's label
  const char* pattern;  // the pattern that makes a small deviation count
  void (*routine)(RunContext&, const ObliqueSide&);
  bool RunContext::*patternFound;
  // Set by runShoot; verticalRectusStep reads it to skip its own test unless verticalRectusCase_
  // is set.
  bool IndicationRun::*done;
};

const IndicationRun::Shoot IndicationRun::kUpshoot{1,
                                                   "sursoadductorius",
                                                   "Strab. sursoadductorius möglich",
                                                   "V-Symptom festgestellt",
                                                   sursoadd,
                                                   &RunContext::significantVPattern,
                                                   &IndicationRun::sursoaddDone_};
const IndicationRun::Shoot IndicationRun::kDownshoot{-1,
                                                     "deorsoadductorius",
                                                     "Strab. deorsoadductorius möglich",
                                                     "A-Symptom festgestellt",
                                                     deorsoadd,
                                                     &RunContext::significantAPattern,
                                                     &IndicationRun::deorsoaddDone_};

// One eye's test: a deviation beyond the limit toward which the centre leans (or a small centre),
// or one within it with a significant pattern.
struct IndicationRun::ShootEye {
  const char* name;
  Condition beyond, toward, within;
};

bool IndicationRun::verticalStage() {
  stage("vertical");
  // The side-gaze values vdli and vdre may be larger than 3 here if cdpp exceeds 12; the three
  // middle values may not.
  const auto patternsOnly = listOf(
      magnitude(I::vdpp, Op::AtMost, 3), magnitude(I::vdo, Op::AtMost, 3), magnitude(I::vdu, Op::AtMost, 3),
      anyOf(allOf(magnitude(I::vdli, Op::AtMost, 3), magnitude(I::vdre, Op::AtMost, 3)), is(I::cdpp, Op::Greater, 12)));
  if (patternsOnly.holds()) {
    stage("patterns");
    if (ctx_.recorder) note("Muster ohne Vertikalabweichung", patternsOnly, "", false);
    return patterns();
  }
  sursoaddDone_ = deorsoaddDone_ = false;
  verticalRectusCase_ = verticalRectusTest().holds();
  computeRatios();
  obliqueGate(kUpshoot);
  obliqueGate(kDownshoot);
  verticalRectusStep();
  return !ctx_.store.diagnosisFound;
}

void IndicationRun::computeRatios() {
  // A ratio of 0 stands for no ratio when either value is 0: it avoids the division and cannot
  // reach the gates' limit of 2.
  if (r_.vdre != 0 && r_.vdli != 0) {
    vdRatioRL_ = static_cast<double>(r_.vdre) / r_.vdli;
    // Only this ratio is rounded, so the two sides differ: vdli 6 with vdre 4 gives 1.5, rounded
    // to 2, and meets the limit, while vdre -6 with vdli -4 stays at 1.5 and misses it. In the
    // default rounding mode nearbyint takes halves to the even number, so 2.5 also becomes 2.
    vdRatioLR_ = static_cast<int>(std::nearbyint(static_cast<double>(r_.vdli) / r_.vdre));
  } else {
    vdRatioRL_ = 0;
    vdRatioLR_ = 0;
  }
}

// A test of the upshoot's rule as the downshoot, which reads every sign the other way, makes it.
Condition IndicationRun::shootTest(const Shoot& shoot, Quantity left, Op upshootOp, int upshootLimit) {
  // The upshoot's vdre < -3 becomes vdre > 3 for the downshoot, and its vdli >= -2 becomes vdli <=
  // 2.
  return {left, shoot.sign > 0 ? upshootOp : mirrored(upshootOp), upshootLimit * shoot.sign};
}

void IndicationRun::obliqueGate(const Shoot& shoot) {
  const Condition right = shootTest(shoot, Quantity::of(r_, I::vdre), Op::Less, -3);
  const Condition left = shootTest(shoot, Quantity::of(r_, I::vdli), Op::Greater, 3);
  const Ratio ratioRL{"# / #", vdRatioRL_, I::vdre, I::vdli, Op::AtLeast, 2};
  const Ratio ratioLR{"# / # gerundet", static_cast<double>(vdRatioLR_), I::vdli, I::vdre, Op::AtLeast, 2};
  const auto possible =
      allOf(anyOf(allOf(right, anyOf(ratioRL, signsDiffer(I::vdre, I::vdli), vdppSmall())),
                  allOf(left, anyOf(signsDiffer(I::vdre, I::vdli), ratioLR, vdppSmall()))),
            notThat(later([this] { return verticalRectusTest(); })), later([this] { return excursionsSufficient(); }));
  if (!passes(shoot.gate, possible)) return;
  // Only the downshoot is checked against a V pattern: hdu above hdo by more than 3 contradicts it
  // and ends the gate before any routine runs.
  if (shoot.sign < 0 && passes("V-Symptom widerspricht", difference(I::hdu, I::hdo, Op::Greater, 3)))
    return downshootWithVPattern(left, right);
  const Condition significant = shootTest(shoot, Quantity::difference(r_, I::hdu, I::hdo), Op::Greater, 8);
  // Stored before the eyes are tested, because shoots reads the flag as well; this gate sets it
  // but does not clear it.
  if (significant.holds()) ctx_.*shoot.patternFound = true;
  // The right eye's shoot shows as the left eye's deviation in left gaze, and the other way round.
  const ShootEye rightEye{"RA", left, shootTest(shoot, Quantity::difference(r_, I::vdpp, I::vdli), Op::Less, 0),
                          shootTest(shoot, Quantity::of(r_, I::vdli), Op::AtLeast, -2)};
  const ShootEye leftEye{"LA", right, shootTest(shoot, Quantity::difference(r_, I::vdpp, I::vdre), Op::Greater, 0),
                         shootTest(shoot, Quantity::of(r_, I::vdre), Op::AtMost, 2)};
  for (const ShootEye& eye : {rightEye, leftEye}) {
    if (shoots(shoot, eye, significant))
      runShoot(shoot, eye.name[0] == 'R' ? RightEye : LeftEye);
    else if (passes("Vertikaldeviation in PP passt nicht", allOf(eye.beyond, notThat(vdppSmall()))))
      ausvar(ctx_, "Für " + std::string(eye.name) + " keine Indikationsstellung möglich:" +
                       " Vertikaldeviation in PP passt nicht zu Strab. " + shoot.strabismus + " " + eye.name + "!");
  }
}

bool IndicationRun::shoots(const Shoot& shoot, const ShootEye& eye, const Condition& significant) {
  // The pattern counts when it is significant now or was found before.
  const Fact found{shoot.pattern, ctx_.*shoot.patternFound, {I::hdo, I::hdu}, 2};
  const auto shooting =
      anyOf(allOf(eye.beyond, anyOf(eye.toward, vdppSmall())), allOf(eye.within, anyOf(significant, found)));
  return decides(eye.name, shooting, "", "");
}

void IndicationRun::runShoot(const Shoot& shoot, int eye) {
  ctx_.augStr = eye == RightEye ? "RA" : "LA";
  shoot.routine(ctx_, obliqueSide(eye));
  ausvar(ctx_);
  this->*shoot.done = true;
}

// The gate has passed here, so left or right holds and augStr gets a value; when both hold, the
// right eye is named. Setting diagnosisFound makes verticalStage return false.
void IndicationRun::downshootWithVPattern(const Condition& left, const Condition& right) {
  if (left.holds())
    ctx_.augStr = "RA";
  else if (right.holds())
    ctx_.augStr = "LA";
  ausvar(ctx_, "Widersprüchliche Eingaben: Strab. deorsoadductorius " + ctx_.augStr + " mit V-Symptom?");
  ctx_.store.diagnosisFound = true;
}

// The right eye adducts in left gaze and abducts in right gaze, the left eye the other way round.
ObliqueSide IndicationRun::obliqueSide(int eye) const {
  if (eye == RightEye)
    return {at(I::hdo),   at(I::hdu),  at(I::vdlio), at(I::vdli), at(I::vdliu), at(I::vdpp),
            at(I::vdreo), at(I::vdre), at(I::vdreu), at(I::cdpp), at(I::zneig), at(I::zvert)};
  return {at(I::hdo),   at(I::hdu),  at(I::vdreo), at(I::vdre), at(I::vdreu), at(I::vdpp),
          at(I::vdlio), at(I::vdli), at(I::vdliu), at(I::cdpp), at(I::zneig), at(I::zvert)};
}

void IndicationRun::verticalRectusStep() {
  // Runs for a rectus case, or as the fallback when neither shoot ran and no diagnosis exists.
  if (!verticalRectusCase_ && (sursoaddDone_ || deorsoaddDone_ || ctx_.store.diagnosisFound)) return;
  // Up, level and down gaze must each agree; one failing row rejects the whole. vdreo 4, vdlio 2
  // and vdo -1 fail the up row, while with vdo -3 it passes on size alone.
  const auto consistent =
      allOf(anyOf(signsDiffer(I::vdreo, I::vdlio), signsAlike(I::vdo, I::vdreo), magnitude(I::vdo, Op::AtLeast, 3)),
            anyOf(signsAlike(I::vdpp, I::vdre), signsDiffer(I::vdre, I::vdli), magnitude(I::vdpp, Op::AtLeast, 3)),
            anyOf(signsDiffer(I::vdreu, I::vdliu), signsAlike(I::vdu, I::vdreu), magnitude(I::vdu, Op::AtLeast, 3)));
  if (decides("Vertikale Recti", consistent, " – stimmig", " – widersprüchlich oder zu klein")) {
    vrvd(ctx_, {at(I::vdo), at(I::vdpp), at(I::vdu), at(I::cdpp), at(I::raauf), at(I::raabw), at(I::laauf),
                at(I::laabw), at(I::zvert)});
    ausvar(ctx_);
  } else {
    ausvar(ctx_, "Widersprüchliche Eingaben, zu kleine Winkel oder fehlende VD-Werte!");
  }
  // Set after either branch, so contradictory input also ends the stage with false.
  ctx_.store.diagnosisFound = true;
}

bool IndicationRun::patterns() {
  if (passes("Keine Zyklodeviation", notThat(cycloLimits()))) {
    ctx_.DiagString = "";
    if (callPattern()) ausvar(ctx_);
  }
  return !ctx_.store.diagnosisFound;
}

// The patterns in the order they are tested; the first whose comparisons all hold is taken.
bool IndicationRun::callPattern() {
  // The order matters where patterns overlap: hdo 0, hdpp 9 and hdu 10 meet both V and Y and are
  // taken as V, but with hdu 9 the strict hdu > hdpp fails and Y is left. A goes before Lambda in
  // the same way.
  const auto v = listOf(difference(I::hdu, I::hdo, Op::Greater, 7), difference(I::hdu, I::hdpp, Op::Greater, 0),
                        difference(I::hdpp, I::hdo, Op::Greater, 0));
  const auto a = listOf(difference(I::hdo, I::hdu, Op::Greater, 5), difference(I::hdpp, I::hdu, Op::Greater, 0),
                        difference(I::hdo, I::hdpp, Op::Greater, 0));
  const auto x = listOf(difference(I::hdpp, I::hdu, Op::Greater, 4), difference(I::hdpp, I::hdo, Op::Greater, 4));
  const auto l =
      listOf(magnitudeOfDifference(I::hdpp, I::hdo, Op::Less, 3), difference(I::hdpp, I::hdu, Op::Greater, 4));
  const auto y =
      listOf(magnitudeOfDifference(I::hdpp, I::hdu, Op::Less, 3), difference(I::hdpp, I::hdo, Op::Greater, 7));
  if (ctx_.recorder) {
    FieldReads reads;
    // Reading v alone is enough: it compares hdo, hdpp and hdu, the same fields the other four
    // patterns use.
    v.read(reads);
    const auto text = [&](Naming n) {
      return "V: " + description(v, n) + "; A: " + description(a, n) + "; X: " + description(x, n) +
             "; Lambda: " + description(l, n) + "; Y: " + description(y, n);
    };
    record({text(Naming::Names), text(Naming::Words)}, reads, false);
  }
  if (v.holds())
    vsymp(ctx_);
  else if (a.holds())
    asymp(ctx_);
  else if (x.holds())
    xsymp(ctx_);
  else if (l.holds())
    lambda(ctx_);
  else if (y.holds())
    ysymp(ctx_);
  else
    return false;
  return true;
}

}  // namespace velaro
