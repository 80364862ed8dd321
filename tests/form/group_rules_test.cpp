// Which boxes each diagnosis group leaves editable, and the retinal correspondence it presets.
#include "form/group_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "form_test_names.h"

using namespace velaro;
using namespace velaro::form;

namespace {

using I = FieldId;
using G = DiagGroup;

// The measurement boxes each group leaves editable, from the group table.
const std::vector<FieldId> kBegleit = {I::hdpp, I::hdn,  I::hdo,  I::hdu, I::vdli, I::vdpp,
                                       I::vdre, I::alra, I::alla, I::nrc, I::sqe};
const std::vector<FieldId> kN4 = {I::hdpp, I::hdn,   I::hdo,   I::hdu, I::vdli,  I::vdpp,  I::vdre, I::vdlio,
                                  I::vdo,  I::vdreo, I::vdliu, I::vdu, I::vdreu, I::cdo,   I::cdpp, I::cdu,
                                  I::alra, I::alla,  I::nrc,   I::sqe, I::zhorz, I::zvert, I::zneig};
const std::vector<FieldId> kN6 = {I::hdpp, I::hdn,   I::hdli,  I::hdre,  I::alra,  I::alla, I::nrc,
                                  I::sqe,  I::laabd, I::laadd, I::raabd, I::raadd, I::zhorz};

// A row borrows its box list by pointer and views its text in a string literal, so the lists must
// stay at namespace scope, where they outlive the table.
struct GroupRow {
  G group;
  const std::vector<FieldId>* enabled;  // null: every box
  std::string_view nrc;
};

// optLabET shares its list with optBegleit, and optRetrakt shares one with optN6Par, so an edit to
// either list changes what is expected of two groups.
const GroupRow kGroupTable[] = {
    {G::None, nullptr, ""},       {G::optBegleit, &kBegleit, "N"}, {G::optLabET, &kBegleit, "N"},
    {G::optParese, nullptr, "J"}, {G::optN4Par, &kN4, "J"},        {G::optN6Par, &kN6, "J"},
    {G::optRetrakt, &kN6, "J"},
};

TEST(GroupRules, EveryGroupLeavesItsBoxesEditableAndPresetsItsRetinalCorrespondence) {
  for (const GroupRow& row : kGroupTable) {
    EXPECT_EQ(nrcPreset(row.group), row.nrc) << testing::PrintToString(row.group);
    // Walking the whole catalogue checks the disabled boxes as well as the enabled ones. vdlio,
    // for instance, is listed in kN4 but not in kBegleit or kN6, so as a measurement box it must
    // be editable under optN4Par and locked under optBegleit and optN6Par.
    for (const FieldSpec& spec : fieldCatalogue()) {
      // The patient data are never disabled.
      const bool expected = !isMeasurementFamily(spec.family) || !row.enabled ||
                            std::ranges::find(*row.enabled, spec.id) != row.enabled->end();
      EXPECT_EQ(enabledInGroup(spec.id, row.group), expected)
          << spec.boxName << " with " << testing::PrintToString(row.group);
    }
  }
}

}  // namespace
