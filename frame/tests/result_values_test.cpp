// Results kept in their calculation unit and shown in the unit picked,
// with the digits rule of every number the program writes.
#include "layout/ResultGrid.h"
#include "units/ResultValues.h"
#include "units/NumberRules.h"
#include "os/NumberText.h"
#include "testkit/VrxTestApp.h"

#include <gtest/gtest.h>

using namespace vrx::frame;

namespace {

// Pressure (category 1000): unit 0 MPa gauge, 1 kPa gauge, 9 MPa absolute.
ResultQuantity Pressure(std::vector<std::optional<double>> values) {
    ResultQuantity q;
    q.category = 1000;
    q.baseUnit = q.unit = 0;
    q.unitName = "MPa(G)";
    q.decimals = 3;
    q.values = std::move(values);
    return q;
}

TEST(ResultValues, TheDigitsRuleKeepsFourSignificantDigitsAndTheDecimals) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.000245, 4, "0.000245"}, {0.008666666, 4, "0.008667"}, {306.6607512, 3, "306.661"},
        {0.45, 3, "0.45"},         {2.0, 3, "2"},                {-0.0123456, 2, "-0.01235"},
        {1234567.891, 0, "1234568"}, {0.00005, 4, "0.00005"},   {0.0, 3, "0"},
        {0.00012345, 0, "0.0001235"}, {12.3456, 1, "12.35"},     {1.00049, 3, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownNumber(c.value, c.decimals), c.text) << c.value;
}

// No number a user reads is written with an exponent, however small or
// large: a cost of 4.913e-6 reads 0.000004913 with its four significant
// digits, a tiny value keeps its digits (never hidden as 0), a large one
// all its integer digits. Where a window shows more significant digits
// (five), it gets them: 0.072104, not 0.0721.
TEST(ResultValues, NumbersAreWrittenWithoutExponentsAndWithTheDigitsAsked) {
    vrx::os::SetDecimalSeparator(u'.');
    const struct {
        double value;
        int decimals, significant;
        const char* text;
    } cases[] = {
        {4.913e-6, 4, 0, "0.000004913"},
        {4.9134e-6, 4, 0, "0.000004913"},
        {1e-12, 3, 0, "0.000000000001"},
        {-5.118e-7, 3, 0, "-0.0000005118"},   // a real negative value shows its digits
        {2.7e-17, 3, 0, "0.000000000000000027"},
        {8.66666666666667e-6, 4, 0, "0.000008667"},
        {123456789.123, 3, 0, "123456789.123"},
        {1e20, 0, 0, "100000000000000000000"},
        {-1.5e12, 3, 0, "-1500000000000"},
        // Five significant digits: 0.0721041 -> 0.072104; 0.00938258 -> 0.0093826.
        {0.0721041, 0, 5, "0.072104"},
        {0.00938258, 0, 5, "0.0093826"},
        {130.219087, 0, 5, "130.22"},
        {33.3333333, 0, 5, "33.333"},
        {203.57524, 0, 5, "203.58"},
        {123456.7, 0, 5, "123457"},         // never fewer integer digits
        {0.0721041, 5, 5, "0.072104"},      // the places are a minimum too
        {100.333333, 5, 5, "100.33333"},
        {0.0, 3, 5, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownNumber(c.value, c.decimals, c.significant), c.text) << c.value;

    // A value written as it stands: every digit up to fifteen significant
    // ones, never an exponent.
    const struct {
        double value;
        const char* text;
    } plain[] = {{4.913e-6, "0.000004913"}, {1.0 / 3.0, "0.333333333333333"}, {1e-7, "0.0000001"},
                 {-2.5e-9, "-0.0000000025"}, {1e15, "1000000000000000"}, {0.0, "0"}, {12.5, "12.5"}};
    for (const auto& c : plain)
        EXPECT_EQ(PlainNumberText(c.value), c.text) << c.value;

    vrx::os::SetDecimalSeparator(u',');
    EXPECT_EQ(ShownNumber(4.913e-6, 4), "0,000004913");
    EXPECT_EQ(PlainNumberText(-2.5e-9), "-0,0000000025");
    vrx::os::SetDecimalSeparator(u'.');
}

// 0.5 MPa gauge is 500 kPa gauge and 0.601325 MPa absolute; back and forth
// any number of times the value is the calculation unit's own.
TEST(ResultValues, SwitchingUnitsConvertsFromTheCalculationUnitWithoutDrift) {
    ResultValues r;
    const int p = r.add(Pressure({0.5, 0.4567891, std::nullopt}));
    EXPECT_EQ(r.text(p, 0), "0.5");
    EXPECT_EQ(r.text(p, 1), "0.4568");
    EXPECT_EQ(r.text(p, 2), "");
    ASSERT_TRUE(r.setUnit(p, 9, "MPa(abs)"));
    EXPECT_EQ(r.text(p, 0), "0.6013");
    EXPECT_DOUBLE_EQ(*r.shown(p, 0), 0.601325);
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(r.setUnit(p, 1, "kPa(G)"));
        ASSERT_TRUE(r.setUnit(p, 9, "MPa(abs)"));
    }
    ASSERT_TRUE(r.setUnit(p, 1, "kPa(G)"));
    EXPECT_EQ(r.text(p, 0), "500");
    EXPECT_EQ(r.text(p, 1), "456.789");
    EXPECT_EQ(*r.at(p).values[1], 0.4567891);
    EXPECT_EQ(r.at(p).unitName, "kPa(G)");
    // New values come in the calculation unit and show in the unit picked.
    r.setValues(p, {0.1});
    EXPECT_EQ(r.text(p, 0), "100");
    // A unit that does not exist changes nothing.
    EXPECT_FALSE(r.setUnit(p, 99, "?"));
    EXPECT_EQ(r.at(p).unit, 1);
}

// A case read from a file: texts in the unit the row names become values
// in the calculation unit; a cell that is no number stays empty.
TEST(ResultValues, ShownTextsBecomeCalculationUnitValues) {
    ResultValues r;
    const int p = r.add(Pressure({}));
    ASSERT_TRUE(r.setUnit(p, 1, "kPa(G)"));
    r.takeShownTexts(p, {"250", "", "abc"});
    ASSERT_EQ(r.at(p).values.size(), 3u);
    EXPECT_DOUBLE_EQ(*r.at(p).values[0], 0.25);
    EXPECT_FALSE(r.at(p).values[1]);
    EXPECT_FALSE(r.at(p).values[2]);
    r.clearValues();
    EXPECT_EQ(r.text(p, 0), "");
}

// A case that kept each value in the calculation unit as well: a kept
// value stands where its cell shows it, to the cell's digits; a cell that
// shows another number (the file edited) or none is what the case holds.
// 289.46 kPa = 0.28946 MPa.
TEST(ResultValues, KeptValuesGiveBackTheDigitsTheirCellsDrop) {
    ResultValues r;
    const int p = r.add(Pressure({}));
    ASSERT_TRUE(r.setUnit(p, 1, "kPa(G)"));
    const double kept = 0.2894612345;
    const struct {
        const char* text;
        std::optional<double> base;
        std::optional<double> value;
    } cases[] = {
        {"289.46", kept, kept},           // the shown digits of the kept value
        {"289.5", kept, kept},            // fewer digits
        {"2.8946E2", kept, kept},         // an exponent
        {"289.47", kept, 0.28947},        // another number: the cell's
        {"300", kept, 0.3},
        {"289.46", std::nullopt, 0.28946},  // nothing kept
        {"", kept, std::nullopt},         // an empty cell stays empty
        {"abc", kept, std::nullopt},
    };
    std::vector<QString> texts;
    std::vector<std::optional<double>> base;
    for (const auto& c : cases) {
        texts.push_back(c.text);
        base.push_back(c.base);
    }
    r.takeSavedValues(p, texts, base);
    ASSERT_EQ(r.at(p).values.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        ASSERT_EQ(r.at(p).values[i].has_value(), cases[i].value.has_value());
        if (cases[i].value) {
            EXPECT_NEAR(*r.at(p).values[i], *cases[i].value, 1e-12);
        }
    }
}

TEST(ResultValues, AFixedDecimalsQuantityAlwaysShowsItsPlaces) {
    ResultValues r;
    ResultQuantity q = Pressure({0.12, 0.123456});
    q.decimals = 5;
    q.fixedDecimals = true;
    const int p = r.add(q);
    EXPECT_EQ(r.text(p, 0), "0.12000");
    EXPECT_EQ(r.text(p, 1), "0.12346");
}

// The grid shows each quantity in its cells and its unit in its unit cell;
// a case's cells read back as values once, never again.
TEST(ResultGridTest, CellsShowTheValuesAndTakeARestoredCase) {
    vrx::testing::EnsureApplication();
    vrx::ui::TStringGrid grid(nullptr, "grdResult");
    grid.setColCount(4);
    grid.setRowCount(2);
    ResultGrid g;
    const int p = g.add(Pressure({}), {{&grid, 1, 1}, {&grid, 2, 1}}, {&grid, 3, 1});
    g.setValues(p, {0.3, 0.45678});
    EXPECT_EQ(grid.cells(1, 1), "0.3");
    EXPECT_EQ(grid.cells(2, 1), "0.4568");
    EXPECT_EQ(grid.cells(3, 1), "MPa(G)");
    ASSERT_TRUE(g.chooseUnit(p, 1, "kPa(G)"));
    EXPECT_EQ(grid.cells(2, 1), "456.78");
    EXPECT_EQ(grid.cells(3, 1), "kPa(G)");
    grid.setCells(1, 1, "120");
    g.takeShownCells();  // no unit controller: the unit stays kPa
    EXPECT_DOUBLE_EQ(*g.values().at(p).values[0], 0.12);
    g.clear();
    EXPECT_EQ(grid.cells(1, 1), "");
    EXPECT_EQ(grid.cells(3, 1), "kPa(G)");
}

}  // namespace
