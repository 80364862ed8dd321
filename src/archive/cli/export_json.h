#pragma once

#include <string>
#include <vector>

#include "archive/archive_values.h"

namespace velaro::archive::cli {

// One examination at its latest revision as one compact JSON object: the patient, the findings by their
// catalogue names, the stored result with its operations, who saved it and when, the operation it
// follows, and its own operations at their latest revisions.
std::string examinationJson(const StoredExamination& examination, const std::vector<StoredOperation>& operations);

}  // namespace velaro::archive::cli
