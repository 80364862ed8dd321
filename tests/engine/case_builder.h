/*
 * Helpers that build case records, run the indication on them and compare the resulting dose
 * tables. A test usually starts from a record, changes fields through with or draws one at random,
 * hands it to CaseRun and reads the doses and texts from there. expectRawCells then checks the raw
 * tables as a whole, so that an unexpected dose fails as well as a missing one.
 */
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "casedata/field_catalogue.h"
#include "engine/indication.h"

// A whole run on one record, kept together for assertions.
struct CaseRun {
  velaro::CaseRecord record;
  velaro::IndicationResult out;
  // Refers into out, so it has to be declared after it; a copied CaseRun would still point into
  // the original, hence no copying.
  const velaro::ResultStore& store;

  // Indication gets the member record, since the parameter r has already been moved from.
  explicit CaseRun(velaro::CaseRecord r, bool hideLimitWarning = false)
      : record(std::move(r)), out(velaro::Indication(record, hideLimitWarning)), store(out.store) {}
  CaseRun(const CaseRun&) = delete;
  CaseRun& operator=(const CaseRun&) = delete;

  float main(int muscle, int eye) const { return store.doses.doseMain(muscle, eye); }
  float faden(int muscle, int eye) const { return store.doses.doseFaden(muscle, eye); }
  float shift(int muscle, int eye) const { return store.doses.doseShift(muscle, eye); }
  float anterior(int muscle, int eye) const { return store.doses.doseAnterior(muscle, eye); }
  float rawMain(int muscle, int eye) const { return out.rawDoses.doseMain(muscle, eye); }
  const std::string& line(int slot) const { return store.diagnosisLines.slot(slot); }
};

using Setting = std::pair<int16_t velaro::CaseRecord::*, int16_t>;

// The record with the given fields set.
inline velaro::CaseRecord with(velaro::CaseRecord r, const std::vector<Setting>& settings) {
  // Applied in order: if a field is listed twice, the last value stays.
  for (auto [field, value] : settings) r.*field = value;
  return r;
}

// The order must match the array of tables in expectRawCells, which compares these values with its
// index.
enum class Kind { Main, Faden, Anterior, Shift };

// {Main, 2, 1, -1.5f} is a 1.5 mm recession of the right medial rectus; plications are positive.
struct Cell {
  Kind table;
  int muscle;
  int eye;
  float value;
};

// Every raw cell of the four tables: the listed ones hold exactly their value, all others 0.
inline void expectRawCells(const velaro::DoseTables& raw, const std::vector<Cell>& cells) {
  const velaro::DoseTable* tables[] = {&raw.doseMain, &raw.doseFaden, &raw.doseAnterior, &raw.doseShift};
  for (int t = 0; t < 4; ++t) {
    for (int muscle = 1; muscle <= velaro::kMuscles; ++muscle) {
      for (int eye = velaro::RightEye; eye <= velaro::LeftEye; ++eye) {
        float expected = 0;
        // An empty list thus demands zero everywhere.
        for (const Cell& c : cells)
          if (static_cast<int>(c.table) == t && c.muscle == muscle && c.eye == eye) expected = c.value;
        // Compared exactly, without tolerance, so expected values need full single precision.
        EXPECT_EQ((*tables[t])(muscle, eye), expected) << "table " << t << " muscle " << muscle << " eye " << eye;
      }
    }
  }
}

// A record of random findings within the window's limits, of a random group and squinting eye.
inline velaro::CaseRecord randomRecord(std::mt19937& random) {
  using namespace velaro;
  const DiagGroup groups[] = {DiagGroup::None,     DiagGroup::optBegleit, DiagGroup::optLabET,  DiagGroup::optParese,
                              DiagGroup::optN4Par, DiagGroup::optN6Par,   DiagGroup::optRetrakt};
  const char* const eyes[] = {"R", "L", "B"};
  CaseRecord r;
  r.diagGroup = groups[random() % std::size(groups)];
  r.sqe = eyes[random() % std::size(eyes)];
  for (const FieldSpec& spec : fieldCatalogue()) {
    // About two in three of the eligible fields keep their default.
    if (!spec.number || spec.limits.lowest > 0 || random() % 3 != 0) continue;
    // A highest of 50 gives 101 values, 0 to 100, shifted to -50 to 50.
    const int span = 2 * spec.limits.highest + 1;
    // The draw becomes an int before the subtraction, as unsigned arithmetic would wrap below
    // zero.
    r.*spec.number =
        static_cast<int16_t>(static_cast<int>(random() % static_cast<unsigned>(span)) - spec.limits.highest);
  }
  return r;
}
