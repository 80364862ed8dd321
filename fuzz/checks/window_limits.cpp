/*
 * Checks the measurement fields of a record against the catalogue's own rules and stops at the
 * first one refused; patient fields are skipped, whatever they hold.
 */
#include "window_limits.h"

#include "casedata/field_catalogue.h"

namespace velaro::fuzz {

std::string limitViolation(const CaseRecord& r) {
  for (const FieldSpec& f : fieldCatalogue()) {
    if (!isMeasurementFamily(f.family)) continue;
    if (f.number && !f.recordAccepts(r.*f.number)) return std::string(f.name) + " = " + std::to_string(r.*f.number);
    if (f.text && !f.acceptsLetter(r.*f.text)) return std::string(f.name) + " = \"" + r.*f.text + "\"";
  }
  return {};
}

}  // namespace velaro::fuzz
