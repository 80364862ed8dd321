#include "engine/stability_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/indication_text.h"

namespace velaro {

namespace {

constexpr std::string_view kTolerance = "±2° / ±1 mm";
constexpr std::string_view kNoProposal = "Kein Indikationsvorschlag";

// The gazes of the grid's three rows and three column groups, as the working window labels them.
constexpr std::array<std::string_view, 9> kGridGazes = {"Linksaufblick", "Aufblick",       "Rechtsaufblick",
                                                        "Linksblick",    "Primärposition", "Rechtsblick",
                                                        "Linksabblick",  "Abblick",        "Rechtsabblick"};

// Seven fields a row, HD VD | HD VD ZD | HD VD, in the record's order.
std::string gridName(FieldId id) {
  const std::string_view name = field(id).name;
  const std::string column = name.starts_with("hd") ? "HD" : name.starts_with("vd") ? "VD" : "ZD";
  const auto position = static_cast<std::size_t>(id);
  const std::size_t row = position / 7, inRow = position % 7;
  const std::size_t group = inRow < 2 ? 0 : inRow < 5 ? 1 : 2;
  return column + " " + std::string(kGridGazes[row * 3 + group]);
}

std::string amountText(float mm) { return formatAmount(mm) + " mm"; }

std::string viaText(const std::vector<Variation>& via) {
  std::string text = "bei ";
  for (std::size_t i = 0; i < via.size(); ++i) {
    const Variation& v = via[i];
    text += (i == 0 ? "" : ", ") + std::string(field(v.field).name) + " " + std::to_string(v.variedTo) + " statt " +
            std::to_string(v.value) + (v.atDefault ? " (Voreinstellung)" : "") + " (" + windowFieldName(v.field) + ")";
  }
  return text;
}

StabilityParagraph paragraph(const StabilityAlternative& a, const Operations& own) {
  StabilityParagraph p;
  p.heading = a.kind == ChangeKind::Plan ? "Anderer Operationsplan"
                                         : "Andere Dosis (bis " + amountText(*a.maxDoseDifference) + ")";
  p.via = viaText(a.via);
  for (const ProposedOperation& operation : a.operations)
    p.lines.push_back({operation.line, std::find(own.begin(), own.end(), operation) == own.end()});
  if (p.lines.empty()) p.lines.push_back({std::string(kNoProposal), true});
  return p;
}

}  // namespace

std::string windowFieldName(FieldId id) {
  switch (id) {
    case FieldId::hdn:
      return "HD Nähe";
    case FieldId::alra:
      return "Achsenlänge R Auge";
    case FieldId::alla:
      return "Achsenlänge L Auge";
    case FieldId::raabd:
      return "Abduktion rechtes Auge";
    case FieldId::raadd:
      return "Adduktion rechtes Auge";
    case FieldId::laabd:
      return "Abduktion linkes Auge";
    case FieldId::laadd:
      return "Adduktion linkes Auge";
    case FieldId::raauf:
      return "Hebung rechtes Auge";
    case FieldId::laauf:
      return "Hebung linkes Auge";
    case FieldId::raabw:
      return "Senkung rechtes Auge";
    case FieldId::laabw:
      return "Senkung linkes Auge";
    case FieldId::zhorz:
      return "Kopfhaltung Drehung";
    case FieldId::zvert:
      return "Kopfhaltung Kinnhebung/-senkung";
    case FieldId::zneig:
      return "Kopfhaltung Neigung";
    default:
      break;
  }
  return isGridFamily(field(id).family) ? gridName(id) : std::string(field(id).boxName);
}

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
  if (plans == 0 && !dose) return "Vorschlag stabil bei " + tolerance;
  std::string text = "Innerhalb " + tolerance + ": ";
  if (plans > 0) text += plans == 1 ? "1 anderer Operationsplan" : std::to_string(plans) + " andere Operationspläne";
  if (plans > 0 && dose) text += ", ";
  if (dose) text += "Dosis bis " + amountText(*dose) + " anders";
  return text + " – siehe Information › Begründung";
}

StabilitySection stabilitySection(const Stability& stability) {
  StabilitySection section{
      "Stabilität", "Andere Vorschläge innerhalb der Messtoleranz (" + std::string(kTolerance) + ")", {}};
  std::vector<const StabilityAlternative*> order;
  for (const StabilityAlternative& a : stability.alternatives) order.push_back(&a);
  std::stable_sort(order.begin(), order.end(), [](const StabilityAlternative* x, const StabilityAlternative* y) {
    if (x->kind != y->kind) return x->kind == ChangeKind::Plan;
    return x->kind == ChangeKind::Dose && *x->maxDoseDifference > *y->maxDoseDifference;
  });
  for (const StabilityAlternative* a : order) section.paragraphs.push_back(paragraph(*a, stability.operations));
  return section;
}

std::string StabilitySection::text() const {
  std::string out = title + "\n" + heading + "\n";
  if (paragraphs.empty()) out += "Vorschlag stabil.\n";
  for (const StabilityParagraph& p : paragraphs) {
    out += "\n" + p.heading + " " + p.via + ":\n";
    for (const StabilityParagraph::Line& line : p.lines) out += (line.differs ? "► " : "  ") + line.text + "\n";
  }
  return out;
}

}  // namespace velaro
