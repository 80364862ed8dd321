#include "engine/indication.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "analysis/horizontal/concomitant_esodeviation.h"
#include "analysis/horizontal/concomitant_exodeviation.h"
#include "analysis/horizontal/paretic_esodeviation.h"
#include "analysis/horizontal/paretic_exodeviation.h"
#include "analysis/routine_helpers.h"
#include "analysis/vertical/cyclodeviation.h"
#include "analysis/vertical/head_posture.h"
#include "analysis/vertical/oblique_dysfunction.h"
#include "analysis/vertical/patterns.h"
#include "analysis/vertical/vertical_rectus.h"
#include "engine/comparison.h"
#include "engine/dose_finishing.h"
#include "engine/explanation_builder.h"
#include "engine/explanation_text.h"
#include "engine/indication_text.h"

namespace velaro {

namespace {

// The analysis of one request; the stage values live here and die with the run.
class IndicationRun {
 public:
  explicit IndicationRun(RunContext& ctx) : r_(ctx.record), ctx_(ctx) {}

  void analyse() {
    deriveEyeDesignation();
    switch (selectStages()) {
      case Stage::Horizontal:
        if (!horizontalStage()) return;
        if (!ctx_.store.verticalConsidered) break;
        [[fallthrough]];
      case Stage::Vertical:
        if (!verticalStage()) return;
        break;
      case Stage::Cyclo:
        break;
    }
    if (!cycloStage()) return;
    headPostureStage();
  }

 private:
  enum class Stage { Horizontal, Vertical, Cyclo };

  const CaseRecord& r_;
  RunContext& ctx_;
  Comparison vdppSmall_{"|vdpp|", 0, Op::AtMost, 3};  // set by the vertical stage
  double vdRatioRL_ = 0;
  int vdRatioLR_ = 0;
  bool verticalRectusCase_ = false;
  bool excursionLimited_ = false;
  bool sursoaddDone_ = false;
  bool deorsoaddDone_ = false;

  bool group(DiagGroup g) const { return r_.diagGroup == g; }

  // Takes down a comparison of the driver with the fields it read; costs nothing without a recorder.
  template <typename Text>
  void note(Text text, std::initializer_list<const int16_t*> fields) {
    if (!ctx_.recorder) return;
    ctx_.recorder->decide(text());
    for (const int16_t* field : fields) ctx_.recorder->readField(*field);
  }
  // A comparison that chose the stages.
  template <typename Text>
  void noteStages(Text text, std::initializer_list<const int16_t*> fields) {
    if (!ctx_.recorder) return;
    ctx_.recorder->decideStages(text());
    for (const int16_t* field : fields) ctx_.recorder->readField(*field);
  }
  void stage(const char* name) {
    if (ctx_.recorder) ctx_.recorder->enterStage(name);
  }

  void deriveEyeDesignation() {
    if (r_.sqe == "R")
      ctx_.augStr = "RA";
    else if (r_.sqe == "L")
      ctx_.augStr = "LA";
    else if (r_.sqe == "B")
      ctx_.augStr = "BA";
  }

  void consider(bool horizontal, bool vertical, bool cyclo) {
    ctx_.store.horizontalConsidered = horizontal;
    ctx_.store.verticalConsidered = vertical;
    ctx_.store.cycloConsidered = cyclo;
  }

  Stage selectStages() {
    if (group(DiagGroup::optN6Par) || group(DiagGroup::optRetrakt)) {
      noteStages([] { return std::string("Diagnosegruppe Abduzensparese oder Retraktions-Syndrom: nur horizontal"); },
                 {});
      consider(true, false, false);
      return Stage::Horizontal;
    }
    if (group(DiagGroup::optN4Par)) {
      ctx_.store.horizontalConsidered = false;
      ctx_.store.verticalConsidered =
          (ctx_.augStr != "BA" && (r_.vdre <= -5 || r_.vdli >= 5)) || (r_.cdpp <= 12 && r_.cdu <= 15);
      if (!ctx_.store.verticalConsidered) ctx_.store.cycloConsidered = true;
      noteStages(
          [&] {
            return "Diagnosegruppe Trochlearisparese: vertikal " + yesNo(ctx_.store.verticalConsidered) + " (" +
                   val("vdre", r_.vdre) + ", " + val("vdli", r_.vdli) + ", " + val("cdpp", r_.cdpp) + ", " +
                   val("cdu", r_.cdu) + ")";
          },
          {&r_.vdre, &r_.vdli, &r_.cdpp, &r_.cdu});
    }
    if (!ctx_.store.horizontalConsidered && !ctx_.store.verticalConsidered) return Stage::Cyclo;
    if (group(DiagGroup::optParese)) selectByParesisMeans();
    if (!ctx_.store.horizontalConsidered && !ctx_.store.verticalConsidered) return Stage::Cyclo;
    return ctx_.store.horizontalConsidered ? Stage::Horizontal : Stage::Vertical;
  }

  void selectByParesisMeans() {
    double meanHD = std::abs(r_.hdpp + r_.hdre + r_.hdli) / 3.0;
    double meanVD = std::abs(r_.vdpp + r_.vdre + r_.vdli) / 3.0;
    float meanCD = static_cast<float>(std::abs(r_.cdo + r_.cdpp + r_.cdu) / 3.0);
    noteStages(
        [&] {
          return "Diagnosegruppe Parese: Mittelwerte HD " + amount(meanHD) + ", VD " + amount(meanVD) + ", ZD " +
                 amount(meanCD);
        },
        {&r_.hdpp, &r_.hdre, &r_.hdli, &r_.vdpp, &r_.vdre, &r_.vdli, &r_.cdo, &r_.cdpp, &r_.cdu});
    if (meanHD > 2 * meanVD && meanHD > 2 * meanCD)
      consider(true, false, false);
    else if (meanVD > 2 * meanHD && meanVD > 2 * meanCD)
      consider(false, true, false);
    else if (meanCD > 2 * meanHD && meanCD > 2 * meanVD)
      consider(false, false, true);
  }

  // Each stage returns false when the analysis is to stop.
  bool horizontalStage() {
    stage("horizontal");
    incomitanceWithSmallPrimaryAngle();
    if (ctx_.store.diagnosisFound) return false;
    const Comparison exoNear{"hdn", r_.hdn, Op::Less, -4}, exoDistance{"hdpp", r_.hdpp, Op::Less, -4};
    const Comparison exoLeft{"hdli", r_.hdli, Op::Less, -4}, exoRight{"hdre", r_.hdre, Op::Less, -4};
    const Comparison esoDistance{"hdpp", r_.hdpp, Op::Greater, 4}, esoNear{"hdn", r_.hdn, Op::Greater, 4};
    const Comparison esoLeft{"hdli", r_.hdli, Op::Greater, 4}, esoRight{"hdre", r_.hdre, Op::Greater, 4};
    if (exoNear.holds() || (exoDistance.holds() && (exoLeft.holds() || exoRight.holds()))) {
      note(
          [&] {
            return "Exodeviation: " + describe(exoNear) + " oder (" + describe(exoDistance) + " und (" +
                   describe(exoLeft) + " oder " + describe(exoRight) + "))";
          },
          {&r_.hdn, &r_.hdpp, &r_.hdli, &r_.hdre});
      exodeviation();
    } else if ((esoDistance.holds() || esoNear.holds()) && (esoLeft.holds() || esoRight.holds() || esoNear.holds())) {
      note(
          [&] {
            return "Esodeviation: (" + describe(esoDistance) + " oder " + describe(esoNear) + ") und (" +
                   describe(esoLeft) + " oder " + describe(esoRight) + " oder " + describe(esoNear) + ")";
          },
          {&r_.hdpp, &r_.hdn, &r_.hdli, &r_.hdre});
      esodeviation();
    }
    return !ctx_.store.diagnosisFound;
  }

  void incomitanceWithSmallPrimaryAngle() {
    const Comparison smallPrimary{"|hdpp|", std::abs(r_.hdpp), Op::AtMost, 4};
    const Comparison left{"|hdli|", std::abs(r_.hdli), Op::Greater, 4};
    const Comparison right{"|hdre|", std::abs(r_.hdre), Op::Greater, 4};
    if (!smallPrimary.holds() || !(left.holds() || right.holds())) return;
    note(
        [&] {
          return "Inkomitanz bei kleinem Hauptwinkel: " + describe(smallPrimary) + " und (" + describe(left) +
                 " oder " + describe(right) + ")";
        },
        {&r_.hdpp, &r_.hdli, &r_.hdre});
    if (r_.hdli > 4 || r_.hdre > 4 || group(DiagGroup::optRetrakt) || group(DiagGroup::optN6Par))
      callEsopar();
    else if (r_.hdre < -4 || r_.hdli < -4)
      callExopar();
    ausvar(ctx_);
  }

  HorizontalFindings horizontalFindings() const {
    return {r_.hdli, r_.hdpp, r_.hdre, r_.vdli, r_.vdpp, r_.vdre, r_.zhorz, r_.raabd, r_.raadd, r_.laabd, r_.laadd};
  }

  void callEsopar() { esopar(ctx_, horizontalFindings()); }
  void callExopar() { exopar(ctx_, horizontalFindings()); }

  void exodeviation() {
    const Comparison tests[] = {{"hdpp − hdli", r_.hdpp - r_.hdli, Op::AtLeast, 4},
                                {"hdpp − hdre", r_.hdpp - r_.hdre, Op::AtLeast, 4},
                                {"raadd", r_.raadd, Op::AtMost, 9},
                                {"laadd", r_.laadd, Op::AtMost, 9}};
    const bool incomitant = anyHolds(tests);
    note(
        [&] {
          return "Inkomitanz oder verminderte Adduktion: " + describeAll(tests, " oder ") +
                 (incomitant ? " – inkomitant" : " – konkomitant");
        },
        {&r_.hdpp, &r_.hdli, &r_.hdre, &r_.raadd, &r_.laadd});
    if (incomitant) {
      callExopar();
    } else {
      ctx_.DiagString = r_.nrc == "J" ? "Intermittierende Exotropie oder Exophorie" : "(Infantile) Exotropie";
      exocom(ctx_, r_.hdpp, r_.hdn);
    }
    ausvar(ctx_);
  }

  void esodeviation() {
    const Comparison tests[] = {{"hdli − hdpp", r_.hdli - r_.hdpp, Op::Less, 4},
                                {"hdre − hdpp", r_.hdre - r_.hdpp, Op::Less, 4},
                                {"raabd", r_.raabd, Op::Greater, 9},
                                {"laabd", r_.laabd, Op::Greater, 9}};
    const bool retractionOrSixthNerve = group(DiagGroup::optRetrakt) || group(DiagGroup::optN6Par);
    const bool concomitant = allHold(tests) && !retractionOrSixthNerve;
    note(
        [&] {
          return "Konkomitanz: " + describeAll(tests, " und ") + " und keine Diagnosegruppe Retraktions-Syndrom " +
                 "oder Abduzensparese " + (retractionOrSixthNerve ? "✗" : "✓") +
                 (concomitant ? " – konkomitant" : " – inkomitant");
        },
        {&r_.hdpp, &r_.hdli, &r_.hdre, &r_.raabd, &r_.laabd});
    if (concomitant) {
      if (r_.nrc == "J") {
        ctx_.DiagString = "Normosensorische Esotropie oder Esophorie";
      } else {
        ctx_.DiagString = "(Infantile) Esotropie";
        if (group(DiagGroup::optLabET)) ctx_.DiagString += ", labile Esotropie";
      }
      esocom(ctx_, r_.hdpp, r_.hdn);
    } else {
      callEsopar();
    }
    ausvar(ctx_);
  }

  bool verticalStage() {
    stage("vertical");
    const Comparison centre[] = {{"|vdpp|", std::abs(r_.vdpp), Op::AtMost, 3},
                                 {"|vdo|", std::abs(r_.vdo), Op::AtMost, 3},
                                 {"|vdu|", std::abs(r_.vdu), Op::AtMost, 3}};
    const bool smallCentre = allHold(centre);
    excursionLimited_ = !(smallCentre || (r_.raauf >= 6 && r_.raabw >= 9 && r_.laauf >= 6 && r_.laabw >= 9));
    if (smallCentre && ((std::abs(r_.vdli) <= 3 && std::abs(r_.vdre) <= 3) || r_.cdpp > 12)) return patterns(centre);
    sursoaddDone_ = deorsoaddDone_ = false;
    verticalRectusCase_ = (std::abs(r_.vdpp) > 15 || r_.laabw < 9 || r_.laauf < 7 || r_.raabw < 9 || r_.raauf < 7) &&
                          !group(DiagGroup::optParese);
    vdppSmall_ = centre[0];
    computeRatios();
    obliqueGate(kUpshoot);
    obliqueGate(kDownshoot);
    verticalRectusStep();
    return !ctx_.store.diagnosisFound;
  }

  void computeRatios() {
    if (r_.vdre != 0 && r_.vdli != 0) {
      vdRatioRL_ = static_cast<double>(r_.vdre) / r_.vdli;
      vdRatioLR_ = static_cast<int>(std::nearbyint(static_cast<double>(r_.vdli) / r_.vdre));
    } else {
      vdRatioRL_ = 0;
      vdRatioLR_ = 0;
    }
  }

  bool obliqueGateOpen(bool a, bool b) const { return (a || b) && !verticalRectusCase_ && !excursionLimited_; }
  bool signsDiffer() const { return sgn(r_.vdre) != sgn(r_.vdli); }

  // Up- and downshoot in adduction are one rule mirrored: the downshoot reads every vertical angle
  // and the pattern's difference of up and down gaze with the opposite sign.
  struct Shoot {
    int sign;
    const char* strabismus;
    void (*routine)(RunContext&, const ObliqueSide&);
    bool RunContext::*pattern;
    bool IndicationRun::*done;
  };
  static constexpr Shoot kUpshoot{1, "sursoadductorius", sursoadd, &RunContext::significantVPattern,
                                  &IndicationRun::sursoaddDone_};
  static constexpr Shoot kDownshoot{-1, "deorsoadductorius", deorsoadd, &RunContext::significantAPattern,
                                    &IndicationRun::deorsoaddDone_};

  // A test of the upshoot's rule as the downshoot, which reads every sign the other way, makes it.
  static Comparison shootTest(const Shoot& shoot, const char* left, int value, Op upshootOp, int upshootLimit) {
    return {left, value, shoot.sign > 0 ? upshootOp : mirrored(upshootOp), upshootLimit * shoot.sign};
  }

  void obliqueGate(const Shoot& shoot) {
    const Comparison right = shootTest(shoot, "vdre", r_.vdre, Op::Less, -3);
    const Comparison left = shootTest(shoot, "vdli", r_.vdli, Op::Greater, 3);
    bool a = right.holds() && (vdRatioRL_ >= 2 || signsDiffer() || vdppSmall_.holds());
    bool b = left.holds() && (signsDiffer() || vdRatioLR_ >= 2 || vdppSmall_.holds());
    if (!obliqueGateOpen(a, b)) return;
    note(
        [&] {
          return std::string("Strab. ") + shoot.strabismus + " möglich: " + describe(right) + " oder " +
                 describe(left) + ", Hebung und Senkung ausreichend";
        },
        {&r_.vdre, &r_.vdli});
    const Comparison vPattern{"hdu − hdo", r_.hdu - r_.hdo, Op::Greater, 3};
    if (shoot.sign < 0 && vPattern.holds()) return downshootWithVPattern(vPattern, left, right);
    bool& pattern = ctx_.*shoot.pattern;
    const Comparison significant = shootTest(shoot, "hdu − hdo", r_.hdu - r_.hdo, Op::Greater, 8);
    if (significant.holds()) pattern = true;
    // The right eye's shoot shows as the left eye's deviation in left gaze, and the other way round.
    const ShootEye rightEye{"RA", left, shootTest(shoot, "vdpp − vdli", r_.vdpp - r_.vdli, Op::Less, 0),
                            shootTest(shoot, "vdli", r_.vdli, Op::AtLeast, -2)};
    const ShootEye leftEye{"LA", right, shootTest(shoot, "vdpp − vdre", r_.vdpp - r_.vdre, Op::Greater, 0),
                           shootTest(shoot, "vdre", r_.vdre, Op::AtMost, 2)};
    for (const ShootEye& eye : {rightEye, leftEye}) {
      if (shoots(shoot, eye, significant))
        runShoot(shoot, eye.name[0] == 'R' ? RightEye : LeftEye);
      else if (eye.beyond.holds() && !vdppSmall_.holds())
        ausvar(ctx_, noIndication(eye.name, shoot.strabismus));
    }
  }

  // One eye's test: a deviation beyond the limit toward which the centre leans (or a small centre),
  // or one within it with a significant pattern.
  struct ShootEye {
    const char* name;
    Comparison beyond, toward, within;
  };

  bool shoots(const Shoot& shoot, const ShootEye& eye, const Comparison& significant) {
    const bool pattern = ctx_.*shoot.pattern;
    note(
        [&] {
          return std::string(eye.name) + ": " + describe(eye.beyond) + " und (" + describe(eye.toward) + " oder " +
                 describe(vdppSmall_) + "), oder " + describe(eye.within) + " mit " + (shoot.sign > 0 ? "V" : "A") +
                 "-Symptom " + describe(significant);
        },
        {&r_.vdre, &r_.vdli, &r_.vdpp, &r_.hdo, &r_.hdu});
    return (eye.beyond.holds() && (eye.toward.holds() || vdppSmall_.holds())) || (eye.within.holds() && pattern);
  }

  void runShoot(const Shoot& shoot, int eye) {
    ctx_.augStr = eye == RightEye ? "RA" : "LA";
    shoot.routine(ctx_, obliqueSide(eye));
    ausvar(ctx_);
    this->*shoot.done = true;
  }

  void downshootWithVPattern(const Comparison& vPattern, const Comparison& left, const Comparison& right) {
    note([&] { return "V-Symptom widerspricht: " + describe(vPattern); }, {&r_.hdo, &r_.hdu});
    if (left.holds())
      ctx_.augStr = "RA";
    else if (right.holds())
      ctx_.augStr = "LA";
    ausvar(ctx_, "Widersprüchliche Eingaben: Strab. deorsoadductorius " + ctx_.augStr + " mit V-Symptom?");
    ctx_.store.diagnosisFound = true;
  }

  // The right eye adducts in left gaze and abducts in right gaze, the left eye the other way round.
  ObliqueSide obliqueSide(int eye) const {
    if (eye == RightEye)
      return {r_.hdo,   r_.hdu,  r_.vdlio, r_.vdli, r_.vdliu, r_.vdpp,
              r_.vdreo, r_.vdre, r_.vdreu, r_.cdpp, r_.zneig, r_.zvert};
    return {r_.hdo,   r_.hdu,  r_.vdreo, r_.vdre, r_.vdreu, r_.vdpp,
            r_.vdlio, r_.vdli, r_.vdliu, r_.cdpp, r_.zneig, r_.zvert};
  }

  static std::string noIndication(const std::string& eye, const std::string& strabismus) {
    return "Für " + eye + " keine Indikationsstellung möglich:" + " Vertikaldeviation in PP passt nicht zu Strab. " +
           strabismus + " " + eye + "!";
  }

  void verticalRectusStep() {
    if (!verticalRectusCase_ && (sursoaddDone_ || deorsoaddDone_ || ctx_.store.diagnosisFound)) return;
    bool up = sgn(r_.vdreo) != sgn(r_.vdlio) || sgn(r_.vdo) == sgn(r_.vdreo) || std::abs(r_.vdo) >= 3;
    bool primary = sgn(r_.vdpp) == sgn(r_.vdre) || sgn(r_.vdre) != sgn(r_.vdli) || std::abs(r_.vdpp) >= 3;
    bool down = sgn(r_.vdreu) != sgn(r_.vdliu) || sgn(r_.vdu) == sgn(r_.vdreu) || std::abs(r_.vdu) >= 3;
    note(
        [&] {
          return "Vertikale Recti: " + val("vdo", r_.vdo) + ", " + val("vdpp", r_.vdpp) + ", " + val("vdu", r_.vdu) +
                 (up && primary && down ? " stimmig" : " widersprüchlich oder zu klein");
        },
        {&r_.vdo, &r_.vdpp, &r_.vdu, &r_.vdreo, &r_.vdlio, &r_.vdre, &r_.vdli, &r_.vdreu, &r_.vdliu});
    if (up && primary && down) {
      const VerticalFindings findings{r_.vdo,   r_.vdpp,  r_.vdu,   r_.cdpp, r_.raauf,
                                      r_.raabw, r_.laauf, r_.laabw, r_.zvert};
      vrvd(ctx_, findings);
      ausvar(ctx_);
    } else {
      ausvar(ctx_, "Widersprüchliche Eingaben, zu kleine Winkel oder fehlende VD-Werte!");
    }
    ctx_.store.diagnosisFound = true;
  }

  std::array<Comparison, 2> cycloLimits() const {
    return {{{"|cdu|", std::abs(r_.cdu), Op::Greater, 15}, {"|cdpp|", std::abs(r_.cdpp), Op::Greater, 12}}};
  }
  bool cycloOutOfRange() const { return anyHolds(cycloLimits()); }

  bool patterns(const Comparison (&centre)[3]) {
    stage("patterns");
    note([&] { return "Muster ohne Vertikalabweichung: " + describeAll(centre, ", "); }, {&r_.vdpp, &r_.vdo, &r_.vdu});
    if (!cycloOutOfRange()) {
      ctx_.DiagString = "";
      if (callPattern()) ausvar(ctx_);
    }
    return !ctx_.store.diagnosisFound;
  }

  // The patterns in the order they are tested; the first whose comparisons all hold is taken.
  bool callPattern() {
    const int up = r_.hdo, centre = r_.hdpp, down = r_.hdu;
    const Comparison v[] = {{"hdu − hdo", down - up, Op::Greater, 7},
                            {"hdu − hdpp", down - centre, Op::Greater, 0},
                            {"hdpp − hdo", centre - up, Op::Greater, 0}};
    const Comparison a[] = {{"hdo − hdu", up - down, Op::Greater, 5},
                            {"hdpp − hdu", centre - down, Op::Greater, 0},
                            {"hdo − hdpp", up - centre, Op::Greater, 0}};
    const Comparison x[] = {{"hdpp − hdu", centre - down, Op::Greater, 4}, {"hdpp − hdo", centre - up, Op::Greater, 4}};
    const Comparison l[] = {{"|hdpp − hdo|", std::abs(centre - up), Op::Less, 3},
                            {"hdpp − hdu", centre - down, Op::Greater, 4}};
    const Comparison y[] = {{"|hdpp − hdu|", std::abs(centre - down), Op::Less, 3},
                            {"hdpp − hdo", centre - up, Op::Greater, 7}};
    note(
        [&] {
          return "V: " + describeAll(v, ", ") + "; A: " + describeAll(a, ", ") + "; X: " + describeAll(x, ", ") +
                 "; Lambda: " + describeAll(l, ", ") + "; Y: " + describeAll(y, ", ");
        },
        {&r_.hdo, &r_.hdpp, &r_.hdu});
    if (allHold(v))
      vsymp(ctx_);
    else if (allHold(a))
      asymp(ctx_);
    else if (allHold(x))
      xsymp(ctx_);
    else if (allHold(l))
      lambda(ctx_);
    else if (allHold(y))
      ysymp(ctx_);
    else
      return false;
    return true;
  }

  bool cycloStage() {
    stage("cyclo");
    if (cycloOutOfRange()) {
      note([&] { return "Zyklodeviation: " + describeAll(cycloLimits(), " oder "); }, {&r_.cdu, &r_.cdpp});
      zyklo(ctx_, r_.hdo, r_.hdu, r_.cdpp);
      ausvar(ctx_);
      ctx_.store.verticalConsidered = true;
      ctx_.store.diagnosisFound = true;
    }
    return !ctx_.store.diagnosisFound;
  }

  void headPostureStage() {
    stage("headPosture");
    const Comparison turn{"|zhorz|", std::abs(r_.zhorz), Op::Greater, 9};
    if (turn.holds()) {
      note([&] { return "Kopfdrehung: " + describe(turn); }, {&r_.zhorz});
      horzh(ctx_, r_.zhorz);
      ausvar(ctx_);
    }
    const Comparison chin{"|zvert|", std::abs(r_.zvert), Op::Greater, 9};
    if (chin.holds()) {
      note([&] { return "Kinnhebung oder -senkung: " + describe(chin); }, {&r_.zvert});
      vertzh(ctx_, r_.zvert);
      ausvar(ctx_);
    }
    const Comparison tilt{"|zneig|", std::abs(r_.zneig), Op::Greater, 9};
    if (tilt.holds()) {
      note([&] { return "Kopfneigung: " + describe(tilt); }, {&r_.zneig});
      neigzh(ctx_, r_.zneig);
      ausvar(ctx_);
    }
  }
};

TextColour operationColour(const ResultStore& store) {
  return store.doseLimitExceeded || store.tooManyRecti ? TextColour::Red : TextColour::Blue;
}

}  // namespace

namespace {

// The analysis, the finishing and the operations, with their lines when `withLines`; `explanation` is
// filled when given.
IndicationResult run(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye,
                     Explanation* explanation, bool withLines) {
  IndicationResult out;
  ResultStore& store = out.store;
  std::optional<Recorder> recorder;
  if (explanation) recorder.emplace(record);
  {
    RunContext ctx(record, store);
    ctx.augStr = previousEye;
    if (recorder) ctx.recorder = &*recorder;
    IndicationRun(ctx).analyse();
    store.augStr = ctx.augStr;
  }
  out.rawDoses = store.doses;
  FinishingOutcome finishing = finishDoses(record, store, explanation != nullptr);
  out.axialLengthRA = finishing.axialLengthRA;
  out.axialLengthLA = finishing.axialLengthLA;
  out.showWarn3 = finishing.showWarn3;
  out.warn3Text = std::move(finishing.warn3Text);
  out.operations = withLines ? buildOperationLines(store) : proposedOperations(store);
  out.indikationColour = operationColour(store);
  out.showLimitWarning = store.doseLimitExceeded && !hideLimitWarning;
  if (explanation) *explanation = buildExplanation(*recorder, record, out, finishing.steps);
  return out;
}

}  // namespace

IndicationResult Indication(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye,
                            Explanation* explanation) {
  IndicationResult out = run(record, hideLimitWarning, previousEye, explanation, true);
  markNegligibleAsConsidered(record, out.store);
  out.hinweis = composeHinweis(out.store);
  out.indikation = composeIndikation(out.store);
  return out;
}

IndicationResult operationsOnly(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye) {
  return run(record, hideLimitWarning, previousEye, nullptr, false);
}

}  // namespace velaro
