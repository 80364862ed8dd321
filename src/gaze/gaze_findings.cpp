/*
 * Gathers the gaze findings of a record, leaving out values whose box is blank when a form model
 * is given. Both entry points run the same collector. They differ only in whether its Source has a
 * model to consult.
 */
#include "gaze/gaze_findings.h"

#include <algorithm>

#include "casedata/field_catalogue.h"
#include "form/form_model.h"

namespace velaro::gaze {

namespace {

using I = FieldId;

// Both tables follow the order of Gaze, since a slot's position is its direction: slot 2 holds
// hdreo for UpRight.
constexpr std::array<FieldId, kGazeCount> kHorizontal = {I::hdlio, I::hdo,   I::hdreo, I::hdli, I::hdpp,
                                                         I::hdre,  I::hdliu, I::hdu,   I::hdreu};
constexpr std::array<FieldId, kGazeCount> kVertical = {I::vdlio, I::vdo,   I::vdreo, I::vdli, I::vdpp,
                                                       I::vdre,  I::vdliu, I::vdu,   I::vdreu};

struct Source {
  const CaseRecord& record;
  const form::FormModel* model;

  std::optional<int> value(FieldId id) const {
    if (model && isBlank(model->text(id))) return std::nullopt;
    // Only number fields may be asked for: the value is read through the spec's number pointer.
    return record.*field(id).number;
  }

  static bool isBlank(const std::u16string& text) {
    // Also true for an empty text, as all_of holds for an empty range.
    return std::ranges::all_of(text, [](char16_t c) { return c == u' ' || c == u'\t'; });
  }
};

GazeFindings collect(const Source& source) {
  GazeFindings findings;
  for (std::size_t i = 0; i < kGazeCount; ++i) {
    findings.horizontal[i] = source.value(kHorizontal[i]);
    findings.vertical[i] = source.value(kVertical[i]);
  }
  findings.cycloUp = source.value(I::cdo);
  findings.cycloPrimary = source.value(I::cdpp);
  findings.cycloDown = source.value(I::cdu);
  findings.near = source.value(I::hdn);
  return findings;
}

}  // namespace

GazeFindings findingsOf(const CaseRecord& record) { return collect({record, nullptr}); }

// The record must be the one the model writes to, or blank boxes would be matched with another
// record's values.
GazeFindings findingsOf(const form::FormModel& model, const CaseRecord& record) { return collect({record, &model}); }

}  // namespace velaro::gaze
