/*
 * Recomputes a case's proposal with one measurement at a time moved by whole steps within its
 * tolerance, and keeps the moves whose text differs. Each differing text is classed as plan or
 * dose by comparing its lines with the amounts masked out. Equal texts are then merged into one
 * alternative that lists the variations leading to it.
 */
#include "engine/stability.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/indication.h"

namespace velaro {

namespace {

// A proposal's lines with every amount replaced by one mark, and the amounts in tenths of a mm in
// the order they stand.
struct ProposalShape {
  std::vector<std::string> lines;
  // Counted over the whole text, not per line, so equal positions belong together only when the
  // masked lines are equal.
  std::vector<int> tenths;
};

constexpr char kAmountMark = '\0';  // the engine's texts never hold it

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An amount is "digits,digit mm"; `end` is the end of the digits.
bool amountFollows(std::string_view line, std::size_t end) {
  // The five characters are the comma, one digit and " mm"; the size test comes first to keep the
  // indexes in range.
  return end + 5 <= line.size() && line[end] == ',' && isDigit(line[end + 1]) && line.substr(end + 2, 3) == " mm";
}

void addLine(ProposalShape& shape, std::string_view line) {
  std::string masked;
  for (std::size_t i = 0; i < line.size();) {
    if (!isDigit(line[i])) {
      masked += line[i++];
      continue;
    }
    std::size_t end = i;
    int whole = 0;
    // The cap keeps a long run of digits from overflowing int, here and in the conversion to
    // tenths.
    for (; end < line.size() && isDigit(line[end]); ++end) whole = std::min(whole * 10 + (line[end] - '0'), 1000000);
    if (amountFollows(line, end)) {
      // "10,5 mm" gives whole = 10 and so 105 tenths.
      shape.tenths.push_back(whole * 10 + (line[end + 1] - '0'));
      masked += kAmountMark;
      i = end + 5;
    } else {
      // Digits that are no amount stay in the line, so a difference in them counts as another
      // plan.
      masked.append(line.substr(i, end - i));
      i = end;
    }
  }
  shape.lines.push_back(std::move(masked));
}

ProposalShape shapeOf(std::string_view text) {
  constexpr std::string_view kBreak = "\r\n";
  ProposalShape shape;
  for (std::size_t start = 0; start <= text.size();) {
    // Without a further break find gives npos, which min turns into the text's end; `start` then
    // passes the end and the loop stops. Empty lines are dropped.
    const std::size_t end = std::min(text.find(kBreak, start), text.size());
    if (end > start) addLine(shape, text.substr(start, end - start));
    start = end + kBreak.size();
  }
  return shape;
}

std::string proposal(CaseRecord record, bool hideLimitWarning, const std::string& previousEye) {
  return Indication(record, hideLimitWarning, previousEye).indikation;
}

void addVariations(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye,
                   const std::string& own, const FieldSpec& spec, Stability& stability) {
  const int tolerance = toleranceAmount(spec.limits.tolerance);
  const int value = record.*spec.number;
  if (spec.family == FieldFamily::AxialLength && value == 0) return;  // not measured
  for (int step = -tolerance; step <= tolerance; ++step) {
    const int variedTo = value + step;
    // With tolerance 2 and value 20 this tries 18, 19, 21 and 22, less those the window would
    // refuse.
    if (step == 0 || !spec.windowAccepts(variedTo)) continue;
    CaseRecord varied = record;
    varied.*spec.number = static_cast<int16_t>(variedTo);
    std::string text = proposal(varied, hideLimitWarning, previousEye);
    if (text == own) continue;
    const Variation variation{spec.id, value, variedTo, value == spec.defaultValue};
    // Braced initialisers are evaluated from left to right, so the comparison reads `text` before
    // it is moved away.
    stability.changes.push_back({variation, compareProposals(own, text), std::move(text)});
  }
}

std::vector<StabilityAlternative> groupAlternatives(const std::string& own,
                                                    const std::vector<StabilityChange>& changes) {
  std::vector<StabilityAlternative> alternatives;
  for (const StabilityChange& change : changes) {
    auto it = std::find_if(alternatives.begin(), alternatives.end(),
                           [&](const StabilityAlternative& a) { return a.indikation == change.indikation; });
    if (it == alternatives.end()) {
      std::optional<float> difference;
      // Amounts can be paired by position only when the lines are the same, so a plan alternative
      // gets no difference.
      if (change.kind == ChangeKind::Dose) difference = maxDoseDifference(own, change.indikation);
      alternatives.push_back({change.kind, change.indikation, difference, {}});
      it = alternatives.end() - 1;
    }
    it->via.push_back(change.variation);
  }
  return alternatives;
}

}  // namespace

ChangeKind compareProposals(const std::string& own, const std::string& other) {
  const ProposalShape a = shapeOf(own);
  const ProposalShape b = shapeOf(other);
  if (a.lines.empty() != b.lines.empty()) return ChangeKind::Plan;
  // The order of the lines counts as well: the same lines in another order are another plan.
  return a.lines == b.lines ? ChangeKind::Dose : ChangeKind::Plan;
}

float maxDoseDifference(const std::string& own, const std::string& other) {
  const ProposalShape a = shapeOf(own);
  const ProposalShape b = shapeOf(other);
  int largest = 0;
  for (std::size_t i = 0; i < std::min(a.tenths.size(), b.tenths.size()); ++i)
    largest = std::max(largest, std::abs(a.tenths[i] - b.tenths[i]));
  return static_cast<float>(largest) / 10.0f;
}

Stability computeStability(const CaseRecord& record, bool hideLimitWarning, const std::string& previousEye) {
  Stability stability;
  stability.proposal = proposal(record, hideLimitWarning, previousEye);
  // The reference stays valid while addVariations runs, because that only appends to `changes`.
  const std::string& own = stability.proposal;
  for (FieldId id : helpOrder())
    if (toleranceAmount(field(id).limits.tolerance) > 0)
      addVariations(record, hideLimitWarning, previousEye, own, field(id), stability);
  stability.alternatives = groupAlternatives(own, stability.changes);
  return stability;
}

}  // namespace velaro
