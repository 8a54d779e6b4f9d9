#pragma once
// What the result pages of both piping calculators show after a
// calculation: the pressures P1 to P5 (P3 to P5 with their lowest and
// highest value over the end pipes), P1 minus the lowest P4, the
// conductance ratio and the consumption, taken from the engine's output
// record; the texts of the two result grids; the values the pressure
// chart plots.
#include <tolvex/upper_pipe.h>

#include <QString>
#include <array>

namespace vrx::piping {

struct PressureValues {
    double p1 = 0, p2 = 0;
    double p3Min = 0, p3Max = 0, p4Min = 0, p4Max = 0, p5Min = 0, p5Max = 0;
    double pressLoss = 0, ratio = 0, consumption = 0;
};
PressureValues FromEngine(const TUpperPipeOutRec& out);

// The result rows in the order of their unit items (first item + index).
enum ResultRow { kRowP1, kRowP2, kRowP3, kRowP4, kRowP5, kRowPressLoss, kRowRatio, kRowConsumption, kResultRows };

// The value as fixed-point text with `decimals` places, read back and
// written as plain float text (0.450 shows as 0.45): the chart's marks.
QString MarkText(double value, int decimals);
// The value rounded through its three-place text.
double ThreeDecimals(double value);

// The cells of the two grids as shown: the first has a header row and P1
// to P5 in rows 1 to 5 (label, Min., Max., unit); the second has P1-P4Min,
// the conductance ratio and the consumption (label, value, unit).
struct ResultTable {
    static constexpr int kCols1 = 4, kRows1 = 6, kCols2 = 3, kRows2 = 3;
    std::array<std::array<QString, kCols1>, kRows1> first;   // [row][col]
    std::array<std::array<QString, kCols2>, kRows2> second;  // [row][col]
    bool operator==(const ResultTable&) const = default;
};

// The captions of the rows (in result-row order) and of the header.
struct ResultCaptions {
    std::array<QString, kResultRows> rows;
    QString min, max;
};

// The chart's two lines: Max. through P1 to P5 at x = 0 to 4, Min. through
// P2 to P5 at x = 1 to 4 (they meet at P2), and the top of the left axis.
struct ChartLines {
    std::array<double, 5> max{};
    std::array<double, 4> min{};
    double axisTop = 0;
};
// `roundToThree`: every plotted value and the axis top rounded to three places.
ChartLines BuildChartLines(const PressureValues& v, bool roundToThree);

}  // namespace vrx::piping
