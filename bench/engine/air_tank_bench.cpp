// GET_AIRTANK_VOLRANGE and GET_AIRTANK_RESULT, one call each per mode kind.
#include <benchmark/benchmark.h>

#include "tolvex/TolvexHeader.h"

namespace {

// Mode is the only field that varies. The pressures 0.7 and 0.5, supply 200, cycle volume 250 and
// tank volume 75 are the same for both modes.
TAirtankRec Input(int32_t mode) {
  TAirtankRec r{};
  r.Mode = mode;
  r.ConsumptionGiven = 0;
  r.PressHigh = 0.7;
  r.PressLow = 0.5;
  r.Supply = 200;
  r.CycleVolume = 250;
  r.Time = 30;
  r.SupplyTime = 60;
  r.TankVolume = 75;
  return r;
}

void BM_AirtankVolRange(benchmark::State& state) {
  TAirtankRec r = Input(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_AIRTANK_VOLRANGE(&r));
    // The call writes into r, so ClobberMemory keeps those stores from being dropped.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AirtankVolRange)->Arg(0)->Arg(1)->ArgName("mode");

void BM_AirtankResult(benchmark::State& state) {
  TAirtankRec r = Input(static_cast<int32_t>(state.range(0)));
  // Consumption is set only for the result runs; the volume-range runs see it as zero from the
  // value-initialised record.
  r.Consumption = 500;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_AIRTANK_RESULT(&r));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AirtankResult)->Arg(0)->Arg(1)->ArgName("mode");

}  // namespace
