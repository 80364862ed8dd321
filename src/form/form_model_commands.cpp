/*
 * Resets the model for a new case and runs the engine on the current one. The load resets the
 * record, then enters the default texts through setText. A run needs the active box to accept its
 * entry and keeps its results until the next load or run.
 */
#include <array>

#include "casedata/case_record.h"
#include "form/box_text.h"
#include "form/form_model.h"

namespace velaro::form {

namespace {

// The order in which the load sets the default texts.
constexpr FieldId kLoadOrder[] = {
    FieldId::name,  FieldId::firstname, FieldId::dobirth, FieldId::doexam, FieldId::hdlio, FieldId::hdli,
    FieldId::hdliu, FieldId::hdo,       FieldId::hdpp,    FieldId::hdu,    FieldId::hdreo, FieldId::hdre,
    FieldId::hdreu, FieldId::hdn,       FieldId::vdlio,   FieldId::vdli,   FieldId::vdliu, FieldId::vdo,
    FieldId::vdpp,  FieldId::vdu,       FieldId::vdreo,   FieldId::vdre,   FieldId::vdreu, FieldId::cdo,
    FieldId::cdpp,  FieldId::cdu,       FieldId::alla,    FieldId::alra,   FieldId::nrc,   FieldId::sqe,
    FieldId::laauf, FieldId::laabw,     FieldId::laabd,   FieldId::laadd,  FieldId::raauf, FieldId::raabw,
    FieldId::raabd, FieldId::raadd,     FieldId::zhorz,   FieldId::zneig,  FieldId::zvert,
};
constexpr bool listsEveryFieldOnce() {
  // Evaluated at compile time: a field left out of the order keeps the count 0 and one listed
  // twice reaches 2, and either stops the build.
  std::array<int, kFieldCount> seen{};
  for (FieldId id : kLoadOrder) ++seen[static_cast<size_t>(id)];
  for (int count : seen)
    if (count != 1) return false;
  return std::size(kLoadOrder) == kFieldCount;
}
static_assert(listsEveryFieldOnce(), "the load sets every box once");

}  // namespace

void FormModel::load() {
  initCaseData(record_);
  lastResult_.reset();
  lastExplanation_.reset();
  lastStability_.reset();
  // Must come before the texts: setText copies a grid box's text on according to the fill mode and
  // group, so defaults would spread under the old selection.
  resetOptions();
  for (FieldId id : kLoadOrder) setText(id, utf16(field(id).defaultText));
}

IndicationOutcome FormModel::indication(bool hideLimitWarning) {
  if (std::optional<Refusal> refusal = activeBoxRefusal()) return {refusal, std::nullopt};
  // Computed before lastEye_ is overwritten below, so that it gets the same eye designation as the
  // engine run.
  lastStability_ = computeStability(record_, hideLimitWarning, lastEye_);
  lastExplanation_.emplace();
  lastResult_ = Indication(record_, hideLimitWarning, lastEye_, &*lastExplanation_);
  lastEye_ = lastResult_->store.augStr;
  // From now on the record holds the axial lengths the amounts were scaled with, as the boxes will.
  record_.alra = lastResult_->axialLengthRA;
  record_.alla = lastResult_->axialLengthLA;
  return {std::nullopt, lastResult_};
}

}  // namespace velaro::form
