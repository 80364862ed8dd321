/*
 * Takes one case from its record to the proposed operations. run() lets IndicationRun fill the
 * store with diagnoses and raw amounts, keeps a copy of those amounts, has them finished, and
 * builds operations, colour and explanation from the finished store. Within the analysis
 * selectStages picks the first stage, and the return value of each stage decides whether a later
 * one runs. Indication then adds the texts, which operationsOnly leaves out.
 */
#include "engine/indication.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/dose_finishing.h"
#include "engine/explanation_builder.h"
#include "engine/indication_run.h"
#include "engine/indication_text.h"

namespace velaro {

void IndicationRun::analyse() {
  deriveEyeDesignation();
  switch (selectStages()) {
    case Stage::Horizontal:
      if (!horizontalStage()) return;
      // Without the vertical part the run goes on to the cyclo stage; with it, control falls
      // through into the vertical stage.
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

void IndicationRun::record(Decision decision, const FieldReads& reads, bool stages) {
  if (stages)
    ctx_.recorder->decideStages(std::move(decision));
  else
    ctx_.recorder->decide(std::move(decision));
  for (std::size_t i = 0; i < reads.count; ++i) ctx_.recorder->readField(reads.ids[i]);
}

// For another value of sqe augStr stays as it is, which is the previous eye that run() put there.
void IndicationRun::deriveEyeDesignation() {
  if (r_.sqe == "R")
    ctx_.augStr = "RA";
  else if (r_.sqe == "L")
    ctx_.augStr = "LA";
  else if (r_.sqe == "B")
    ctx_.augStr = "BA";
}

void IndicationRun::consider(bool horizontal, bool vertical, bool cyclo) {
  ctx_.store.horizontalConsidered = horizontal;
  ctx_.store.verticalConsidered = vertical;
  ctx_.store.cycloConsidered = cyclo;
}

IndicationRun::Stage IndicationRun::selectStages() {
  const Fact sixthNerveOrRetraction{"Diagnosegruppe Abduzensparese oder Retraktions-Syndrom",
                                    group(DiagGroup::optN6Par) || group(DiagGroup::optRetrakt)};
  if (sixthNerveOrRetraction.holds()) {
    choosesStages("Stufen", sixthNerveOrRetraction, " – nur horizontal", "");
    consider(true, false, false);
    return Stage::Horizontal;
  }
  if (group(DiagGroup::optN4Par)) {
    ctx_.store.horizontalConsidered = false;
    // A vertical deviation counts from vdre −5 or vdli 5 when the eye is not BA; otherwise cdpp up
    // to 12 together with cdu up to 15 is enough.
    const auto vertical = anyOf(allOf(Fact{"Auge nicht BA", ctx_.augStr != "BA"},
                                      anyOf(is(I::vdre, Op::AtMost, -5), is(I::vdli, Op::AtLeast, 5))),
                                allOf(is(I::cdpp, Op::AtMost, 12), is(I::cdu, Op::AtMost, 15)));
    ctx_.store.verticalConsidered =
        choosesStages("Diagnosegruppe Trochlearisparese, vertikal", vertical, " – ja", " – nein");
    if (!ctx_.store.verticalConsidered) ctx_.store.cycloConsidered = true;
  }
  // Has to return before the paresis means, which could switch the horizontal or vertical part on
  // again.
  if (!ctx_.store.horizontalConsidered && !ctx_.store.verticalConsidered) return Stage::Cyclo;
  if (group(DiagGroup::optParese)) selectByParesisMeans();
  // Asked again because selectByParesisMeans may have left the cyclo part alone.
  if (!ctx_.store.horizontalConsidered && !ctx_.store.verticalConsidered) return Stage::Cyclo;
  return ctx_.store.horizontalConsidered ? Stage::Horizontal : Stage::Vertical;
}

// A group is chosen when its mean is more than twice both others: HD 12 wins over VD 3 and ZD 5,
// but not over ZD 6. If none dominates, the flags stay as they were. The magnitude is taken of the
// sum, so angles of opposite sign cancel out.
void IndicationRun::selectByParesisMeans() {
  const Mean hd{"HD", std::abs(r_.hdpp + r_.hdre + r_.hdli) / 3.0, {I::hdpp, I::hdre, I::hdli}};
  const Mean vd{"VD", std::abs(r_.vdpp + r_.vdre + r_.vdli) / 3.0, {I::vdpp, I::vdre, I::vdli}};
  // The single precision decides ties: sums of 20 for HD and 10 for ZD let HD dominate, as ZD is
  // stored slightly below 10 / 3, while in double the two sides would be equal.
  const Mean cd{"ZD", static_cast<float>(std::abs(r_.cdo + r_.cdpp + r_.cdu) / 3.0), {I::cdo, I::cdpp, I::cdu}};
  const char* yes = " – ja";
  const char* no = " – nein";
  if (choosesStages("Diagnosegruppe Parese, nur horizontal", allOf(Dominates{hd, vd}, Dominates{hd, cd}), yes, no))
    consider(true, false, false);
  else if (choosesStages("Diagnosegruppe Parese, nur vertikal", allOf(Dominates{vd, hd}, Dominates{vd, cd}), yes, no))
    consider(false, true, false);
  else if (choosesStages("Diagnosegruppe Parese, nur Zyklo", allOf(Dominates{cd, hd}, Dominates{cd, vd}), yes, no))
    consider(false, false, true);
}

namespace {

TextColour operationColour(const ResultStore& store) {
  return store.doseLimitExceeded || store.tooManyRecti ? TextColour::Red : TextColour::Blue;
}

// The analysis, the finishing and the operations, with their lines when `withLines`; `explanation` is
// filled when given.
IndicationResult run(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye,
                     Explanation* explanation, bool withLines) {
  IndicationResult out;
  ResultStore& store = out.store;
  std::optional<Recorder> recorder;
  // Without an explanation to fill there is no recorder, and the context gets a null pointer.
  if (explanation) recorder.emplace(record);
  {
    RunContext ctx(record, store, recorder ? &*recorder : nullptr);
    ctx.augStr = previousEye;
    IndicationRun(ctx).analyse();
    store.augStr = ctx.augStr;
  }
  // Must be copied before finishDoses, which overwrites the amounts in the store.
  out.rawDoses = store.doses;
  FinishingOutcome finishing = finishDoses(record, store, explanation != nullptr);
  out.axialLengthRA = finishing.axialLengthRA;
  out.axialLengthLA = finishing.axialLengthLA;
  out.showWarn3 = finishing.showWarn3;
  out.warn3Text = std::move(finishing.warn3Text);
  out.operations = withLines ? buildOperationLines(store) : proposedOperations(store);
  out.indikationColour = operationColour(store);
  // Hiding affects the warning alone; the colour stays red.
  out.showLimitWarning = store.doseLimitExceeded && !hideLimitWarning;
  // Comes last because it reads the raw amounts, the finished store and the operations from out.
  if (explanation) *explanation = buildExplanation(*recorder, record, out, finishing.steps);
  return out;
}

}  // namespace

IndicationResult Indication(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye,
                            Explanation* explanation) {
  IndicationResult out = run(record, hideLimitWarning, previousEye, explanation, true);
  // Runs before the two texts, since both are composed from the store it is given.
  markNegligibleAsConsidered(record, out.store);
  out.hinweis = composeHinweis(out.store);
  out.indikation = composeIndikation(out.store);
  return out;
}

IndicationResult operationsOnly(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye) {
  return run(record, hideLimitWarning, previousEye, nullptr, false);
}

}  // namespace velaro
