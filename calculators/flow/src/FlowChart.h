#pragma once
// What the flow chart shows, worked out from the engine's record: the
// characteristic curve with its operating point, the vertical lines at the
// operating pressure ratio and at b, for the target P2 the part of the
// curve up to the operating point, and whether the flow is choked; the
// axes' ranges and the titles. The chart control draws it.
#include <tolvex/TolvexHeader.h>

#include <QList>
#include <QPointF>
#include <QString>
#include <array>

namespace vrx::flow {

// The series in the chart's order.
enum FlowSeries : int { SeriesB = 0, SeriesOperating = 1, SeriesCurve = 2, SeriesPoint = 3, SeriesUpToPoint = 4 };
constexpr int kFlowSeriesCount = 5;

// The window's captions the chart takes its titles from.
struct FlowChartCaptions {
    QString flow;   // the flow's label: the left axis
    QString ratio;  // the pressure ratio: the bottom axis
    QString b;      // the critical pressure ratio's label
    int bDecimals = 3;  // the decimals b is shown with
};

struct FlowChartView {
    // Each series' points in ascending x, points of equal x in the order
    // they were added (the operating point comes among the curve's points).
    std::array<QList<QPointF>, kFlowSeriesCount> points;
    // Titles of the series in the legend: b and the operating ratio.
    QString bTitle, operatingTitle;
    QString leftTitle, bottomTitle;
    double leftMax = 1050, bottomMax = 1.05;
    // The left axis has no increment of its own: a round step for its span.
    double leftStep = 0;
    static constexpr double kBottomIncrement = 0.1;
    // Target P2 with the operating ratio at or below b.
    bool choked = false;
};

// The empty chart: 0 to 1050 by 0 to 1.05, titles from the captions.
FlowChartView EmptyFlowChart(const FlowChartCaptions& captions);
// The chart of a solved record (Points curve points, point Points - 2 the
// operating point).
FlowChartView DrawFlowChart(const TRyuryoCondInRec& record, const FlowChartCaptions& captions);

// A value as the chart plots it: rounded to 5 decimals, ties to even;
// false when it cannot be rounded.
bool PlotValue(double value, double& plotted);

}  // namespace vrx::flow
