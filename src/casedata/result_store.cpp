#include "casedata/result_store.h"

namespace velaro {

void DoseTables::clear() {
  doseMain.clear();
  doseAnterior.clear();
  doseFaden.clear();
  doseShift.clear();
}

void LineList::setSlot(int index, std::string text) {
  if (index >= 1 && index <= kLineSlots) slots_[index - 1] = std::move(text);
}

void LineList::store(int& count, std::string text) {
  setSlot(count, std::move(text));
  if (count <= kLineSlots) ++count;
}

void LineList::clear() {
  for (auto& s : slots_) s.clear();
}

void ausvar(ResultStore& store, int& d, const std::string& DiagString) { store.diagnosisLines.store(d, DiagString); }

}  // namespace velaro
