// GET_AFTERCOOLER_SENTEI on one column and between two columns.
#include <benchmark/benchmark.h>

#include "tolvex/TolvexHeader.h"

namespace {

// AIR_Q is set above AQ (1500 between AQ 1000 and BQ 2000) when the argument is 1, or equal to AQ
// when it is 0, which selects the two-column or one-column case.
void BM_AftercoolerSentei(benchmark::State& state) {
  TAftercoolerRec r{};
  r.AQ = 1000, r.BQ = 2000, r.CQ = 3000;
  r.AIR_Q = state.range(0) ? 1500 : 1000;
  r.IN_TEMP = 70, r.TEMP = 32, r.MaxOutTemp = 80;
  // All three columns get the same tables: InTemp 40 to 100 with T0 30 to 60, and Temp 20 to 40
  // with K falling from 1.2 to 0.8.
  for (TAftercoolerColumn* c : {&r.ColA, &r.ColB, &r.ColC}) {
    for (int i = 0; i < 4; ++i) c->InTemp[i] = 40 + 20 * i, c->T0[i] = 30 + 10 * i;
    for (int i = 0; i < 5; ++i) c->Temp[i] = 20 + 5 * i, c->K[i] = 1.2 - 0.1 * i;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_AFTERCOOLER_SENTEI(&r));
    benchmark::DoNotOptimize(r.Tro);
  }
}
BENCHMARK(BM_AftercoolerSentei)->Arg(0)->Arg(1)->ArgName("two_columns");

}  // namespace
