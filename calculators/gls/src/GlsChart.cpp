#include "GlsChart.h"

#include "chart/Chart.h"
#include "os/NumberText.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <algorithm>
#include <cmath>

namespace vrx::gls {

namespace {

// An axis whose ends fell together (a flat curve) still spans something.
void KeepOpen(double min, double& max) {
    if (!(max > min) || !std::isfinite(max))
        max = min + 1;
}

}  // namespace

double PlotValue(double v) { return std::nearbyint(v * 1e5) / 1e5; }

ChartPlan EmptyChart(const ChartTexts& texts) {
    ChartPlan plan;
    plan.bottomTitle = texts.pressureRatio;
    plan.bTitle = texts.b;
    plan.bInLegend = true;
    plan.operatingTitle = texts.pressureRatio;
    return plan;
}

ChartPlan PlanChart(int mode, const TRyuryoCondInRec& record, const ChartTexts& texts) {
    const int n = record.Points;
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
    plan.series[kOperatingLine] = {QPointF(op.x(), 0), QPointF(op.x(), 2 * maxY)};
    plan.operatingTitle = plan.bottomTitle + QStringLiteral(" : ") + os::FloatToStr(op.x());
    if (page == Page::Gas) {
        plan.series[kBLine] = {QPointF(record.b, 0), QPointF(record.b, 2 * maxY)};
        plan.bTitle = texts.b + QStringLiteral(" : ") + os::FloatToStr(record.b);
        plan.bInLegend = true;
    }
    plan.leftMin = 0;
    plan.leftMax = 1.05 * maxY;
    plan.bottomMin = minX;
    plan.bottomMax = 1.05 * maxX;
    KeepOpen(plan.leftMin, plan.leftMax);
    KeepOpen(plan.bottomMin, plan.bottomMax);
    return plan;
}

void SetUpChart(ui::TChart& chart) {
    chart.chart()->setBackgroundBrush(Qt::white);
    chart.chart()->legend()->setAlignment(Qt::AlignBottom);
    chart.setLegendVisible(true);
    struct Look {
        QColor color;
        int width;
        Qt::PenStyle style;
        bool points;
    };
    const Look looks[] = {{Qt::blue, 1, Qt::DashDotDotLine, false},
                          {Qt::black, 1, Qt::DotLine, false},
                          {Qt::red, 1, Qt::SolidLine, false},
                          {Qt::red, 1, Qt::NoPen, true},
                          {Qt::red, 3, Qt::SolidLine, false}};
    for (const Look& l : looks) {
        const int i = chart.addLineSeries({l.width, l.color, false, {}, {}});
        QLineSeries* s = chart.series(i);
        QPen pen(l.color);
        pen.setWidth(l.width);
        pen.setStyle(l.style);
        s->setPen(pen);
        s->setPointsVisible(l.points);
        if (l.points) {
            s->setMarkerSize(7);
            s->setBrush(Qt::red);
        }
    }
}

void ShowChart(ui::TChart& chart, const ChartPlan& plan) {
    chart.clearAllSeries();
    for (int i = 0; i < chart.seriesCount() && i < static_cast<int>(plan.series.size()); ++i)
        for (const QPointF& p : plan.series[static_cast<size_t>(i)])
            chart.addPoint(i, p.x(), p.y());
    chart.setAxisTitles(plan.leftTitle, plan.bottomTitle);
    // No more than five steps: the chart is low for its labels.
    chart.setLeftRange(plan.leftMin, plan.leftMax, 5);
    chart.setBottomRange(plan.bottomMin, plan.bottomMax);
    QLegend* legend = chart.chart()->legend();
    for (int i = 0; i < chart.seriesCount(); ++i) {
        QLineSeries* s = chart.series(i);
        if (i == kBLine)
            s->setName(plan.bTitle);
        else if (i == kOperatingLine)
            s->setName(plan.operatingTitle);
        const bool inLegend = i == kOperatingLine || (i == kBLine && plan.bInLegend);
        for (QLegendMarker* m : legend->markers(s))
            m->setVisible(inLegend);
    }
}

}  // namespace vrx::gls
