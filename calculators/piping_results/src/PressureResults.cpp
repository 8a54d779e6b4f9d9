/*
 * Turns the engine's output record into PressureValues and rounds values by writing them as
 * fixed-point text and reading that text back. The rounding feeds both the chart's mark texts and,
 * with three places, the values the chart plots. BuildChartLines orders the pressures into the
 * Max. and Min. lines and the axis top.
 */
#include "PressureResults.h"

#include "os/NumberText.h"

#include <algorithm>

namespace vrx::piping {

namespace {

QString FixedPattern(int decimals) {
    // Decimals are clamped to 0..18, so 0 gives the pattern "0" and 3 gives "0.000".
    const int d = std::clamp(decimals, 0, 18);
    return d == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(d, u'0');
}

double RoundedThroughText(double value, int decimals) {
    double r = value;
    // Text that does not read back leaves the value unrounded.
    if (!os::TryStrToFloat(os::FormatFloat(FixedPattern(decimals), value), r))
        return value;
    return r;
}

}  // namespace

PressureValues FromEngine(const TUpperPipeOutRec& out) {
    PressureValues v;
    v.p1 = out.RES_PRESS;
    v.p2 = out.RES_MAIN_P;
    v.p3Min = out.RES_EDA_MIN;
    v.p3Max = out.RES_EDA_MAX;
    v.p4Min = out.RES_NOZZLE_MIN;
    v.p4Max = out.RES_NOZZLE_MAX;
    v.p5Min = out.RES_WORKP_MIN;
    v.p5Max = out.RES_WORKP_MAX;
    v.pressLoss = out.PressLoss;
    v.ratio = out.ConductanceRatio;
    v.consumption = out.Consumption;
    return v;
}

QString MarkText(double value, int decimals) { return os::FloatToStr(RoundedThroughText(value, decimals)); }

double ThreeDecimals(double value) { return RoundedThroughText(value, 3); }

ChartLines BuildChartLines(const PressureValues& v, bool roundToThree) {
    auto y = [roundToThree](double value) { return roundToThree ? ThreeDecimals(value) : value; };
    ChartLines c;
    c.max = {y(v.p1), y(v.p2), y(v.p3Max), y(v.p4Max), y(v.p5Max)};
    c.min = {y(v.p2), y(v.p3Min), y(v.p4Min), y(v.p5Min)};
    // The axis ends 0.1 above P1, or above the rounded P1 when rounding is on.
    c.axisTop = y(v.p1) + 0.1;
    return c;
}

}  // namespace vrx::piping
