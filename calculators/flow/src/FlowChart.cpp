/*
 * Turns the engine's solved record into a FlowChartView. Each curve point is rounded to five
 * decimals through PlotValue, and a point that cannot be rounded is dropped on its own. Point
 * Points - 2 is taken as the operating point. The vertical lines at the operating ratio and at b
 * reach twice the largest plotted flow, and the axes end at 1.05 times the largest plotted x and
 * y.
 */
#include "FlowChart.h"

#include "units/ResultValues.h"
#include "chart/AxisStep.h"

#include <algorithm>
#include <cmath>

namespace vrx::flow {

namespace {

// kScale is 10 to the power kPlottedDecimals, so what PlotValue rounds to and what the operating
// title shows stay the same.
constexpr double kScale = 100000;
constexpr int kPlottedDecimals = 5;
// Whole numbers a rounding can give (the range of a 64-bit integer).
constexpr double kLargestRounded = 9.2e18;

// Example: 0.123456 scales to 12345.6 and rounds to 12346, which PlotValue turns into 0.12346.
// NaN, infinity or a scaled magnitude of 9.2e18 or more gives false and leaves whole untouched.
bool Rounded(double value, double& whole) {
    const double scaled = value * kScale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= kLargestRounded)
        return false;
    // Round to nearest, ties to even (the default rounding mode).
    whole = std::nearbyint(scaled);
    return true;
}

// The largest x or y of the points, 0 for none.
double Largest(const QList<QPointF>& points, qreal (QPointF::*coordinate)() const) {
    double m = 0;
    for (const QPointF& p : points)
        m = std::max(m, (p.*coordinate)());
    return m;
}

}  // namespace

bool PlotValue(double value, double& plotted) {
    double whole = 0;
    if (!Rounded(value, whole))
        return false;
    plotted = whole / kScale;
    return true;
}

FlowChartView EmptyFlowChart(const FlowChartCaptions& captions) {
    FlowChartView v;
    v.leftTitle = captions.flow;
    v.bottomTitle = captions.ratio;
    v.operatingTitle = captions.ratio;
    v.bTitle = captions.b;
    v.leftStep = ui::RoundAxisStep(v.leftMax);
    return v;
}

FlowChartView DrawFlowChart(const TRyuryoCondInRec& r, const FlowChartCaptions& captions) {
    FlowChartView v = EmptyFlowChart(captions);
    const int n = r.Points;
    if (n < 2 || !r.CurveP || !r.CurveQ)
        return v;
    // The ratio is compared unrounded against the rounded x of each point. It bounds the
    // highlighted part of the curve.
    const double opRatio = r.CurveP[n - 2];
    double opFlow = 0, givenFlow = 0;
    // The flows are compared after rounding, so an operating flow that differs from the given Q
    // only beyond the fifth decimal still counts as equal.
    const bool upToPoint = r.Target == RYURYO_TARGET_P2 && Rounded(r.CurveQ[n - 2], opFlow) &&
                           Rounded(r.Q, givenFlow) && opFlow == givenFlow;
    for (int i = 0; i < n; ++i) {
        double x = 0, y = 0;
        if (!PlotValue(r.CurveP[i], x) || !PlotValue(r.CurveQ[i], y))
            continue;  // this point alone is left out
        v.points[SeriesCurve].append({x, y});
        if (upToPoint && x >= 0 && x <= opRatio)
            v.points[SeriesUpToPoint].append({x, y});
    }
    double xOp = 0, yOp = 0;
    const bool operating = PlotValue(opRatio, xOp) && PlotValue(r.CurveQ[n - 2], yOp);
    if (operating)
        v.points[SeriesPoint].append({xOp, yOp});

    // The same top serves both vertical lines. It lies above leftMax (1.05 times the largest
    // flow), so the lines cross the whole plot.
    const double top = 2 * Largest(v.points[SeriesCurve], &QPointF::y);
    if (operating) {
        v.points[SeriesOperating] = {{xOp, 0}, {xOp, top}};
        v.operatingTitle = captions.ratio + QStringLiteral(" : ") + frame::ShownNumber(xOp, kPlottedDecimals);
    }
    v.points[SeriesB] = {{r.b, 0}, {r.b, top}};
    v.bTitle = captions.b + QStringLiteral(" : ") + frame::ShownNumber(r.b, captions.bDecimals);
    // The rounded operating ratio is compared with the raw b.
    v.choked = r.Target == RYURYO_TARGET_P2 && operating && xOp <= r.b;
    v.leftMax = 1.05 * Largest(v.points[SeriesCurve], &QPointF::y);
    v.leftStep = ui::RoundAxisStep(v.leftMax);
    v.bottomMax = 1.05 * Largest(v.points[SeriesCurve], &QPointF::x);
    const auto byX = [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); };
    // The sort is stable, so points with equal x keep the order they were appended in.
    for (QList<QPointF>& series : v.points)
        std::stable_sort(series.begin(), series.end(), byX);
    return v;
}

}  // namespace vrx::flow
