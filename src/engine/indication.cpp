#include "engine/indication.h"

#include <cmath>
#include <cstdlib>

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
#include "engine/indication_text.h"

namespace velaro {

namespace {

// The analysis of one request; the stage values live here and die with the run.
class IndicationRun {
 public:
  IndicationRun(const CaseRecord& record, ResultStore& store) : r_(record), s_(store), ctx_{record, store} {}

  void analyse() {
    deriveEyeDesignation();
    reset();
    switch (selectStages()) {
      case Stage::Horizontal:
        if (!horizontalStage()) return;
        if (!s_.verticalConsidered) break;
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
  ResultStore& s_;
  RunContext ctx_;
  bool vdppSmall_ = false;
  double vdRatioRL_ = 0;
  int vdRatioLR_ = 0;
  bool verticalRectusCase_ = false;
  bool excursionLimited_ = false;
  bool sursoaddDone_ = false;
  bool deorsoaddDone_ = false;

  bool group(DiagGroup g) const { return r_.diagGroup == g; }

  void deriveEyeDesignation() {
    if (r_.sqe == "R")
      s_.augStr = "RA";
    else if (r_.sqe == "L")
      s_.augStr = "LA";
    else if (r_.sqe == "B")
      s_.augStr = "BA";
  }

  void reset() {
    s_.DoseTables::clear();
    s_.diagnosisLines.clear();
    s_.indicationLines.clear();
    s_.diagCount = 1;
    s_.lineCount = 1;
    s_.diagnosisFound = false;
    s_.significantAPattern = false;
    s_.significantVPattern = false;
    s_.oblSupWholeRA = s_.oblSupWholeLA = s_.oblInfWholeRA = s_.oblInfWholeLA = false;
    s_.horizontalConsidered = s_.verticalConsidered = s_.cycloConsidered = true;
  }

  void consider(bool horizontal, bool vertical, bool cyclo) {
    s_.horizontalConsidered = horizontal;
    s_.verticalConsidered = vertical;
    s_.cycloConsidered = cyclo;
  }

  Stage selectStages() {
    if (group(DiagGroup::optN6Par) || group(DiagGroup::optRetrakt)) {
      consider(true, false, false);
      return Stage::Horizontal;
    }
    if (group(DiagGroup::optN4Par)) {
      s_.horizontalConsidered = false;
      s_.verticalConsidered = (s_.augStr != "BA" && (r_.vdre <= -5 || r_.vdli >= 5)) || (r_.cdpp <= 12 && r_.cdu <= 15);
      if (!s_.verticalConsidered) s_.cycloConsidered = true;
    }
    if (!s_.horizontalConsidered && !s_.verticalConsidered) return Stage::Cyclo;
    if (group(DiagGroup::optParese)) selectByParesisMeans();
    if (!s_.horizontalConsidered && !s_.verticalConsidered) return Stage::Cyclo;
    return s_.horizontalConsidered ? Stage::Horizontal : Stage::Vertical;
  }

  void selectByParesisMeans() {
    double meanHD = std::abs(r_.hdpp + r_.hdre + r_.hdli) / 3.0;
    double meanVD = std::abs(r_.vdpp + r_.vdre + r_.vdli) / 3.0;
    float meanCD = static_cast<float>(std::abs(r_.cdo + r_.cdpp + r_.cdu) / 3.0);
    if (meanHD > 2 * meanVD && meanHD > 2 * meanCD)
      consider(true, false, false);
    else if (meanVD > 2 * meanHD && meanVD > 2 * meanCD)
      consider(false, true, false);
    else if (meanCD > 2 * meanHD && meanCD > 2 * meanVD)
      consider(false, false, true);
  }

  // Each stage returns false when the analysis is to stop.
  bool horizontalStage() {
    incomitanceWithSmallPrimaryAngle();
    if (s_.diagnosisFound) return false;
    if (r_.hdn < -4 || (r_.hdpp < -4 && (r_.hdli < -4 || r_.hdre < -4)))
      exodeviation();
    else if ((r_.hdpp > 4 || r_.hdn > 4) && (r_.hdli > 4 || r_.hdre > 4 || r_.hdn > 4))
      esodeviation();
    return !s_.diagnosisFound;
  }

  void incomitanceWithSmallPrimaryAngle() {
    if (std::abs(r_.hdpp) > 4 || (std::abs(r_.hdli) <= 4 && std::abs(r_.hdre) <= 4)) return;
    if (r_.hdli > 4 || r_.hdre > 4 || group(DiagGroup::optRetrakt) || group(DiagGroup::optN6Par))
      callEsopar();
    else if (r_.hdre < -4 || r_.hdli < -4)
      callExopar();
    ausvar(s_, s_.diagCount, s_.DiagString);
  }

  HorizontalFindings horizontalFindings() const {
    return {r_.hdli, r_.hdpp, r_.hdre, r_.vdli, r_.vdpp, r_.vdre, r_.zhorz, r_.raabd, r_.raadd, r_.laabd, r_.laadd};
  }

  void callEsopar() { esopar(ctx_, horizontalFindings(), s_.DiagString, s_.augStr); }
  void callExopar() { exopar(ctx_, horizontalFindings(), s_.DiagString, s_.augStr); }

  void exodeviation() {
    if (r_.hdpp - r_.hdli >= 4 || r_.hdpp - r_.hdre >= 4 || r_.raadd <= 9 || r_.laadd <= 9) {
      callExopar();
    } else {
      s_.DiagString = r_.nrc == "J" ? "Intermittierende Exotropie oder Exophorie" : "(Infantile) Exotropie";
      exocom(ctx_, r_.hdpp, r_.hdn, s_.DiagString);
    }
    ausvar(s_, s_.diagCount, s_.DiagString);
  }

  void esodeviation() {
    bool concomitant = r_.hdli - r_.hdpp < 4 && r_.hdre - r_.hdpp < 4 && r_.raabd > 9 && r_.laabd > 9 &&
                       !group(DiagGroup::optRetrakt) && !group(DiagGroup::optN6Par);
    if (concomitant) {
      if (r_.nrc == "J") {
        s_.DiagString = "Normosensorische Esotropie oder Esophorie";
      } else {
        s_.DiagString = "(Infantile) Esotropie";
        if (group(DiagGroup::optLabET)) s_.DiagString += ", labile Esotropie";
      }
      esocom(ctx_, r_.hdpp, r_.hdn, s_.DiagString, s_.augStr);
    } else {
      callEsopar();
    }
    ausvar(s_, s_.diagCount, s_.DiagString);
  }

  bool verticalStage() {
    bool smallCentre = std::abs(r_.vdpp) <= 3 && std::abs(r_.vdo) <= 3 && std::abs(r_.vdu) <= 3;
    excursionLimited_ = !(smallCentre || (r_.raauf >= 6 && r_.raabw >= 9 && r_.laauf >= 6 && r_.laabw >= 9));
    if (smallCentre && ((std::abs(r_.vdli) <= 3 && std::abs(r_.vdre) <= 3) || r_.cdpp > 12)) return patterns();
    sursoaddDone_ = deorsoaddDone_ = false;
    verticalRectusCase_ = (std::abs(r_.vdpp) > 15 || r_.laabw < 9 || r_.laauf < 7 || r_.raabw < 9 || r_.raauf < 7) &&
                          !group(DiagGroup::optParese);
    vdppSmall_ = std::abs(r_.vdpp) <= 3;
    computeRatios();
    elevationGate();
    depressionGate();
    verticalRectusStep();
    return !s_.diagnosisFound;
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

  void elevationGate() {
    bool a = r_.vdre < -3 && (vdRatioRL_ >= 2 || signsDiffer() || vdppSmall_);
    bool b = r_.vdli > 3 && (signsDiffer() || vdRatioLR_ >= 2 || vdppSmall_);
    if (!obliqueGateOpen(a, b)) return;
    if (r_.hdu - r_.hdo > 8) s_.significantVPattern = true;
    if ((r_.vdli > 3 && (r_.vdpp < r_.vdli || vdppSmall_)) || (r_.vdli >= -2 && s_.significantVPattern)) {
      s_.augStr = "RA";
      sursoadd(ctx_, obliqueSide(RightEye), s_.DiagString, s_.augStr);
      ausvar(s_, s_.diagCount, s_.DiagString);
      sursoaddDone_ = true;
    } else if (r_.vdli > 3 && !vdppSmall_) {
      ausvar(s_, s_.diagCount, noIndication("RA", "sursoadductorius"));
    }
    if ((r_.vdre < -3 && (r_.vdpp > r_.vdre || vdppSmall_)) || (r_.vdre <= 2 && s_.significantVPattern)) {
      s_.augStr = "LA";
      sursoadd(ctx_, obliqueSide(LeftEye), s_.DiagString, s_.augStr);
      ausvar(s_, s_.diagCount, s_.DiagString);
      sursoaddDone_ = true;
    } else if (r_.vdre < -3 && !vdppSmall_) {
      ausvar(s_, s_.diagCount, noIndication("LA", "sursoadductorius"));
    }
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

  void depressionGate() {
    bool a = r_.vdre > 3 && (vdRatioRL_ >= 2 || signsDiffer() || vdppSmall_);
    bool b = r_.vdli < -3 && (signsDiffer() || vdRatioLR_ >= 2 || vdppSmall_);
    if (!obliqueGateOpen(a, b)) return;
    if (r_.hdu - r_.hdo > 3) {
      if (r_.vdli < -3)
        s_.augStr = "RA";
      else if (r_.vdre > 3)
        s_.augStr = "LA";
      ausvar(s_, s_.diagCount, "Widersprüchliche Eingaben: Strab. deorsoadductorius " + s_.augStr + " mit V-Symptom?");
      s_.diagnosisFound = true;
      return;
    }
    if (r_.hdo - r_.hdu > 8) s_.significantAPattern = true;
    if ((r_.vdli < -3 && (r_.vdpp > r_.vdli || vdppSmall_)) || (r_.vdli <= 2 && s_.significantAPattern)) {
      s_.augStr = "RA";
      deorsoadd(ctx_, obliqueSide(RightEye), s_.DiagString, s_.augStr);
      ausvar(s_, s_.diagCount, s_.DiagString);
      deorsoaddDone_ = true;
    } else if (r_.vdli < -3 && !vdppSmall_) {
      ausvar(s_, s_.diagCount, noIndication("RA", "deorsoadductorius"));
    }
    if ((r_.vdre > 3 && (r_.vdpp < r_.vdre || vdppSmall_)) || (r_.vdre >= -2 && s_.significantAPattern)) {
      s_.augStr = "LA";
      deorsoadd(ctx_, obliqueSide(LeftEye), s_.DiagString, s_.augStr);
      ausvar(s_, s_.diagCount, s_.DiagString);
      deorsoaddDone_ = true;
    } else if (r_.vdre > 3 && !vdppSmall_) {
      ausvar(s_, s_.diagCount, noIndication("LA", "deorsoadductorius"));
    }
  }

  void verticalRectusStep() {
    if (!verticalRectusCase_ && (sursoaddDone_ || deorsoaddDone_ || s_.diagnosisFound)) return;
    bool up = sgn(r_.vdreo) != sgn(r_.vdlio) || sgn(r_.vdo) == sgn(r_.vdreo) || std::abs(r_.vdo) >= 3;
    bool primary = sgn(r_.vdpp) == sgn(r_.vdre) || sgn(r_.vdre) != sgn(r_.vdli) || std::abs(r_.vdpp) >= 3;
    bool down = sgn(r_.vdreu) != sgn(r_.vdliu) || sgn(r_.vdu) == sgn(r_.vdreu) || std::abs(r_.vdu) >= 3;
    if (up && primary && down) {
      const VerticalFindings findings{r_.vdo,   r_.vdpp,  r_.vdu,   r_.cdpp, r_.raauf,
                                      r_.raabw, r_.laauf, r_.laabw, r_.zvert};
      vrvd(ctx_, findings, s_.DiagString, s_.augStr);
      ausvar(s_, s_.diagCount, s_.DiagString);
    } else {
      ausvar(s_, s_.diagCount, "Widersprüchliche Eingaben, zu kleine Winkel oder fehlende VD-Werte!");
    }
    s_.diagnosisFound = true;
  }

  bool cycloOutOfRange() const { return std::abs(r_.cdu) > 15 || std::abs(r_.cdpp) > 12; }

  bool patterns() {
    if (!cycloOutOfRange()) {
      s_.DiagString = "";
      if (callPattern()) ausvar(s_, s_.diagCount, s_.DiagString);
    }
    return !s_.diagnosisFound;
  }

  bool callPattern() {
    auto& d = s_.DiagString;
    if (r_.hdu - r_.hdo > 7 && r_.hdu > r_.hdpp && r_.hdpp > r_.hdo)
      vsymp(ctx_, d);
    else if (r_.hdo - r_.hdu > 5 && r_.hdu < r_.hdpp && r_.hdpp < r_.hdo)
      asymp(ctx_, d);
    else if (r_.hdpp - r_.hdu > 4 && r_.hdpp - r_.hdo > 4)
      xsymp(ctx_, d);
    else if (std::abs(r_.hdpp - r_.hdo) < 3 && r_.hdpp - r_.hdu > 4)
      lambda(ctx_, d);
    else if (std::abs(r_.hdpp - r_.hdu) < 3 && r_.hdpp - r_.hdo > 7)
      ysymp(ctx_, d);
    else
      return false;
    return true;
  }

  bool cycloStage() {
    if (cycloOutOfRange()) {
      zyklo(ctx_, r_.hdo, r_.hdu, r_.cdpp, s_.DiagString, s_.augStr);
      ausvar(s_, s_.diagCount, s_.DiagString);
      s_.verticalConsidered = true;
      s_.diagnosisFound = true;
    }
    return !s_.diagnosisFound;
  }

  void headPostureStage() {
    if (std::abs(r_.zhorz) > 9) {
      horzh(ctx_, r_.zhorz, s_.DiagString);
      ausvar(s_, s_.diagCount, s_.DiagString);
    }
    if (std::abs(r_.zvert) > 9) {
      vertzh(ctx_, r_.zvert, s_.DiagString);
      ausvar(s_, s_.diagCount, s_.DiagString);
    }
    if (std::abs(r_.zneig) > 9) {
      neigzh(ctx_, r_.zneig, s_.DiagString, s_.augStr);
      ausvar(s_, s_.diagCount, s_.DiagString);
    }
  }
};

TextColour operationColour(const ResultStore& store) {
  return store.doseLimitExceeded || store.tooManyRecti ? TextColour::Red : TextColour::Blue;
}

}  // namespace

IndicationOutput Indication(CaseRecord& record, ResultStore& store, bool hideLimitWarning) {
  IndicationRun(record, store).analyse();
  IndicationOutput out;
  out.rawDoses = store.doseTables();
  FinishingOutcome finishing = finishDoses(record, store);
  out.showWarn3 = finishing.showWarn3;
  out.warn3Text = std::move(finishing.warn3Text);
  buildOperationLines(store);
  out.indikationColour = operationColour(store);
  out.showLimitWarning = store.doseLimitExceeded && !hideLimitWarning;
  markNegligibleAsConsidered(record, store);
  out.hinweis = composeHinweis(store);
  out.indikation = composeIndikation(store);
  return out;
}

}  // namespace velaro
