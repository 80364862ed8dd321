/*
 * Decides which boxes a diagnosis group leaves open and which text it presets for nrc. The form
 * model asks for both when a group is selected and keeps the answers itself, as nothing here holds
 * state. Groups that behave alike share a box list.
 */
#include "form/group_rules.h"

#include <algorithm>
#include <initializer_list>

namespace velaro::form {

namespace {

using I = FieldId;
using Boxes = std::initializer_list<FieldId>;

// The boxes beside the middle column are closed but still filled: under these groups hdo copies to
// hdlio and hdreo by the group's own row rule.
constexpr Boxes kConcomitantBoxes = {I::hdpp, I::hdn,  I::hdo,  I::hdu, I::vdli, I::vdpp,
                                     I::vdre, I::alra, I::alla, I::nrc, I::sqe};
constexpr Boxes kTrochlearBoxes = {I::hdpp, I::hdn,  I::hdo,   I::hdu, I::vdlio, I::vdo,   I::vdreo, I::vdli,
                                   I::vdpp, I::vdre, I::vdliu, I::vdu, I::vdreu, I::cdo,   I::cdpp,  I::cdu,
                                   I::alra, I::alla, I::nrc,   I::sqe, I::zhorz, I::zvert, I::zneig};
constexpr Boxes kAbducensBoxes = {I::hdpp, I::hdn,   I::hdli,  I::hdre,  I::alra,  I::alla, I::nrc,
                                  I::sqe,  I::laabd, I::laadd, I::raabd, I::raadd, I::zhorz};

bool listed(FieldId id, Boxes boxes) { return std::ranges::find(boxes, id) != boxes.end(); }

}  // namespace

bool enabledInGroup(FieldId id, DiagGroup group) {
  // The lists matter for measurement boxes only, so one missing from its group's list is closed:
  // hdli stays open with kAbducensBoxes but not with kTrochlearBoxes.
  if (!isMeasurementFamily(field(id).family)) return true;
  switch (group) {
    case DiagGroup::optBegleit:
    case DiagGroup::optLabET:
      return listed(id, kConcomitantBoxes);
    case DiagGroup::optN4Par:
      return listed(id, kTrochlearBoxes);
    case DiagGroup::optN6Par:
    case DiagGroup::optRetrakt:
      return listed(id, kAbducensBoxes);
    case DiagGroup::None:
    case DiagGroup::optParese:
      break;
  }
  return true;
}

std::string_view nrcPreset(DiagGroup group) {
  switch (group) {
    case DiagGroup::None:
      return {};
    case DiagGroup::optBegleit:
    case DiagGroup::optLabET:
      return "N";
    // Also takes in a group added later, unless it gets a case above.
    default:
      return "J";
  }
}

}  // namespace velaro::form
