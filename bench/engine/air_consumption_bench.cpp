// GET_KUUKISYOUHI: one call per kind, through the exported entry point.
#include <benchmark/benchmark.h>

#include "tolvex/TolvexHeader.h"

namespace {

// The cylinder, tube, volume and nozzle fields are all filled for every kind, with both sides
// given equal values, so Kind is the only input that changes between runs.
TKuukiSyouhiInRec Input(int32_t kind) {
  TKuukiSyouhiInRec r{};
  r.Kind = kind;
  r.CylinderType = 0;
  r.AmbientTemp = 20;
  r.SystemCount = 2;
  r.ActuatingCycle = 3;
  r.TubeDiaLeft = r.TubeDiaRight = 4;
  r.TubeLenLeft = r.TubeLenRight = 1;
  r.SupplyPressLeft = r.SupplyPressRight = 0.5;
  r.Bore = 40;
  r.RodDia = 16;
  r.Stroke = 100;
  r.VolumeLeft = r.VolumeRight = 50;
  r.NozzleDia = 1;
  r.NozzlePress = 0.05;  // subsonic branch, the longer path
  r.BlowTime = 2;
  r.NozzleCount = 1;
  return r;
}

void BM_KuukiSyouhi(benchmark::State& state) {
  TKuukiSyouhiInRec in = Input(static_cast<int32_t>(state.range(0)));
  double out = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_KUUKISYOUHI(&in, &out));
    benchmark::DoNotOptimize(out);
  }
}
// Kinds 0, 1, 2 and 3, one run each.
BENCHMARK(BM_KuukiSyouhi)->DenseRange(0, 3)->ArgName("kind");

}  // namespace
