/*
 * Starts each mark as Special with the operation's bare name, then gives recessions and plications
 * their own kind and amount.
 */
#include "engine/operation_marks.h"

#include "engine/indication_text.h"

namespace velaro {

OperationMark operationMark(const ProposedOperation& operation) {
  OperationMark mark{operation.eye, operation.muscle, MarkKind::Special, operationName(operation)};
  if (operation.kind == OperationKind::Recession || operation.kind == OperationKind::Plication) {
    mark.kind = operation.kind == OperationKind::Recession ? MarkKind::Recession : MarkKind::Plication;
    // Dereferenced without a test: these kinds must carry an amount.
    mark.label += " " + formatAmount(*operation.amount) + " mm";
  }
  return mark;
}

}  // namespace velaro
