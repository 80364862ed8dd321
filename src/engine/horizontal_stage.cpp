/*
 * Chooses between exodeviation and esodeviation, then between the concomitant and the incomitant
 * routine, from the horizontal angles, the excursions and the diagnosis groups. Incomitance with a
 * small primary angle is tried first, and a diagnosis found there ends the stage. The chosen
 * routine works on ctx_, and ausvar follows it. The stage returns true while no diagnosis is
 * found, which lets analyse() go on.
 */
#include <cstdlib>

#include "analysis/horizontal/concomitant_esodeviation.h"
#include "analysis/horizontal/concomitant_exodeviation.h"
#include "analysis/horizontal/paretic_esodeviation.h"
#include "analysis/horizontal/paretic_exodeviation.h"
#include "engine/indication_run.h"

namespace velaro {

bool IndicationRun::horizontalStage() {
  stage("horizontal");
  incomitanceWithSmallPrimaryAngle();
  if (ctx_.store.diagnosisFound) return false;
  // Exodeviation is asked first and wins when both would pass: hdn −6 with hdpp 6 and hdli 6 is
  // treated as exodeviation.
  const auto exo = anyOf(is(I::hdn, Op::Less, -4),
                         allOf(is(I::hdpp, Op::Less, -4), anyOf(is(I::hdli, Op::Less, -4), is(I::hdre, Op::Less, -4))));
  // hdn above 4 meets both parts by itself, whereas hdpp above 4 also needs a side gaze or hdn
  // above 4.
  const auto eso = allOf(anyOf(is(I::hdpp, Op::Greater, 4), is(I::hdn, Op::Greater, 4)),
                         anyOf(is(I::hdli, Op::Greater, 4), is(I::hdre, Op::Greater, 4), is(I::hdn, Op::Greater, 4)));
  if (passes("Exodeviation", exo))
    exodeviation();
  else if (passes("Esodeviation", eso))
    esodeviation();
  return !ctx_.store.diagnosisFound;
}

void IndicationRun::incomitanceWithSmallPrimaryAngle() {
  const auto incomitance = allOf(magnitude(I::hdpp, Op::AtMost, 4),
                                 anyOf(magnitude(I::hdli, Op::Greater, 4), magnitude(I::hdre, Op::Greater, 4)));
  if (!passes("Inkomitanz bei kleinem Hauptwinkel", incomitance)) return;
  // The diagnosis group alone is enough, so with it even an hdre of −8 leads to esopar.
  const auto eso = anyOf(is(I::hdli, Op::Greater, 4), is(I::hdre, Op::Greater, 4),
                         Fact{"Diagnosegruppe Retraktions-Syndrom oder Abduzensparese",
                              group(DiagGroup::optRetrakt) || group(DiagGroup::optN6Par)});
  if (passes("Esodeviation im Seitblick", eso))
    callEsopar();
  else if (passes("Exodeviation im Seitblick", anyOf(is(I::hdre, Op::Less, -4), is(I::hdli, Op::Less, -4))))
    callExopar();
  // One of the two routines has run by now: an hdli or hdre beyond 4 in magnitude meets one of the
  // tests above.
  ausvar(ctx_);
}

void IndicationRun::callEsopar() {
  esopar(ctx_, {at(I::hdli), at(I::hdpp), at(I::hdre), at(I::vdli), at(I::vdpp), at(I::vdre), at(I::zhorz),
                at(I::raabd), at(I::raadd), at(I::laabd), at(I::laadd)});
}

void IndicationRun::callExopar() {
  exopar(ctx_, {at(I::hdli), at(I::hdpp), at(I::hdre), at(I::vdli), at(I::vdpp), at(I::vdre), at(I::zhorz),
                at(I::raabd), at(I::raadd), at(I::laabd), at(I::laadd)});
}

void IndicationRun::exodeviation() {
  // The difference is signed: hdpp −10 with hdli −15 gives 5 and is incomitant, hdli −5 gives −5
  // and is not.
  const auto incomitant =
      anyOf(difference(I::hdpp, I::hdli, Op::AtLeast, 4), difference(I::hdpp, I::hdre, Op::AtLeast, 4),
            is(I::raadd, Op::AtMost, 9), is(I::laadd, Op::AtMost, 9));
  if (decides("Inkomitanz oder verminderte Adduktion", incomitant, " – inkomitant", " – konkomitant")) {
    callExopar();
  } else {
    ctx_.DiagString = r_.nrc == "J" ? "Intermittierende Exotropie oder Exophorie" : "(Infantile) Exotropie";
    exocom(ctx_, at(I::hdpp), at(I::hdn));
  }
  ausvar(ctx_);
}

void IndicationRun::esodeviation() {
  // Here side gaze minus primary position counts: with hdpp 10, an hdli of 13 still passes and 14
  // does not. A smaller angle in side gaze gives a negative difference and passes too.
  const auto concomitant = allOf(difference(I::hdli, I::hdpp, Op::Less, 4), difference(I::hdre, I::hdpp, Op::Less, 4),
                                 is(I::raabd, Op::Greater, 9), is(I::laabd, Op::Greater, 9),
                                 Fact{"keine Diagnosegruppe Retraktions-Syndrom oder Abduzensparese",
                                      !group(DiagGroup::optRetrakt) && !group(DiagGroup::optN6Par)});
  if (decides("Konkomitanz", concomitant, " – konkomitant", " – inkomitant")) {
    if (r_.nrc == "J") {
      ctx_.DiagString = "Normosensorische Esotropie oder Esophorie";
    } else {
      ctx_.DiagString = "(Infantile) Esotropie";
      if (group(DiagGroup::optLabET)) ctx_.DiagString += ", labile Esotropie";
    }
    esocom(ctx_, at(I::hdpp), at(I::hdn));
  } else {
    callEsopar();
  }
  ausvar(ctx_);
}

}  // namespace velaro
