/*
 * Works out what the flow characteristic chart shows and hands it to the chart control. PlanChart
 * reads the engine's curve arrays and rounds each point with PlotValue. It drops points that are
 * not finite, takes the entry at Points - 2 as the operating point, sorts the line series by x,
 * and sets both axes 5% past the largest values. EmptyChart gives the frame shown without a curve.
 * SetUpChart has to run first: it adds the five series in the order of Series, and ShowChart
 * copies plan.series into the chart by those same indices.
 */
#include "GlsChart.h"

#include "units/ResultValues.h"
#include "chart/AxisStep.h"
#include "chart/XYChart.h"

#include <algorithm>
#include <cmath>

namespace vrx::gls {

namespace {

// An axis whose ends fell together (a flat curve) still spans something.
void KeepOpen(double min, double& max) {
    // The test is negated so that a NaN also fails it: a NaN or infinite max, or a max not above
    // min, becomes min + 1. A curve whose flows are all 0 gets a left axis of 0..1.
    if (!(max > min) || !std::isfinite(max))
        max = min + 1;
}

// The decimals the curve is plotted with.
constexpr int kPlottedDecimals = 5;

}  // namespace

// std::nearbyint rounds in the current rounding mode, which by default is to nearest with ties to
// even; 2.3456789 becomes 2.34568.
double PlotValue(double v) { return std::nearbyint(v * 1e5) / 1e5; }

ChartPlan EmptyChart(const ChartTexts& texts) {
    // Only titles are set; the series stay empty and the ranges keep the ChartPlan defaults.
    ChartPlan plan;
    plan.bottomTitle = texts.pressureRatio;
    plan.bTitle = texts.b;
    plan.bInLegend = true;
    plan.operatingTitle = texts.pressureRatio;
    return plan;
}

ChartPlan PlanChart(int mode, const TRyuryoCondInRec& record, const ChartTexts& texts) {
    const int n = record.Points;
    // A null array or fewer than three points gives the empty frame, which also guards the reads
    // at index n - 2.
    if (n < 3 || !record.CurveQ || !record.CurveP)
        return EmptyChart(texts);
    const Page page = ModeOf(mode).page;
    ChartPlan plan;
    plan.bottomTitle = page == Page::Liquid ? texts.liquidDP : texts.pressureRatio;
    plan.leftTitle = page == Page::Liquid ? texts.liquidQ : page == Page::Steam ? texts.steamQ : texts.gasQ;

    const QPointF op(PlotValue(record.CurveP[n - 2]), PlotValue(record.CurveQ[n - 2]));
    // Gas with P2 sought: the curve up to the operating point is drawn
    // thick when the operating point carries exactly the flow asked for.
    const bool reached = mode == 4 && op.y() == record.Q;
    std::vector<QPointF>& curve = plan.series[kCurve];
    for (int i = 0; i < n; ++i) {
        const QPointF p(PlotValue(record.CurveP[i]), PlotValue(record.CurveQ[i]));
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            continue;
        curve.push_back(p);
        // The thick line keeps the points from ratio 0 up to the operating point's ratio.
        if (reached && p.x() >= 0 && p.x() <= op.x())
            plan.series[kReachedCurve].push_back(p);
    }
    if (std::isfinite(op.x()) && std::isfinite(op.y()))
        plan.series[kOperatingPoint].push_back(op);
    // A line runs through its points in the order of x, as charts draw
    // lines: the operating point falls into its place on the curve.
    for (Series s : {kCurve, kReachedCurve})
        std::stable_sort(plan.series[s].begin(), plan.series[s].end(),
                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });

    // With no finite point all three stay 0, and KeepOpen then widens both axes to 0..1.
    double maxY = 0, minX = 0, maxX = 0;
    if (!curve.empty()) {
        const auto [lowY, highY] = std::minmax_element(
            curve.begin(), curve.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        const auto [lowX, highX] = std::minmax_element(
            curve.begin(), curve.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        (void)lowY;
        maxY = highY->y();
        minX = lowX->x();
        maxX = highX->x();
    }
    // The vertical lines run to twice the top flow, past the 1.05 headroom of the left axis, so
    // they cross the whole plot. A top flow of 100 gives lines up to 200 on an axis ending at 105.
    plan.series[kOperatingLine] = {QPointF(op.x(), 0), QPointF(op.x(), 2 * maxY)};
    plan.operatingTitle = plan.bottomTitle + QStringLiteral(" : ") + frame::ShownNumber(op.x(), kPlottedDecimals);
    // Other pages leave kBLine empty and bInLegend false, so ShowChart hides its legend entry.
    if (page == Page::Gas) {
        plan.series[kBLine] = {QPointF(record.b, 0), QPointF(record.b, 2 * maxY)};
        plan.bTitle = texts.b + QStringLiteral(" : ") + frame::ShownNumber(record.b, texts.bDecimals);
        plan.bInLegend = true;
    }
    plan.leftMin = 0;
    plan.leftMax = 1.05 * maxY;
    // The bottom axis starts at the smallest ratio, not at 0: ratios from 0.2 to 0.9 give
    // 0.2..0.945.
    plan.bottomMin = minX;
    plan.bottomMax = 1.05 * maxX;
    KeepOpen(plan.leftMin, plan.leftMax);
    KeepOpen(plan.bottomMin, plan.bottomMax);
    return plan;
}

void SetUpChart(ui::TXYChart& chart) {
    chart.setBackground(Qt::white, Qt::white);
    // The top axis only frames the plot.
    chart.setAxisVisible(ui::TChartAxisSide::Top, true);
    chart.setAxisLabelsVisible(ui::TChartAxisSide::Top, false);
    // In the order of Series.
    chart.addSeries({.color = Qt::blue, .penStyle = Qt::DashDotDotLine});
    chart.addSeries({.color = Qt::black, .penStyle = Qt::DotLine});
    chart.addSeries({.color = Qt::red});
    chart.addSeries({.points = true, .color = Qt::red, .markSize = 7});
    chart.addSeries({.color = Qt::red, .penWidth = 3});
    // Only kBLine and kOperatingLine can reach the legend; ShowChart names them and switches the b
    // line on or off there.
    for (Series s : {kCurve, kOperatingPoint, kReachedCurve})
        chart.setSeriesInLegend(s, false);
    chart.setLegendVisible(true, Qt::AlignBottom);
}

void ShowChart(ui::TXYChart& chart, const ChartPlan& plan) {
    using ui::TChartAxisSide;
    for (int i = 0; i < chart.seriesCount() && i < static_cast<int>(plan.series.size()); ++i) {
        const std::vector<QPointF>& points = plan.series[static_cast<size_t>(i)];
        chart.setPoints(i, QList<QPointF>(points.begin(), points.end()));
    }
    chart.setAxisTitle(TChartAxisSide::Left, plan.leftTitle);
    chart.setAxisTitle(TChartAxisSide::Bottom, plan.bottomTitle);
    chart.setAxisRange(TChartAxisSide::Left, plan.leftMin, plan.leftMax,
                       ui::RoundAxisStep(plan.leftMax - plan.leftMin));
    // The top axis repeats the bottom range so that its frame lines up with the bottom ticks.
    for (TChartAxisSide side : {TChartAxisSide::Bottom, TChartAxisSide::Top})
        chart.setAxisRange(side, plan.bottomMin, plan.bottomMax, ui::RoundAxisStep(plan.bottomMax - plan.bottomMin));
    chart.setSeriesName(kBLine, plan.bTitle);
    chart.setSeriesName(kOperatingLine, plan.operatingTitle);
    chart.setSeriesInLegend(kBLine, plan.bInLegend);
}

}  // namespace vrx::gls
