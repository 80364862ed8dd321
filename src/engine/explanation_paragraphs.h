#pragma once

#include <string>
#include <vector>

#include "casedata/explanation.h"

namespace velaro {

// The explanation as plain paragraphs for a printed report: each diagnosis line with its rule,
// decision and findings, each amount with its derivation and line, then the finishing's decisions.
std::vector<std::string> explanationParagraphs(const Explanation& explanation);

}  // namespace velaro
