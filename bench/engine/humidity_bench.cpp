// GET_HUMIDITYCONVERT: the cost is the two dew-point searches, one
// saturation pressure per 0.01 degree step from -100.
#include <benchmark/benchmark.h>

#include "tolvex/TolvexHeader.h"

namespace {

// Typical compressed air: dew points near -9 and 17 C (about 9 100 and
// 11 700 steps).
void BM_HumidityConvert(benchmark::State& state) {
  const THumidityInRec in{1, 0, 60, 0, 0, 0.5, 25};
  THumidityOutRec out{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_HUMIDITYCONVERT(&in, &out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_HumidityConvert)->Unit(benchmark::kMicrosecond);

// The worst case: a vapour pressure no temperature reaches runs the search
// to its limit (175 001 steps) before failing.
void BM_HumidityConvertUnreachable(benchmark::State& state) {
  const THumidityInRec in{0, -0.62200001, 0, 0, 0, 0.5, 20};
  THumidityOutRec out{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_HUMIDITYCONVERT(&in, &out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_HumidityConvertUnreachable)->Unit(benchmark::kMillisecond);

}  // namespace
