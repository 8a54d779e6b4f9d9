// The result rows, their units and the chart lines of the piping result
// pages, worked by hand from an engine output record.
#include "PressureResults.h"
#include "ResultPage.h"
#include "units/UnitControl.h"
#include "testhost/UnitItemsAccess.h"
#include "os/NumberText.h"
#include "testkit/VrxTestApp.h"

#include <QFontMetrics>
#include <QLineSeries>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vrx::piping {
namespace {

class PipingResults : public ::testing::Test {
protected:
    void SetUp() override {
        vrx::testing::EnsureApplication();
        os::SetDecimalSeparator(u'.');
        // Result items 42 to 49: pressures in MPa(G) with three places, the
        // ratio with two, the consumption in dm3/min with one.
        units_ = std::make_unique<frame::TUnitControl>(nullptr, nullptr);
        auto& items = frame::UnitItemsAccess::items(units());
        items.assign(50, frame::TMyItem{});
        for (int i = 42; i <= 49; ++i) {
            frame::TMyItem& e = items[static_cast<size_t>(i)];
            e.ItemNo = i;
            e.Category = i == 49 ? 1001 : i == 48 ? 1020 : 1000;
            e.BaseUnit = e.CurUnit = i == 49 ? 2 : 0;
            e.UnitName = i == 49 ? "dm3/min" : i == 48 ? "" : "MPa(G)";
            e.Decimals = i == 49 ? 1 : i == 48 ? 2 : 3;
            e.IsResult = true;
        }
    }
    void TearDown() override {
        frame::UnitItemsAccess::items(units()).clear();
        units_.reset();
    }
    frame::TUnitControl& units() { return *units_; }

    static TUpperPipeOutRec Out() {
        TUpperPipeOutRec o{};
        o.RES_PRESS = 0.29322;
        o.RES_MAIN_P = 0.45678;
        o.RES_EDA_MIN = 0.290249;
        o.RES_EDA_MAX = 0.2904;
        o.RES_NOZZLE_MIN = 0.289;
        o.RES_NOZZLE_MAX = 0.28914;
        o.RES_WORKP_MIN = 0.1;
        o.RES_WORKP_MAX = 0.100048;
        o.PressLoss = 0.00422;
        o.ConductanceRatio = 5.85467;
        o.Consumption = 792.023;
        return o;
    }
    static ResultCaptions Captions() {
        ResultCaptions c;
        for (int r = 0; r < kResultRows; ++r)
            c.rows[static_cast<size_t>(r)] = QStringLiteral("row %1").arg(r);
        c.min = "Min.";
        c.max = "Max.";
        return c;
    }
    std::unique_ptr<frame::TUnitControl> units_;

    // A page with the rows of items 42 to 49, showing the record's results.
    struct Page {
        QWidget widget;
        PressureResultPage p{&widget, {{0, 0, 400, 300}, {0, 310, 400, 130}, {0, 450, 400, 70}}, ChartStyle{}};
        Page(frame::TUnitControl& units, int endCount, bool fiveDecimalP5 = false) {
            p.attach(&units, nullptr, nullptr);
            p.setUpUnits(42, fiveDecimalP5);
            p.showCaptions(Captions());
            p.showResults(FromEngine(Out()), endCount);
        }
    };
};

// Every result by the digits rule: the item's places and at least four
// significant digits (0.45678 with three places reads 0.4568).
TEST_F(PipingResults, RowsShowTheirItemsPlacesAndMinCellsOnlyWithSeveralEndPipes) {
    Page page(units(), 3);
    const ResultTable three = page.p.table();
    using Row = std::array<QString, 4>;
    EXPECT_EQ(three.first[0], (Row{"", "Min.", "Max.", ""}));
    EXPECT_EQ(three.first[1], (Row{"row 0", "", "0.2932", "MPa(G)"}));
    EXPECT_EQ(three.first[2], (Row{"row 1", "", "0.4568", "MPa(G)"}));
    EXPECT_EQ(three.first[3], (Row{"row 2", "0.2902", "0.2904", "MPa(G)"}));
    EXPECT_EQ(three.first[4], (Row{"row 3", "0.289", "0.2891", "MPa(G)"}));
    EXPECT_EQ(three.first[5], (Row{"row 4", "0.1", "0.1", "MPa(G)"}));
    using Row2 = std::array<QString, 3>;
    EXPECT_EQ(three.second[0], (Row2{"row 5", "0.00422", "MPa(G)"}));
    EXPECT_EQ(three.second[1], (Row2{"row 6", "5.855", ""}));
    EXPECT_EQ(three.second[2], (Row2{"row 7", "792", "dm3/min"}));

    Page onePipe(units(), 1);
    const ResultTable one = onePipe.p.table();
    for (int r = 3; r <= 5; ++r) {
        EXPECT_TRUE(one.first[static_cast<size_t>(r)][1].isEmpty()) << r;
        EXPECT_EQ(one.first[static_cast<size_t>(r)][2], three.first[static_cast<size_t>(r)][2]) << r;
    }
}

TEST_F(PipingResults, FiveDecimalP5AndTheChartsRounding) {
    Page page(units(), 2, true);
    EXPECT_EQ(page.p.table().first[5][1], "0.10000");
    EXPECT_EQ(page.p.table().first[5][2], "0.10005");

    const ChartLines rounded = BuildChartLines(FromEngine(Out()), true);
    EXPECT_DOUBLE_EQ(rounded.max[1], 0.457);
    EXPECT_DOUBLE_EQ(rounded.max[0], 0.293);
    EXPECT_DOUBLE_EQ(rounded.min[0], rounded.max[1]);  // the lines meet at P2
    EXPECT_DOUBLE_EQ(rounded.min[3], 0.1);
    EXPECT_DOUBLE_EQ(rounded.axisTop, 0.293 + 0.1);
    const ChartLines exact = BuildChartLines(FromEngine(Out()), false);
    EXPECT_DOUBLE_EQ(exact.max[1], 0.45678);
    EXPECT_DOUBLE_EQ(exact.axisTop, 0.29322 + 0.1);
    EXPECT_EQ(MarkText(0.45678, 3), "0.457");
}

// The rows keep the engine's values: P4 into kPa and back, any number of
// times, shows what the engine gave; a new result comes in the units picked.
TEST_F(PipingResults, ARowsUnitConvertsFromTheEnginesValuesAndFollowsNewResults) {
    Page page(units(), 1);
    // The page's quantities in setUpUnits' order: P1, P2, P3, P4, P5, loss, consumption.
    constexpr int kP3 = 2, kP4 = 3, kConsumption = 6;
    frame::ResultGrid& g = page.p.results();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(g.chooseUnit(kP4, 1, "kPa(G)"));
        ASSERT_TRUE(g.chooseUnit(kP4, 0, "MPa(G)"));
    }
    ASSERT_TRUE(g.chooseUnit(kP4, 1, "kPa(G)"));
    ResultTable t = page.p.table();
    EXPECT_EQ(t.first[4][1], "");  // one end pipe: no Min.
    EXPECT_EQ(t.first[4][2], "289.14");
    EXPECT_EQ(t.first[4][3], "kPa(G)");
    ASSERT_TRUE(g.chooseUnit(kConsumption, 0, "m3/min"));
    EXPECT_EQ(page.p.table().second[2][1], "0.792");  // 0.792023 m3/min, four digits
    // P3 into MPa absolute (unit 9): 0.2904 + 0.101325.
    ASSERT_TRUE(g.chooseUnit(kP3, 9, "MPa(abs)"));
    EXPECT_EQ(page.p.table().first[3][2], "0.3917");

    page.p.showResults(FromEngine(Out()), 3);
    t = page.p.table();
    EXPECT_EQ(t.first[4][1], "289");
    EXPECT_EQ(t.first[4][2], "289.14");
    EXPECT_EQ(t.first[4][3], "kPa(G)");
    EXPECT_EQ(t.first[3][1], "0.3916");
    EXPECT_EQ(t.first[1][2], "0.2932");  // P1 stays in MPa(G)
    EXPECT_EQ(t.first[1][3], "MPa(G)");
    EXPECT_EQ(t.second[2][1], "0.792");
    // A unit the category does not have changes nothing.
    EXPECT_FALSE(g.chooseUnit(0, 99, "?"));
    EXPECT_EQ(page.p.table().first[1][3], "MPa(G)");
}

TEST_F(PipingResults, ThePageShowsTheResultsAndTheChartAndClearsValuesOnly) {
    Page page(units(), 3);
    PressureResultPage& p = page.p;
    p.drawChart(FromEngine(Out()));
    EXPECT_EQ(p.StringGridResult->cells(2, 2), "0.4568");
    EXPECT_EQ(p.StringGridResult2->cells(1, 1), "5.855");
    ASSERT_EQ(p.Chart1->series(PressureResultPage::kMaxLine)->count(), 5);
    ASSERT_EQ(p.Chart1->series(PressureResultPage::kMinLine)->count(), 4);
    EXPECT_EQ(p.Chart1->series(PressureResultPage::kMinLine)->at(0), QPointF(1, 0.457));
    EXPECT_EQ(p.Chart1->series(PressureResultPage::kMaxLine)->at(4), QPointF(4, 0.1));
    EXPECT_DOUBLE_EQ(p.Chart1->leftMax(), 0.393);
    p.clear();
    EXPECT_EQ(p.StringGridResult->cells(2, 2), "");
    EXPECT_EQ(p.StringGridResult->cells(0, 2), "row 1");
    EXPECT_EQ(p.StringGridResult->cells(1, 0), "Min.");
    EXPECT_EQ(p.StringGridResult2->cells(0, 2), "row 7");
    EXPECT_EQ(p.StringGridResult2->cells(2, 2), "dm3/min");
    EXPECT_EQ(p.StringGridResult2->cells(1, 2), "");
    EXPECT_EQ(p.Chart1->series(PressureResultPage::kMaxLine)->count(), 0);
}

// A value in Pa is twice as long as in MPa: the value and unit columns
// widen to their texts (measured in the grid's font, the painters' 4 and 2
// pixels beside), the captions take the rest; back in MPa the design's
// widths again.
TEST_F(PipingResults, ValueAndUnitColumnsWidenToTheirTextsInEveryUnit) {
    Page page(units(), 3, true);
    PressureResultPage& p = page.p;
    p.setColumnWidths({0, 70, 70, 90}, {240, 60, 95});
    auto fits = [&](ui::TStringGrid* g, const char* unit) {
        const QFontMetrics metrics(g->font());
        int total = 0;
        for (int c = 0; c < g->colCount(); ++c) {
            total += g->colWidths(c);
            EXPECT_GT(g->colWidths(c), 0) << c;
        }
        EXPECT_LE(total, g->viewport()->width()) << unit;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 1; c < g->colCount(); ++c)
                EXPECT_LE(metrics.horizontalAdvance(g->cells(c, r)) + 6, g->colWidths(c))
                    << unit << " " << c << "," << r << " " << g->cells(c, r).toStdString();
    };
    TUpperPipeOutRec high = Out();
    high.RES_WORKP_MIN = 1.48765432;
    high.RES_WORKP_MAX = 1.49876543;
    p.showResults(FromEngine(high), 3);
    frame::ResultGrid& g = p.results();
    // Pa absolute (unit 11), the longest pressures; ft3/h for the flow.
    for (int q = 0; q < 6; ++q)
        ASSERT_TRUE(g.chooseUnit(q, 11, "Pa(abs)"));
    ASSERT_TRUE(g.chooseUnit(6, 6, "ft3/h"));
    EXPECT_NEAR(p.StringGridResult->cells(2, 5).toDouble(), 1600090.43, 0.005);
    fits(p.StringGridResult, "Pa(abs)");
    fits(p.StringGridResult2, "Pa(abs)");
    p.showResults(FromEngine(Out()), 3);  // a new result in the units picked
    fits(p.StringGridResult, "Pa(abs) again");
    for (int q = 0; q < 6; ++q)
        ASSERT_TRUE(g.chooseUnit(q, 0, "MPa(G)"));
    EXPECT_EQ(p.StringGridResult->colWidths(1), 70);
    EXPECT_EQ(p.StringGridResult->colWidths(3), 90);
    EXPECT_EQ(p.StringGridResult->colWidths(0), p.StringGridResult->viewport()->width() - 230);
}

}  // namespace
}  // namespace vrx::piping
