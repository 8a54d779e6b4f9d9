// What the flow chart shows, worked out from a curve written by hand.
#include "GlsChart.h"

#include <gtest/gtest.h>

namespace vrx::gls {
namespace {

// Titles in ChartTexts order. The expectations below compare against these strings.
const ChartTexts kTexts{"Pressure ratio", "b", "dP", "Liquid Q", "Steam Q", "Gas Q"};

// A curve of six points as the engine leaves it: four points, the
// operating point, the end point.
struct Curve {
    // The record points into q and p after they are moved in, so each Curve must outlive any use
    // of its record. Points is the vector length, and the second-to-last point is the operating
    // point.
    std::vector<double> q, p;
    TRyuryoCondInRec record{};
    Curve(std::vector<double> flows, std::vector<double> ratios) : q(std::move(flows)), p(std::move(ratios)) {
        record.Points = static_cast<int32_t>(q.size());
        record.CurveQ = q.data();
        record.CurveP = p.data();
        // b 0.3 is the x that the b line is expected at.
        record.b = 0.3;
    }
};

// Values round to five decimals: 12.3456789 gives 12.34568, -0.0000149 gives -0.00001, and
// 0.000001 gives 0.
TEST(GlsChartPlan, ValuesArePlottedToFiveDecimals) {
    EXPECT_DOUBLE_EQ(PlotValue(12.3456789), 12.34568);
    EXPECT_DOUBLE_EQ(PlotValue(-0.0000149), -0.00001);
    EXPECT_DOUBLE_EQ(PlotValue(0.000001), 0.0);
}

// Gas mode 1. The operating point (0.666666666, 306.66123456) sorts between 0.6 and 0.9. The
// vertical lines run to twice its flow, leftMax is 1.05 x 306.66123 because that flow tops 300,
// and bottomMax is 1.05 x 1.
TEST(GlsChartPlan, AGasCurveWithItsOperatingPointAndTheTwoLines) {
    Curve c({300, 300, 250, 100, 306.66123456, 0}, {0.0001, 0.2, 0.6, 0.9, 0.666666666, 1});
    const ChartPlan plan = PlanChart(1, c.record, kTexts);
    // In the order of x: the operating point in its place.
    const std::vector<QPointF> curve = {{0.0001, 300},        {0.2, 300}, {0.6, 250},
                                        {0.66667, 306.66123}, {0.9, 100}, {1, 0}};
    EXPECT_EQ(plan.series[kCurve], curve);
    EXPECT_EQ(plan.series[kOperatingPoint], std::vector<QPointF>{QPointF(0.66667, 306.66123)});
    EXPECT_EQ(plan.series[kOperatingLine], (std::vector<QPointF>{{0.66667, 0}, {0.66667, 2 * 306.66123}}));
    EXPECT_EQ(plan.series[kBLine], (std::vector<QPointF>{{0.3, 0}, {0.3, 2 * 306.66123}}));
    EXPECT_TRUE(plan.series[kReachedCurve].empty());
    EXPECT_EQ(plan.operatingTitle, "Pressure ratio : 0.66667");
    EXPECT_EQ(plan.bTitle, "b : 0.3");
    EXPECT_TRUE(plan.bInLegend);
    EXPECT_EQ(plan.leftTitle, "Gas Q");
    EXPECT_EQ(plan.bottomTitle, "Pressure ratio");
    EXPECT_DOUBLE_EQ(plan.leftMin, 0);
    EXPECT_DOUBLE_EQ(plan.leftMax, 1.05 * 306.66123);
    EXPECT_DOUBLE_EQ(plan.bottomMin, 0.0001);
    EXPECT_DOUBLE_EQ(plan.bottomMax, 1.05);
}

// Mode 4 (P2 sought): the thick part runs from 0.2 up to the operating point at 0.8. The point at
// -0.1 is not in it. It appears only when record.Q equals the operating flow.
TEST(GlsChartPlan, WithP2SoughtTheCurveUpToTheOperatingPointIsThickWhenItCarriesTheFlowAskedFor) {
    Curve c({300, 280, 250, 100, 200, 0}, {-0.1, 0.2, 0.6, 0.9, 0.8, 1});
    c.record.Q = 200;
    const ChartPlan reached = PlanChart(4, c.record, kTexts);
    EXPECT_EQ(reached.series[kReachedCurve], (std::vector<QPointF>{{0.2, 280}, {0.6, 250}, {0.8, 200}}));
    c.record.Q = 199.99;  // the search went past the flow asked for
    EXPECT_TRUE(PlanChart(4, c.record, kTexts).series[kReachedCurve].empty());
    c.record.Q = 200;
    EXPECT_TRUE(PlanChart(3, c.record, kTexts).series[kReachedCurve].empty());  // only with P2 sought
}

// Liquid mode 5: the operating point is the fourth of five, (0.1, 14.41998613), so the title reads
// "dP : 0.1". bottomMin is 0 although the smallest x is 0.000001. Mode 8 takes the steam title.
TEST(GlsChartPlan, ALiquidHasNoBLineAndItsOwnTitles) {
    Curve c({0, 10, 14.42, 14.41998613, 20.39}, {0.000001, 0.05, 0.1, 0.1, 0.2});
    const ChartPlan plan = PlanChart(5, c.record, kTexts);
    EXPECT_TRUE(plan.series[kBLine].empty());
    EXPECT_FALSE(plan.bInLegend);
    EXPECT_EQ(plan.bottomTitle, "dP");
    EXPECT_EQ(plan.leftTitle, "Liquid Q");
    EXPECT_EQ(plan.operatingTitle, "dP : 0.1");
    EXPECT_DOUBLE_EQ(plan.bottomMin, 0);
    EXPECT_EQ(PlanChart(8, c.record, kTexts).leftTitle, "Steam Q");
}

// Four points with one NaN leave three plotted. An all-zero flow still gets a left axis of nonzero
// height.
TEST(GlsChartPlan, AFailedPointIsLeftOutAndAFlatCurveStillHasAnAxis) {
    Curve c({0, std::nan(""), 0, 0}, {0.5, 0.6, 0.7, 1});
    const ChartPlan plan = PlanChart(8, c.record, kTexts);
    EXPECT_EQ(plan.series[kCurve].size(), 3u);
    EXPECT_GT(plan.leftMax, plan.leftMin);
}

// The empty frame uses the gas titles. A zeroed record, with no points and null arrays, plots no
// curve.
TEST(GlsChartPlan, TheEmptyChartIsTheFrameOf0To1By0To1000) {
    const ChartPlan plan = EmptyChart(kTexts);
    for (const auto& s : plan.series)
        EXPECT_TRUE(s.empty());
    EXPECT_EQ(std::make_tuple(plan.leftMin, plan.leftMax, plan.bottomMin, plan.bottomMax),
              std::make_tuple(0.0, 1000.0, 0.0, 1.0));
    EXPECT_EQ(plan.bottomTitle, "Pressure ratio");
    EXPECT_EQ(plan.bTitle, "b");
    EXPECT_EQ(plan.operatingTitle, "Pressure ratio");
    EXPECT_TRUE(plan.bInLegend);
    TRyuryoCondInRec none{};
    EXPECT_TRUE(PlanChart(1, none, kTexts).series[kCurve].empty());
}

}  // namespace
}  // namespace vrx::gls
