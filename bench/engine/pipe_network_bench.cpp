// GET_KANROCALC on compressed-air networks of 2, 10 and 50 nodes, through
// the exported entry point. Each call rewrites Q and P, so every iteration
// starts from a fresh copy of the inputs (the copy is outside the timing).
//
// Counters: `steps` is the number of relaxation steps a call takes and
// `time_per_step` the time of one step (call time / steps). In the main
// line below every branch carries the demand downstream of it whatever the
// conductances, so its estimate after k steps is q + 0.2^k (1 - q) and the
// call stops after the first step k with 0.8 x 0.2^k x |1 - q| < 1e-5 for
// some branch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "tolvex/TolvexHeader.h"

namespace {

using tolvex::TDynArrayF64;
using tolvex::TDynArrayI32;

constexpr double kDemand = 100;  // dm3/min drawn at every node but the supply

struct Network {
  int32_t nn, nb;
  TDynArrayF64 Db, Lb, Rm, Q, P;
  TDynArrayI32 Ea, Eb;
  std::vector<double> q0, p0;
  TKanroRec rec{};

  Network(int32_t nodes, const std::vector<std::pair<int32_t, int32_t>>& branches)
      : nn(nodes), nb(static_cast<int32_t>(branches.size())), Db(nb), Lb(nb), Rm(nb), Q(nn), P(nn), Ea(nb), Eb(nb) {
    for (int32_t b = 0; b < nb; ++b) {
      Db[b] = 0.05, Lb[b] = 10, Rm[b] = 0.02;
      Ea[b] = branches[b].first, Eb[b] = branches[b].second;
    }
    q0.assign(nn, -kDemand);
    p0.assign(nn, 0.0);
    q0[nn - 1] = 0, p0[nn - 1] = 0.7;  // the supply, reference pressure
    rec = {KANRO_AIR, 0, Db.data(), Lb.data(), Rm.data(), Q.data(), P.data(), Ea.data(), Eb.data(), nullptr, nullptr, nullptr};
  }
  void Reset() {
    for (int32_t i = 0; i < nn; ++i) Q[i] = q0[i], P[i] = p0[i];
  }
};

// The main line: node i feeds node i - 1, the supply is the last node.
Network MainLine(int32_t nodes) {
  std::vector<std::pair<int32_t, int32_t>> br;
  for (int32_t i = 1; i < nodes; ++i) br.push_back({i, i + 1});
  return Network(nodes, br);
}

// Steps of the main line: branch i carries i x kDemand / 60 dm3/s.
int StepsOfMainLine(int32_t nodes) {
  for (int k = 0;; ++k)
    for (int32_t i = 1; i < nodes; ++i)
      if (0.8 * std::pow(0.2, k) * std::fabs(1 + i * kDemand / 60) < 1e-5) return k + 1;
}

// A meshed ladder: two mains joined by rungs at every pair of nodes.
Network Ladder(int32_t nodes) {
  std::vector<std::pair<int32_t, int32_t>> br;
  const int32_t half = nodes / 2;
  for (int32_t i = 1; i < half; ++i) br.push_back({i, i + 1}), br.push_back({half + i, half + i + 1});
  for (int32_t i = 1; i <= half; ++i) br.push_back({i, half + i});
  return Network(nodes, br);
}

void Run(benchmark::State& state, Network& n) {
  for (auto _ : state) {
    state.PauseTiming();
    n.Reset();
    state.ResumeTiming();
    const int32_t rc = GET_KANROCALC(&n.rec);
    if (rc != 0) {
      state.SkipWithError("GET_KANROCALC failed");
      break;
    }
    benchmark::DoNotOptimize(n.P[0]);
  }
  state.counters["nodes"] = n.nn;
  state.counters["branches"] = n.nb;
}

void BM_KanroMainLine(benchmark::State& state) {
  Network n = MainLine(static_cast<int32_t>(state.range(0)));
  Run(state, n);
  const int steps = StepsOfMainLine(n.nn);
  state.counters["steps"] = steps;
  state.counters["time_per_step"] =
      benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KanroMainLine)->Arg(2)->Arg(10)->Arg(50)->ArgName("nodes");

void BM_KanroLadder(benchmark::State& state) {
  Network n = Ladder(static_cast<int32_t>(state.range(0)));
  Run(state, n);
}
BENCHMARK(BM_KanroLadder)->Arg(10)->Arg(50)->ArgName("nodes");

}  // namespace
