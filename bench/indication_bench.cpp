/*
 * Times velaro::Indication over a rotating mix of six records, once plainly and once filling an
 * Explanation. Both benchmarks build the mix before their timing loop, so the figure is an average
 * over different kinds of case.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/indication.h"

namespace {

using velaro::CaseRecord;

std::vector<CaseRecord> caseMix() {
  // Record 0 keeps its defaults, so the mix includes a case without entered deviations.
  std::vector<CaseRecord> mix(6);
  mix[1].hdpp = mix[1].hdn = mix[1].hdli = mix[1].hdre = 20;
  mix[2].hdpp = -25;
  mix[2].hdn = -20;
  mix[2].hdli = mix[2].hdre = -25;
  mix[3].hdpp = 20;
  mix[3].hdre = 30;
  mix[3].raabd = 4;
  mix[4].vdli = 8;
  mix[4].vdlio = 10;
  mix[4].vdliu = 6;
  mix[4].vdpp = 4;
  mix[5].cdpp = 14;
  mix[5].zhorz = 12;
  return mix;
}

void BM_Indication(benchmark::State& state) {
  const auto mix = caseMix();
  size_t i = 0;
  for (auto _ : state) {
    // A copy per iteration keeps whatever a run writes into its record out of the next round.
    CaseRecord record = mix[i++ % mix.size()];
    auto output = velaro::Indication(record, false);
    benchmark::DoNotOptimize(output);
  }
}
BENCHMARK(BM_Indication);

// The same mix with the recorder on, for the cost of an explanation.
void BM_IndicationExplained(benchmark::State& state) {
  const auto mix = caseMix();
  size_t i = 0;
  for (auto _ : state) {
    CaseRecord record = mix[i++ % mix.size()];
    velaro::Explanation explanation;
    auto output = velaro::Indication(record, false, {}, &explanation);
    benchmark::DoNotOptimize(output);
    benchmark::DoNotOptimize(explanation);
  }
}
BENCHMARK(BM_IndicationExplained);

}  // namespace

BENCHMARK_MAIN();
