// GET_DORENCONVERT, GET_AIRSTATECHANGE and GET_AIRFILTER_CHECK.
#include <benchmark/benchmark.h>

#include "tolvex/TolvexHeader.h"

namespace {

void BM_DorenConvert(benchmark::State& state) {
  TDrainInRec in{};
  // InputKind runs from 0 to 3 while OutputKind stays 0. Every input quantity is filled, so each
  // kind finds the value it reads.
  in.InputKind = static_cast<int32_t>(state.range(0)), in.OutputKind = 0;
  in.InletPress = 0.7, in.InletTemp = 35, in.MixingRatio = 0.01, in.RelHumidity = 80;
  in.AtmDewPoint = 20, in.PressDewPoint = 30, in.OutletPress = 0.7, in.OutletDewPoint = 3, in.AirQuantity = 100;
  // Room for two results; only out[0] is kept observed.
  double out[2];
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_DORENCONVERT(&in, out));
    benchmark::DoNotOptimize(out[0]);
  }
}
BENCHMARK(BM_DorenConvert)->DenseRange(0, 3)->ArgName("input_kind");

void BM_AirStateChange(benchmark::State& state) {
  TStateChangeInRec in{};
  // The process and the sought quantity stay fixed; only Polytropic switches between 0 and 1, with
  // an exponent of 1.4.
  in.Process = 2, in.Sought = 0;
  in.Press1 = 0.5, in.Temp1 = 20, in.Volume1 = 10, in.Temp2 = 80;
  in.Polytropic = static_cast<uint8_t>(state.range(0));
  in.Exponent = 1.4;
  TStateChangeOutRec out{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_AIRSTATECHANGE(&in, &out));
    benchmark::DoNotOptimize(out.Press2);
  }
}
BENCHMARK(BM_AirStateChange)->Arg(0)->Arg(1)->ArgName("polytropic");

void BM_AirFilterCheck(benchmark::State& state) {
  TFilterCheckRec r{};
  r.PointCount = 10, r.Value = 95, r.Limit = 5;  // the last segment
  // X runs from 10 to 100 and Y from 0 to 9, so Value 95 lies between X[8] = 90 and X[9] = 100.
  for (int i = 0; i < 10; ++i) r.X[i] = 10.0 * (i + 1), r.Y[i] = i;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GET_AIRFILTER_CHECK(&r));
    benchmark::DoNotOptimize(r.Verdict);
  }
}
BENCHMARK(BM_AirFilterCheck);

}  // namespace
