// What the tank charge window knows without a window: the copies of its
// items, the choices, the pressure checks, the engine record of each mode,
// the rows of its grids and the numbers they show.
#include "ChargeRules.h"
#include "os/NumberText.h"
#include "testkit/VrxTestApp.h"

#include <gtest/gtest.h>
#include <map>

namespace vrx::charge {
namespace {

// Item values in calculation units, by item number.
struct Values {
    // Items absent from the map read as 0.0, so each case below lists only the items its mode's
    // check or record reads.
    std::map<int, double> v;
    // The returned function captures `this`, not a copy of the map, so the Values object must
    // outlive every call made through it. In each test it is a local that outlives its use.
    std::function<double(int)> base() const {
        return [this](int i) {
            auto it = v.find(i);
            return it == v.end() ? 0.0 : it->second;
        };
    }
};

// Builds a map from each copy's target item to its source item. A repeated target would overwrite
// the earlier entry and leave fewer than 19 entries.
TEST(ChargeRules, TheCopiesReachItem63AndCopyTheQuantityTheirPageShowsAgain) {
    std::map<int, int> copies;
    for (const ItemCopy& c : ItemCopies())
        copies[c.to] = c.from;
    // 19 entries, together with a first target of 45 and a last of 63, means every item from 45
    // through 63 (63 - 45 + 1 = 19) is a target exactly once.
    EXPECT_EQ(copies.size(), 19u);
    EXPECT_EQ(copies.begin()->first, 45);
    EXPECT_EQ(copies.rbegin()->first, 63);
    // Several targets share a source: items 5, 6, 7 and 14 are each copied three times.
    const std::map<int, int> expected = {{45, 5},  {46, 6},  {47, 7},  {48, 14}, {49, 15}, {50, 16}, {51, 5},
                                         {52, 6},  {53, 7},  {54, 14}, {55, 15}, {56, 16}, {57, 5},  {58, 6},
                                         {59, 7},  {60, 14}, {61, 16}, {62, 13}, {63, 12}};
    EXPECT_EQ(copies, expected);
}

TEST(ChargeRules, EachChoiceEnablesItsInputsAndDisablesTheOthers) {
    using namespace item;
    const struct {
        Radio radio;
        std::vector<int> enable, disable;
    } cases[] = {{Radio::C_C, {C}, {S}},
                 {Radio::C_S, {S}, {C}},
                 {Radio::D_C, {D_C}, {D_S}},
                 {Radio::D_S, {D_S}, {D_C}},
                 {Radio::TT_C, {TT_C}, {TT_S}},
                 {Radio::TT_S, {TT_S}, {TT_C}},
                 {Radio::CD_Q1, {Q1}, {CD_C, CD_B}},
                 {Radio::CD_C, {CD_C, CD_B}, {Q1}},
                 {Radio::CD_Q21, {Q21, Q22, CD_P2}, {C2, B2}},
                 {Radio::CD_C2, {C2, B2, CD_P2}, {Q21, Q22}}};
    // The vectors are compared with ==, so both the members and their order must match.
    for (const auto& c : cases) {
        SCOPED_TRACE(RadioName(c.radio));
        const SwitchEffect e = EffectOf(c.radio);
        EXPECT_EQ(e.enable, c.enable);
        EXPECT_EQ(e.disable, c.disable);
    }
    // The flags follow the last radio of each pair. byS is indexed charge, discharge, tank to
    // tank. C_S and TT_S set entries 0 and 2, and discharge stays false because neither of its
    // radios was chosen.
    Choices choices;
    for (Radio r : {Radio::C_S, Radio::TT_S, Radio::CD_C, Radio::CD_C2})
        choices.choose(r);
    EXPECT_EQ(choices.byS, (std::array<bool, 3>{true, false, true}));
    EXPECT_TRUE(choices.supplyByC);
    EXPECT_TRUE(choices.exhaustByC);
    // Choosing the other radio of a pair clears the flag again: C_C clears byS[0], and CD_Q21
    // clears exhaustByC.
    choices.choose(Radio::C_C);
    choices.choose(Radio::CD_Q21);
    EXPECT_FALSE(choices.byS[0]);
    EXPECT_FALSE(choices.exhaustByC);
}

// An empty message means the inputs pass. Equal pressures fail the first three modes, so they need
// a strict drop. In the cycle, a supply equal to the tank pressure passes (0.5 against 0.5), but
// an exhaust equal to it fails (0.2 against 0.2).
TEST(ChargeRules, EachModeChecksItsPressuresStrictlyWhereItMust) {
    using namespace item;
    const struct {
        Mode mode;
        std::map<int, double> values;
        const char* message;
    } cases[] = {
        {Mode::Charge, {{SupplyP1, 0.5}, {P0, 0.5}}, "R_ERR15_1"},
        {Mode::Charge, {{SupplyP1, 0.5}, {P0, 0.6}}, "R_ERR15_1"},
        {Mode::Charge, {{SupplyP1, 0.5}, {P0, 0.49}}, ""},
        {Mode::Discharge, {{D_P0, 0.3}, {ExhaustP2, 0.3}}, "R_ERR15_2"},
        {Mode::Discharge, {{D_P0, 0.3}, {ExhaustP2, 0}}, ""},
        {Mode::TankToTank, {{TT_P1, 0.2}, {TankP2, 0.2}}, "R_ERR15_3"},
        {Mode::TankToTank, {{TT_P1, 0.2}, {TankP2, 0.1}}, ""},
        // The cycle takes a supply equal to the tank's pressure.
        {Mode::ChargeDischarge, {{CD_P1, 0.4}, {CD_P0, 0.5}, {CD_P2, 0}}, "R_ERR15_4"},
        {Mode::ChargeDischarge, {{CD_P1, 0.5}, {CD_P0, 0.5}, {CD_P2, 0}}, ""},
        {Mode::ChargeDischarge, {{CD_P1, 0.5}, {CD_P0, 0.2}, {CD_P2, 0.2}}, "R_ERR15_5"},
        // The pages' own copies are read, not the items they copy.
        {Mode::Discharge, {{D_P0, 0.3}, {P0, 0}, {ExhaustP2, 0.1}}, ""},
    };
    for (const auto& c : cases) {
        Values v{c.values};
        // On failure the mode is printed as its integer value to tell the cases apart.
        EXPECT_EQ(PressureCheck(c.mode, v.base()), QString::fromLatin1(c.message)) << static_cast<int>(c.mode);
    }
}

TEST(ChargeRules, TheRecordOfEachModeTakesItsPagesItems) {
    using namespace item;
    Values v{{{P0, 0.1},    {V0, 2},       {T, 20},     {SupplyP1, 0.6}, {C, 1.5},     {S, 10},    {B, 0.4},
              {D_P0, 0.7},  {D_V0, 3},     {D_T, 30},   {ExhaustP2, 0.05}, {D_C, 2},   {D_S, 7.5}, {D_B, 0.2},
              {TT_P1, 0.5}, {TT_V1, 4},    {TT_T, 25},  {TankP2, 0.1},  {TankV2, 6},   {TT_C, 0.8}, {TT_S, 3},
              {TT_B, 0.35}, {CD_P0, 0.45}, {CD_V0, 5},  {CD_T, 15},     {CD_P1, 0.55}, {Q1, 120},  {CD_C, 0.9},
              {CD_B, 0.25}, {Q21, 210},    {Q22, 90},   {C2, 1.1},      {B2, 0.32},    {CD_P2, 0.02}, {On1, 4},
              {On2, 6},     {Off1, 8},     {Off2, 12}}};

    // The record is value-initialized, so every field a mode does not write stays 0. The later
    // tuple checks rely on this.
    TTankInOutInRec r{};
    Choices bySOnCharge;
    bySOnCharge.choose(Radio::C_S);
    // With byS on the charge page, C is taken from S rather than from item C: S of 10 gives C of
    // 2.0 while item C holds 1.5. The test expects one fifth of S in calculation units.
    FillInputs(r, Mode::Charge, bySOnCharge, v.base());
    EXPECT_EQ(r.TYPEID, 0);
    EXPECT_EQ(std::make_tuple(r.P0, r.V, r.T, r.J_PRESS, r.C, r.b), std::make_tuple(0.1, 2.0, 20.0, 0.6, 2.0, 0.4));

    r = {};
    // Default Choices use the conductance, so the discharge record takes D_C (2) and D_B, not D_S.
    FillInputs(r, Mode::Discharge, Choices{}, v.base());
    EXPECT_EQ(r.TYPEID, 1);
    EXPECT_EQ(std::make_tuple(r.P0, r.V, r.T, r.H_PRESS, r.C, r.b), std::make_tuple(0.7, 3.0, 30.0, 0.05, 2.0, 0.2));

    r = {};
    FillInputs(r, Mode::TankToTank, Choices{}, v.base());
    EXPECT_EQ(r.TYPEID, 2);
    EXPECT_EQ(std::make_tuple(r.P0, r.V, r.T, r.P0B, r.VB, r.C, r.b),
              std::make_tuple(0.5, 4.0, 25.0, 0.1, 6.0, 0.8, 0.35));

    r = {};
    // By default the cycle runs by flows. SupplyByC and ExhaustByC are 0, Q1, Q21 and Q22 are
    // filled, and On1 and On2 go to the Q on-times. C, b and On1TimeC stay 0.
    FillInputs(r, Mode::ChargeDischarge, Choices{}, v.base());
    EXPECT_EQ(r.TYPEID, 3);
    EXPECT_EQ(std::make_tuple(r.P0, r.V, r.T, r.J_PRESS, r.H_PRESS), std::make_tuple(0.45, 5.0, 15.0, 0.55, 0.02));
    EXPECT_EQ(std::make_tuple(r.SupplyByC, r.Q1, r.C, r.b), std::make_tuple(0, 120.0, 0.0, 0.0));
    EXPECT_EQ(std::make_tuple(r.ExhaustByC, r.Q21, r.Q22, r.On1TimeQ, r.On2TimeQ, r.On1TimeC),
              std::make_tuple(0, 210.0, 90.0, 4.0, 6.0, 0.0));
    // The off-times are filled whichever choice stands.
    EXPECT_EQ(std::make_tuple(r.Off1Time, r.Off2Time), std::make_tuple(8.0, 12.0));

    r = {};
    Choices byC;
    byC.choose(Radio::CD_C);
    byC.choose(Radio::CD_C2);
    // By conductances the flows and Q on-times stay 0. On1 and On2 move to the C on-times, and C2
    // and b2 come from items C2 and B2.
    FillInputs(r, Mode::ChargeDischarge, byC, v.base());
    EXPECT_EQ(std::make_tuple(r.SupplyByC, r.Q1, r.C, r.b), std::make_tuple(1, 0.0, 0.9, 0.25));
    EXPECT_EQ(std::make_tuple(r.ExhaustByC, r.C2, r.b2, r.On1TimeC, r.On2TimeC, r.On1TimeQ, r.Q21),
              std::make_tuple(1, 1.1, 0.32, 4.0, 6.0, 0.0, 0.0));
    // The cycle's first view time is its first on-time (On1 = 4).
    EXPECT_EQ(FirstViewTime(r, Mode::ChargeDischarge), 4.0);
    EXPECT_TRUE(FirstViewTimeSet(Mode::ChargeDischarge));
    EXPECT_FALSE(FirstViewTimeSet(Mode::TankToTank));
}

TEST(ChargeRules, ResultRowsNameTheirFieldsAndOnlyPressureRowsChooseAUnit) {
    TTankInOutInRec r{};
    // Each field gets a distinct value, so the checks below show which field each row's accessor
    // reads.
    r.ResIsoOn1C = 1, r.ResIsoOn1Q = 2, r.ResAdiaOn2C = 3, r.ResAdiaOn2Q = 4;
    // The flag picks between the C and Q results: true reads the Res…C fields and false the Res…Q
    // fields, under the same captions.
    const auto byC = ResultRows(Mode::ChargeDischarge, true), byQ = ResultRows(Mode::ChargeDischarge, false);
    ASSERT_EQ(byC.size(), 4u);
    EXPECT_STREQ(byC[0].caption, "LblPressureafterOFF1");
    EXPECT_STREQ(byC[2].caption, "LblPressureafterON1");
    EXPECT_EQ(byC[2].iso(r), 1);
    EXPECT_EQ(byQ[2].iso(r), 2);
    EXPECT_EQ(byC[3].adia(r), 3);
    EXPECT_EQ(byQ[3].adia(r), 4);
    const auto charge = ResultRows(Mode::Charge, false);
    ASSERT_EQ(charge.size(), 2u);
    EXPECT_STREQ(charge[0].caption, "LblChargetime");
    // In a single-run mode, row 0 is a time and row 1 a pressure. Only pressure rows get a unit
    // chooser, and every cycle row is a pressure.
    EXPECT_FALSE(charge[0].pressure);
    EXPECT_STREQ(ResultRows(Mode::TankToTank, false)[0].caption, "LblBalancedtime");
    EXPECT_TRUE(charge[1].pressure);
    EXPECT_TRUE(ResultRows(Mode::Discharge, false)[1].pressure);
    for (const ResultRow& row : byQ)
        EXPECT_TRUE(row.pressure) << row.caption;
    EXPECT_EQ(ViewRowCaptions(Mode::TankToTank).size(), 4u);
    EXPECT_EQ(ViewRowCaptions(Mode::ChargeDischarge).size(), 2u);
}

TEST(ChargeRules, TheSummaryListsThePagesInputsAsTheChoicesStand) {
    // A section row is rendered as "[caption]" and an input row as its edit name. A "*" marks an
    // input with an empty unit, such as the b inputs.
    auto shape = [](const std::vector<SummaryRow>& rows) {
        QStringList out;
        for (const SummaryRow& r : rows)
            out << (r.section ? QStringLiteral("[") + r.caption + u']' : r.edit + (r.unit.isEmpty() ? "*" : ""));
        return out;
    };
    Choices c;
    // With the default choices, the charge page lists EdtC_C and leaves EdtC_S out.
    EXPECT_EQ(shape(SummaryRows(Mode::Charge, c)),
              QStringList({"[TabSheet1]", "EdtC_P0", "EdtC_V0", "EdtC_T", "[PlC_Side]", "EdtC_P1", "EdtC_C", "EdtC_b*"}));
    c.choose(Radio::TT_S);
    EXPECT_EQ(shape(SummaryRows(Mode::TankToTank, c)),
              QStringList({"[TabSheet3]", "EdtTT_P1", "EdtTT_V1", "EdtTT_P2", "EdtTT_V2", "EdtTT_T", "[PlTT_Side]",
                           "EdtTT_S", "EdtTT_b*"}));
    // By flows, the discharge section lists EdtCD_P2 between Q21 and Q22, and the four on/off
    // times close the list.
    EXPECT_EQ(shape(SummaryRows(Mode::ChargeDischarge, c)),
              QStringList({"[TabSheet4]", "EdtCD_P0", "EdtCD_V0", "EdtCD_T", "[PlCD_Charge]", "EdtCD_Q1", "EdtCD_P1",
                           "[PlCD_Discharge]", "EdtCD_Q21", "EdtCD_P2", "EdtCD_Q22", "EdtCD_ON1", "EdtCD_OFF1",
                           "EdtCD_ON2", "EdtCD_OFF2"}));
    // With both conductances chosen, C and b replace Q1 (one row more), while C2 and b2 replace
    // Q21 and Q22. That gives 16 rows against 15.
    c.choose(Radio::CD_C);
    c.choose(Radio::CD_C2);
    const auto rows = SummaryRows(Mode::ChargeDischarge, c);
    EXPECT_EQ(rows.size(), 16u);  // within the grid's 18 rows
    // Rows 5 to 10 start after [TabSheet4], P0, V0, T and [PlCD_Charge].
    EXPECT_EQ(shape(rows).mid(5, 6),
              QStringList({"EdtCD_C", "EdtCD_b*", "EdtCD_P1", "[PlCD_Discharge]", "EdtCD_C2", "EdtCD_b2*"}));
    // A choice is named by its radio button, a quantity by its label, with its unit label.
    EXPECT_EQ(rows[5].caption, "RbCD_C");
    EXPECT_EQ(rows[7].caption, "LblCD_P1");
    EXPECT_EQ(rows[7].unit, "BtnCD_P1");
}

TEST(ChargeRules, GridNumbersShowThreeDecimalsAndFourSignificantDigitsWithoutTrailingZeros) {
    vrx::testing::EnsureApplication();
    // The decimal separator is global state. It is forced to '.' for the cases and restored after
    // the ',' check, so later tests see '.'.
    os::SetDecimalSeparator(u'.');
    const struct {
        double value;
        const char* text;
    } cases[] = {{1.23456, "1.235"},     {2.5, "2.5"},         {12, "12"},
                 {1234.56789, "1234.568"}, {0.0004, "0.0004"}, {0.000245678, "0.0002457"},
                 {-0.0125, "-0.0125"},   {0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(ResultText(c.value), QString::fromLatin1(c.text)) << c.value;
    os::SetDecimalSeparator(u',');
    EXPECT_EQ(ResultText(1.23456), "1,235");
    os::SetDecimalSeparator(u'.');
}

TEST(ChargeRules, ThePressureAxisLeavesRoomAwayFromTheDataAndNeverCollapses) {
    // Each bound is pushed 5% of its own magnitude away from the data. 0.2 becomes 0.19 and 0.5
    // becomes 0.525, while a negative least of -0.2 becomes -0.21 and a negative greatest of -0.2
    // becomes -0.19. A zero range still gets ±0.05.
    const struct {
        double least, greatest, min, max;
    } cases[] = {{0.2, 0.5, 0.19, 0.525},
                 {-0.2, 0.5, -0.21, 0.525},
                 {-0.5, -0.2, -0.525, -0.19},
                 {0.5, 0.5, 0.475, 0.525},
                 // An all-zero curve: a usable range around 0.
                 {0, 0, -0.05, 0.05}};
    for (const auto& c : cases) {
        const AxisRange r = PressureAxisRange(c.least, c.greatest);
        EXPECT_NEAR(r.min, c.min, 1e-12) << c.least << ' ' << c.greatest;
        EXPECT_NEAR(r.max, c.max, 1e-12) << c.least << ' ' << c.greatest;
    }
    // The time axis ends at the given time, but a zero end time gives a range of 0 to 1.
    EXPECT_EQ(TimeAxisRange(12.5).max, 12.5);
    EXPECT_EQ(TimeAxisRange(0).max, 1);
    EXPECT_EQ(TimeAxisRange(0).min, 0);
}

}  // namespace
}  // namespace vrx::charge
