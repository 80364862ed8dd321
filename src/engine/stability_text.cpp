/*
 * Puts a computed Stability into German words, as a one-line status and as a section with a
 * paragraph per alternative. Both work from the alternatives, not from the single changes, and
 * rely on a Dose alternative carrying its maxDoseDifference, as groupAlternatives fills it in.
 */
#include "engine/stability_text.h"

#include <algorithm>
#include <optional>

#include "engine/explanation_text.h"
#include "engine/indication_text.h"

namespace velaro {

namespace {

// Fixed wording, not taken from the field catalogue: tolerances changed there need a change here
// too.
constexpr std::string_view kTolerance = "±2° / ±1 mm";
constexpr std::string_view kNoProposal = "Kein Indikationsvorschlag";

std::string amountText(float mm) { return formatAmount(mm) + " mm"; }

// Each entry leads to the alternative on its own; the commas join separate variations, not a
// combined one.
std::string viaText(const std::vector<Variation>& via) {
  std::string text = "bei ";
  for (std::size_t i = 0; i < via.size(); ++i) {
    const Variation& v = via[i];
    text += (i == 0 ? "" : ", ") + labelled(v.field, v.variedTo) + " statt " + amount(v.value) + unitOf(v.field) +
            (v.atDefault ? " (Voreinstellung)" : "");
  }
  return text;
}

SectionParagraph paragraph(const StabilityAlternative& a, const Operations& own) {
  SectionParagraph p;
  p.heading = a.kind == ChangeKind::Plan ? "Anderer Operationsplan"
                                         : "Andere Dosis (bis " + amountText(*a.maxDoseDifference) + ")";
  p.lines.push_back({viaText(a.via)});
  for (const ProposedOperation& operation : a.operations) {
    // Looked up anywhere in the own proposal, so an operation that only changed its place is not
    // marked.
    const bool differs = std::find(own.begin(), own.end(), operation) == own.end();
    p.lines.push_back({(differs ? "► " : "") + operation.line, differs});
  }
  if (a.operations.empty()) p.lines.push_back({"► " + std::string(kNoProposal), true});
  return p;
}

}  // namespace

std::string stabilityStatusText(const Stability& stability) {
  int plans = 0;
  std::optional<float> dose;
  for (const StabilityAlternative& a : stability.alternatives) {
    if (a.kind == ChangeKind::Plan)
      ++plans;
    else
      dose = std::max(dose.value_or(0.0f), *a.maxDoseDifference);
  }
  const std::string tolerance(kTolerance);
  // dose is tested for presence, not for size: a Dose alternative with a difference of 0 still
  // keeps the proposal from being reported as stable.
  if (plans == 0 && !dose) return "Vorschlag stabil bei " + tolerance;
  std::string text = "Innerhalb " + tolerance + ": ";
  if (plans > 0) text += plans == 1 ? "1 anderer Operationsplan" : std::to_string(plans) + " andere Operationspläne";
  if (plans > 0 && dose) text += ", ";
  if (dose) text += "Dosis bis " + amountText(*dose) + " anders";
  return text + " – siehe Information › Begründung";
}

Section stabilitySection(const Stability& stability) {
  SectionGroup group{"Stabilität",
                     {{"", {{"Andere Vorschläge innerhalb der Messtoleranz (" + std::string(kTolerance) + ")"}}, {}}}};
  std::vector<const StabilityAlternative*> order;
  for (const StabilityAlternative& a : stability.alternatives) order.push_back(&a);
  // Two plans compare as equal, and the stable sort keeps them in order of first appearance. Doses
  // of 1.0 and 2.5 around a plan come out as plan, 2.5, 1.0.
  std::stable_sort(order.begin(), order.end(), [](const StabilityAlternative* x, const StabilityAlternative* y) {
    if (x->kind != y->kind) return x->kind == ChangeKind::Plan;
    return x->kind == ChangeKind::Dose && *x->maxDoseDifference > *y->maxDoseDifference;
  });
  for (const StabilityAlternative* a : order) group.paragraphs.push_back(paragraph(*a, stability.operations));
  if (order.empty()) group.paragraphs.push_back({"", {{"Keine: der Vorschlag ist stabil."}}, {}});
  return {"Stabilität", {group}};
}

}  // namespace velaro
