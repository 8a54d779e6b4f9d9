// GET_ZOUATUBEN_CYLQ and GET_ZOUATUBEN_CHECK (without tank and with the
// tank volume of both strokes). The check appends to the bounded debug
// window, as every call does.
#include <benchmark/benchmark.h>

#include "tolvex/TolvexHeader.h"

namespace {

TZouatubenRec Booster(int32_t checkMode, double q) {
  TZouatubenRec r{};
  r.CheckMode = checkMode, r.OptionA = 1;
  r.FIRST_PRESS = 0.5, r.Press = 0.9, r.USE_RYURYO_Q = q, r.MAX_DAISU = 2;
  r.Side = 2, r.CylType = 0, r.Bore = 50, r.RodDia = 20, r.Stroke = 200, r.CylCount = 2;
  r.PushTime = 1, r.PushLimit = 3, r.PullTime = 1.2, r.PullLimit = 2;
  r.MaxTankPress = 0.95, r.MAX_SET_PRESS = 0.95, r.Z_MAX_B_R = 2;
  const double rr[5] = {1.0, 1.5, 2.0, 2.5, 3.0}, krr[5] = {0, 10, 25, 45, 70};
  for (int i = 0; i < 5; ++i) r.RR[i] = rr[i], r.KRR[i] = krr[i];
  return r;
}

void BM_ZouatubenCylQ(benchmark::State& state) {
  const TZouatubenRec r = Booster(1, 90);
  double v = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_ZOUATUBEN_CYLQ(&r, &v));
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_ZouatubenCylQ);

void BM_ZouatubenCheck(benchmark::State& state) {
  const bool tank = state.range(0) != 0;
  TZouatubenRec r = Booster(tank ? 0 : 1, tank ? 200 : 90);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_ZOUATUBEN_CHECK(&r));
    benchmark::DoNotOptimize(r.RES_VALUE);
  }
}
BENCHMARK(BM_ZouatubenCheck)->Arg(0)->Arg(1)->ArgName("tank");

}  // namespace
