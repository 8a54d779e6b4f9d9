// The x-y chart: points kept in ascending x, the legend limited to the
// series meant for it, axes with their increments, and round marks drawn
// where their points lie.
#include "chart/XYChart.h"
#include "testing/Pixels.h"
#include "testing/VrxTestApp.h"

#include <QLegend>
#include <QLegendMarker>
#include <QValueAxis>
#include <QXYSeries>
#include <gtest/gtest.h>

namespace vrx::ui {
namespace {

// Each test makes its chart with no parent widget, so the application has to exist before the
// chart is built.
class XYChartTest : public ::testing::Test {
protected:
    void SetUp() override { vrx::testing::EnsureApplication(); }
};

TEST_F(XYChartTest, PointsStayInAscendingXAndEqualXKeepTheirOrder) {
    TXYChart chart(nullptr, "Chart1");
    EXPECT_EQ(chart.className(), "TXYChart");
    const int curve = chart.addSeries({});
    // Expected order: sorted by x, and the two points at x = 0.1 keep their given order (y 1
    // before y 9), so the sort is stable.
    chart.setPoints(curve, {{0.5, 5}, {0.1, 1}, {0.3, 3}, {0.1, 9}, {1, 0}});
    EXPECT_EQ(chart.points(curve), (QList<QPointF>{{0.1, 1}, {0.1, 9}, {0.3, 3}, {0.5, 5}, {1, 0}}));
    chart.addPoint(curve, 0.3, 7);  // after the point of the same x
    // x = 0 is below every stored x, so this point goes to the front of the list.
    chart.addPoint(curve, 0, 2);
    EXPECT_EQ(chart.points(curve),
              (QList<QPointF>{{0, 2}, {0.1, 1}, {0.1, 9}, {0.3, 3}, {0.3, 7}, {0.5, 5}, {1, 0}}));
    chart.clearAllSeries();
    EXPECT_TRUE(chart.points(curve).isEmpty());
    chart.addPoint(5, 0, 0);  // no such series: nothing happens
    EXPECT_EQ(chart.series(5), nullptr);
}

TEST_F(XYChartTest, TheLegendListsOnlyTheSeriesMeantForIt) {
    TXYChart chart(nullptr);
    // The last field of the style decides whether the series appears in the legend: true for b,
    // false for curve.
    const int b = chart.addSeries({Qt::blue, 1, Qt::DashDotDotLine, 0, true});
    const int curve = chart.addSeries({Qt::red, 1, Qt::SolidLine, 0, false});
    chart.setSeriesTitle(b, "b : 0.3");
    chart.setSeriesTitle(curve, "curve");
    chart.show();
    EXPECT_EQ(chart.seriesTitle(b), "b : 0.3");
    EXPECT_EQ(chart.series(b)->pen().style(), Qt::DashDotDotLine);
    // A series counts as shown only when the legend holds a marker for it and the first marker is
    // visible; no markers means not shown.
    auto shown = [&](int i) {
        const auto markers = chart.chart()->legend()->markers(chart.series(i));
        return !markers.isEmpty() && markers.first()->isVisible();
    };
    EXPECT_TRUE(shown(b));
    EXPECT_FALSE(shown(curve));
    // No alignment was set, so the legend is expected at the bottom.
    EXPECT_EQ(chart.chart()->legend()->alignment(), Qt::AlignBottom);
}

TEST_F(XYChartTest, AnAxisWithAnIncrementTicksFromItsMinimum) {
    TXYChart chart(nullptr);
    struct Case {
        TChartAxis axis;
        double min, max, increment, interval;
    };
    // Bottom and Top keep the given increment of 0.1. Left has increment 0 and gets a round step:
    // 1050 / 200 = 5.25 and 378 / 50 = 7.56 intervals.
    for (const Case& c : {Case{TChartAxis::Bottom, 0, 1.05, 0.1, 0.1}, Case{TChartAxis::Top, 0, 1.05, 0.1, 0.1},
                          Case{TChartAxis::Left, 0, 1050, 0, 200}, Case{TChartAxis::Left, 0, 378, 0, 50}}) {
        chart.setAxisRange(c.axis, c.min, c.max, c.increment);
        chart.setAxisTitle(c.axis, "title");
        EXPECT_DOUBLE_EQ(chart.axisMin(c.axis), c.min);
        EXPECT_DOUBLE_EQ(chart.axisMax(c.axis), c.max);
        EXPECT_EQ(chart.axisTitle(c.axis), "title");
        const Qt::Alignment where = c.axis == TChartAxis::Left     ? Qt::AlignLeft
                                    : c.axis == TChartAxis::Bottom ? Qt::AlignBottom
                                                                   : Qt::AlignTop;
        // The left axis is the only vertical axis. The bottom axis is the first horizontal one,
        // and the top axis, once set, is the second.
        auto* axis = qobject_cast<QValueAxis*>(chart.chart()->axes(where == Qt::AlignLeft ? Qt::Vertical
                                                                                          : Qt::Horizontal)
                                                   .at(where == Qt::AlignTop ? 1 : 0));
        ASSERT_NE(axis, nullptr);
        EXPECT_NEAR(axis->tickInterval(), c.interval, 1e-12);
        // No case turns grid lines on, so every axis here is expected to draw none.
        EXPECT_FALSE(axis->isGridLineVisible());
    }
}

// A line through its points, a round mark at its point, on white.
TEST_F(XYChartTest, LinesAndMarksArePaintedWhereTheirPointsLie) {
    TXYChart chart(nullptr);
    chart.resize(473, 304);
    chart.setAxisRange(TChartAxis::Left, 0, 10);
    chart.setAxisRange(TChartAxis::Bottom, 0, 1.05, 0.1);
    const int line = chart.addSeries({Qt::red, 3, Qt::SolidLine, 0, false});
    chart.setPoints(line, {{0.1, 2}, {0.3, 4}});
    const int mark = chart.addSeries({Qt::red, 1, Qt::SolidLine, 7, false});
    chart.addPoint(mark, 0.8, 5);
    chart.show();
    // With no size given, the picture takes the control's own size, 473 by 304.
    const QImage img = chart.picture().toImage();
    ASSERT_EQ(img.size(), QSize(473, 304));
    // Halfway along the 3-pixel red segment, so the line itself is drawn there and not only its
    // end points.
    const QPointF mid = (chart.pointPosition(line, 0.1, 2) + chart.pointPosition(line, 0.3, 4)) / 2;
    EXPECT_GT(vrx::testing::CountPixelsNear(img, mid, 3, vrx::testing::IsRed), 5);
    // A mark of size 7 fills more than 15 red pixels within 4 pixels of its point.
    EXPECT_GT(vrx::testing::CountPixelsNear(img, chart.pointPosition(mark, 0.8, 5), 4, vrx::testing::IsRed), 15);
    // The corner pixel lies outside the plot, so it shows the white background.
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::white));
}

}  // namespace
}  // namespace vrx::ui
