// GET_RYURYOCOND: one call per solved quantity, and the pressure searches,
// whose cost per step is set beside one direct evaluation of the same flow
// formula (counters step_ns, eval_ns and their ratio step/eval).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "flow_characteristic.h"  // the inline flow formulas the searches step through
#include "tolvex/TolvexHeader.h"

namespace {

struct Element {
  TRyuryoCondInRec rec{};
  tolvex::TDynArrayF64 q, p;

  explicit Element(int32_t points) : q(points), p(points) {
    rec.Points = points;
    rec.CurveQ = q.data();
    rec.CurveP = p.data();
    rec.T = 20;
    rec.GasG = 1;
    rec.LiquidG = 1;
  }
};

struct Case {
  const char* name;
  int32_t fluid, kind, target;
  double C, b, S, P1, P2, Q, Av, dP;
};

// Direct solves (no search).
const Case kSolves[] = {
    {"air C,b flow", 0, 0, 0, 2, 0.3, 0, 0.5, 0.3, 0, 0, 0},
    {"air S flow", 0, 1, 0, 0, 0.5, 10, 0.5, 0.3, 0, 0, 0},
    {"gas C from Q", 3, 0, 1, 1, 0.3, 0, 0.5, 0.3, 500, 0, 0},
    {"liquid dP", 1, 1, 6, 0, 0, 0, 0, 0, 10, 5e-6, 0},
    {"steam flow", 2, 1, 0, 0, 0, 0, 0.5, 0.4, 0, 1e-6, 0},
};

// Searches of 20 000 to 60 000 steps.
const Case kSearches[] = {
    {"air C,b P1", 0, 0, 3, 2, 0.3, 0, 0, 0.3, 1000, 0, 0},
    {"air C,b P2", 0, 0, 4, 2, 0.3, 0, 0.7, 0, 900, 0, 0},
    {"air S P1", 0, 1, 3, 0, 0.5, 10, 0, 0.2, 800, 0, 0},
    {"gas C,b P1", 3, 0, 3, 1.5, 0.35, 0, 0, 0.25, 500, 0, 0},
    {"steam P1", 2, 1, 3, 0, 0, 0, 0, 0.4, 3, 1e-6, 0},
    {"steam P2", 2, 1, 4, 0, 0, 0, 0.8, 0, 3.5, 1e-6, 0},
};

void Fill(TRyuryoCondInRec& r, const Case& c) {
  r.Fluid = c.fluid;
  r.Kind = c.kind;
  r.Target = c.target;
  r.C = c.C;
  r.b = c.b;
  r.S = c.S;
  r.P1 = c.P1;
  r.P2 = c.P2;
  r.Q = c.Q;
  r.Av = c.Av;
  r.dP = c.dP;
  if (c.fluid == 3) r.GasG = 1.5;
}

void BM_RyuryoCond(benchmark::State& state) {
  const Case& c = kSolves[state.range(0)];
  Element e(static_cast<int32_t>(state.range(1)));
  Fill(e.rec, c);
  double out = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_RYURYOCOND(&e.rec, &out));
    benchmark::DoNotOptimize(out);
  }
  state.SetLabel(c.name);
}
BENCHMARK(BM_RyuryoCond)->ArgsProduct({{0, 1, 2, 3, 4}, {4, 500}})->ArgNames({"case", "points"});

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// One pass of direct evaluations of the formula a search steps through,
// over the pressures the search visits: the seconds it took.
double DirectEvaluationPass(const Case& c, double start, int64_t steps) {
  const double step = c.target == 3 ? tolvex::kPressStep : -tolvex::kPressStep;
  const bool gas = c.fluid != 2;
  const tolvex::GasFlow flow(c.kind, c.C, c.b, c.S, 1.0 /* 20 degrees */, c.fluid == 3 ? 1.5 : 1.0);
  const double fixed = c.target == 3 ? c.P2 : c.P1;
  const auto t0 = Clock::now();
  double p = start;
  for (int64_t i = 0; i < steps; ++i) {
    p += step;
    const double P1 = c.target == 3 ? p : fixed;
    const double P2 = c.target == 3 ? fixed : p;
    double q = 0, r = 0;  // written by Flow, which GCC cannot see
    if (gas) {
      benchmark::DoNotOptimize(flow.Flow(P1, P2, q, r));
    } else {
      q = tolvex::SteamFlow(c.Av, P1, P2);
    }
    benchmark::DoNotOptimize(q);
  }
  return Seconds(t0);
}

void BM_RyuryoCondSearch(benchmark::State& state) {
  const Case& c = kSearches[state.range(0)];
  Element e(4);
  Fill(e.rec, c);
  double out = 0;
  if (GET_RYURYOCOND(&e.rec, &out) != 0) {
    state.SkipWithError("search failed");
    return;
  }
  const double start = c.target == 3 ? c.P2 : c.P1;
  const int64_t steps = std::llround(std::fabs(out - start) / tolvex::kPressStep);

  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_RYURYOCOND(&e.rec, &out));
    benchmark::DoNotOptimize(out);
  }
  // Search and direct evaluation timed in alternation, the best of each
  // kept, so that a busy machine slows neither alone.
  double search = 1e9, direct = 1e9;
  for (int round = 0; round < 30; ++round) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(GET_RYURYOCOND(&e.rec, &out));
    search = std::min(search, Seconds(t0));
    direct = std::min(direct, DirectEvaluationPass(c, start, steps));
  }
  const double perStep = search / static_cast<double>(steps);
  const double perEval = direct / static_cast<double>(steps);
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["step_ns"] = perStep * 1e9;
  state.counters["eval_ns"] = perEval * 1e9;
  state.counters["step/eval"] = perStep / perEval;
  state.SetLabel(c.name);
}
BENCHMARK(BM_RyuryoCondSearch)->DenseRange(0, 5)->ArgName("case")->Unit(benchmark::kMicrosecond);

}  // namespace
