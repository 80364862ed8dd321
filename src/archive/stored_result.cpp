/*
 * Turns the result of a run into the record the archive keeps, and compares two such records.
 * Operations are copied as values, while explanation and stability become JSON text. Comparison is
 * therefore exact: a change in how the JSON is written makes otherwise equal results differ.
 */
#include "archive/stored_result.h"

#include <algorithm>

#include "cli/explanation_json.h"
#include "cli/stability_json.h"

namespace velaro::archive {

namespace {

// The value of the command's key "explanation": what the writer puts after the key.
std::string explanationObject(const Explanation& explanation) {
  // The cut removes exactly these 14 characters, so the writer has to put the key first and
  // without spaces.
  static const std::string kKey = "\"explanation\":";
  std::string out;
  cli::Writer w(out);
  cli::writeExplanation(w, explanation);
  return out.substr(kKey.size());
}

// Order counts, and lists of different length are unequal.
bool sameOperations(const Operations& a, const Operations& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const ProposedOperation& x, const ProposedOperation& y) { return sameStored(x, y); });
}

}  // namespace

// Amounts get no tolerance here, unlike in the audit's agreement.
bool sameStored(const ProposedOperation& a, const ProposedOperation& b) {
  return a.samePlace(b) && a.amount == b.amount && a.line == b.line;
}

bool sameStored(const StoredResult& a, const StoredResult& b) {
  return a.hinweis == b.hinweis && a.indikation == b.indikation && a.colour == b.colour &&
         a.showLimitWarning == b.showLimitWarning && a.showWarn3 == b.showWarn3 && a.warn3Text == b.warn3Text &&
         sameOperations(a.proposal, b.proposal) &&
         std::equal(a.alternatives.begin(), a.alternatives.end(), b.alternatives.begin(), b.alternatives.end(),
                    sameOperations) &&
         a.explanationJson == b.explanationJson && a.stabilityJson == b.stabilityJson;
}

StoredResult storedResult(const IndicationResult& result, const Explanation* explanation, const Stability* stability) {
  StoredResult stored;
  stored.hinweis = result.hinweis;
  stored.indikation = result.indikation;
  stored.colour = result.indikationColour;
  stored.showLimitWarning = result.showLimitWarning;
  stored.showWarn3 = result.showWarn3;
  stored.warn3Text = result.warn3Text;
  if (explanation) stored.explanationJson = explanationObject(*explanation);
  stored.proposal = result.operations;
  // Without a stability the alternatives stay empty, so an empty list alone does not tell "not
  // computed" from "none found".
  if (stability) {
    stored.stabilityJson = cli::stabilityJson(*stability);
    for (const StabilityAlternative& alternative : stability->alternatives)
      stored.alternatives.push_back(alternative.operations);
  }
  return stored;
}

}  // namespace velaro::archive
