// Both fill tables of the working window, every source box under every fill mode and group,
// against the tables as the window's users know them.
#include "form/fill_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_test_names.h"

using namespace velaro;
using namespace velaro::form;

namespace {

using I = FieldId;
using G = DiagGroup;
using M = FillMode;

// What makes a test of a spread rule hold: a fill mode or a group.
struct Option {
  // None marks this option as one that names a group; any other mode makes the option a test of
  // the mode alone.
  M mode = M::None;
  G group = G::None;
};
// Only the mode is given, so the group stays at its default None and holds() never looks at it.
constexpr Option kAll{M::All}, kRow{M::Row}, kColumn{M::Column};
// optParese has no constant because no row below tests it: under that group typing spreads by the
// fill mode alone.
constexpr Option kBegleit{M::None, G::optBegleit}, kLabET{M::None, G::optLabET}, kN4{M::None, G::optN4Par},
    kN6{M::None, G::optN6Par}, kRetrakt{M::None, G::optRetrakt};

// One option that holds is enough. That lets a row give a fill mode and several groups the same
// targets without repeating them.
struct SpreadTest {
  std::vector<Option> options;
  // A sequence, not a set: the copies run in this order, and the box they reach last counts as the
  // one changed last.
  Targets targets;
};

// One row of the spread table: the tests in order, the first that holds decides.
struct SpreadRow {
  FieldId source;
  std::vector<SpreadTest> tests;
};

// "All HD": the other eight HD boxes in the order LIO, LI, LIU, O, PP, U, REO, RE, REU, then HDN.
Targets allHd(FieldId source) {
  Targets all;
  for (FieldId id : {I::hdlio, I::hdli, I::hdliu, I::hdo, I::hdpp, I::hdu, I::hdreo, I::hdre, I::hdreu})
    if (id != source) all.push_back(id);
  // HDN is added without a comparison with the source, since the tables call this only for the
  // nine grid boxes. For HDPP the result is LIO, LI, LIU, O, U, REO, RE, REU, HDN: nine targets,
  // with the near angle closing the list.
  all.push_back(I::hdn);
  return all;
}

// The eight other VD boxes, with no near angle to follow. The spread table writes the list for VDU
// out by hand, because its last three are VDREU, VDREO, VDRE, while this loop would give VDREO,
// VDRE, VDREU. The mode table does use this order for VDU.
Targets allVd(FieldId source) {
  Targets all;
  for (FieldId id : {I::vdlio, I::vdli, I::vdliu, I::vdo, I::vdpp, I::vdu, I::vdreo, I::vdre, I::vdreu})
    if (id != source) all.push_back(id);
  return all;
}

// Used by HDO, HDPP and HDU, the middle column of the HD grid: these groups copy a value sideways,
// just as the row mode does.
const std::vector<Option> kRowGroups = {kRow, kBegleit, kLabET, kN4};
// Used by HDLI, HDPP and HDRE, the middle row. HDPP has this list and kRowGroups; they share no
// option, but a mode from one can meet a group from the other, and then the row test wins because
// it stands first.
const std::vector<Option> kHdColumnGroups = {kColumn, kN6, kRetrakt};
// Begleit and LabET run down the columns for VDLI, VDPP and VDRE, whereas for the HD boxes they
// run along the rows.
const std::vector<Option> kVdColumnGroups = {kColumn, kBegleit, kLabET};

// clang-format off
const std::vector<SpreadRow> kSpreadTable = {
    {I::hdlio, {{{kAll}, allHd(I::hdlio)}, {{kRow}, {I::hdo, I::hdreo}}, {{kColumn}, {I::hdli, I::hdliu}}}},
    {I::hdo, {{{kAll}, allHd(I::hdo)}, {kRowGroups, {I::hdlio, I::hdreo}}, {{kColumn}, {I::hdpp, I::hdu, I::hdn}}}},
    {I::hdreo, {{{kAll}, allHd(I::hdreo)}, {{kRow}, {I::hdlio, I::hdo}}, {{kColumn}, {I::hdre, I::hdreu}}}},
    {I::hdli, {{{kAll}, allHd(I::hdli)}, {{kRow}, {I::hdpp, I::hdre, I::hdn}}, {kHdColumnGroups, {I::hdlio, I::hdliu}}}},
    {I::hdpp, {{{kAll}, allHd(I::hdpp)}, {kRowGroups, {I::hdli, I::hdre}}, {kHdColumnGroups, {I::hdo, I::hdu, I::hdn}}}},
    {I::hdre, {{{kAll}, allHd(I::hdre)}, {{kRow}, {I::hdli, I::hdpp}}, {kHdColumnGroups, {I::hdreo, I::hdreu}}}},
    {I::hdliu, {{{kAll}, allHd(I::hdliu)}, {{kRow}, {I::hdu, I::hdreu}}, {{kColumn}, {I::hdlio, I::hdli}}}},
    {I::hdu, {{{kAll}, allHd(I::hdu)}, {kRowGroups, {I::hdliu, I::hdreu}}, {{kColumn}, {I::hdo, I::hdpp, I::hdn}}}},
    {I::hdreu, {{{kAll}, allHd(I::hdreu)}, {{kRow}, {I::hdu, I::hdliu}}, {{kColumn}, {I::hdre, I::hdreo}}}},
    {I::vdlio, {{{kAll}, allVd(I::vdlio)}, {{kRow}, {I::vdo, I::vdreo}}, {{kColumn}, {I::vdli, I::vdliu}}}},
    {I::vdo, {{{kAll}, allVd(I::vdo)}, {{kRow}, {I::vdlio, I::vdreo}}, {{kColumn}, {I::vdpp, I::vdu}}}},
    {I::vdreo, {{{kAll}, allVd(I::vdreo)}, {{kRow}, {I::vdlio, I::vdo}}, {{kColumn}, {I::vdre, I::vdreu}}}},
    {I::vdli, {{{kAll}, allVd(I::vdli)}, {{kRow}, {I::vdpp, I::vdre}}, {kVdColumnGroups, {I::vdlio, I::vdliu}}}},
    {I::vdpp, {{{kAll}, allVd(I::vdpp)}, {{kRow}, {I::vdli, I::vdre}}, {kVdColumnGroups, {I::vdo, I::vdu}}}},
    {I::vdre, {{{kAll}, allVd(I::vdre)}, {{kRow}, {I::vdli, I::vdpp}}, {kVdColumnGroups, {I::vdreo, I::vdreu}}}},
    {I::vdliu, {{{kAll}, allVd(I::vdliu)}, {{kRow}, {I::vdu, I::vdreu}}, {{kColumn}, {I::vdlio, I::vdli}}}},
    {I::vdu, {{{kAll}, {I::vdlio, I::vdli, I::vdliu, I::vdo, I::vdpp, I::vdreu, I::vdreo, I::vdre}},
              {{kRow}, {I::vdliu, I::vdreu}}, {{kColumn}, {I::vdo, I::vdpp}}}},
    {I::vdreu, {{{kAll}, allVd(I::vdreu)}, {{kRow}, {I::vdliu, I::vdu}}, {{kColumn}, {I::vdreo, I::vdre}}}},
    {I::cdo, {{{kAll, kColumn}, {I::cdpp, I::cdu}}}},
    {I::cdpp, {{{kAll, kColumn}, {I::cdo, I::cdu}}}},
    {I::cdu, {{{kAll, kColumn}, {I::cdpp, I::cdo}}}},
};

// Selecting a mode: the copies from the box changed last, per mode (all, row, column).
struct ModeFillRow {
  FieldId source;
  // An empty list means that selecting the mode copies nothing, as for the ZD boxes under all and
  // row.
  Targets all, row, column;
};

// Kept apart from the spread table because the two differ. Selecting the row mode after HDPP
// copies to HDLI, HDRE and HDN, but typing in HDPP targets only HDLI and HDRE. Selecting "all"
// after CDO copies nothing, though typing under it fills the column. HDN has no row, so no mode
// copies from it.
const std::vector<ModeFillRow> kModeFillTable = {
    {I::hdlio, allHd(I::hdlio), {I::hdo, I::hdreo}, {I::hdli, I::hdliu}},
    {I::vdlio, allVd(I::vdlio), {I::vdo, I::vdreo}, {I::vdli, I::vdliu}},
    {I::hdo, allHd(I::hdo), {I::hdlio, I::hdreo}, {I::hdpp, I::hdu, I::hdn}},
    {I::vdo, allVd(I::vdo), {I::vdlio, I::vdreo}, {I::vdpp, I::vdu}},
    {I::cdo, {}, {}, {I::cdpp, I::cdu}},
    {I::hdreo, allHd(I::hdreo), {I::hdlio, I::hdo}, {I::hdre, I::hdreu}},
    {I::vdreo, allVd(I::vdreo), {I::vdlio, I::vdo}, {I::vdre, I::vdreu}},
    {I::hdli, allHd(I::hdli), {I::hdpp, I::hdre, I::hdn}, {I::hdlio, I::hdliu}},
    {I::vdli, allVd(I::vdli), {I::vdpp, I::vdre}, {I::vdlio, I::vdliu}},
    {I::hdpp, allHd(I::hdpp), {I::hdli, I::hdre, I::hdn}, {I::hdo, I::hdu, I::hdn}},
    {I::vdpp, allVd(I::vdpp), {I::vdli, I::vdre}, {I::vdo, I::vdu}},
    {I::cdpp, {}, {}, {I::cdo, I::cdu}},
    {I::hdre, allHd(I::hdre), {I::hdli, I::hdpp, I::hdn}, {I::hdreo, I::hdreu}},
    {I::vdre, allVd(I::vdre), {I::vdli, I::vdpp}, {I::vdreo, I::vdreu}},
    {I::hdliu, allHd(I::hdliu), {I::hdu, I::hdreu}, {I::hdlio, I::hdli}},
    {I::vdliu, allVd(I::vdliu), {I::vdu, I::vdreu}, {I::vdlio, I::vdli}},
    {I::hdu, allHd(I::hdu), {I::hdliu, I::hdreu}, {I::hdo, I::hdpp, I::hdn}},
    {I::vdu, allVd(I::vdu), {I::vdliu, I::vdreu}, {I::vdo, I::vdpp}},
    {I::cdu, {}, {}, {I::cdo, I::cdpp}},
    {I::hdreu, allHd(I::hdreu), {I::hdliu, I::hdu}, {I::hdreo, I::hdre}},
    {I::vdreu, allVd(I::vdreu), {I::vdliu, I::vdu}, {I::vdreo, I::vdre}},
};
// clang-format on

constexpr M kModes[] = {M::None, M::SingleValue, M::All, M::Row, M::Column};
// None and optParese are included although no row tests them, so that a spread wrongly tied to
// either would fail.
constexpr G kGroups[] = {G::None, G::optBegleit, G::optLabET, G::optParese, G::optN4Par, G::optN6Par, G::optRetrakt};

// An option tests one thing only. A group option holds whatever the mode is, so kLabET still holds
// while the column mode is selected.
bool holds(const Option& option, M mode, G group) {
  return option.mode != M::None ? option.mode == mode : option.group == group;
}

// Walks the tests in table order and stops at the first hit. For HDPP under the column mode with
// optLabET, kAll fails, then kLabET in kRowGroups holds, giving HDLI and HDRE; the column test
// after it is never reached.
Targets expectedSpread(FieldId source, M mode, G group) {
  for (const SpreadRow& row : kSpreadTable) {
    if (row.source != source) continue;
    for (const SpreadTest& test : row.tests)
      for (const Option& option : test.options)
        if (holds(option, mode, group)) return test.targets;
  }
  // Reached when the source has no row, such as HDN, or when none of its tests holds, such as
  // single values without a group.
  return {};
}

// A group is chosen from the option frame, which deselects the fill mode; "Labile Esotropie"
// keeps it, so every mode meets every group here.
TEST(SpreadTargets, EveryBoxUnderEveryModeAndGroupCopiesAsTheSpreadTableSays) {
  // Going through the whole catalogue rather than the table also proves that boxes without a row
  // copy nothing. Each box meets 5 modes times 7 groups, 35 combinations.
  for (const FieldSpec& spec : fieldCatalogue())
    for (M mode : kModes)
      for (G group : kGroups)
        EXPECT_EQ(spreadTargets(spec.id, mode, group), expectedSpread(spec.id, mode, group))
            << spec.boxName << ", mode " << static_cast<int>(mode) << ", " << testing::PrintToString(group);
}

TEST(ModeFillTargets, EveryLastChangedBoxCopiesAsTheModeTableSays) {
  for (const FieldSpec& spec : fieldCatalogue()) {
    // Starts with three empty lists, which stay the expectation for a box the mode table does not
    // name.
    ModeFillRow expected{spec.id, {}, {}, {}};
    for (const ModeFillRow& row : kModeFillTable)
      if (row.source == spec.id) expected = row;
    EXPECT_EQ(modeFillTargets(spec.id, M::All), expected.all) << spec.boxName;
    EXPECT_EQ(modeFillTargets(spec.id, M::Row), expected.row) << spec.boxName;
    EXPECT_EQ(modeFillTargets(spec.id, M::Column), expected.column) << spec.boxName;
    // The table has no column for these two modes, so the empty result is checked directly for
    // every box.
    EXPECT_EQ(modeFillTargets(spec.id, M::SingleValue), Targets{}) << spec.boxName;
    EXPECT_EQ(modeFillTargets(spec.id, M::None), Targets{}) << spec.boxName;
  }
}

}  // namespace
