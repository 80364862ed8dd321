#pragma once

#include <string>

#include "engine/indication.h"

// A whole run on one record, kept together for assertions.
struct CaseRun {
  velaro::CaseRecord record;
  velaro::ResultStore store;
  velaro::IndicationOutput out;

  explicit CaseRun(velaro::CaseRecord r, bool hideLimitWarning = false) : record(std::move(r)) {
    out = velaro::Indication(record, store, hideLimitWarning);
  }
  float main(int muscle, int eye) const { return store.doseMain(muscle, eye); }
  float faden(int muscle, int eye) const { return store.doseFaden(muscle, eye); }
  float shift(int muscle, int eye) const { return store.doseShift(muscle, eye); }
  float anterior(int muscle, int eye) const { return store.doseAnterior(muscle, eye); }
  float rawMain(int muscle, int eye) const { return out.rawDoses.doseMain(muscle, eye); }
  const std::string& line(int slot) const { return store.diagnosisLines.slot(slot); }
};
