// The chart control: series in their styles, the axes as the design sets
// them, and the picture it paints; the round tick step of an axis.
#include "chart/AxisStep.h"
#include "chart/Chart.h"
#include "os/NumberText.h"
#include "testkit/Pixels.h"
#include "testkit/VrxTestApp.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <algorithm>

namespace vrx::ui {
namespace {

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override { vrx::testing::EnsureApplication(); }
    // Pixels of exactly this colour inside a square around a point.
    static int countNear(const QImage& img, QPointF at, int radius, QColor colour) {
        return vrx::testing::CountPixelsNear(img, at, radius, [colour](const QColor& c) { return c == colour; });
    }
};

TEST_F(ChartTest, SeriesTakeTheirPointsAndAreClearedWithoutLosingTheirStyle) {
    TChart chart(nullptr, "Chart1");
    EXPECT_EQ(chart.className(), "TChart");
    const int max = chart.addLineSeries({2, Qt::red, true, {}, {}});
    const int min = chart.addLineSeries({2, Qt::blue, false, {}, {}});
    for (int i = 0; i < 5; ++i)
        chart.addPoint(max, i, 0.5 - i * 0.1);
    chart.addPoint(min, 1, 0.3);
    ASSERT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.series(max)->count(), 5);
    EXPECT_EQ(chart.series(max)->at(2), QPointF(2, 0.3));
    EXPECT_EQ(chart.series(max)->pen().width(), 2);
    chart.clearAllSeries();
    EXPECT_EQ(chart.series(max)->count(), 0);
    EXPECT_EQ(chart.series(min)->count(), 0);
    EXPECT_EQ(chart.series(max)->pen().color(), QColor(Qt::red));
    EXPECT_EQ(chart.series(7), nullptr);
    chart.addPoint(7, 0, 0);  // no such series: nothing happens
}

TEST_F(ChartTest, MarksStandAboveTheirPointsOnTheirBackground) {
    TChart chart(nullptr);
    chart.resize(400, 300);
    chart.setLegendVisible(false);
    chart.setBottomLabels({"P1", "P2", "P3"});
    chart.setLeftRange(0, 1);
    const int marked = chart.addLineSeries({2, Qt::darkGreen, true, Qt::yellow, {}});
    chart.addPoint(marked, 0, 0.5);
    chart.addPoint(marked, 2, 0.5);
    const int plain = chart.addLineSeries({2, Qt::darkGreen, false, Qt::yellow, {}});
    chart.addPoint(plain, 1, 0.2);
    chart.show();
    const QImage img = chart.picture().toImage();
    EXPECT_EQ(img.size(), QSize(400, 300));
    const QPointF marks = chart.pointPosition(marked, 0, 0.5);
    const QPointF plainPoint = chart.pointPosition(plain, 1, 0.2);
    EXPECT_LT(chart.pointPosition(marked, 0, 0.5).x(), chart.pointPosition(marked, 2, 0.5).x());
    EXPECT_GT(plainPoint.y(), marks.y());  // lower value, lower on the screen
    EXPECT_GT(countNear(img, marks - QPointF(0, 14), 8, Qt::yellow), 10);
    EXPECT_EQ(countNear(img, plainPoint - QPointF(0, 14), 8, Qt::yellow), 0);
    EXPECT_DOUBLE_EQ(chart.leftMax(), 1.0);
}

TEST_F(ChartTest, LeftTicksFallOnRoundStepsWithinTheRange) {
    TChart chart(nullptr);
    auto* axis = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).first());
    ASSERT_NE(axis, nullptr);
    struct Case {
        double max, step;
    };
    for (const Case& c : {Case{0.395, 0.05}, Case{1.0, 0.2}, Case{0.8, 0.1}, Case{750, 100}}) {
        chart.setLeftRange(0, c.max);
        EXPECT_DOUBLE_EQ(axis->max(), c.max);
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
        EXPECT_NEAR(axis->tickInterval(), c.step, 1e-12) << c.max;
        EXPECT_DOUBLE_EQ(axis->tickAnchor(), 0.0);
    }
}

// Qt Charts builds an axis's ticks as soon as its range changes, with the
// interval it has then: the items of the chart's scene, counted after every
// change of the left axis, stay those of a readable axis while one range
// follows another (pressures of a tenth of a MPa, then of hundreds).
TEST_F(ChartTest, TheLeftAxisNeverLaysOutMoreTicksThanCanBeRead) {
    TChart chart(nullptr);
    chart.resize(400, 300);
    chart.setBottomLabels({"P1", "P2", "P3", "P4", "P5"});
    chart.addLineSeries({});
    chart.setLeftRange(0, 0.5);
    chart.show();
    QApplication::processEvents();
    const int shown = static_cast<int>(chart.scene()->items().size());
    auto* axis = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).first());
    ASSERT_NE(axis, nullptr);
    int most = 0;
    auto count = [&] { most = std::max(most, static_cast<int>(chart.scene()->items().size())); };
    QObject guard;
    QObject::connect(axis, &QValueAxis::rangeChanged, &guard, count);
    QObject::connect(axis, &QValueAxis::tickIntervalChanged, &guard, count);
    QObject::connect(axis, &QValueAxis::tickTypeChanged, &guard, count);
    for (double top : {600.0, 0.006, 0.5, 1000.0, 0.5}) {
        chart.setLeftRange(0, top);
        QApplication::processEvents();
        count();
        EXPECT_LE(top / axis->tickInterval(), kMostAxisIntervals) << top;
    }
    // At most 16 ticks, a handful of items each, where the first range had 6.
    EXPECT_LE(most, shown + 16 * 4) << "items in the scene at first: " << shown;
}

// The left axis writes its numbers in the number text of the fields.
TEST_F(ChartTest, LeftAxisNumbersTakeTheDecimalSeparatorOfTheFields) {
    const QChar before = os::DecimalSeparator();
    for (QChar separator : {QChar(u','), QChar(u'.')}) {
        os::SetDecimalSeparator(separator);
        TChart chart(nullptr, "Chart1");
        chart.resize(320, 240);
        chart.addLineSeries({});
        chart.setBottomLabels({"A", "B"});
        chart.setLeftRange(0, 0.5);  // ticks every 0.1
        chart.show();
        QApplication::processEvents();
        QStringList shown;
        for (QGraphicsItem* item : chart.scene()->items())
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible())
                shown << t->toPlainText();
        for (int k = 0; k <= 5; ++k)
            EXPECT_TRUE(shown.contains(os::FloatToStrGeneral(k * 0.1, 6)))
                << os::FloatToStrGeneral(k * 0.1, 6).toStdString() << " among " << shown.join(u' ').toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("0") + separator + QStringLiteral("5")));
    }
    os::SetDecimalSeparator(before);
}

// 1, 2 or 5 times a power of ten, the largest that gives at least five ticks.
TEST(AxisStep, ARoundStepGivesFiveToTenTicksOverTheSpan) {
    struct Case {
        double span, step;
    };
    for (const Case& c : {Case{1050, 200}, Case{378, 50}, Case{1, 0.2}, Case{0.395, 0.05}, Case{10, 2},
                          Case{0.0031, 0.0005}}) {
        EXPECT_NEAR(RoundAxisStep(c.span), c.step, c.step * 1e-12) << c.span;
        EXPECT_GE(c.span / c.step, 5 - 1e-9);
        EXPECT_LE(c.span / c.step, 10);
    }
    for (double none : {0.0, -1.0, std::nan(""), HUGE_VAL})
        EXPECT_EQ(RoundAxisStep(none), 0) << none;
}

// A given step stays while the span holds at most 15 of it; past that the
// least round step that does; none for what is no step or no span.
TEST(AxisStep, AGivenStepGrowsToARoundOneOnlyWhenItWouldCrowdTheAxis) {
    struct Case {
        double span, step, readable;
    };
    for (const Case& c : {Case{1.05, 0.1, 0.1}, Case{1.5, 0.1, 0.1}, Case{1.51, 0.1, 0.2}, Case{1050, 200, 200},
                          Case{1.05e7, 200, 1e6}, Case{47.25, 0.1, 5}, Case{0.644, 1e-6, 0.05}, Case{3, 7, 7}}) {
        EXPECT_NEAR(ReadableAxisStep(c.span, c.step), c.readable, c.readable * 1e-12) << c.span << " by " << c.step;
        EXPECT_LE(c.span / ReadableAxisStep(c.span, c.step), kMostAxisIntervals + 1e-9);
    }
    for (double none : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        EXPECT_EQ(ReadableAxisStep(10, none), 0) << none;
        EXPECT_EQ(ReadableAxisStep(none, 1), 0) << none;
    }
}

}  // namespace
}  // namespace vrx::ui
