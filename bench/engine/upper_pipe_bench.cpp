// Upstream piping: GET_UPPERPIPESENTEI_2 (one pressure walk) and
// GET_UPPERPIPE_SPCALC (a walk per 0.001 MPa of nozzle pressure) on typical
// blow circuits of one to three end pipes at 0.3 to 0.7 MPa supply, and the
// light exports. The walks cost what their flow evaluations cost: counters
// give the evaluations of one call (search steps, direct flows and curve
// points, counted by the engine's internal entry points that the exports wrap), the time per
// evaluation, the time of one bare evaluation of the same flow formula, and
// their ratio call / (evaluations x bare), which should stay at most 1.5.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "flow_characteristic.h"  // the inline flow formula the searches step through
#include "upper_circuit.h"
#include "tolvex/TolvexHeader.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Nozzles 1.5 mm, 4 per end pipe; main pipe 12 mm x 10 m, middle segments
// 10 mm x 1 m, end pipes 8 mm x 2 m (K1 0.02); valve C 5, b 0.4 on the main
// pipe; nozzle pressure 60 % of the supply for the second selection step.
struct Circuit {
  TUpperPipeInRec in{};
  TUpperPipeOutRec out{};

  Circuit(int32_t branches, double supply) {
    in.NozzleDia = 1.5;
    in.NozzlesPerEnd = 4;
    in.EndCount = branches;
    in.NozzleB = in.UpperB = 0.5;
    in.Temp = 20;
    in.ValveOnMain = 1;
    in.SupplyPress = supply;
    in.NozzlePress = 0.6 * supply;
    in.LengthA = 10;
    in.LengthB = 1;
    in.LengthC = 2;
    in.NozzleC = in.NozzleDia * in.NozzleDia * in.NozzlesPerEnd * 0.9 * std::numbers::pi / 20;
    in.RES_MAINPIPE_C = GET_UPPERPIPE_COND(1, in.LengthA, 0.02, 12, 0);
    in.RES_EDAKANPIPE_C = branches >= 2 ? GET_UPPERPIPE_COND(1, in.LengthB, 0.02, 10, 0) : 0.0;
    in.RES_EDAPIPE_C = GET_UPPERPIPE_COND(1, in.LengthC, 0.02, 8, 0);
    out.ValveC = 5;
    out.ValveB = 0.4;
    out.MainDia = 12;
    out.MidDia = 10;
    out.EndDia = 8;
    out.MainK1 = out.MidK1 = out.EndK1 = 0.02;
    out.MainB = out.MidB = out.EndB = 0.5;
  }
};

// Seconds of `count` bare evaluations of air through C and b, stepping the
// upstream pressure as a search does, over the first 0.05 MPa above the
// downstream pressure again and again: the subsonic flow the walks' searches
// evaluate (choked flow, without its root, would be cheaper).
double BareEvaluations(int64_t count) {
  const tolvex::GasFlow flow(0, 2.0, 0.5, 0.0, 1.0 /* 20 degrees */, 1.0);
  constexpr int64_t kRun = 5000;
  const auto t0 = Clock::now();
  for (int64_t done = 0; done < count; done += kRun) {
    const int64_t steps = std::min(kRun, count - done);
    double p = 0.3;
    for (int64_t i = 0; i < steps; ++i) {
      p += tolvex::kPressStep;
      double q = 0, r = 0;  // written by Flow, which GCC cannot see
      benchmark::DoNotOptimize(flow.Flow(p, 0.3, q, r));
      benchmark::DoNotOptimize(q);
    }
  }
  return Seconds(t0);
}

template <class Call>
void WalkBenchmark(benchmark::State& state, Call call) {
  const int32_t branches = static_cast<int32_t>(state.range(0));
  const double supply = static_cast<double>(state.range(1)) / 10.0;
  const Circuit base(branches, supply);
  Circuit c = base;
  int64_t evaluations = 0;
  if (call(c, &evaluations) != 0 || evaluations == 0) {
    state.SkipWithError("the call failed");
    return;
  }
  for (auto _ : state) {
    c = base;
    benchmark::DoNotOptimize(call(c, nullptr));
  }
  // The call and as many bare evaluations timed in alternation, the best of
  // each kept, so that a busy machine slows neither alone.
  double callSeconds = 1e9, bareSeconds = 1e9;
  for (int round = 0; round < 8; ++round) {
    c = base;
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(call(c, nullptr));
    callSeconds = std::min(callSeconds, Seconds(t0));
    bareSeconds = std::min(bareSeconds, BareEvaluations(evaluations));
  }
  const double n = static_cast<double>(evaluations);
  state.counters["evals"] = n;
  state.counters["ns/eval"] = callSeconds / n * 1e9;
  state.counters["bare_ns"] = bareSeconds / n * 1e9;
  state.counters["call/bare"] = callSeconds / bareSeconds;
}

void BM_UpperPipeSentei2(benchmark::State& state) {
  WalkBenchmark(state, [](Circuit& c, int64_t* n) { return tolvex::UpperPipeSentei2(&c.in, &c.out, n); });
}
BENCHMARK(BM_UpperPipeSentei2)
    ->ArgsProduct({{1, 2, 3}, {3, 5, 7}})
    ->ArgNames({"branches", "supply/10"})
    ->Unit(benchmark::kMicrosecond);

void BM_UpperPipeSpCalc(benchmark::State& state) {
  WalkBenchmark(state, [](Circuit& c, int64_t* n) { return tolvex::UpperPipeSpCalc(&c.in, &c.out, n); });
}
BENCHMARK(BM_UpperPipeSpCalc)
    ->ArgsProduct({{1, 2, 3}, {3, 5, 7}})
    ->ArgNames({"branches", "supply/10"})
    ->Unit(benchmark::kMillisecond);

// The exports without a walk.
void BM_UpperPipeSentei1(benchmark::State& state) {
  Circuit c(3, 0.5);
  c.in.RequiredKind = 1;
  c.in.PressDrop = 0.05;
  c.in.NozzlePress = 0.3;
  for (auto _ : state) benchmark::DoNotOptimize(GET_UPPERPIPESENTEI_1(&c.in, &c.out));
}
BENCHMARK(BM_UpperPipeSentei1);

void BM_UpperPipeSentei3(benchmark::State& state) {
  Circuit c(3, 0.5);
  for (auto _ : state) benchmark::DoNotOptimize(GET_UPPERPIPESENTEI_3(nullptr, &c.out));
}
BENCHMARK(BM_UpperPipeSentei3);

void BM_UpperPipeCond(benchmark::State& state) {
  double L = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_UPPERPIPE_COND(2, L, 0.02, 10, 5));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_UpperPipeCond);

void BM_GenatubenCheck(benchmark::State& state) {
  TGenatubenCheckRec r{};
  r.InPress = 0.6;
  r.SetPress = 0.35;
  r.FlowQ = 1000;
  r.MAX_PRESS = 1.0;
  r.DATA_IN_PRESS1 = 0.7;
  r.DATA_IN_PRESS2 = 0.5;
  r.DATA_IN_PRESS3 = 0.3;
  r.MIN_PRESS = 0.1;
  r.MAX_SET_PRESS = 0.85;
  r.DATA_SET_PRESS1 = 0.8;
  r.DATA_SET_PRESS2 = 0.6;
  r.DATA_SET_PRESS3 = 0.4;
  r.DATA_SET_PRESS4 = 0.3;
  r.DATA_SET_PRESS5 = 0.2;
  r.DATA_SET_PRESS6 = 0.1;
  r.MIN_SET_PRESS = 0.05;
  r.SELECT_MIN = 0.5;
  r.SELECT_MAX = 1.2;
  const double table[][3] = {{0.7, 0.4, 1200}, {0.7, 0.3, 1300}, {0.5, 0.4, 800}, {0.5, 0.3, 900}};
  for (int i = 0; i < 4; ++i) {
    r.P_IN[8 + i] = table[i][0];  // matched last: the longest corner scans
    r.P_SET[8 + i] = table[i][1];
    r.MAX_Q[8 + i] = table[i][2];
  }
  for (auto _ : state) benchmark::DoNotOptimize(GET_GENATUBEN_CHECK(&r));
}
BENCHMARK(BM_GenatubenCheck);

}  // namespace
