// The flow chart worked out from the engine's record: the curve with the
// operating point on it, the lines at b and at the operating ratio, the
// part of the curve up to a choked operating point, the axes and titles.
#include "FlowChart.h"
#include "FlowRules.h"

#include <gtest/gtest.h>
#include <tolvex/DynArray.h>

#include <algorithm>

namespace vrx::flow {
namespace {

const FlowChartCaptions kCaptions{QStringLiteral("Flow Q"), QStringLiteral("Pressure ratio P2/P1"),
                                  QStringLiteral("Critical pressure ratio b")};

// The case solved by the engine: C 1, b 0.3, P1 0.5, P2 0.3, T 20 and the flow Q.
class Solved {
public:
    TRyuryoCondInRec record{};
    Solved(Target target, double q) : curveQ_(kCurvePoints), curveP_(kCurvePoints) {
        FlowInputs in;
        in.p1 = 0.5, in.p2 = 0.3, in.c = 1, in.b = 0.3, in.t = 20, in.q = q;
        record = EngineRecord(target, false, in, curveQ_.data(), curveP_.data());
        double result = 0;
        status = GET_RYURYOCOND(&record, &result);
    }
    int32_t status = -99;

private:
    tolvex::TDynArrayF64 curveQ_, curveP_;
};

double MaxY(const QList<QPointF>& points) {
    double m = 0;
    for (const QPointF& p : points)
        m = std::max(m, p.y());
    return m;
}

TEST(FlowChart, ValuesArePlottedToFiveDecimalsTiesToEven) {
    struct Case {
        double value, plotted;
    };
    // These values times 100000 are ties in doubles (2.5, 4.5, 1.5, 12345.5):
    // each goes to the even neighbour.
    ASSERT_EQ(0.000025 * 100000, 2.5);
    ASSERT_EQ(0.000045 * 100000, 4.5);
    for (const Case& c : {Case{12.3456789, 12.34568}, Case{0.000025, 0.00002}, Case{0.000045, 0.00004},
                          Case{0.000015, 0.00002}, Case{0.123455, 0.12346}, Case{-0.66666666, -0.66667},
                          Case{360, 360}}) {
        double plotted = -1;
        ASSERT_TRUE(PlotValue(c.value, plotted)) << c.value;
        EXPECT_DOUBLE_EQ(plotted, c.plotted) << c.value;
    }
    double plotted = 0;
    EXPECT_FALSE(PlotValue(std::nan(""), plotted));
    EXPECT_FALSE(PlotValue(1e300, plotted));
}

TEST(FlowChart, TheEmptyChartSpansTheDesignsFrame) {
    const FlowChartView v = EmptyFlowChart(kCaptions);
    EXPECT_EQ(v.leftMax, 1050);
    EXPECT_EQ(v.leftStep, 200);
    EXPECT_EQ(v.bottomMax, 1.05);
    EXPECT_EQ(v.leftTitle, "Flow Q");
    EXPECT_EQ(v.bottomTitle, "Pressure ratio P2/P1");
    EXPECT_EQ(v.operatingTitle, "Pressure ratio P2/P1");
    EXPECT_EQ(v.bTitle, "Critical pressure ratio b");
    for (const QList<QPointF>& s : v.points)
        EXPECT_TRUE(s.isEmpty());
    EXPECT_FALSE(v.choked);
}

// Operating ratio 0.4 / 0.6 and the flow 360 sqrt(1 - ((2/3 - 0.3) / 0.7)^2);
// the largest flow, 360, where the ratio is at or below b.
TEST(FlowChart, TheCurveCarriesTheOperatingPointAndTheLinesStandTwiceAsHigh) {
    Solved s(Target::Q, 0);
    ASSERT_EQ(s.status, 0);
    const FlowChartView v = DrawFlowChart(s.record, kCaptions);
    const QList<QPointF>& curve = v.points[SeriesCurve];
    ASSERT_EQ(curve.size(), kCurvePoints);
    EXPECT_EQ(curve.last(), QPointF(1, 0));  // the curve ends on the bottom axis
    // The operating point, given after the curve's last but one, among them by its ratio.
    EXPECT_TRUE(std::is_sorted(curve.begin(), curve.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); }));
    const QPointF op(0.66667, 306.66075);
    ASSERT_EQ(v.points[SeriesPoint].size(), 1);
    EXPECT_DOUBLE_EQ(v.points[SeriesPoint][0].x(), op.x());
    EXPECT_DOUBLE_EQ(v.points[SeriesPoint][0].y(), op.y());
    EXPECT_TRUE(curve.contains(v.points[SeriesPoint][0]));  // on the curve
    EXPECT_DOUBLE_EQ(MaxY(curve), 360);
    EXPECT_EQ(v.points[SeriesOperating], (QList<QPointF>{{op.x(), 0}, {op.x(), 720}}));
    EXPECT_EQ(v.points[SeriesB], (QList<QPointF>{{0.3, 0}, {0.3, 720}}));
    EXPECT_EQ(v.operatingTitle, "Pressure ratio P2/P1 : 0.66667");
    EXPECT_EQ(v.bTitle, "Critical pressure ratio b : 0.3");
    EXPECT_DOUBLE_EQ(v.leftMax, 378);
    EXPECT_DOUBLE_EQ(v.leftStep, 50);  // 378 / 5 = 75.6: 5 times 10
    EXPECT_DOUBLE_EQ(v.bottomMax, 1.05);
    EXPECT_TRUE(v.points[SeriesUpToPoint].isEmpty());  // only where P2 is sought
    EXPECT_FALSE(v.choked);
}

// Q = 360, the choked flow: P2 falls until the ratio reaches b, and every
// ratio from vacuum up to it gives the same flow.
TEST(FlowChart, AChokedP2ShowsTheFlatPartUpToTheOperatingPoint) {
    Solved s(Target::P2, 360);
    ASSERT_EQ(s.status, 0);
    const FlowChartView v = DrawFlowChart(s.record, kCaptions);
    EXPECT_TRUE(v.choked);
    const double opRatio = s.record.CurveP[kCurvePoints - 2];
    EXPECT_LE(opRatio, 0.3);
    const QList<QPointF>& flat = v.points[SeriesUpToPoint];
    ASSERT_FALSE(flat.isEmpty());
    EXPECT_EQ(flat.first().x(), 0);
    EXPECT_TRUE(std::is_sorted(flat.begin(), flat.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); }));
    for (const QPointF& p : flat) {
        EXPECT_LE(p.x(), opRatio);
        EXPECT_EQ(p.y(), 360);
    }
}

TEST(FlowChart, AP2AboveBIsNotChoked) {
    Solved s(Target::P2, 300);
    ASSERT_EQ(s.status, 0);
    const FlowChartView v = DrawFlowChart(s.record, kCaptions);
    EXPECT_GT(v.points[SeriesPoint][0].x(), 0.3);
    EXPECT_FALSE(v.choked);
}

TEST(FlowChart, APointThatCannotBePlottedIsLeftOutAlone) {
    Solved s(Target::Q, 0);
    s.record.CurveQ[10] = std::nan("");
    s.record.CurveP[20] = 1e300;
    const FlowChartView v = DrawFlowChart(s.record, kCaptions);
    EXPECT_EQ(v.points[SeriesCurve].size(), kCurvePoints - 2);
    EXPECT_EQ(v.points[SeriesPoint].size(), 1);
}

}  // namespace
}  // namespace vrx::flow
