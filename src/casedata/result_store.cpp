/*
 * Names tables by enum position, so kNames must keep Table's order, and fills line slots until
 * none is free.
 */
#include "casedata/result_store.h"

namespace velaro {

const char* tableName(Table table) {
  static constexpr const char* kNames[] = {"doseMain", "doseAnterior", "doseFaden", "doseShift"};
  return kNames[static_cast<int>(table)];
}

void LineList::add(std::string text) {
  if (next_ > kLineSlots) return;
  slots_[next_ - 1] = std::move(text);
  ++next_;
}

}  // namespace velaro
