/*
 * Builds the stability report as compact JSON by string concatenation. stabilityJson() writes the
 * tolerances, the changes and the alternatives in that order, and the append helpers extend one
 * shared string. Indication texts are escaped by the JSON library, while field names are inserted
 * as they stand.
 */
#include "cli/stability_json.h"

#include <nlohmann/json.hpp>

#include "cli/json_writer.h"

namespace velaro::cli {

namespace {

std::string quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// The quotes are part of the result, so it can be placed directly as a JSON value.
const char* kindName(ChangeKind kind) { return kind == ChangeKind::Plan ? "\"plan\"" : "\"dose\""; }

// Leaves out the braces, so that a change can add its kind and indikation to the same object.
void appendVariation(std::string& out, const Variation& v) {
  out += "\"field\":\"" + std::string(field(v.field).name) + "\",\"value\":" + std::to_string(v.value) +
         ",\"variedTo\":" + std::to_string(v.variedTo) + ",\"atDefault\":" + (v.atDefault ? "true" : "false");
}

std::string tolerance() {
  return "{\"angle\":" + std::to_string(toleranceAmount(ToleranceKind::Angle)) +
         ",\"excursion\":" + std::to_string(toleranceAmount(ToleranceKind::Excursion)) +
         ",\"axialLength\":" + std::to_string(toleranceAmount(ToleranceKind::AxialLength)) + "}";
}

void appendChanges(std::string& out, const std::vector<StabilityChange>& changes) {
  out += "\"changes\":[";
  for (std::size_t i = 0; i < changes.size(); ++i) {
    out += i == 0 ? "{" : ",{";
    appendVariation(out, changes[i].variation);
    out += std::string(",\"kind\":") + kindName(changes[i].kind) + ",\"indikation\":" + quoted(changes[i].indikation) +
           "}";
  }
  out += "]";
}

void appendAlternative(std::string& out, const StabilityAlternative& a) {
  out += std::string("{\"kind\":") + kindName(a.kind) + ",\"indikation\":" + quoted(a.indikation) +
         ",\"maxDoseDifference\":";
  // Tests whether a difference is present, not its size, so a difference of zero does not become
  // null.
  if (a.maxDoseDifference)
    appendAmount(out, *a.maxDoseDifference);
  else
    out += "null";
  out += ",\"via\":[";
  for (std::size_t i = 0; i < a.via.size(); ++i) {
    out += i == 0 ? "{" : ",{";
    appendVariation(out, a.via[i]);
    out += "}";
  }
  out += "]}";
}

}  // namespace

std::string stabilityJson(const Stability& stability) {
  std::string out = "{\"tolerance\":" + tolerance() + ",";
  appendChanges(out, stability.changes);
  out += ",\"alternatives\":[";
  for (std::size_t i = 0; i < stability.alternatives.size(); ++i) {
    if (i > 0) out += ',';
    appendAlternative(out, stability.alternatives[i]);
  }
  return out + "]}";
}

// Replaces the last character, which must be the closing brace. {"a":1} with key b and value 2
// becomes {"a":1,"b":2}. The value must already be JSON text, and the object needs at least one
// member because the comma is added unconditionally.
std::string withKey(const std::string& object, const std::string& key, const std::string& value) {
  std::string out = object.substr(0, object.size() - 1);
  return out + ",\"" + key + "\":" + value + "}";
}

}  // namespace velaro::cli
