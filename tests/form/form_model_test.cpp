// The option frame's state as the working window goes through it: focus, groups, fill modes, reset.
#include "form/form_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "form_test_names.h"

using namespace velaro;
using namespace velaro::form;

namespace {

using I = FieldId;
using G = DiagGroup;
using M = FillMode;

struct ModeOptions {
  bool all, row, column;
};

void expectModeOptions(const FormModel& model, ModeOptions expected, const char* context) {
  EXPECT_EQ(model.fillModeEnabled(M::All), expected.all) << context;
  EXPECT_EQ(model.fillModeEnabled(M::Row), expected.row) << context;
  EXPECT_EQ(model.fillModeEnabled(M::Column), expected.column) << context;
}

void expectFresh(const FormModel& model) {
  EXPECT_EQ(model.fillMode(), M::SingleValue);
  EXPECT_EQ(model.group(), G::None);
  for (M mode : {M::SingleValue, M::All, M::Row, M::Column}) EXPECT_TRUE(model.fillModeEnabled(mode));
  for (G group : {G::optBegleit, G::optLabET, G::optParese, G::optN4Par, G::optN6Par, G::optRetrakt})
    EXPECT_TRUE(model.groupEnabled(group)) << testing::PrintToString(group);
  for (const FieldSpec& spec : fieldCatalogue()) EXPECT_TRUE(model.boxEnabled(spec.id)) << spec.boxName;
}

TEST(FormModel, StartsWithSingleValuesNoGroupAndEverythingEnabled) {
  const FormModel model;
  expectFresh(model);
  EXPECT_EQ(model.lastChanged(), std::nullopt);
}

// Each row focuses one box after the previous rows; "alle gleich" is selected first so that a rule
// that keeps the selection can be told from one that changes it.
TEST(FormModel, FocusRulesFollowEachOtherWithoutAGroup) {
  struct Row {
    FieldId box;
    FocusRule rule;
    ModeOptions enabled;
    FillMode selected;
  };
  const Row kRows[] = {
      {I::hdn, FocusRule::DisableFillModes, {false, false, false}, M::All},
      {I::hdli, FocusRule::EnableFillModes, {true, true, true}, M::All},
      {I::cdo, FocusRule::EnableColumnFillModes, {true, false, true}, M::All},
      {I::name, FocusRule::None, {true, false, true}, M::All},  // patient data leave the frame alone
      {I::alra, FocusRule::SelectSingleValue, {false, false, false}, M::SingleValue},
      {I::vdpp, FocusRule::EnableFillModes, {true, true, true}, M::SingleValue},
  };
  FormModel model;
  model.fillModeSelected(M::All);
  for (const Row& row : kRows) {
    const char* box = field(row.box).boxName.data();
    EXPECT_EQ(model.boxFocused(row.box), row.rule) << box;
    expectModeOptions(model, row.enabled, box);
    EXPECT_EQ(model.fillMode(), row.selected) << box;
    EXPECT_TRUE(model.fillModeEnabled(M::SingleValue)) << box;  // only a group disables it
  }
}

TEST(FormModel, FocusChangesNothingWhileAGroupIsChosen) {
  for (FieldId box : {I::hdli, I::cdo, I::alra}) {
    FormModel model;
    model.groupSelected(G::optParese);
    EXPECT_EQ(model.boxFocused(box), FocusRule::None) << field(box).boxName;
    expectModeOptions(model, {false, false, false}, field(box).boxName.data());
    EXPECT_EQ(model.fillMode(), M::None);
  }
}

// The five groups below "LabET" share the fill modes' frame, so choosing one clears any fill
// mode; "LabET" sits outside it and only clears "Einzelwerte".
TEST(FormModel, ChoosingAGroupClearsTheFillModeItsFrameShares) {
  struct Row {
    FillMode before;
    DiagGroup group;
    FillMode after;
  };
  const Row kRows[] = {
      {M::SingleValue, G::optBegleit, M::None}, {M::All, G::optBegleit, M::None}, {M::Row, G::optRetrakt, M::None},
      {M::SingleValue, G::optLabET, M::None},   {M::All, G::optLabET, M::All},    {M::Column, G::optLabET, M::Column},
  };
  for (const Row& row : kRows) {
    FormModel model;
    model.fillModeSelected(row.before);
    model.groupSelected(row.group);
    EXPECT_EQ(model.fillMode(), row.after) << testing::PrintToString(row.group);
  }
}

TEST(FormModel, AGroupDisablesTheFillModesTheOtherGroupsAndItsUnusedBoxes) {
  FormModel model;
  EXPECT_EQ(model.groupSelected(G::optN6Par), std::optional<std::string_view>("J"));
  EXPECT_EQ(model.group(), G::optN6Par);
  for (M mode : {M::SingleValue, M::All, M::Row, M::Column}) EXPECT_FALSE(model.fillModeEnabled(mode));
  for (G group : {G::optBegleit, G::optLabET, G::optParese, G::optN4Par, G::optN6Par, G::optRetrakt})
    EXPECT_EQ(model.groupEnabled(group), group == G::optN6Par) << testing::PrintToString(group);
  // The abducens group keeps the horizontal primary row and the abduction and adduction boxes.
  EXPECT_TRUE(model.boxEnabled(I::hdli));
  EXPECT_TRUE(model.boxEnabled(I::laabd));
  EXPECT_FALSE(model.boxEnabled(I::hdo));
  EXPECT_FALSE(model.boxEnabled(I::vdpp));
  EXPECT_TRUE(model.boxEnabled(I::name));
}

TEST(FormModel, ASecondClickOnTheChosenGroupChangesNothing) {
  FormModel model;
  model.groupSelected(G::optBegleit);
  model.boxChanged(I::hdpp);
  EXPECT_EQ(model.groupSelected(G::optBegleit), std::nullopt);
  EXPECT_EQ(model.group(), G::optBegleit);
  EXPECT_FALSE(model.boxEnabled(I::hdli));
  EXPECT_EQ(model.lastChanged(), I::hdpp);
}

// Typing spreads under the selected mode and group, and only grid and near-angle boxes count as
// the box changed last.
TEST(FormModel, ChangedBoxesSpreadUnderTheSelectionAndTheLastOneIsRemembered) {
  FormModel model;
  EXPECT_EQ(model.boxChanged(I::hdo), Targets{});  // "Einzelwerte" copies nothing
  EXPECT_EQ(model.lastChanged(), I::hdo);
  EXPECT_EQ(model.boxChanged(I::hdn), Targets{});
  EXPECT_EQ(model.lastChanged(), I::hdn);
  EXPECT_EQ(model.boxChanged(I::alra), Targets{});
  EXPECT_EQ(model.lastChanged(), I::hdn);

  model.groupSelected(G::optBegleit);
  // The concomitant group spreads the horizontal middle column along its row.
  EXPECT_EQ(model.boxChanged(I::hdpp), (Targets{I::hdli, I::hdre}));
  EXPECT_EQ(model.lastChanged(), I::hdpp);
}

TEST(FormModel, SelectingAFillModeCopiesTheBoxChangedLast) {
  FormModel model;
  EXPECT_EQ(model.fillModeSelected(M::Row), Targets{});  // nothing changed yet
  model.boxChanged(I::hdo);
  EXPECT_EQ(model.fillModeSelected(M::SingleValue), Targets{});
  EXPECT_EQ(model.fillMode(), M::SingleValue);
  EXPECT_EQ(model.fillModeSelected(M::Row), (Targets{I::hdlio, I::hdreo}));  // the upper row
  EXPECT_EQ(model.fillMode(), M::Row);
  EXPECT_EQ(model.boxChanged(I::vdli), (Targets{I::vdpp, I::vdre}));  // typing now spreads by row
  EXPECT_EQ(model.fillModeSelected(M::Column), (Targets{I::vdlio, I::vdliu}));
  model.boxChanged(I::hdn);
  EXPECT_EQ(model.fillModeSelected(M::All), Targets{});  // the near angle is outside the table
}

// Selecting a fill mode has always enabled every box again, even those a group disabled.
TEST(FormModel, SelectingAFillModeEnablesEveryBox) {
  FormModel model;
  model.groupSelected(G::optN4Par);
  ASSERT_FALSE(model.boxEnabled(I::hdli));
  model.fillModeSelected(M::SingleValue);
  EXPECT_FALSE(model.boxEnabled(I::hdli));
  model.fillModeSelected(M::Column);
  for (const FieldSpec& spec : fieldCatalogue()) EXPECT_TRUE(model.boxEnabled(spec.id)) << spec.boxName;
}

TEST(FormModel, ResetRestoresTheFreshFrameAndKeepsTheBoxChangedLast) {
  FormModel model;
  model.fillModeSelected(M::All);
  model.boxChanged(I::vdu);
  model.groupSelected(G::optLabET);
  model.boxFocused(I::hdli);
  model.reset();
  expectFresh(model);
  EXPECT_EQ(model.lastChanged(), I::vdu);
  EXPECT_EQ(model.groupSelected(G::optLabET), std::optional<std::string_view>("N"));  // chosen afresh
}

}  // namespace
