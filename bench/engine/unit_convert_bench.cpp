// GET_UNITCONVERT and CHECK_CONVERTRANGE, through the exported entry points.
#include <benchmark/benchmark.h>

#include "tolvex/TolvexHeader.h"

namespace {

// degrees C to degrees F: both offsets and factors in play.
void BM_UnitConvert(benchmark::State& state) {
  const TUnitConvertRec src{0, 21.5, 1, 0, 0};
  TUnitConvertRec dst{0, 0, 3, 0, 0};
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_UNITCONVERT(&src, &dst, 2));
    benchmark::DoNotOptimize(dst);
  }
}
BENCHMARK(BM_UnitConvert);

// The unit converter's full refresh: one typed pressure into all 16 units.
void BM_UnitConvertAllPressureUnits(benchmark::State& state) {
  const TUnitConvertRec src{0, 0.65, 0, 0, 0};
  TUnitConvertRec dst[16]{};
  for (int32_t u = 0; u < 16; ++u) dst[u].UnitNo = u;
  for (auto _ : state) {
    for (TUnitConvertRec& d : dst) benchmark::DoNotOptimize(GET_UNITCONVERT(&src, &d, 0));
    benchmark::DoNotOptimize(dst);
  }
}
BENCHMARK(BM_UnitConvertAllPressureUnits);

void BM_CheckConvertRange(benchmark::State& state) {
  TUnitConvertRec rec{0, -300, 1, 0, 0};  // out of range: writes both limits
  for (auto _ : state) {
    benchmark::DoNotOptimize(CHECK_CONVERTRANGE(&rec, 2));
    benchmark::DoNotOptimize(rec);
  }
}
BENCHMARK(BM_CheckConvertRange);

}  // namespace
