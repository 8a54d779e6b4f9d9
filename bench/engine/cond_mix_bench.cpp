// GET_CONDMIX: two elements (the upstream-piping circuit's use) and ten, in
// series and in parallel, through the exported entry point.
#include <benchmark/benchmark.h>

#include "tolvex/TolvexHeader.h"

namespace {

void BM_CondMix(benchmark::State& state) {
  TCondMixInRec in{};
  in.Pattern = static_cast<int32_t>(state.range(0));
  in.Mode = 0;
  in.Count = static_cast<int32_t>(state.range(1));
  for (int32_t k = 0; k < in.Count; ++k) {
    // Alternating large and small elements take both series branches.
    in.Elements[k].C = k % 2 ? 1.0 + 0.1 * k : 4.0 - 0.2 * k;
    in.Elements[k].b = 0.3 + 0.02 * k;
  }
  TCondMixOutRec out{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_CONDMIX(&in, &out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_CondMix)->ArgsProduct({{0, 1}, {2, 10}})->ArgNames({"parallel", "count"});

}  // namespace
