// The result rows, their units and the chart lines of the piping result
// pages, worked by hand from an engine output record.
#include "PressureResults.h"
#include "ResultPage.h"
#include "ResultUnits.h"
#include "UnitControl.h"
#include "os/NumberText.h"
#include "testing/VrxTestApp.h"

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
        auto& items = frame::MyItems();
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
        SetUpResultUnits(42);
    }
    void TearDown() override { frame::MyItems().clear(); }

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
    static ResultFormat Format() {
        ResultFormat f;
        for (int r = 0; r < kResultRows; ++r) {
            const frame::TMyItem& e = frame::MyItems()[static_cast<size_t>(42 + r)];
            f.decimals[static_cast<size_t>(r)] = e.Decimals;
            f.unitNames[static_cast<size_t>(r)] = e.UnitName;
            f.captions[static_cast<size_t>(r)] = QStringLiteral("row %1").arg(r);
        }
        f.minCaption = "Min.";
        f.maxCaption = "Max.";
        return f;
    }
};

TEST_F(PipingResults, RowsShowTheirItemsPlacesAndMinCellsOnlyWithSeveralEndPipes) {
    const ResultTable three = BuildResultTable(FromEngine(Out()), 3, Format());
    using Row = std::array<QString, 4>;
    EXPECT_EQ(three.first[0], (Row{"", "Min.", "Max.", ""}));
    EXPECT_EQ(three.first[1], (Row{"row 0", "", "0.293", "MPa(G)"}));
    EXPECT_EQ(three.first[2], (Row{"row 1", "", "0.457", "MPa(G)"}));
    EXPECT_EQ(three.first[3], (Row{"row 2", "0.29", "0.29", "MPa(G)"}));  // 0.290 and 0.290 without zeros
    EXPECT_EQ(three.first[4], (Row{"row 3", "0.289", "0.289", "MPa(G)"}));
    EXPECT_EQ(three.first[5], (Row{"row 4", "0.1", "0.1", "MPa(G)"}));
    using Row2 = std::array<QString, 3>;
    EXPECT_EQ(three.second[0], (Row2{"row 5", "0.004", "MPa(G)"}));
    EXPECT_EQ(three.second[1], (Row2{"row 6", "5.85", ""}));
    EXPECT_EQ(three.second[2], (Row2{"row 7", "792", "dm3/min"}));

    const ResultTable one = BuildResultTable(FromEngine(Out()), 1, Format());
    for (int r = 3; r <= 5; ++r) {
        EXPECT_TRUE(one.first[static_cast<size_t>(r)][1].isEmpty()) << r;
        EXPECT_EQ(one.first[static_cast<size_t>(r)][2], three.first[static_cast<size_t>(r)][2]) << r;
    }
}

TEST_F(PipingResults, FiveDecimalP5AndTheChartsRounding) {
    EXPECT_EQ(FiveDecimalText(0.12, 3), "0.12000");
    EXPECT_EQ(FiveDecimalText(0.123456, 5), "0.12346");
    ResultFormat f = Format();
    f.fiveDecimalP5 = true;
    EXPECT_EQ(BuildResultTable(FromEngine(Out()), 2, f).first[5][2], "0.10000");

    const ChartLines rounded = BuildChartLines(FromEngine(Out()), true);
    EXPECT_DOUBLE_EQ(rounded.max[1], 0.457);
    EXPECT_DOUBLE_EQ(rounded.max[0], 0.293);
    EXPECT_DOUBLE_EQ(rounded.min[0], rounded.max[1]);  // the lines meet at P2
    EXPECT_DOUBLE_EQ(rounded.min[3], 0.1);
    EXPECT_DOUBLE_EQ(rounded.axisTop, 0.293 + 0.1);
    const ChartLines exact = BuildChartLines(FromEngine(Out()), false);
    EXPECT_DOUBLE_EQ(exact.max[1], 0.45678);
    EXPECT_DOUBLE_EQ(exact.axisTop, 0.29322 + 0.1);
}

TEST_F(PipingResults, OnlyUnitCellsHaveEntries) {
    struct Case {
        ResultGrid grid;
        int col, row, entry;
    };
    const Case cases[] = {{ResultGrid::First, 3, 1, 0}, {ResultGrid::First, 3, 5, 4}, {ResultGrid::First, 3, 0, -1},
                          {ResultGrid::First, 2, 3, -1}, {ResultGrid::First, 0, 2, -1}, {ResultGrid::Second, 2, 0, 5},
                          {ResultGrid::Second, 2, 1, -1}, {ResultGrid::Second, 2, 2, 6}, {ResultGrid::Second, 1, 2, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(EntryAt(c.grid, c.col, c.row), c.entry) << c.col << "," << c.row;
}

TEST_F(PipingResults, ARowsUnitConvertsItsCellsKeepsEmptyOnesAndFollowsNewResults) {
    frame::TUnitControl units(nullptr, nullptr);
    ResultTable t = BuildResultTable(FromEngine(Out()), 1, Format());
    // P4 into kPa(G) (unit 1), the consumption into m3/min (unit 0).
    ASSERT_TRUE(ChangeRowUnit(units, t, 3, 1, "kPa(G)"));
    EXPECT_EQ(t.first[4][1], "");
    EXPECT_EQ(t.first[4][2], "289");
    EXPECT_EQ(t.first[4][3], "kPa(G)");
    ASSERT_TRUE(ChangeRowUnit(units, t, 6, 0, "m3/min"));
    EXPECT_EQ(t.second[2][1], "0.792");
    // P3 into MPa absolute (unit 9): 0.29 + 0.101325, to five places (the
    // entries have no places of their own); the empty Min. stays empty.
    ASSERT_TRUE(ChangeRowUnit(units, t, 2, 9, "MPa(abs)"));
    EXPECT_EQ(t.first[3][1], "");
    EXPECT_EQ(t.first[3][2], "0.39133");

    // A new result with three end pipes comes in the units picked.
    ResultTable fresh = BuildResultTable(FromEngine(Out()), 3, Format());
    ReapplyResultUnits(units, fresh);
    EXPECT_EQ(fresh.first[4][1], "289");
    EXPECT_EQ(fresh.first[4][2], "289");
    EXPECT_EQ(fresh.first[4][3], "kPa(G)");
    EXPECT_EQ(fresh.first[3][1], "0.39133");
    EXPECT_EQ(fresh.first[1][2], "0.293");  // P1 stays in MPa(G)
    EXPECT_EQ(fresh.first[1][3], "MPa(G)");
    EXPECT_EQ(fresh.second[2][1], "0.792");

    // Back to MPa(G) through the menu's selected entry.
    units.SelectOtherItem(3);
    ASSERT_TRUE(ChangeSelectedRowUnit(units, fresh, 0, "MPa(G)"));
    EXPECT_EQ(fresh.first[4][2], "0.289");
    units.SelectOtherItem(-1);
    EXPECT_FALSE(ChangeSelectedRowUnit(units, fresh, 1, "kPa(G)"));
    // A unit the category does not have changes nothing.
    EXPECT_FALSE(ChangeRowUnit(units, fresh, 0, 99, "?"));
    EXPECT_EQ(fresh.first[1][3], "MPa(G)");
}

TEST_F(PipingResults, RestoredRowsTellTheEntriesTheirUnits) {
    ResultTable t = BuildResultTable(FromEngine(Out()), 2, Format());
    t.first[4][3] = "kPa(G)";
    t.second[2][3 - 1] = "unknown";
    AdoptRowUnits(t, [](int category) {
        return category == 1000 ? QStringList{"MPa(G)", "kPa(G)"} : QStringList{"m3/min", "L/min", "dm3/min"};
    });
    EXPECT_EQ(frame::OtherMyItems()[3].CalcUnit, 1);
    EXPECT_EQ(frame::OtherMyItems()[3].UnitName, "kPa(G)");
    EXPECT_EQ(frame::OtherMyItems()[0].CalcUnit, 0);
    EXPECT_EQ(frame::OtherMyItems()[6].CalcUnit, 2);  // not found: as it was
}

TEST_F(PipingResults, ThePageShowsTheTableAndTheChartAndClearsValuesOnly) {
    QWidget page;
    PressureResultPage p(&page, {{0, 0, 400, 300}, {0, 310, 400, 130}, {0, 450, 400, 70}}, ChartStyle{});
    p.showResults(BuildResultTable(FromEngine(Out()), 3, Format()));
    p.drawChart(FromEngine(Out()));
    EXPECT_EQ(p.StringGridResult->cells(2, 2), "0.457");
    EXPECT_EQ(p.StringGridResult2->cells(1, 1), "5.85");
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
    EXPECT_EQ(p.StringGridResult2->cells(2, 2), "");
    EXPECT_EQ(p.Chart1->series(PressureResultPage::kMaxLine)->count(), 0);
}

}  // namespace
}  // namespace vrx::piping
