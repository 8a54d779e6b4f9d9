// The short calculations: one call per export, through the exported entry
// points.
#include <benchmark/benchmark.h>

#include "tolvex/TolvexHeader.h"

namespace {

void BM_Denryokuhi(benchmark::State& state) {
  double a = 120000, b = 0.15, c = 1000;
  for (auto _ : state) {
    // Making a opaque on every pass stops the compiler from computing the call once and hoisting
    // it out of the loop.
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(GET_DENRYOKUHI(a, b, c));
  }
}
BENCHMARK(BM_Denryokuhi);

void BM_PressAir(benchmark::State& state) {
  double a = 2.5, b = 8760;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    // Same pattern as above: the opaque a keeps GET_PRESSAIR inside the timed loop.
    benchmark::DoNotOptimize(GET_PRESSAIR(a, b));
  }
}
BENCHMARK(BM_PressAir);

void BM_AirPressCost(benchmark::State& state) {
  // Braced initialisation fills fields in declaration order, so reordering the record's fields
  // would silently change these inputs; the same holds for every positional record below.
  const TAirPressCostInRec in{100, 50, 30, 20, 4e6, 1000};
  double out = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_AIRPRESSCOST(&in, &out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_AirPressCost);

void BM_PipeC(benchmark::State& state) {
  // GET_PIPE_C gets a non-const pointer, so rec stays mutable and is observed whole after each
  // call.
  TPipeCRec rec{25, 0.03, 40, 0};
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_PIPE_C(&rec));
    benchmark::DoNotOptimize(rec);
  }
}
BENCHMARK(BM_PipeC);

void BM_MeinPipeAk(benchmark::State& state) {
  // Positional inputs, in declaration order of TMainPipeDropRec.
  const TMainPipeDropRec in{100, 50, 0.7, 3000, 0.02};
  double out = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_MEINPIPE_AK(&in, &out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_MeinPipeAk);

void BM_MeinPipeSr(benchmark::State& state) {
  const TMainPipeFlowRec in{25, 0.6};
  double out = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_MEINPIPE_SR(&in, &out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_MeinPipeSr);

void BM_EnergyConvert(benchmark::State& state) {
  // Positional inputs for the conversion; the output record is observed whole after each call.
  const TEnergyConvertInRec in{0, 120, 0, 30, 1, 2, 3};
  TEnergyConvertOutRec out{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_ENERGYCONVERT(&in, &out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_EnergyConvert);

void BM_PressEnergy(benchmark::State& state) {
  const TPressEnergyInRec in{2, 1.3, 0.9, 0.05, 3.5, 0.75};
  TPressEnergyOutRec out{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_PRESS_ENERGY(&in, &out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_PressEnergy);

void BM_AirLostCost(benchmark::State& state) {
  // Kind 1, subsonic: the longest path.
  TAirLostCostInRec in{1, 0, 2, 0, 0.3, 0.1, 4, 0.01, 2000, 50, 1, 0};
  // out is observed whole so that none of its fields' writes are discarded.
  TAirLostCostOutRec out{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_AIRLOSTCOST(&in, &out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_AirLostCost);

}  // namespace
