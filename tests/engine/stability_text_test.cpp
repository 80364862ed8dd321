/*
 * Checks the German wording produced from a stability result, both as a one-line status and as a
 * section of paragraphs. Most tests build the result by hand from small helpers, so the expected
 * sentences depend on the text functions and not on the engine's thresholds. The last test instead
 * runs computeStability on case records and looks for the resulting sentence in the section, which
 * ties the field labels to variations the engine really finds.
 */
#include "engine/stability_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "case_builder.h"

namespace velaro {
namespace {

// A plan alternative carries no dose difference, hence the nullopt. The proposal text stays empty
// too, so the expected lines must come from the operations.
StabilityAlternative plan(Operations operations, std::vector<Variation> via) {
  return {ChangeKind::Plan, {}, std::nullopt, std::move(via), std::move(operations)};
}

StabilityAlternative dose(Operations operations, float difference, std::vector<Variation> via) {
  return {ChangeKind::Dose, {}, difference, std::move(via), std::move(operations)};
}

// The amount and the printed line are passed separately and nothing here ties them together, so a
// caller has to change both.
ProposedOperation rectus(int muscle, OperationKind kind, float amount, std::string line) {
  return {RightEye, muscle, kind, MusclePart::Whole, ShiftDirection::None, amount, {}, std::move(line)};
}

const ProposedOperation kLateralis5 =
    rectus(RectLateralis, OperationKind::Plication, 5, "RA Rect. lateralis Faltung 5,0 mm");
const ProposedOperation kMedialis7 =
    rectus(RectMedialis, OperationKind::Recession, 7, "RA Rect. medialis Rücklagerung 7,0 mm");

// The order is field, value in the case, value varied to, and whether the case value is the
// default: 20, 22 reads "22° statt 20°".
const Variation kHdpp{FieldId::hdpp, 20, 22, false};
const Variation kRaabd{FieldId::raabd, 10, 9, true};

struct StatusCase {
  const char* name;
  std::vector<StabilityAlternative> alternatives;
  std::string expected;
};

// With doses of 0.5 and 1.5 the status names only the larger, "bis 1,5 mm". A whole amount keeps
// its decimal ("1,0"), and a single plan takes the singular form.
TEST(StabilityStatusText, EachForm) {
  const std::vector<StatusCase> cases = {
      {"stable", {}, "Vorschlag stabil bei ±2° / ±1 mm"},
      {"plans and doses",
       {plan({}, {kRaabd}), dose({kLateralis5}, 0.5f, {kHdpp}), plan({kMedialis7}, {kHdpp}),
        dose({kMedialis7}, 1.5f, {kHdpp})},
       "Innerhalb ±2° / ±1 mm: 2 andere Operationspläne, Dosis bis 1,5 mm anders – siehe Information › Begründung"},
      {"doses only, whole millimetre",
       {dose({kLateralis5}, 1.0f, {kHdpp})},
       "Innerhalb ±2° / ±1 mm: Dosis bis 1,0 mm anders – siehe Information › Begründung"},
      {"one plan",
       {plan({}, {kRaabd})},
       "Innerhalb ±2° / ±1 mm: 1 anderer Operationsplan – siehe Information › Begründung"},
  };
  for (const StatusCase& c : cases) {
    Stability s;
    s.alternatives = c.alternatives;
    EXPECT_EQ(stabilityStatusText(s), c.expected) << c.name;
  }
}

// The alternatives go in as dose 0.5, plan, dose 1.5 and must come out as plan, 1.5, 0.5, so
// keeping the input order would fail.
TEST(StabilitySection, PlansFirstThenDosesByFallingDifference) {
  Stability s;
  // The case's own proposal, against which the lines of each dose alternative are compared for
  // marking.
  s.operations = {kLateralis5, kMedialis7};
  s.alternatives = {
      dose({rectus(RectLateralis, OperationKind::Plication, 5.5f, "RA Rect. lateralis Faltung 5,5 mm"), kMedialis7},
           0.5f, {kHdpp, {FieldId::hdn, 25, 27, false}}),
      plan({}, {kRaabd}),
      dose({rectus(RectLateralis, OperationKind::Plication, 4, "RA Rect. lateralis Faltung 4,0 mm"),
            rectus(RectMedialis, OperationKind::Recession, 5.5f, "RA Rect. medialis Rücklagerung 5,5 mm")},
           1.5f, {{FieldId::alla, 26, 25, false}}),
  };
  const Section section = stabilitySection(s);
  EXPECT_EQ(section.title, "Stabilität");
  ASSERT_EQ(section.groups.size(), 1u);
  EXPECT_EQ(section.groups[0].heading, "Stabilität");
  const std::vector<SectionParagraph>& p = section.groups[0].paragraphs;
  // One introductory paragraph plus one for each of the three alternatives; the assertion stops
  // the test before the indexing below could run past the end.
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].lines[0].text, "Andere Vorschläge innerhalb der Messtoleranz (±2° / ±1 mm)");
  EXPECT_EQ(p[1].heading, "Anderer Operationsplan");
  ASSERT_EQ(p[1].lines.size(), 2u);
  EXPECT_EQ(p[1].lines[0].text, "bei Abduktion rechtes Auge 9 mm statt 10 mm (Voreinstellung)");
  // An alternative without operations still gets a line, so an empty plan is stated explicitly.
  EXPECT_EQ(p[1].lines[1].text, "► Kein Indikationsvorschlag");
  EXPECT_EQ(p[2].heading, "Andere Dosis (bis 1,5 mm)");
  EXPECT_EQ(p[2].lines[0].text, "bei Achsenlänge linkes Auge 25 mm statt 26 mm");
  // Both variations lead to the same proposal and therefore share one line, separated by a comma.
  EXPECT_EQ(p[3].lines[0].text, "bei HD Primärposition 22° statt 20°, HD Nähe 27° statt 25°");
  // Only the lateralis line differs from the proposal.
  ASSERT_EQ(p[3].lines.size(), 3u);
  EXPECT_EQ(p[3].lines[1].text, "► RA Rect. lateralis Faltung 5,5 mm");
  EXPECT_TRUE(p[3].lines[1].marked);
  EXPECT_EQ(p[3].lines[2].text, "RA Rect. medialis Rücklagerung 7,0 mm");
  EXPECT_FALSE(p[3].lines[2].marked);
}

TEST(StabilitySection, SaysOnceThatAStableProposalHasNoAlternative) {
  Stability s;
  s.operations = {kLateralis5, kMedialis7};
  const Section section = stabilitySection(s);
  const std::vector<SectionParagraph>& p = section.groups.at(0).paragraphs;
  // The introduction and one sentence: the proposal's two operations are not repeated when there
  // is no alternative.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1].lines.at(0).text, "Keine: der Vorschlag ist stabil.");
}

using R = CaseRecord;

// A real variation of a case names its field by the working window's label: elevation and depression
// in a vertical deviation of 10° (the excursions count as limited below 6 and 9), a chin position
// operated above 9°.
TEST(StabilitySection, NamesTheVariedFieldAsTheWindowLabelsIt) {
  const CaseRecord vertical = with({}, {{&R::vdpp, 10}, {&R::vdo, 10}, {&R::vdu, 10}, {&R::vdli, 10}, {&R::vdre, 10}});
  // Each value sits where one tolerated step crosses its gate: 6 to 5 and 9 to 8 by 1 mm. The chin
  // position needs the full 2°, since 9 is not yet above 9 but 10 is.
  const std::vector<std::pair<CaseRecord, std::string>> cases = {
      {with(vertical, {{&R::raauf, 6}}), "bei Hebung rechtes Auge 5 mm statt 6 mm"},
      {with(vertical, {{&R::laauf, 6}}), "bei Hebung linkes Auge 5 mm statt 6 mm"},
      {with(vertical, {{&R::raabw, 9}}), "bei Senkung rechtes Auge 8 mm statt 9 mm"},
      {with(vertical, {{&R::laabw, 9}}), "bei Senkung linkes Auge 8 mm statt 9 mm"},
      {with({}, {{&R::zvert, 8}}), "bei Kinnhebung/-senkung 10° statt 8°"},
  };
  for (const auto& [record, via] : cases) {
    const Section section = stabilitySection(computeStability(record, false));
    const std::vector<SectionParagraph>& paragraphs = section.groups.at(0).paragraphs;
    // The position of the paragraph is left open, but its first line must match in full. A second
    // variation leading to the same proposal would lengthen that line and fail the case.
    const bool named = std::any_of(paragraphs.begin(), paragraphs.end(), [&](const SectionParagraph& p) {
      return !p.lines.empty() && p.lines[0].text == via;
    });
    EXPECT_TRUE(named) << via;
  }
}

}  // namespace
}  // namespace velaro
