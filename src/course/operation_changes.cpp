/*
 * Compares two revisions of an operation and names what differs. The plain facts are compared
 * directly, the performed rows muscle by muscle through reduced copies, and the resulting names
 * can then be joined into one text.
 */
#include "course/operation_changes.h"

#include <optional>
#include <tuple>

#include "engine/indication_text.h"

namespace velaro::course {

namespace {

// What the archive keeps of a row on one muscle.
using Performed = std::tuple<OperationKind, MusclePart, ShiftDirection, std::optional<float>>;

// Keeps the order of the rows, so two rows on one muscle that swap places count as a change.
std::vector<Performed> onMuscle(const Operations& rows, int eye, int muscle) {
  std::vector<Performed> out;
  for (const ProposedOperation& row : rows)
    if (row.eye == eye && row.muscle == muscle) out.emplace_back(row.kind, row.part, row.direction, row.amount);
  return out;
}

}  // namespace

// A muscle is named once however many of its rows differ; an added or removed row shows up because
// the two lists then differ in length.
std::vector<std::string> operationChanges(const OperationFacts& before, const OperationFacts& after) {
  std::vector<std::string> out;
  if (before.date != after.date) out.emplace_back("Datum");
  if (before.surgeon != after.surgeon) out.emplace_back("Operateur");
  if (before.adjustableSuture != after.adjustableSuture) out.emplace_back("Justierbare Naht");
  if (before.remark != after.remark) out.emplace_back("Bemerkung");
  // Muscle by muscle, right eye first, as the operation lines come.
  for (int muscle = 1; muscle <= kMuscles; ++muscle)
    for (int eye = RightEye; eye <= LeftEye; ++eye)
      if (onMuscle(before.performed, eye, muscle) != onMuscle(after.performed, eye, muscle))
        out.push_back("Operation " + muscleName(muscle, eye));
  return out;
}

// The separator is put before each name except the first.
std::string operationChangesText(const std::vector<std::string>& changes) {
  std::string text;
  for (const std::string& change : changes) text += (text.empty() ? "" : ", ") + change;
  return text.empty() ? "–" : text;
}

}  // namespace velaro::course
