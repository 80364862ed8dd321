/*
 * Times both directions of a GDT exchange: reading a request from a fixed text, and building and
 * encoding the answer that carries the engine's findings.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/indication.h"
#include "gdt/request.h"
#include "gdt/result_record.h"
#include "gdt/writer.h"

namespace {

// The example request of a practice system, 190 bytes.
const std::string kRequest =
    "01380006302\r\n014810000190\r\n0178315EKG_TYP1\r\n0178316PRAX_EDV\r\n01092063\r\n014921802.10\r\n"
    "014300002345\r\n0193101Mustermann\r\n0143102Erika\r\n017310301051980\r\n01031102\r\n0148402EKG01\r\n"
    "0178410RUHE_EKG\r\n";

void BM_GdtReadRequest(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(velaro::gdt::readRequest(kRequest));
}
BENCHMARK(BM_GdtReadRequest);

// A concomitant esotropia of 20 degrees: two diagnosis lines and two operation lines.
void BM_GdtWriteAnswer(benchmark::State& state) {
  // The engine runs once, ahead of the loop, so its time is not part of the figure.
  velaro::CaseRecord record;
  record.hdpp = record.hdn = record.hdo = record.hdu = 20;
  const velaro::IndicationResult out = velaro::Indication(record, false);
  const velaro::gdt::ExamResult result{
      {"02345", "Müller", "Jürgen", velaro::Date{1980, 5, 1}}, {2027, 1, 2}, 10, 4, 5, out.hinweis, out.indikation};
  const velaro::gdt::Exchange exchange;
  // Each iteration covers both steps, laying out the record and encoding it in the exchange's
  // default character set.
  for (auto _ : state)
    benchmark::DoNotOptimize(velaro::gdt::writeRecord(velaro::gdt::resultRecord(result, exchange), exchange.charset));
}
BENCHMARK(BM_GdtWriteAnswer);

}  // namespace
