#pragma once

#include <QString>
#include <string>
#include <variant>

#include "archive/archive_values.h"

namespace velaro::archive::cli {

// One line as `export --json` writes it, read back for an import; the German reason when it is not one.
// Ids, revision numbers and who saved when are not taken: the importing archive gives its own.
std::variant<ImportedExamination, QString> importedFromJson(const std::string& line);

}  // namespace velaro::archive::cli
