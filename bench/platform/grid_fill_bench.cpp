// Filling a grid as a restored case does (sizes first, then every cell):
// the cost must grow with the number of cells, not with its square, so
// that the largest grid a file may hold opens without a pause.
#include "testkit/VrxTestApp.h"
#include "ui/Controls.h"

#include <benchmark/benchmark.h>

namespace {

void FillGrid(benchmark::State& state) {
    vrx::testing::EnsureApplication();
    const int rows = static_cast<int>(state.range(0));
    constexpr int kCols = 8;
    for (auto _ : state) {
        vrx::ui::TStringGrid grid(nullptr, "grdBench");
        grid.setFixedRows(1);
        grid.setRowCount(rows);
        grid.setColCount(kCols);
        for (int c = 0; c < kCols; ++c)
            for (int r = 0; r < rows; ++r)
                grid.setCells(c, r, QStringLiteral("1.234"));
        benchmark::DoNotOptimize(grid.cells(kCols - 1, rows - 1));
    }
    state.SetComplexityN(static_cast<int64_t>(rows) * kCols);
}
// Up to the largest grid a history file may hold (2000 rows).
BENCHMARK(FillGrid)->RangeMultiplier(2)->Range(125, 2000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
