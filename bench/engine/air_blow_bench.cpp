// The air-blow exports: the point count, the full jet as the calculator
// sizes it (400 axial points), and the selection's searches.
#include <benchmark/benchmark.h>

#include "tolvex/TolvexHeader.h"

namespace {

// The nozzle input shared by every air-blow run; only NozzleType and SolveFor change between runs.
TAirblowSenteiInRec Nozzle(int32_t type, int32_t solveFor) {
  TAirblowSenteiInRec r{};
  r.SolveFor = solveFor;
  r.NozzleType = type;
  r.InletPress = 0.5;
  r.Diameter = 2;
  r.PipeLength = 1000;
  r.TargetPress = 0.02;
  r.Distance = 100;
  r.AirTemp = 20;
  r.CriticalRatio = 0.5;
  return r;
}

void BM_AirblowUseCount(benchmark::State& state) {
  // Passing d through DoNotOptimize on each pass makes the arguments opaque, so the call cannot be
  // folded into a constant and hoisted out of the loop.
  double d = 2, L = state.range(0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(GET_AIRBLOW_USECOUNT(d, L));
  }
}
BENCHMARK(BM_AirblowUseCount)->Arg(8)->Arg(100)->ArgName("L");

void BM_AirblowCalc(benchmark::State& state) {
  const TAirblowSenteiInRec in = Nozzle(static_cast<int32_t>(state.range(0)), 0);
  // The ten output arrays must outlive the loop because out only points into them. The first four
  // are sized 400 to match CurvePoints and VelCurvePoints, and the six profile arrays get the
  // point count for this diameter and distance.
  const int32_t n = GET_AIRBLOW_USECOUNT(in.Diameter, in.Distance);
  tolvex::TDynArrayF64 a[10];
  for (int i = 0; i < 10; ++i) a[i].SetLength(i < 4 ? 400 : n);
  TAirblowSenteiOutRec out{};
  out.CurvePoints = out.VelCurvePoints = 400;
  out.PressCurveX = a[0].data();
  out.PressCurveY = a[1].data();
  out.VelCurveX = a[2].data();
  out.VelCurveY = a[3].data();
  out.PressProfile = a[4].data();
  out.PressProfileY = a[5].data();
  out.PressProfileSection = a[6].data();
  out.VelProfile = a[7].data();
  out.VelProfileY = a[8].data();
  out.VelProfileSection = a[9].data();
  for (auto _ : state) {
    // Restored before every call so each iteration starts with the same profile length and
    // capacity, n.
    out.ProfilePoints = out.ProfileCapacity = n;
    benchmark::DoNotOptimize(GET_AIRBLOW_CALC(&in, &out));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AirblowCalc)->Arg(0)->Arg(1)->ArgName("pipe");

void BM_AirblowSentei(benchmark::State& state) {
  const TAirblowSenteiInRec in = Nozzle(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
  TAirblowSenteiOutRec out{};
  for (auto _ : state) {
    // A fresh copy per iteration, because the call gets a non-const pointer to its input and every
    // run must start from the same record.
    TAirblowSenteiInRec w = in;
    benchmark::DoNotOptimize(GET_AIRBLOW_SENTEI(&w, &out));
    benchmark::ClobberMemory();
  }
}
// Eight runs: pipe 0 or 1, each with SolveFor 0 to 3.
BENCHMARK(BM_AirblowSentei)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->ArgNames({"pipe", "solve"});

}  // namespace
