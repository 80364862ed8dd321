#include "engine/indication.h"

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
  bool vdppSmall_ = false;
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
    if (r_.hdn < -4 || (r_.hdpp < -4 && (r_.hdli < -4 || r_.hdre < -4))) {
      note(
          [&] {
            return "Exodeviation: " + compared("hdn", r_.hdn, "<", -4) + " oder (" +
                   compared("hdpp", r_.hdpp, "<", -4) + " und (" + compared("hdli", r_.hdli, "<", -4) + " oder " +
                   compared("hdre", r_.hdre, "<", -4) + "))";
          },
          {&r_.hdn, &r_.hdpp, &r_.hdli, &r_.hdre});
      exodeviation();
    } else if ((r_.hdpp > 4 || r_.hdn > 4) && (r_.hdli > 4 || r_.hdre > 4 || r_.hdn > 4)) {
      note(
          [&] {
            return "Esodeviation: (" + compared("hdpp", r_.hdpp, ">", 4) + " oder " + compared("hdn", r_.hdn, ">", 4) +
                   ") und (" + compared("hdli", r_.hdli, ">", 4) + " oder " + compared("hdre", r_.hdre, ">", 4) +
                   " oder " + compared("hdn", r_.hdn, ">", 4) + ")";
          },
          {&r_.hdpp, &r_.hdn, &r_.hdli, &r_.hdre});
      esodeviation();
    }
    return !ctx_.store.diagnosisFound;
  }

  void incomitanceWithSmallPrimaryAngle() {
    if (std::abs(r_.hdpp) > 4 || (std::abs(r_.hdli) <= 4 && std::abs(r_.hdre) <= 4)) return;
    note(
        [&] {
          return "Inkomitanz bei kleinem Hauptwinkel: " + compared("|hdpp|", std::abs(r_.hdpp), "≤", 4) + " und (" +
                 compared("|hdli|", std::abs(r_.hdli), ">", 4) + " oder " +
                 compared("|hdre|", std::abs(r_.hdre), ">", 4) + ")";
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
    const bool incomitant = r_.hdpp - r_.hdli >= 4 || r_.hdpp - r_.hdre >= 4 || r_.raadd <= 9 || r_.laadd <= 9;
    note(
        [&] {
          return "Inkomitanz oder verminderte Adduktion: " + compared("hdpp − hdli", r_.hdpp - r_.hdli, "≥", 4) +
                 " oder " + compared("hdpp − hdre", r_.hdpp - r_.hdre, "≥", 4) + " oder " +
                 compared("raadd", r_.raadd, "≤", 9) + " oder " + compared("laadd", r_.laadd, "≤", 9) +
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
    bool concomitant = r_.hdli - r_.hdpp < 4 && r_.hdre - r_.hdpp < 4 && r_.raabd > 9 && r_.laabd > 9 &&
                       !group(DiagGroup::optRetrakt) && !group(DiagGroup::optN6Par);
    note(
        [&] {
          return "Konkomitanz: " + compared("hdli − hdpp", r_.hdli - r_.hdpp, "<", 4) + " und " +
                 compared("hdre − hdpp", r_.hdre - r_.hdpp, "<", 4) + " und " + compared("raabd", r_.raabd, ">", 9) +
                 " und " + compared("laabd", r_.laabd, ">", 9) + " und keine Diagnosegruppe Retraktions-Syndrom " +
                 "oder Abduzensparese " + (group(DiagGroup::optRetrakt) || group(DiagGroup::optN6Par) ? "✗" : "✓") +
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
    bool smallCentre = std::abs(r_.vdpp) <= 3 && std::abs(r_.vdo) <= 3 && std::abs(r_.vdu) <= 3;
    excursionLimited_ = !(smallCentre || (r_.raauf >= 6 && r_.raabw >= 9 && r_.laauf >= 6 && r_.laabw >= 9));
    if (smallCentre && ((std::abs(r_.vdli) <= 3 && std::abs(r_.vdre) <= 3) || r_.cdpp > 12)) return patterns();
    sursoaddDone_ = deorsoaddDone_ = false;
    verticalRectusCase_ = (std::abs(r_.vdpp) > 15 || r_.laabw < 9 || r_.laauf < 7 || r_.raabw < 9 || r_.raauf < 7) &&
                          !group(DiagGroup::optParese);
    vdppSmall_ = std::abs(r_.vdpp) <= 3;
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

  void obliqueGate(const Shoot& shoot) {
    const int vdre = shoot.sign * r_.vdre, vdli = shoot.sign * r_.vdli, vdpp = shoot.sign * r_.vdpp;
    bool a = vdre < -3 && (vdRatioRL_ >= 2 || signsDiffer() || vdppSmall_);
    bool b = vdli > 3 && (signsDiffer() || vdRatioLR_ >= 2 || vdppSmall_);
    if (!obliqueGateOpen(a, b)) return;
    note(
        [&] {
          return std::string("Strab. ") + shoot.strabismus +
                 " möglich: " + compared("vdre", r_.vdre, op(shoot, "<"), -3 * shoot.sign) + " oder " +
                 compared("vdli", r_.vdli, op(shoot, ">"), 3 * shoot.sign) + ", " +
                 compared("|vdpp|", std::abs(r_.vdpp), "≤", 15) + ", Hebung und Senkung nicht eingeschränkt";
        },
        {&r_.vdre, &r_.vdli, &r_.vdpp});
    if (shoot.sign < 0 && r_.hdu - r_.hdo > 3) return downshootWithVPattern(vdre, vdli);
    bool& pattern = ctx_.*shoot.pattern;
    if (shoot.sign * (r_.hdu - r_.hdo) > 8) pattern = true;
    noteShootEye(shoot, "RA", "vdli", r_.vdli);
    noteShootEye(shoot, "LA", "vdre", r_.vdre);
    // The right eye's shoot shows as the left eye's deviation in left gaze, and the other way round.
    if ((vdli > 3 && (vdpp < vdli || vdppSmall_)) || (vdli >= -2 && pattern))
      runShoot(shoot, RightEye);
    else if (vdli > 3 && !vdppSmall_)
      ausvar(ctx_, noIndication("RA", shoot.strabismus));
    if ((vdre < -3 && (vdpp > vdre || vdppSmall_)) || (vdre <= 2 && pattern))
      runShoot(shoot, LeftEye);
    else if (vdre < -3 && !vdppSmall_)
      ausvar(ctx_, noIndication("LA", shoot.strabismus));
  }

  // An operator of the upshoot's rule as the downshoot, which reads every sign the other way, writes it.
  static std::string op(const Shoot& shoot, const std::string& upshootOperator) {
    return shoot.sign > 0 ? upshootOperator : mirroredOperator(upshootOperator);
  }

  void noteShootEye(const Shoot& shoot, const char* eye, const char* field, const int16_t& value) {
    // The right eye's test reads vdli against 3 and -2, the left eye's vdre against -3 and 2.
    const int outer = eye[0] == 'R' ? 3 : -3, inner = eye[0] == 'R' ? -2 : 2;
    const char* outerOp = eye[0] == 'R' ? ">" : "<";
    const char* innerOp = eye[0] == 'R' ? "≥" : "≤";
    note(
        [&] {
          return std::string(eye) + ": " + compared(field, value, op(shoot, outerOp), outer * shoot.sign) + " und (" +
                 compared(std::string("vdpp − ") + field, r_.vdpp - value, op(shoot, eye[0] == 'R' ? "<" : ">"), 0) +
                 " oder " + compared("|vdpp|", std::abs(r_.vdpp), "≤", 3) + "), oder " +
                 compared(field, value, op(shoot, innerOp), inner * shoot.sign) + " mit " +
                 (shoot.sign > 0 ? "V" : "A") + "-Symptom " +
                 compared("hdu − hdo", r_.hdu - r_.hdo, op(shoot, ">"), 8 * shoot.sign);
        },
        {&value, &r_.vdpp, &r_.hdo, &r_.hdu});
  }

  void runShoot(const Shoot& shoot, int eye) {
    ctx_.augStr = eye == RightEye ? "RA" : "LA";
    shoot.routine(ctx_, obliqueSide(eye));
    ausvar(ctx_);
    this->*shoot.done = true;
  }

  void downshootWithVPattern(int vdre, int vdli) {
    if (vdli > 3)
      ctx_.augStr = "RA";
    else if (vdre < -3)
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

  bool cycloOutOfRange() const { return std::abs(r_.cdu) > 15 || std::abs(r_.cdpp) > 12; }

  bool patterns() {
    stage("patterns");
    note(
        [&] {
          return "Muster ohne Vertikalabweichung: " + compared("|vdpp|", std::abs(r_.vdpp), "≤", 3) + ", " +
                 compared("|vdo|", std::abs(r_.vdo), "≤", 3) + ", " + compared("|vdu|", std::abs(r_.vdu), "≤", 3);
        },
        {&r_.vdpp, &r_.vdo, &r_.vdu});
    if (!cycloOutOfRange()) {
      ctx_.DiagString = "";
      if (callPattern()) ausvar(ctx_);
    }
    return !ctx_.store.diagnosisFound;
  }

  bool callPattern() {
    notePattern();
    if (r_.hdu - r_.hdo > 7 && r_.hdu > r_.hdpp && r_.hdpp > r_.hdo)
      vsymp(ctx_);
    else if (r_.hdo - r_.hdu > 5 && r_.hdu < r_.hdpp && r_.hdpp < r_.hdo)
      asymp(ctx_);
    else if (r_.hdpp - r_.hdu > 4 && r_.hdpp - r_.hdo > 4)
      xsymp(ctx_);
    else if (std::abs(r_.hdpp - r_.hdo) < 3 && r_.hdpp - r_.hdu > 4)
      lambda(ctx_);
    else if (std::abs(r_.hdpp - r_.hdu) < 3 && r_.hdpp - r_.hdo > 7)
      ysymp(ctx_);
    else
      return false;
    return true;
  }

  // The pattern tests in their order, each with its comparisons; the first that holds is taken.
  void notePattern() {
    note(
        [&] {
          const int up = r_.hdo, centre = r_.hdpp, down = r_.hdu;
          return "V: " + compared("hdu − hdo", down - up, ">", 7) + ", " +
                 compared("hdu − hdpp", down - centre, ">", 0) + ", " + compared("hdpp − hdo", centre - up, ">", 0) +
                 "; A: " + compared("hdo − hdu", up - down, ">", 5) + ", " +
                 compared("hdpp − hdu", centre - down, ">", 0) + ", " + compared("hdo − hdpp", up - centre, ">", 0) +
                 "; X: " + compared("hdpp − hdu", centre - down, ">", 4) + ", " +
                 compared("hdpp − hdo", centre - up, ">", 4) +
                 "; Lambda: " + compared("|hdpp − hdo|", std::abs(centre - up), "<", 3) + ", " +
                 compared("hdpp − hdu", centre - down, ">", 4) +
                 "; Y: " + compared("|hdpp − hdu|", std::abs(centre - down), "<", 3) + ", " +
                 compared("hdpp − hdo", centre - up, ">", 7);
        },
        {&r_.hdo, &r_.hdpp, &r_.hdu});
  }

  bool cycloStage() {
    stage("cyclo");
    if (cycloOutOfRange()) {
      note(
          [&] {
            return "Zyklodeviation: " + compared("|cdu|", std::abs(r_.cdu), ">", 15) + " oder " +
                   compared("|cdpp|", std::abs(r_.cdpp), ">", 12);
          },
          {&r_.cdu, &r_.cdpp});
      zyklo(ctx_, r_.hdo, r_.hdu, r_.cdpp);
      ausvar(ctx_);
      ctx_.store.verticalConsidered = true;
      ctx_.store.diagnosisFound = true;
    }
    return !ctx_.store.diagnosisFound;
  }

  void headPostureStage() {
    stage("headPosture");
    if (std::abs(r_.zhorz) > 9) {
      note([&] { return "Kopfdrehung: " + compared("|zhorz|", std::abs(r_.zhorz), ">", 9); }, {&r_.zhorz});
      horzh(ctx_, r_.zhorz);
      ausvar(ctx_);
    }
    if (std::abs(r_.zvert) > 9) {
      note([&] { return "Kinnhebung oder -senkung: " + compared("|zvert|", std::abs(r_.zvert), ">", 9); }, {&r_.zvert});
      vertzh(ctx_, r_.zvert);
      ausvar(ctx_);
    }
    if (std::abs(r_.zneig) > 9) {
      note([&] { return "Kopfneigung: " + compared("|zneig|", std::abs(r_.zneig), ">", 9); }, {&r_.zneig});
      neigzh(ctx_, r_.zneig);
      ausvar(ctx_);
    }
  }
};

TextColour operationColour(const ResultStore& store) {
  return store.doseLimitExceeded || store.tooManyRecti ? TextColour::Red : TextColour::Blue;
}

}  // namespace

IndicationResult Indication(CaseRecord& record, bool hideLimitWarning, const std::string& previousEye,
                            Explanation* explanation) {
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
  const int16_t measuredRA = record.alra, measuredLA = record.alla;
  FinishingOutcome finishing = finishDoses(record, store);
  out.showWarn3 = finishing.showWarn3;
  out.warn3Text = std::move(finishing.warn3Text);
  CellLines shown;
  buildOperationLines(store, explanation ? &shown : nullptr);
  out.indikationColour = operationColour(store);
  out.showLimitWarning = store.doseLimitExceeded && !hideLimitWarning;
  markNegligibleAsConsidered(record, store);
  out.hinweis = composeHinweis(store);
  out.indikation = composeIndikation(store);
  if (explanation) *explanation = buildExplanation(*recorder, record, out, shown, measuredRA, measuredLA);
  return out;
}

}  // namespace velaro
