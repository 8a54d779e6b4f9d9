// The x-y chart: series and axes as set, pictures of any size, plot areas
// put in line, and the top axis that frames the plot.
#include "chart/AxisStep.h"
#include "chart/XYChart.h"
#include "os/NumberText.h"
#include "testkit/Pixels.h"
#include "testkit/VrxTestApp.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QValueAxis>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <vector>

using namespace vrx::ui;

namespace {

class XYChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        vrx::testing::EnsureApplication();
        parent = std::make_unique<QWidget>();
    }
    std::unique_ptr<QWidget> parent;
    TXYChart* make(const char* name) {
        auto* c = new TXYChart(parent.get(), QString::fromLatin1(name));
        c->setBounds(0, 0, 320, 240);
        return c;
    }
};

TEST_F(XYChartTest, SeriesHoldTheirPointsInTheirOrder) {
    TXYChart* c = make("Chart1");
    EXPECT_EQ(c->className(), "TXYChart");
    const int line = c->addSeries({});
    const int marks = c->addSeries({.points = true, .color = Qt::green});
    EXPECT_EQ(c->seriesCount(), 2);
    c->setPoints(line, {{2, 1}, {1, 3}});
    c->addPoint(line, 3, 0);
    c->addPoint(marks, 1, 1);
    EXPECT_EQ(c->points(line), (QList<QPointF>{{2, 1}, {1, 3}, {3, 0}}));
    c->clearSeries(line);
    EXPECT_TRUE(c->points(line).isEmpty());
    EXPECT_EQ(c->points(marks).size(), 1);
    c->clearAllSeries();
    EXPECT_TRUE(c->points(marks).isEmpty());
    EXPECT_TRUE(c->points(7).isEmpty());  // no such series
}

TEST_F(XYChartTest, AxesTakeTheirRangeAndStepAndRefuseAnEmptyRange) {
    TXYChart* c = make("Chart1");
    EXPECT_TRUE(c->setAxisRange(TChartAxisSide::Left, 0, 0.55, 0.5));
    EXPECT_TRUE(c->setAxisRange(TChartAxisSide::Bottom, 0, 100, 25));
    EXPECT_DOUBLE_EQ(c->axisMax(TChartAxisSide::Left), 0.55);
    EXPECT_DOUBLE_EQ(c->axisStep(TChartAxisSide::Left), 0.5);
    EXPECT_DOUBLE_EQ(c->axisStep(TChartAxisSide::Bottom), 25);
    EXPECT_FALSE(c->setAxisRange(TChartAxisSide::Left, 0, 0));
    EXPECT_FALSE(c->setAxisRange(TChartAxisSide::Left, 0, std::nan("")));
    EXPECT_DOUBLE_EQ(c->axisMax(TChartAxisSide::Left), 0.55);
    c->setAxisTitle(TChartAxisSide::Left, "Pressure [MPa]");
    EXPECT_EQ(c->axisTitle(TChartAxisSide::Left), "Pressure [MPa]");
}

TEST_F(XYChartTest, APointAtTheRangesCornersLiesAtThePlotAreasCorners) {
    TXYChart* c = make("Chart1");
    const int s = c->addSeries({});
    c->setAxisRange(TChartAxisSide::Left, 0, 10);
    c->setAxisRange(TChartAxisSide::Bottom, 0, 4);
    const QRectF plot = c->plotArea();
    ASSERT_GT(plot.width(), 100);
    EXPECT_NEAR(c->pointPosition(s, 0, 0).x(), plot.left(), 1.5);
    EXPECT_NEAR(c->pointPosition(s, 0, 0).y(), plot.bottom(), 1.5);
    EXPECT_NEAR(c->pointPosition(s, 4, 10).x(), plot.right(), 1.5);
    EXPECT_NEAR(c->pointPosition(s, 4, 10).y(), plot.top(), 1.5);
}

TEST_F(XYChartTest, APictureOfAnotherSizeLeavesTheChartAsItWas) {
    TXYChart* c = make("Chart1");
    const int s = c->addSeries({.color = Qt::red, .penWidth = 3});
    c->setAxisRange(TChartAxisSide::Left, 0, 1);
    c->setAxisRange(TChartAxisSide::Bottom, 0, 1);
    c->setPoints(s, {{0, 0}, {1, 1}});
    const QRectF before = c->plotArea();
    const QImage big = c->picture(QSize(680, 500)).toImage();
    ASSERT_EQ(big.size(), QSize(680, 500));
    // The diagonal reaches across the whole picture, not just the chart's own size.
    int redRight = 0, redLeft = 0;
    for (int y = 0; y < big.height(); y += 2)
        for (int x = 0; x < big.width(); x += 2)
            if (vrx::testing::IsRed(big.pixelColor(x, y)))
                ++(x > 400 ? redRight : redLeft);
    EXPECT_GT(redRight, 20);
    EXPECT_GT(redLeft, 20);
    // For print: the same layout, with more pixels.
    const QPixmap sharp = c->picture(QSize(340, 250), 2);
    EXPECT_EQ(sharp.size(), QSize(680, 500));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(340, 250));
    EXPECT_EQ(c->plotArea(), before);
}

TEST_F(XYChartTest, AlignedChartsShareTheLeftEdgeOfTheirPlotAreas) {
    TXYChart* wide = make("Wide");
    TXYChart* bare = make("Bare");
    wide->setAxisRange(TChartAxisSide::Left, 0, 123456.5);
    wide->setAxisTitle(TChartAxisSide::Left, "Velocity [m/s]");
    bare->setAxisRange(TChartAxisSide::Left, -1, 1);
    bare->setAxisLabelsVisible(TChartAxisSide::Left, false);
    ASSERT_GT(wide->plotArea().left(), bare->plotArea().left() + 20);
    AlignPlotAreas({wide, bare});
    EXPECT_NEAR(wide->plotArea().left(), bare->plotArea().left(), 1.0);
    EXPECT_NEAR(wide->plotArea().right(), bare->plotArea().right(), 1.0);
    // Aligning again (new labels) starts from the charts' own needs.
    wide->setAxisRange(TChartAxisSide::Left, 0, 1);
    AlignPlotAreas({wide, bare});
    EXPECT_NEAR(wide->plotArea().left(), bare->plotArea().left(), 1.0);
}

// The most graphics items the chart's scene holds, counted after every
// change of an axis's range, tick interval, anchor or tick type: Qt Charts
// builds an axis's ticks (line, grid line, label) as soon as its range
// changes, with the interval it has then.
class SceneHigh {
public:
    SceneHigh(QGraphicsView& view, const std::vector<QValueAxis*>& axes) : view_(view) {
        for (QValueAxis* a : axes) {
            QObject::connect(a, &QValueAxis::rangeChanged, &guard_, [this] { count(); });
            QObject::connect(a, &QValueAxis::tickIntervalChanged, &guard_, [this] { count(); });
            QObject::connect(a, &QValueAxis::tickAnchorChanged, &guard_, [this] { count(); });
            QObject::connect(a, &QValueAxis::tickTypeChanged, &guard_, [this] { count(); });
        }
    }
    void count() { most = std::max(most, static_cast<int>(view_.scene()->items().size())); }
    int most = 0;

private:
    QGraphicsView& view_;
    QObject guard_;
};

QValueAxis* ValueAxis(TXYChart& c, Qt::Orientation o) {
    return qobject_cast<QValueAxis*>(c.chart()->axes(o).value(0));
}

// The flow window's frames: empty (0 to 1050 every 200), a small flow
// (0 to 0.64 every 0.1), a large one; each comes after the others. The
// ticks shown at any moment stay a readable number.
TEST_F(XYChartTest, AnAxisLaysOutAReadableNumberOfTicksWhileItsRangeAndStepChange) {
    TXYChart* c = make("Chart1");
    c->addSeries({});
    c->setAxisRange(TChartAxisSide::Left, 0, 1050, 200);
    c->setAxisRange(TChartAxisSide::Bottom, 0, 1.05, 0.1);
    c->plotArea();  // laid out: from now on every range change lays the axis out
    const int framed = static_cast<int>(c->scene()->items().size());
    SceneHigh high(*c, {ValueAxis(*c, Qt::Vertical), ValueAxis(*c, Qt::Horizontal)});
    struct Frame {
        double max, step;
    };
    for (const Frame& f : {Frame{0.64, 0.1}, Frame{1050, 200}, Frame{0.0064, 0.001}, Frame{6.4, 1}, Frame{1050, 200},
                           Frame{25200, 5000}, Frame{0.64, 0.1}}) {
        SCOPED_TRACE(f.max);
        ASSERT_TRUE(c->setAxisRange(TChartAxisSide::Left, 0, f.max, f.step));
        ASSERT_TRUE(c->setAxisRange(TChartAxisSide::Bottom, 0, f.max, f.step));
        c->plotArea();
        high.count();
        EXPECT_DOUBLE_EQ(c->axisStep(TChartAxisSide::Left), f.step);
    }
    // Two axes of at most 16 ticks, a handful of items each, above the
    // frame's own (the frame of 0 to 1050 has 6 and 11 ticks).
    EXPECT_LE(high.most, framed + 2 * 16 * 4) << "items in the scene before: " << framed;
}

// A step that would crowd the axis grows to the least round step that
// keeps the ticks readable; one that is readable stays as given.
TEST_F(XYChartTest, AStepThatWouldCrowdTheAxisGrowsToARoundOne) {
    TXYChart* c = make("Chart1");  // not laid out: the steps alone
    struct Case {
        double max, step, shown;
    };
    for (const Case& k : {Case{1e6, 0.1, 1e5}, Case{1.05, 0.1, 0.1}, Case{1.05 * 47000, 0.1, 5000},
                          Case{3.15, 0.1, 0.5}, Case{0.55, 0.5, 0.5}, Case{2, 0.1, 0.2}, Case{1e-3, 1e-9, 1e-4}}) {
        SCOPED_TRACE(k.max);
        ASSERT_TRUE(c->setAxisRange(TChartAxisSide::Left, 0, k.max, k.step));
        EXPECT_NEAR(c->axisStep(TChartAxisSide::Left), k.shown, k.shown * 1e-12);
        EXPECT_LE(k.max / c->axisStep(TChartAxisSide::Left), kMostAxisIntervals + 1e-9);
    }
}

// The visible texts of the chart's scene (titles, labels).
QStringList ShownTexts(QGraphicsView& view) {
    QStringList out;
    for (QGraphicsItem* item : view.scene()->items()) {
        if (!item->isVisible())
            continue;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && !t->toPlainText().isEmpty())
            out << t->toPlainText();
        else if (auto* s = dynamic_cast<QGraphicsSimpleTextItem*>(item); s && !s->text().isEmpty())
            out << s->text();
    }
    return out;
}

// An axis title is shown whole whatever numbers the axis writes beside it
// (one-digit numbers, or none at all).
TEST_F(XYChartTest, TheLeftAxisTitleIsShownWhole) {
    struct Case {
        double max, step;
        bool labels;
    };
    for (const Case& k : {Case{6.3, 1, true}, Case{1050, 200, true}, Case{1, 0.2, false}}) {
        SCOPED_TRACE(k.max);
        TXYChart* c = make("Chart1");
        c->addSeries({});
        c->setAxisTitle(TChartAxisSide::Left, "Flow Q [dm3/min(ANR)]");
        c->setAxisRange(TChartAxisSide::Left, 0, k.max, k.step);
        c->setAxisRange(TChartAxisSide::Bottom, 0, 1.05, 0.1);
        c->setAxisLabelsVisible(TChartAxisSide::Left, k.labels);
        c->plotArea();
        const QStringList shown = ShownTexts(*c);
        EXPECT_TRUE(shown.contains("Flow Q [dm3/min(ANR)]")) << shown.join(" | ").toStdString();
        EXPECT_EQ(c->axisTitle(TChartAxisSide::Left), "Flow Q [dm3/min(ANR)]");
        delete c;
    }
}

TEST_F(XYChartTest, TheLegendListsTheNamedSeriesItIsAskedToShow) {
    TXYChart* c = make("Chart1");
    const int iso = c->addSeries({});
    const int adia = c->addSeries({.color = Qt::red});
    const int marks = c->addSeries({.points = true});
    c->setSeriesName(iso, "Isothermal");
    c->setSeriesName(adia, "Adiabatic");
    EXPECT_FALSE(c->legendVisible());
    EXPECT_TRUE(c->legendNames().isEmpty());
    c->setLegendVisible(true);
    c->setSeriesInLegend(marks, false);
    EXPECT_TRUE(c->legendVisible());
    EXPECT_EQ(c->legendNames(), (QStringList{"Isothermal", "Adiabatic"}));
    c->setSeriesInLegend(marks, true);
    c->setSeriesName(marks, "View");
    EXPECT_EQ(c->legendNames(), (QStringList{"Isothermal", "Adiabatic", "View"}));
    // Out of the legend, still in the chart.
    c->setSeriesInLegend(iso, false);
    c->addPoint(iso, 1, 1);
    EXPECT_EQ(c->legendNames(), (QStringList{"Adiabatic", "View"}));
    EXPECT_EQ(c->points(iso).size(), 1);
}

// The columns between two x with ink (not white) at the row or next to it.
int InkAlong(const QImage& img, int y, int fromX, int toX) {
    auto ink = [](const QColor& c) { return c.lightness() < 235; };
    int n = 0;
    for (int x = fromX; x <= toX; ++x)
        n += vrx::testing::CountPixelsNear(img, QPointF(x, y), 1, ink) > 0;
    return n;
}

TEST_F(XYChartTest, TheTopAxisFramesThePlotOnceShownAndDrawsNoGridLines) {
    TXYChart* c = make("Chart1");
    c->setFrameShape(QFrame::NoFrame);
    c->setAxisRange(TChartAxisSide::Left, 0, 10, 3);  // no tick at the plot's top
    c->setAxisRange(TChartAxisSide::Bottom, 0, 1.05, 0.1);
    for (TChartAxisSide side : {TChartAxisSide::Left, TChartAxisSide::Bottom}) {
        EXPECT_TRUE(c->axisGridVisible(side));
        c->setAxisGridVisible(side, false);
        EXPECT_FALSE(c->axisGridVisible(side));
    }
    EXPECT_FALSE(c->axisVisible(TChartAxisSide::Top));
    EXPECT_FALSE(c->axisGridVisible(TChartAxisSide::Top));
    EXPECT_EQ(c->chart()->axes().size(), 2);  // never set: not in the chart
    auto topEdgeInk = [c] {
        const QRectF plot = c->plotArea();
        const int y = static_cast<int>(std::lround(plot.top()));
        return InkAlong(c->picture().toImage(), y, static_cast<int>(plot.left()) + 10, static_cast<int>(plot.right()) - 10);
    };
    const int width = static_cast<int>(c->plotArea().width()) - 20;
    EXPECT_LT(topEdgeInk(), width / 10);

    EXPECT_TRUE(c->setAxisRange(TChartAxisSide::Top, 0, 1.05, 0.1));
    EXPECT_DOUBLE_EQ(c->axisStep(TChartAxisSide::Top), 0.1);
    c->setAxisVisible(TChartAxisSide::Top, true);
    c->setAxisLabelsVisible(TChartAxisSide::Top, false);
    c->setAxisLineVisible(TChartAxisSide::Top, true);
    EXPECT_TRUE(c->axisVisible(TChartAxisSide::Top));
    EXPECT_EQ(c->chart()->axes(Qt::Horizontal).size(), 2);
    EXPECT_FALSE(c->axisLabelsVisible(TChartAxisSide::Top));
    EXPECT_FALSE(c->axisGridVisible(TChartAxisSide::Top));
    EXPECT_GT(topEdgeInk(), width * 9 / 10);
}

// The numbers along the axes as the chart writes them, sorted (the order
// of items in a scene is not fixed).
QStringList AxisNumbers(QGraphicsView& view) {
    QStringList out;
    for (QGraphicsItem* item : view.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && item->isVisible() &&
                                                                 !text->toPlainText().isEmpty())
            out << text->toPlainText();
    out.sort();
    return out;
}

// Every tick's number in the fields' number text (six significant digits,
// the decimal separator in use).
QStringList ExpectedNumbers(double min, double max, double step) {
    QStringList out;
    for (int k = 0; min + k * step <= max + step * 1e-9; ++k)
        out << vrx::os::FloatToStrGeneral(min + k * step, 6);
    return out;
}

TEST_F(XYChartTest, AxisNumbersAreWrittenWithTheDecimalSeparatorOfTheFields) {
    const QChar before = vrx::os::DecimalSeparator();
    for (QChar separator : {QChar(u','), QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        vrx::os::SetDecimalSeparator(separator);
        TXYChart* c = make("Chart1");
        c->addSeries({});
        c->setAxisRange(TChartAxisSide::Left, 0, 0.35, 0.05);
        c->setAxisRange(TChartAxisSide::Bottom, 0, 2.5, 0.5);
        c->setBounds(0, 0, 640, 480);  // room for every number unshortened
        parent->resize(640, 480);
        parent->show();
        c->show();  // made after the parent was first shown
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QStringList expected = ExpectedNumbers(0, 0.35, 0.05) + ExpectedNumbers(0, 2.5, 0.5);
        expected.sort();
        EXPECT_EQ(AxisNumbers(*c).join(u' ').toStdString(), expected.join(u' ').toStdString());
        EXPECT_TRUE(expected.contains(QStringLiteral("0") + separator + QStringLiteral("35")));
        // A format of a calculator's own (four digits) keeps the separator.
        c->setAxisLabelFormat(TChartAxisSide::Bottom, QStringLiteral("%.4g"));
        c->setAxisRange(TChartAxisSide::Bottom, 0, 1.25, 0.25);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        expected = ExpectedNumbers(0, 0.35, 0.05) + ExpectedNumbers(0, 1.25, 0.25);
        expected.sort();
        EXPECT_EQ(AxisNumbers(*c).join(u' ').toStdString(), expected.join(u' ').toStdString());
        delete c;
    }
    vrx::os::SetDecimalSeparator(before);
}

}  // namespace
