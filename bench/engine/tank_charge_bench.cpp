// GET_TANKINOUT per situation over several step counts: the cost must grow
// linearly with the steps; "per_step" is the time per simulated step.
#include <benchmark/benchmark.h>

#include <vector>

#include "tolvex/TolvexHeader.h"

namespace {

// Owns the five curve buffers together with a record that points into them. The record is only
// valid while this object lives and must not be copied, because a copy's rec would still point at
// the original's buffers.
struct TankCase {
  TTankInOutInRec rec{};
  std::vector<tolvex::TDynArrayF64> curves;

  TankCase(int32_t typeId, int32_t steps) {
    // All five buffers are created before any data() pointer is taken, since a later emplace_back
    // could reallocate the vector.
    for (int i = 0; i < 5; ++i) curves.emplace_back(steps);
    rec.TYPEID = typeId;
    rec.StepCount = steps;
    // Type 0 starts from zero pressure and the other types start from 0.6. H_PRESS below is
    // non-zero only for type 3.
    rec.P0 = typeId == 0 ? 0 : 0.6;
    rec.P0B = 0.1;
    rec.V = 10;
    rec.VB = 5;
    rec.T = 20;
    rec.H_PRESS = typeId == 3 ? 0.3 : 0;
    rec.J_PRESS = 0.7;
    rec.C = rec.C2 = 1;
    rec.b = rec.b2 = 0.3;
    rec.SupplyByC = rec.ExhaustByC = 1;  // both flows through elements: the longest step
    rec.On1TimeC = rec.On2TimeC = 3;
    rec.Off1Time = rec.Off2Time = 2;
    rec.CurveTime = curves[0].data();
    rec.CurveIso = curves[1].data();
    rec.CurveAdia = curves[2].data();
    rec.CurveIsoB = curves[3].data();
    rec.CurveAdiaB = curves[4].data();
  }
};

void BM_TankInOut(benchmark::State& state) {
  const auto steps = static_cast<int32_t>(state.range(1));
  TankCase c(static_cast<int32_t>(state.range(0)), steps);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_TANKINOUT(&c.rec));
    benchmark::ClobberMemory();
  }
  // The step count is the N of the linear complexity fit requested in StepCounts.
  state.SetComplexityN(steps);
  // kIsRate divides steps x iterations by the elapsed seconds, and kInvert turns that into seconds
  // per step. For example, 1000 steps x 200 iterations in 0.1 s gives 2,000,000 steps/s, shown as
  // 0.5 µs per step.
  state.counters["per_step"] = benchmark::Counter(static_cast<double>(steps) * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void StepCounts(benchmark::internal::Benchmark* b, int64_t typeId) {
  // One {type, steps} pair for each of the four step counts.
  for (int64_t n : {100, 1000, 10000, 100000}) b->Args({typeId, n});
  b->ArgNames({"type", "steps"})->Complexity(benchmark::oN);
}

// The four registrations of the same function are named by type, so each linear fit covers one
// type's step counts only.
BENCHMARK(BM_TankInOut)->Apply([](auto* b) { StepCounts(b, 0); })->Name("BM_TankInOut/charge");
BENCHMARK(BM_TankInOut)->Apply([](auto* b) { StepCounts(b, 1); })->Name("BM_TankInOut/discharge");
BENCHMARK(BM_TankInOut)->Apply([](auto* b) { StepCounts(b, 2); })->Name("BM_TankInOut/tank_to_tank");
BENCHMARK(BM_TankInOut)->Apply([](auto* b) { StepCounts(b, 3); })->Name("BM_TankInOut/cycle");

}  // namespace
