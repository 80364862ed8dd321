/*
 * Writes a record as the FIELD=VALUE words that the batch parser reads.
 */
#include "cli/case_line.h"

#include "casedata/field_catalogue.h"
#include "cli/case_parser.h"

namespace velaro::cli {

std::string caseLine(const CaseRecord& record) {
  std::string line;
  for (const FieldSpec& spec : fieldCatalogue()) {
    // Fields that init does not reset are left out.
    if (!spec.resetByInit()) continue;
    // A null number pointer marks a text field.
    line +=
        std::string(spec.name) + '=' + (spec.number ? std::to_string(record.*spec.number) : record.*spec.text) + ' ';
  }
  return line + std::string(kGroupField) + '=' + std::string(groupName(record.diagGroup));
}

}  // namespace velaro::cli
