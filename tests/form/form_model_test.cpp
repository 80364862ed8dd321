// The option frame's state as the working window goes through it: focus, groups, fill modes, load.
#include "form/form_model.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "form_test_names.h"
#include "refusal_texts.h"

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

// The boxes whose text is `text`.
std::set<FieldId> showing(const FormModel& model, std::u16string_view text) {
  std::set<FieldId> boxes;
  for (const FieldSpec& spec : fieldCatalogue())
    if (model.text(spec.id) == text) boxes.insert(spec.id);
  return boxes;
}

// A fresh window's record and result, and the model over them.
class FormModelTest : public testing::Test {
 protected:
  CaseRecord record;
  FormModel model{record};
};

void expectFresh(const FormModel& model) {
  EXPECT_EQ(model.fillMode(), M::SingleValue);
  EXPECT_EQ(model.group(), G::None);
  for (M mode : {M::SingleValue, M::All, M::Row, M::Column}) EXPECT_TRUE(model.fillModeEnabled(mode));
  for (G group : {G::optBegleit, G::optLabET, G::optParese, G::optN4Par, G::optN6Par, G::optRetrakt})
    EXPECT_TRUE(model.groupEnabled(group)) << testing::PrintToString(group);
  for (const FieldSpec& spec : fieldCatalogue()) EXPECT_TRUE(model.boxEnabled(spec.id)) << spec.boxName;
}

TEST_F(FormModelTest, StartsWithSingleValuesNoGroupAndEverythingEnabled) {
  expectFresh(model);
  EXPECT_EQ(model.lastChanged(), std::nullopt);
}

// Each row focuses one box after the previous rows; "alle gleich" is selected first so that a rule
// that keeps the selection can be told from one that changes it.
TEST_F(FormModelTest, FocusRulesFollowEachOtherWithoutAGroup) {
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
  model.fillModeSelected(M::All);
  for (const Row& row : kRows) {
    const char* box = field(row.box).boxName.data();
    EXPECT_EQ(model.boxFocused(row.box), row.rule) << box;
    expectModeOptions(model, row.enabled, box);
    EXPECT_EQ(model.fillMode(), row.selected) << box;
    EXPECT_TRUE(model.fillModeEnabled(M::SingleValue)) << box;  // only a group disables it
  }
}

TEST_F(FormModelTest, FocusChangesNothingWhileAGroupIsChosen) {
  for (FieldId box : {I::hdli, I::cdo, I::alra}) {
    FormModel model(record);
    model.groupSelected(G::optParese);
    EXPECT_EQ(model.boxFocused(box), FocusRule::None) << field(box).boxName;
    expectModeOptions(model, {false, false, false}, field(box).boxName.data());
    EXPECT_EQ(model.fillMode(), M::None);
  }
}

// The five groups below "LabET" share the fill modes' frame, so choosing one clears any fill
// mode; "LabET" sits outside it and only clears "Einzelwerte".
TEST_F(FormModelTest, ChoosingAGroupClearsTheFillModeItsFrameShares) {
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
    FormModel model(record);
    model.fillModeSelected(row.before);
    model.groupSelected(row.group);
    EXPECT_EQ(model.fillMode(), row.after) << testing::PrintToString(row.group);
  }
}

TEST_F(FormModelTest, AGroupDisablesTheFillModesTheOtherGroupsAndItsUnusedBoxes) {
  EXPECT_TRUE(model.groupSelected(G::optN6Par).acted);
  EXPECT_EQ(model.group(), G::optN6Par);
  EXPECT_EQ(record.diagGroup, G::optN6Par);
  EXPECT_EQ(model.text(I::nrc), u"J");  // the group's preset
  EXPECT_EQ(record.nrc, "J");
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

TEST_F(FormModelTest, ASecondClickOnTheChosenGroupChangesNothing) {
  model.groupSelected(G::optBegleit);
  model.textEdited(I::nrc, u"J");
  model.textEdited(I::hdpp, u"5");
  EXPECT_FALSE(model.groupSelected(G::optBegleit).acted);
  EXPECT_EQ(model.text(I::nrc), u"J");  // the preset "N" is not set again
  EXPECT_EQ(model.group(), G::optBegleit);
  EXPECT_FALSE(model.boxEnabled(I::hdli));
  EXPECT_EQ(model.lastChanged(), I::hdre);  // HDPP's copy along its row reached HDRE last
}

// Typing spreads under the selected mode and group, and only grid and near-angle boxes count as
// the box changed last.
TEST_F(FormModelTest, ChangedBoxesSpreadUnderTheSelectionAndTheLastOneIsRemembered) {
  model.textEdited(I::hdo, u"4");
  EXPECT_EQ(showing(model, u"4"), std::set<FieldId>{I::hdo});  // "Einzelwerte" copies nothing
  EXPECT_EQ(model.lastChanged(), I::hdo);
  model.textEdited(I::hdn, u"4");
  EXPECT_EQ(model.lastChanged(), I::hdn);
  model.textEdited(I::alra, u"22");
  EXPECT_EQ(model.lastChanged(), I::hdn);

  model.groupSelected(G::optBegleit);
  // The concomitant group spreads the horizontal middle column along its row.
  model.textEdited(I::hdpp, u"5");
  EXPECT_EQ(showing(model, u"5"), (std::set<FieldId>{I::hdli, I::hdpp, I::hdre}));
  EXPECT_EQ(record.hdli, 5);
  EXPECT_EQ(record.hdre, 5);
  EXPECT_EQ(model.lastChanged(), I::hdre);  // the last box the copies reached
}

TEST_F(FormModelTest, SelectingAFillModeCopiesTheBoxChangedLast) {
  model.fillModeSelected(M::Row);
  // Nothing changed yet: the 22 angle boxes and the 3 head-posture boxes keep their 0.
  EXPECT_EQ(showing(model, u"0").size(), 25u);
  model.fillModeSelected(M::SingleValue);
  model.textEdited(I::hdo, u"3");
  model.fillModeSelected(M::SingleValue);
  EXPECT_EQ(model.fillMode(), M::SingleValue);
  EXPECT_EQ(showing(model, u"3"), std::set<FieldId>{I::hdo});
  model.fillModeSelected(M::Row);
  EXPECT_EQ(showing(model, u"3"), (std::set<FieldId>{I::hdlio, I::hdo, I::hdreo}));  // the upper row
  EXPECT_EQ(model.fillMode(), M::Row);
  model.textEdited(I::vdli, u"2");  // typing now spreads by row
  EXPECT_EQ(showing(model, u"2"), (std::set<FieldId>{I::vdli, I::vdpp, I::vdre}));
  model.fillModeSelected(M::Column);  // the box changed last is VDRE: its column
  EXPECT_EQ(showing(model, u"2"), (std::set<FieldId>{I::vdli, I::vdpp, I::vdre, I::vdreo, I::vdreu}));
  model.textEdited(I::hdn, u"6");
  model.fillModeSelected(M::All);  // the near angle is outside the table
  EXPECT_EQ(showing(model, u"6"), std::set<FieldId>{I::hdn});
}

// Selecting a fill mode has always enabled every box again, even those a group disabled.
TEST_F(FormModelTest, SelectingAFillModeEnablesEveryBox) {
  model.groupSelected(G::optN4Par);
  ASSERT_FALSE(model.boxEnabled(I::hdli));
  model.fillModeSelected(M::SingleValue);
  EXPECT_FALSE(model.boxEnabled(I::hdli));
  model.fillModeSelected(M::Column);
  for (const FieldSpec& spec : fieldCatalogue()) EXPECT_TRUE(model.boxEnabled(spec.id)) << spec.boxName;
}

TEST_F(FormModelTest, LoadRestoresTheFreshFrameAndCountsItsTextsAsChanges) {
  model.fillModeSelected(M::All);
  model.textEdited(I::vdu, u"3");  // "alle gleich": every VD box
  model.textEdited(I::hdn, u"5");
  model.groupSelected(G::optLabET);
  model.boxFocused(I::hdli);
  ASSERT_EQ(model.lastChanged(), I::hdn);
  model.load();
  expectFresh(model);
  EXPECT_EQ(record.diagGroup, G::None);
  EXPECT_EQ(record.vdu, 0);
  // The load sets HDN before the VD boxes, and VDREU is the last of them.
  EXPECT_EQ(model.lastChanged(), I::vdreu);
  model.textEdited(I::hdo, u"0");  // the same text: no change
  model.load();                    // nothing differs now
  EXPECT_EQ(model.lastChanged(), I::vdreu);
  EXPECT_TRUE(model.groupSelected(G::optLabET).acted);  // chosen afresh
}

// The user left the window with 51 in HDLI, so the box never lost the focus through the window;
// a click on an option must not act before the box accepts its entry. N4-Parese would disable
// HDLI, leaving a refused entry nobody can correct, and "alle gleich" would copy 51 on.
TEST_F(FormModelTest, AnOptionActsOnlyOnceTheBoxTheUserIsInAcceptsItsEntry) {
  model.boxFocused(I::hdli);
  model.textEdited(I::hdli, u"51");
  for (const OptionOutcome& outcome : {model.groupSelected(G::optN4Par), model.fillModeSelected(M::All)}) {
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->box, I::hdli);
    EXPECT_EQ(outcome.refusal->message, refusal::kAngle);
    EXPECT_FALSE(outcome.acted);
  }
  EXPECT_EQ(model.group(), G::None);
  EXPECT_EQ(record.diagGroup, G::None);
  EXPECT_EQ(model.fillMode(), M::SingleValue);
  EXPECT_TRUE(model.boxEnabled(I::hdli));
  EXPECT_EQ(showing(model, u"51"), std::set<FieldId>{I::hdli});
  EXPECT_EQ(model.activeBox(), I::hdli);

  model.textEdited(I::hdli, u"50");  // the largest angle accepted
  EXPECT_TRUE(model.groupSelected(G::optN4Par).acted);
  EXPECT_FALSE(model.boxEnabled(I::hdli));
}

}  // namespace
