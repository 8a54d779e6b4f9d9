#pragma once
// The flow characteristic chart of the GLS window: what it shows after a
// calculation (the curve, the operating point, the vertical lines at the
// operating point and at b, the axes and their titles) worked out from the
// engine's curve, and the empty frame it shows otherwise.
#include "GlsRules.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace vrx::ui {
class TXYChart;
}

namespace vrx::gls {

// The five series of Chart1, in order.
enum Series { kBLine = 0, kOperatingLine = 1, kCurve = 2, kOperatingPoint = 3, kReachedCurve = 4 };

// The captions the chart takes from the window.
struct ChartTexts {
    QString pressureRatio;  // "Pressure ratio"
    QString b;              // the b label
    QString liquidDP, liquidQ, steamQ, gasQ;
    int bDecimals = 3;  // the decimals b is shown with
};

struct ChartPlan {
    std::vector<std::vector<QPointF>> series = std::vector<std::vector<QPointF>>(5);
    QString operatingTitle, bTitle;
    bool bInLegend = false;
    QString leftTitle, bottomTitle;
    double leftMin = 0, leftMax = 1000, bottomMin = 0, bottomMax = 1;
};

// A curve value as plotted: rounded to five decimals, ties to even.
double PlotValue(double v);

// The chart after a successful calculation of `mode` from the record the
// engine filled (its Points curve points, the operating point at Points - 2).
ChartPlan PlanChart(int mode, const TRyuryoCondInRec& record, const ChartTexts& texts);
// The empty chart: no points, 0..1000 by 0..1, the b line and the
// operating line in the legend under their captions.
ChartPlan EmptyChart(const ChartTexts& texts);

// The chart control of the window with its five series in their styles.
void SetUpChart(ui::TXYChart& chart);
// The plan drawn: the bottom range also on the top axis that frames the
// plot, each axis with a round tick step for its span.
void ShowChart(ui::TXYChart& chart, const ChartPlan& plan);

}  // namespace vrx::gls
