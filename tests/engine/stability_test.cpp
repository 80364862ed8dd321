#include "engine/stability.h"

#include <gtest/gtest.h>

#include <random>

#include "case_builder.h"
#include "casedata/field_catalogue.h"

namespace velaro {
namespace {

using R = CaseRecord;

// Concomitant esotropia of 20°, equal in all gazes so that no pattern or incomitance is read.
CaseRecord esotropia20() {
  return with({}, {{&R::hdpp, 20}, {&R::hdn, 20}, {&R::hdli, 20}, {&R::hdre, 20}, {&R::hdo, 20}, {&R::hdu, 20}});
}

struct Listed {
  int variedTo;
  ChangeKind kind;
  bool atDefault;
};

std::vector<Listed> changesOf(const Stability& s, FieldId id) {
  std::vector<Listed> listed;
  for (const StabilityChange& c : s.changes)
    if (c.variation.field == id) listed.push_back({c.variation.variedTo, c.kind, c.variation.atDefault});
  return listed;
}

void expectListed(const Stability& s, FieldId id, const std::vector<Listed>& expected) {
  const auto listed = changesOf(s, id);
  ASSERT_EQ(listed.size(), expected.size()) << field(id).name;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].variedTo, expected[i].variedTo) << field(id).name;
    EXPECT_EQ(listed[i].kind, expected[i].kind) << field(id).name;
    EXPECT_EQ(listed[i].atDefault, expected[i].atDefault) << field(id).name;
  }
}

// hdli − hdpp < 4 keeps the esotropia concomitant (dosed from hdpp and hdn alone); at 4 and above
// the incomitant route finds full abduction and proposes no operation.
TEST(Stability, AngleJustBelowTheIncomitanceGate) {
  const Stability s = computeStability(with(esotropia20(), {{&R::hdli, 23}}), false);
  expectListed(s, FieldId::hdli, {{24, ChangeKind::Plan, false}, {25, ChangeKind::Plan, false}});
}

// Both abductions must exceed 9 for the concomitant route: the default 10 is one step above; 11 is
// still accepted and changes nothing.
TEST(Stability, ExcursionLeftAtItsDefault) {
  const Stability s = computeStability(esotropia20(), false);
  expectListed(s, FieldId::raabd, {{9, ChangeKind::Plan, true}});
  expectListed(s, FieldId::laabd, {{9, ChangeKind::Plan, true}});
  expectListed(s, FieldId::raadd, {});
}

// Raw ±5.9017 (kkon, equal angles: half the dose curve at 20°) scaled by 23/24 is 5.656, by 22/24
// 5.41, both 5,5 mm; by 24/24 it rounds to 6,0 mm. So only 24 changes, in both amounts by 0.5.
TEST(Stability, AxialLengthOneStepFromARoundingStep) {
  const Stability s = computeStability(with(esotropia20(), {{&R::alra, 23}}), false);
  expectListed(s, FieldId::alra, {{24, ChangeKind::Dose, false}});
  const auto viaAlra = std::find_if(s.alternatives.begin(), s.alternatives.end(),
                                    [](const StabilityAlternative& a) { return a.via.back().field == FieldId::alra; });
  ASSERT_NE(viaAlra, s.alternatives.end());
  EXPECT_EQ(viaAlra->maxDoseDifference, 0.5f);
}

TEST(Stability, AxialLengthNotMeasuredIsNotVaried) {
  const CaseRecord record = with(esotropia20(), {{&R::alra, 0}});
  const Stability s = computeStability(record, false);
  expectListed(s, FieldId::alra, {});
  EXPECT_EQ(record.alra, 0);
}

// No deviation at all: every angle stays 3 or more below the gates at 5°.
TEST(Stability, FarFromEveryThresholdNothingChanges) {
  const Stability s = computeStability({}, false);
  EXPECT_TRUE(s.changes.empty());
  EXPECT_TRUE(s.alternatives.empty());
}

// Several variations lead to one proposal: one alternative each, in the order of first appearance,
// each listing its variations in the order of `changes`.
TEST(Stability, AlternativesGroupTheChangesByProposal) {
  const Stability s = computeStability(with(esotropia20(), {{&R::alra, 23}}), false);
  std::vector<std::string> firstSeen;
  for (const StabilityChange& c : s.changes)
    if (std::find(firstSeen.begin(), firstSeen.end(), c.indikation) == firstSeen.end())
      firstSeen.push_back(c.indikation);
  ASSERT_EQ(s.alternatives.size(), firstSeen.size());
  ASSERT_GE(s.alternatives.size(), 2u);  // the 5,5 → 6,0 mm dose and the empty plan of a low abduction
  for (std::size_t i = 0; i < firstSeen.size(); ++i) {
    const StabilityAlternative& a = s.alternatives[i];
    EXPECT_EQ(a.indikation, firstSeen[i]);
    std::vector<FieldId> expectedVia;
    for (const StabilityChange& c : s.changes)
      if (c.indikation == a.indikation) expectedVia.push_back(c.variation.field);
    ASSERT_EQ(a.via.size(), expectedVia.size());
    for (std::size_t j = 0; j < a.via.size(); ++j) EXPECT_EQ(a.via[j].field, expectedVia[j]);
    EXPECT_EQ(a.maxDoseDifference.has_value(), a.kind == ChangeKind::Dose);
  }
  const auto empty = std::find_if(s.alternatives.begin(), s.alternatives.end(),
                                  [](const StabilityAlternative& a) { return a.indikation.empty(); });
  ASSERT_NE(empty, s.alternatives.end());
  ASSERT_EQ(empty->via.size(), 2u);
  EXPECT_EQ(empty->via[0].field, FieldId::raabd);
  EXPECT_EQ(empty->via[1].field, FieldId::laabd);
}

ProposedOperation op(int eye, int muscle, OperationKind kind, std::optional<float> amount) {
  return {eye, muscle, kind, MusclePart::Whole, ShiftDirection::None, amount, {}, {}};
}

struct ComparisonCase {
  const char* name;
  Operations own;
  Operations other;
  ChangeKind kind;
  float maxDifference;  // dose cases only
};

void PrintTo(const ComparisonCase& c, std::ostream* os) { *os << c.name; }

class OperationComparison : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(OperationComparison, KindAndLargestDifference) {
  const ComparisonCase& c = GetParam();
  EXPECT_EQ(compareProposals(c.own, c.other), c.kind);
  if (c.kind == ChangeKind::Dose) {
    EXPECT_EQ(maxDoseDifference(c.own, c.other), c.maxDifference);
  }
}

constexpr auto kPlication = OperationKind::Plication;
constexpr auto kRecession = OperationKind::Recession;

INSTANTIATE_TEST_SUITE_P(
    Stability, OperationComparison,
    ::testing::Values(
        // |4,5 − 5,0| = 0.5 and |12,0 − 10,5| = 1.5: the larger counts
        ComparisonCase{"two amounts",
                       {op(RightEye, RectMedialis, kPlication, 4.5f), op(LeftEye, RectMedialis, kRecession, 12.0f)},
                       {op(RightEye, RectMedialis, kPlication, 5.0f), op(LeftEye, RectMedialis, kRecession, 10.5f)},
                       ChangeKind::Dose,
                       1.5f},
        ComparisonCase{"other direction",
                       {op(RightEye, RectMedialis, kPlication, 4.5f)},
                       {op(RightEye, RectMedialis, kRecession, 4.5f)},
                       ChangeKind::Plan,
                       0},
        ComparisonCase{"other eye",
                       {op(RightEye, RectMedialis, kPlication, 4.5f)},
                       {op(LeftEye, RectMedialis, kPlication, 4.5f)},
                       ChangeKind::Plan,
                       0},
        ComparisonCase{"one more operation",
                       {op(RightEye, RectMedialis, kPlication, 4.5f)},
                       {op(RightEye, RectMedialis, kPlication, 4.5f),
                        op(LeftEye, OblSuperior, OperationKind::Tenotomy, std::nullopt)},
                       ChangeKind::Plan,
                       0},
        ComparisonCase{"none proposed before", {}, {op(RightEye, RectMedialis, kPlication, 4.5f)}, ChangeKind::Plan, 0},
        ComparisonCase{"none proposed after", {op(RightEye, RectMedialis, kPlication, 4.5f)}, {}, ChangeKind::Plan, 0},
        ComparisonCase{"an amount against none",
                       {op(RightEye, RectLateralis, OperationKind::Shift, 3.0f)},
                       {op(RightEye, RectLateralis, OperationKind::Shift, std::nullopt)},
                       ChangeKind::Plan,
                       0}));

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Every amount ("digits, a comma, one digit, a blank and mm") replaced by "#".
std::string maskAmounts(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool amountFollows = isDigit(line[i]) && (out.empty() || !isDigit(out.back()));
    std::size_t end = i;
    while (end < line.size() && isDigit(line[end])) ++end;
    if (amountFollows && line.compare(end, 1, ",") == 0 && end + 1 < line.size() && isDigit(line[end + 1]) &&
        line.compare(end + 2, 3, " mm") == 0) {
      out += '#';
      i = end + 4;
    } else {
      out += line[i];
    }
  }
  return out;
}

// An independent reading of the line rule, for the property below.
std::vector<std::string> maskedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    if (end > start) lines.push_back(maskAmounts(text.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

CaseRecord generatedCase(std::mt19937& random) {
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  CaseRecord r;
  r.diagGroup = static_cast<DiagGroup>(pick(0, 6));
  r.sqe = std::string(1, "RLB"[pick(0, 2)]);
  r.nrc = pick(0, 1) ? "J" : "N";
  for (const FieldSpec& spec : fieldCatalogue()) {
    if (!spec.number || pick(0, 1)) continue;
    int value = pick(-spec.limits.highest, spec.limits.highest);
    if (spec.family == FieldFamily::AxialLength) value = pick(0, 3) == 0 ? 0 : pick(17, 35) * (pick(0, 9) ? 1 : -1);
    if (spec.limits.tolerance == ToleranceKind::Angle) value = pick(-30, 30);
    r.*spec.number = static_cast<int16_t>(value);
  }
  return r;
}

std::string proposalOf(CaseRecord record, bool hide) { return Indication(record, hide).indikation; }

// Over generated cases: a change is listed exactly when the varied case, run on its own, gives
// another proposal; never with a refused value; its kind agrees with the lines.
TEST(Stability, ChangesAreExactlyTheVariationsThatChangeTheProposal) {
  std::mt19937 random(2007);
  for (int n = 0; n < 300; ++n) {
    const CaseRecord record = generatedCase(random);
    const bool hide = n % 5 == 0;
    const Stability s = computeStability(record, hide);
    const std::string own = proposalOf(record, hide);
    std::size_t next = 0;
    for (FieldId id : helpOrder()) {
      const FieldSpec& spec = field(id);
      if (!spec.number) continue;  // letters and the group are not varied
      const int tolerance = toleranceAmount(spec.limits.tolerance);
      const int value = record.*spec.number;
      for (int to = value - tolerance; tolerance > 0 && to <= value + tolerance; ++to) {
        if (to == value) continue;
        CaseRecord varied = record;
        varied.*spec.number = static_cast<int16_t>(to);
        const bool refused = !spec.windowAccepts(to) || (spec.family == FieldFamily::AxialLength && value == 0);
        const bool changes = !refused && proposalOf(varied, hide) != own;
        const bool listed = next < s.changes.size() && s.changes[next].variation.field == id &&
                            s.changes[next].variation.variedTo == to;
        ASSERT_EQ(listed, changes) << "case " << n << " " << spec.name << " to " << to;
        if (!listed) continue;
        const StabilityChange& c = s.changes[next++];
        EXPECT_EQ(c.indikation, proposalOf(varied, hide));
        const auto a = maskedLines(own), b = maskedLines(c.indikation);
        const bool sameLines = a == b && a.empty() == b.empty();
        EXPECT_EQ(c.kind, sameLines ? ChangeKind::Dose : ChangeKind::Plan) << "case " << n << " " << spec.name;
      }
    }
    EXPECT_EQ(next, s.changes.size()) << "case " << n;
  }
}

}  // namespace
}  // namespace velaro
