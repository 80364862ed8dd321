#include <benchmark/benchmark.h>

#include "casedata/field_catalogue.h"
#include "engine/stability.h"

namespace {

using velaro::CaseRecord;

// Concomitant esotropia of 20° with measured axial lengths.
CaseRecord typicalCase() {
  CaseRecord r;
  r.hdpp = r.hdn = r.hdli = r.hdre = r.hdo = r.hdu = 20;
  r.alra = 23;
  r.alla = 25;
  return r;
}

// Every varied field away from its limits, so that all 120 variations run, with deviations in every
// stage: horizontal, vertical with an A pattern, cyclo and head posture.
CaseRecord worstCase() {
  CaseRecord r;
  for (const velaro::FieldSpec& spec : velaro::fieldCatalogue())
    if (spec.family == velaro::FieldFamily::Angle) r.*spec.number = 12;
  r.hdo = 18;
  r.hdu = 6;
  r.vdpp = r.vdli = r.vdre = 8;
  r.cdo = r.cdpp = r.cdu = 10;
  r.hdn = 15;
  r.zhorz = r.zvert = r.zneig = 8;
  r.raabd = r.laadd = 6;
  r.raauf = r.laabw = 4;
  r.alra = 22;
  r.alla = 26;
  r.diagGroup = velaro::DiagGroup::optParese;
  return r;
}

void runStability(benchmark::State& state, const CaseRecord& record) {
  for (auto _ : state) {
    auto stability = velaro::computeStability(record, false);
    benchmark::DoNotOptimize(stability);
  }
}

void BM_Stability_Typical(benchmark::State& state) { runStability(state, typicalCase()); }
void BM_Stability_Worst(benchmark::State& state) { runStability(state, worstCase()); }
BENCHMARK(BM_Stability_Typical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Stability_Worst)->Unit(benchmark::kMicrosecond);

}  // namespace
