// GET_AIRDRYER_CHECK for each dryer kind.
#include <benchmark/benchmark.h>

#include "tolvex/TolvexHeader.h"

namespace {

// Every table is filled whatever the type, so the three runs differ only in DryerType.
TAirdryerRec Dryer(int32_t type) {
  TAirdryerRec r{};
  r.DryerType = type;
  r.InletTemp = 25, r.AmbientTemp = 27, r.OutTemp = 12, r.Press = 0.65, r.Flow = 1000, r.RatedFlow = 600;
  r.DewLimit = -20;
  for (int n = 0; n < 8; ++n) r.TiTable[n] = 10 * (n + 1);
  for (int n = 0; n < 5; ++n) r.TeTable[n] = 20 + 5 * n;
  for (int n = 0; n < 3; ++n) r.ToTable[n] = 5 + 5 * n;
  int n = 0;
  // 8 x 5 x 3 = 120 codes of the form i*100 + j*10 + k, stored at n = (i-1)*15 + (j-1)*3 + (k-1);
  // for example i=2, j=3, k=1 gives code 231 at index 21. Every factor value is 1.
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 5; ++j)
      for (int k = 1; k <= 3; ++k, ++n) r.FactorCode[n] = i * 100 + j * 10 + k, r.FactorValue[n] = 1;
  for (int p = 0; p < 10; ++p) r.KpPress[p] = 0.1 * (p + 1), r.KpValue[p] = 1;
  r.Band[0] = {0.3, 1e-6, 0.01, -40};
  r.Band[1] = {0.5, 2e-6, 0.01, -35};
  r.Band[2] = {0.7, 0, 0.02, -30};
  r.PurgePress1 = 0.5, r.PurgeFlow1 = 100, r.PurgePress2 = 0.9, r.PurgeFlow2 = 180;
  for (int m = 0; m < 9; ++m) r.MemTemp[m] = 10 * m, r.MemFactor[m] = 1;
  return r;
}

void BM_AirdryerCheck(benchmark::State& state) {
  TAirdryerRec r = Dryer(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_AIRDRYER_CHECK(&r));
    benchmark::DoNotOptimize(r.Verdict);
  }
}
// Dryer types 1, 2 and 3.
BENCHMARK(BM_AirdryerCheck)->DenseRange(1, 3)->ArgName("type");

}  // namespace
