/*
 * Builds the message that sets a stored proposal beside today's, one indented line per operation,
 * when the two differ.
 */
#include "course/proposal_comparison.h"

#include "engine/indication_text.h"

namespace velaro::course {

namespace {

std::string lines(const Operations& operations) {
  // An empty proposal gets its own line so that its heading is not left without content.
  if (operations.empty()) return "  (keine Operation)\n";
  std::string text;
  for (const ProposedOperation& operation : operations) text += "  " + operationLine(operation) + "\n";
  return text;
}

}  // namespace

std::optional<std::string> proposalDifferenceText(const Operations& stored, const Operations& today,
                                                  const std::string& storedVersion) {
  // The operations themselves are compared, not their printed lines.
  if (stored == today) return std::nullopt;
  return "Der gespeicherte Vorschlag (Programmversion " + storedVersion +
         ") weicht vom heutigen Vorschlag ab.\n\nGespeichert:\n" + lines(stored) + "\nHeute:\n" + lines(today);
}

}  // namespace velaro::course
