// The GLS window through its export: every mode against the engine's own
// result for the same inputs, the same case in other units, the checks
// before a calculation, the media, the result rows, the chart and Reset.
#include "GlsHost.h"
#include "testkit/Pixels.h"
#include "testhost/StatedLimitsTest.h"

#include <tolvex/DynArray.h>
#include <tolvex/flow_characteristic.h>

#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QXYSeries>
#include <QValueAxis>
#include <cmath>
#include <functional>

namespace vrx::gls::testing {
namespace {

// The engine's answer for a record in calculation units.
double Engine(TRyuryoCondInRec r) {
    tolvex::TDynArrayF64 q(500), p(500);
    r.Points = 500;
    r.CurveQ = q.data();
    r.CurveP = p.data();
    double result = 0;
    EXPECT_EQ(GET_RYURYOCOND(&r, &result), 0);
    return result;
}

TRyuryoCondInRec Gas(int target) {
    TRyuryoCondInRec r{};
    r.Fluid = RYURYO_FLUID_GAS;
    r.Target = target;
    r.C = 1, r.b = 0.3, r.P1 = 0.5, r.P2 = 0.3, r.T = 20, r.Q = 100, r.GasG = 1;
    return r;
}
TRyuryoCondInRec Liquid(int target) {
    TRyuryoCondInRec r{};
    r.Fluid = RYURYO_FLUID_LIQUID, r.Kind = 1, r.Target = target;
    r.Av = 24e-6, r.dP = 0.1, r.Q = 10, r.LiquidG = 1;
    return r;
}
TRyuryoCondInRec Steam(int target) {
    TRyuryoCondInRec r{};
    r.Fluid = RYURYO_FLUID_STEAM, r.Kind = 1, r.Target = target;
    r.P1 = 0.5, r.P2 = 0.3, r.Av = 24e-6, r.Q = 40;
    return r;
}

class Form : public GlsHost {
protected:
    // A shown result against its value, to the decimals it is shown with.
    void ExpectShown(const char* field, double expected, int decimals) {
        EXPECT_NEAR(FieldNumber(field), expected, 0.5 * std::pow(10.0, -decimals) + 1e-9)
            << field << " " << Text(field).toStdString();
    }
    QChart* Chart() const { return host->find<QChartView>("Chart1")->chart(); }
    QXYSeries* Series(int i) const { return vrx::testing::ChartSeries(*host, "Chart1", i); }
    QValueAxis* Axis(Qt::Orientation o) const { return qobject_cast<QValueAxis*>(Chart()->axes(o).first()); }
    std::vector<QString> Boxes() const {
        std::vector<QString> out;
        for (const auto& b : host->boxes)
            out.push_back(b.text);
        return out;
    }
};

// Every mode with the defaults of its page (gas: G 1, P1 0.5, P2 0.3, C 1,
// b 0.3, T 20 degrees, Q 100; liquid: G 1, dP 0.1, Av 24, Q 10; steam: P1
// 0.5, P2 0.3, Av 24, Q 40) gives the engine's result for them.
TEST_F(Form, EveryModeShowsTheEnginesResultForItsInputs) {
    struct Case {
        int page;
        const char* radio;
        std::vector<std::pair<const char*, const char*>> typed;
        const char* result;
        int decimals;
        std::function<double()> expected;
    };
    const Case cases[] = {
        {0, "RbGas_Flow", {}, "EdtRes1_Q", 3, [] { return Engine(Gas(RYURYO_TARGET_Q)); }},
        {0, "RbGas_Conductance", {{"EdtGas_Q", "100"}}, "EdtRes1_C", 4, [] { return Engine(Gas(RYURYO_TARGET_C)); }},
        {0,
         "RbGas_Conductance",
         {{"EdtGas_Q", "100"}},
         "EdtRes1_S",
         4,
         [] { return 5 * Engine(Gas(RYURYO_TARGET_C)); }},
        {0,
         "RbGas_P1",
         {{"EdtGas_Q", "400"}},
         "EdtRes1_P1",
         5,
         [] {
             TRyuryoCondInRec r = Gas(RYURYO_TARGET_P1);
             r.Q = 400;
             return Engine(r);
         }},
        {0,
         "RbGas_P2",
         {{"EdtGas_Q", "200"}},
         "EdtRes1_P2",
         5,
         [] {
             TRyuryoCondInRec r = Gas(RYURYO_TARGET_P2);
             r.Q = 200;
             return Engine(r);
         }},
        {1, "RbLiquid_Flowrate", {}, "EdtRes2_Q", 3, [] { return Engine(Liquid(RYURYO_TARGET_Q)); }},
        {1, "RbLiquid_Cofficient", {}, "EdtRes2_AV", 4, [] { return 1e6 * Engine(Liquid(RYURYO_TARGET_AV)); }},
        {1, "RbLiquid_DiffPress", {}, "EdtRes2_dP", 5, [] { return Engine(Liquid(RYURYO_TARGET_DP)); }},
        {2, "RbStream_Flowrate", {}, "EdtRes3_Q", 3, [] { return Engine(Steam(RYURYO_TARGET_Q)); }},
        {2,
         "RbStream_Coefficient",
         {{"EdtStream_Q", "40"}},
         "EdtRes3_AV",
         4,
         [] { return 1e6 * Engine(Steam(RYURYO_TARGET_AV)); }},
        {2, "RbStream_P1", {{"EdtStream_Q", "40"}}, "EdtRes3_P1", 5, [] { return Engine(Steam(RYURYO_TARGET_P1)); }},
        {2, "RbStream_P2", {{"EdtStream_Q", "40"}}, "EdtRes3_P2", 5, [] { return Engine(Steam(RYURYO_TARGET_P2)); }},
    };
    Run([&] {
        for (const Case& c : cases) {
            Page(c.page);
            Click(c.radio);
            for (const auto& [field, text] : c.typed)
                Type(field, text);
            Click("sbtnCalc");
            ExpectShown(c.result, c.expected(), c.decimals);
            EXPECT_TRUE(Visible(c.result)) << c.result;
            EXPECT_TRUE(Enabled("skbtnPrint")) << c.result;
        }
    });
    EXPECT_TRUE(Boxes().empty());
}

// Cases worked by hand: the gas flow through C 1 and
// b 0.3 from 0.5 to 0.3 MPa, the liquid through Av 24e-6 m2 with a drop of
// 0.1 MPa, and saturated steam through Av 24e-6 m2 from 0.5 to 0.3 MPa.
TEST_F(Form, TheHandWorkedCasesComeOut) {
    // phi = sqrt(1 - ((0.4/0.6 - 0.3) / 0.7)^2), Q = 600 x 0.6 x phi.
    const double phi = std::sqrt(1 - std::pow((0.4 / 0.6 - 0.3) / 0.7, 2));
    Run([&] {
        Click("sbtnCalc");
        ExpectShown("EdtRes1_Q", 600 * 0.6 * phi, 3);
        Page(1);
        Click("sbtnCalc");
        EXPECT_EQ(Text("EdtRes2_Q"), "14.42");  // 1.9e6 x 24e-6 x sqrt(0.1) = 14.41999
        Click("RbLiquid_Cofficient");
        Type("EdtLiquid_Q", "14.41998613");
        Click("sbtnCalc");
        EXPECT_EQ(Text("EdtRes2_AV"), "24");  // 2.4e-5 m2
        Page(2);
        Click("sbtnCalc");
        EXPECT_EQ(Text("EdtRes3_Q"), "56.342");  // 8.3e6 x 24e-6 x sqrt(0.2 x 0.4)
    });
}

TEST_F(Form, TheSameCaseInOtherUnitsGivesTheSameResult) {
    QString gasQ, liquidQ, steamQ;
    Run([&] {
        host->chooseUnit("BtnGas_P1", "n_4");  // bar(G)
        host->chooseUnit("BtnGas_P2", "n_1");  // kPa(G)
        host->chooseUnit("BtnGas_C", "n_1");   // L/(min.bar)
        host->chooseUnit("BtnRes1_Q", "n_1");  // L/min
        EXPECT_EQ(Text("EdtGas_P1"), "5");
        EXPECT_EQ(Text("EdtGas_P2"), "300");
        EXPECT_EQ(Text("EdtGas_C"), "60");
        Click("sbtnCalc");
        gasQ = Text("EdtRes1_Q");
        Page(1);
        host->chooseUnit("BtnLiquid_dP", "n_1");  // kPa
        host->chooseUnit("BtnLiquid_Av", "n_1");  // cm2
        EXPECT_EQ(Text("EdtLiquid_Av"), "0.24");
        host->chooseUnit("BtnRes2_Q", "n_4");  // m3/h
        Click("sbtnCalc");
        liquidQ = Text("EdtRes2_Q");
        Page(2);
        host->chooseUnit("BtnStream_Av", "n_1");  // the steam Av item's own unit
        EXPECT_EQ(Text("EdtStream_Av"), "0.24");
        EXPECT_EQ(Text("EdtLiquid_Av"), "0.24");
        host->chooseUnit("BtnRes3_Q", "n_1");  // kg/min
        Click("sbtnCalc");
        steamQ = Text("EdtRes3_Q");
    });
    const double phi = std::sqrt(1 - std::pow((0.4 / 0.6 - 0.3) / 0.7, 2));
    EXPECT_NEAR(gasQ.toDouble(), 600 * 0.6 * phi, 0.0005);  // dm3/min = L/min
    EXPECT_NEAR(liquidQ.toDouble(), 45.6 * std::sqrt(0.1) * 0.06, 0.0005);
    EXPECT_NEAR(steamQ.toDouble(), 8.3 * 24 * std::sqrt(0.08) / 60, 0.0005);
    EXPECT_TRUE(Boxes().empty());
}

class GasLimits : public vrx::testing::StatedLimitsTest<GlsHost> {};

// The gas temperature's limits, -50..200 degC, stated in the unit shown:
// rounded toward the inside of the range at one decimal, so that typing
// what the message states is accepted. In K: 223.15..473.15, stated
// 223.2 ~ 473.1 (473.2 is above 200 degC); in degR (x 1.8): 401.67..851.67,
// stated 401.7 ~ 851.6; in degF: -58..392 exactly.
TEST_F(GasLimits, TheTemperatureLimitsAMessageStatesAreAcceptedInEveryUnit) {
    ExpectTheStatedLimitsAccepted(
        {"EdtGas_T", "BtnGas_T", "sbtnCalc", "EdtRes1_Q"},
        {
            {"n_0", "474", "Temperature T(223.2 ~ 473.1)", 223.2 - 273.15, 473.1 - 273.15},
            {"n_2", "852", "Temperature T(401.7 ~ 851.6)", 401.7 / 1.8 - 273.15, 851.6 / 1.8 - 273.15},
            {"n_3", "393", "Temperature T(-58 ~ 392)", -50, 200},
        },
        [](double tC) { return GasFlow(1, 0.3, 0.5, 0.3, tC); }, 0.0005 + 1e-9);
}

TEST_F(Form, PressuresInTheWrongOrderAreRefusedOnTheActivePageOnly) {
    std::vector<QString> results;
    Run([&] {
        Type("EdtGas_P2", "0.6");
        Page(2);
        Click("sbtnCalc");  // the gas page plays no part
        results.push_back(Text("EdtRes3_Q"));
        Type("EdtStream_P2", "0.2");  // P2 / P1 = 0.4
        Click("sbtnCalc");
        results.push_back(Text("EdtRes3_Q"));
        Type("EdtStream_P2", "0.5");
        Click("sbtnCalc");
        Page(0);
        Click("sbtnCalc");
        results.push_back(Text("EdtRes1_Q"));
        EXPECT_FALSE(Enabled("skbtnPrint"));
    });
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[0],
              "For steam the downstream pressure P2 must be more than half the upstream pressure P1 (gauge).");
    EXPECT_EQ(Boxes()[1], "The upstream pressure P1 must be higher than the downstream pressure P2.");
    EXPECT_EQ(Boxes()[2], Boxes()[1]);
    EXPECT_EQ(results, (std::vector<QString>{"56.342", "0", "0"}));
}

TEST_F(Form, TheConductanceModeShowsCAndSAndTakesTheChoiceOfCOrSAway) {
    Run([&] {
        EXPECT_TRUE(Visible("EdtRes1_Q"));
        EXPECT_FALSE(Visible("EdtRes1_C"));
        Click("RbGas_Conductance");
        for (const char* off : {"RbGas_C", "RbGas_S", "EdtGas_C", "EdtGas_S", "BtnGas_Select_C", "BtnGas_Select_S"})
            EXPECT_FALSE(Enabled(off)) << off;
        EXPECT_TRUE(Enabled("EdtGas_Q"));
        EXPECT_EQ(Text("EdtGas_Q"), "100");
        Click("sbtnCalc");
        for (const char* shown : {"LblRes1_C", "EdtRes1_C", "BtnRes1_C", "LblRes1_S", "EdtRes1_S", "BtnRes1_S"})
            EXPECT_TRUE(Visible(shown)) << shown;
        for (const char* hidden : {"EdtRes1_Q", "LblRes1_Q", "EdtRes2_Q", "EdtRes3_P2"})
            EXPECT_FALSE(Visible(hidden)) << hidden;
        EXPECT_NEAR(FieldNumber("EdtRes1_S"), 5 * FieldNumber("EdtRes1_C"), 0.0003);
        // C on the common line, S below it.
        EXPECT_EQ(host->widget("EdtRes1_C")->y(), host->widget("EdtRes1_Q")->y());
        EXPECT_GT(host->widget("EdtRes1_S")->y(), host->widget("EdtRes1_C")->y());
        Click("RbGas_P1");
        EXPECT_TRUE(Enabled("RbGas_C"));
        EXPECT_TRUE(Enabled("EdtGas_C"));
        EXPECT_FALSE(Enabled("EdtGas_S"));
        EXPECT_FALSE(Enabled("EdtGas_P1"));
        EXPECT_EQ(Text("EdtGas_P1"), "");  // disabled fields are emptied
        EXPECT_EQ(Text("EdtRes1_C"), "0");
    });
}

// A field the mode switches off is drawn silver, one it switches on
// white, on the pages of the tab control (whose style sheet must not
// change that).
TEST_F(Form, SwitchedOffFieldsLookSwitchedOffOnEveryPage) {
    const QString silver = QColor(0xC0, 0xC0, 0xC0).name(), white = QColor(Qt::white).name();
    Run([&] {
        const auto colour = [&](const char* name) { return vrx::testing::DrawnColour(host->widget(name)).name(); };
        const struct {
            int page;
            const char* click;
            const char* on;
            const char* off;
        } steps[] = {
            {0, "RbGas_S", "EdtGas_S", "EdtGas_C"},
            {0, "RbGas_C", "EdtGas_C", "EdtGas_S"},
            {2, "RbStream_P1", "EdtStream_P2", "EdtStream_P1"},
            {2, "RbStream_P2", "EdtStream_P1", "EdtStream_P2"},
            {1, "RbLiquid_DiffPress", "EdtLiquid_Q", "EdtLiquid_dP"},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.click);
            Page(s.page);
            Click(s.click);
            ASSERT_TRUE(Enabled(s.on));
            ASSERT_FALSE(Enabled(s.off));
            EXPECT_EQ(colour(s.on), white);
            EXPECT_EQ(colour(s.off), silver);
        }
    });
}

// S 5 is the element of C 1; C then chosen and 2 typed is the element of
// C 2, twice the flow: the choice shown is the one calculated.
TEST_F(Form, WithSGivenTheComponentIsTheOneOfAFifthAsMuchC) {
    QString throughS, throughC;
    bool sChecked = true;
    Run([&] {
        Click("RbGas_S");
        EXPECT_TRUE(Enabled("EdtGas_S"));
        EXPECT_FALSE(Enabled("EdtGas_C"));
        EXPECT_TRUE(Enabled("BtnGas_Select_S"));
        EXPECT_FALSE(Enabled("BtnGas_Select_C"));
        Type("EdtGas_S", "5");
        for (const auto& [field, text] : {std::pair{"EdtGas_P1", "0.5"}, std::pair{"EdtGas_P2", "0.3"},
                                          std::pair{"EdtGas_B", "0.3"}, std::pair{"EdtGas_T", "20"}})
            Type(field, text);
        Click("sbtnCalc");
        throughS = Text("EdtRes1_Q");
        Click("RbGas_C");
        Type("EdtGas_C", "2");
        Click("sbtnCalc");
        throughC = Text("EdtRes1_Q");
        sChecked = host->find<QRadioButton>("RbGas_S")->isChecked();
    });
    TRyuryoCondInRec r = Gas(RYURYO_TARGET_Q);
    EXPECT_EQ(throughS, "306.661");
    EXPECT_NEAR(throughS.toDouble(), Engine(r), 0.0005);
    r.C = 2;
    EXPECT_EQ(throughC, "613.322");
    EXPECT_NEAR(throughC.toDouble(), Engine(r), 0.0005);
    EXPECT_FALSE(sChecked);
}

TEST_F(Form, AChosenMediumGivesItsGravityAndClearingTheChoiceLeavesItEditable) {
    QString air, helium;
    Run([&] {
        auto* gases = host->find<QComboBox>("CmbGas_Selection");
        ASSERT_NE(gases, nullptr);
        ASSERT_GE(gases->count(), 10);
        EXPECT_EQ(gases->itemText(0), "Air");
        Click("sbtnCalc");
        air = Text("EdtRes1_Q");
        host->choose("CmbGas_Selection", gases->findText("Helium"));
        EXPECT_EQ(Text("EdtGas_G"), "0.138");
        EXPECT_FALSE(Enabled("EdtGas_G"));
        EXPECT_EQ(Text("EdtRes1_Q"), "0");  // the result no longer belongs to the inputs
        Click("sbtnCalc");
        helium = Text("EdtRes1_Q");
        Click("BitBtn1");
        EXPECT_EQ(gases->currentIndex(), -1);
        EXPECT_TRUE(Enabled("EdtGas_G"));
        EXPECT_EQ(Text("EdtGas_G"), "0.138");
        Page(1);
        auto* liquids = host->find<QComboBox>("CmbLiquid_Selection");
        host->choose("CmbLiquid_Selection", liquids->findText("Sea water"));
        EXPECT_EQ(Text("EdtLiquid_G"), "1.025");
        EXPECT_FALSE(Enabled("EdtLiquid_G"));
    });
    EXPECT_NEAR(helium.toDouble(), air.toDouble() / std::sqrt(0.138), 0.002);
}

TEST_F(Form, AnEngineFailureIsToldAndLeavesNoResult) {
    Run([&] {
        Page(2);
        Click("RbStream_P2");
        Type("EdtStream_Q", "1000");  // more than the steam passes down to half P1
        Click("sbtnCalc");
        EXPECT_EQ(Text("EdtRes3_P2"), "0");
        EXPECT_FALSE(Enabled("skbtnSave"));
    });
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "No result can be calculated from these values. Please check the inputs.");
}

TEST_F(Form, AnEnabledFieldWithoutANumberIsReportedWhenTheModeChanges) {
    Run([&] {
        Type("EdtGas_P2", "");
        Click("RbGas_P1");
        EXPECT_EQ(Text("EdtGas_P2"), "0.3");  // its item's value again
    });
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Boxes()[0].startsWith("Downstream pressure P2: ''"));
}

TEST_F(Form, TheChartShowsTheCurveWithItsOperatingPointAndEmptiesOnAnyChange) {
    Run([&] {
        QChart* chart = Chart();
        ASSERT_EQ(chart->series().size(), 5);
        EXPECT_EQ(Series(2)->count(), 0);
        EXPECT_EQ(std::make_tuple(Axis(Qt::Vertical)->max(), Axis(Qt::Horizontal)->max()),
                  std::make_tuple(1000.0, 1.0));
        Click("sbtnCalc");
        EXPECT_EQ(Series(2)->count(), 500);
        ASSERT_EQ(Series(3)->count(), 1);
        const QPointF op = Series(3)->at(0);
        EXPECT_NEAR(op.x(), 0.66667, 1e-9);
        EXPECT_NEAR(op.y(), FieldNumber("EdtRes1_Q"), 0.0005);
        EXPECT_TRUE(Series(2)->points().contains(op));  // on the curve
        EXPECT_EQ(Series(1)->at(0).x(), op.x());
        EXPECT_EQ(Series(0)->at(0).x(), 0.3);
        EXPECT_EQ(Series(0)->name(), "Critical pressure ratio b : 0.3");
        EXPECT_EQ(Series(1)->name(), "Pressure ratio P2/P1 : 0.66667");
        double top = 0;
        for (const QPointF& p : Series(2)->points())
            top = std::max(top, p.y());
        EXPECT_DOUBLE_EQ(Axis(Qt::Vertical)->max(), 1.05 * top);
        EXPECT_EQ(Axis(Qt::Vertical)->titleText(), "Flow rate Q");
        Type("EdtGas_T", "25");
        EXPECT_EQ(Series(2)->count(), 0);
        EXPECT_EQ(Axis(Qt::Vertical)->max(), 1000.0);
        EXPECT_EQ(Text("EdtRes1_Q"), "0");
        // A liquid has no b line in its legend.
        Page(1);
        Click("sbtnCalc");
        const auto markers = chart->legend()->markers(Series(0));
        ASSERT_EQ(markers.size(), 1);
        EXPECT_FALSE(markers[0]->isVisible());
        EXPECT_TRUE(chart->legend()->markers(Series(1))[0]->isVisible());
        EXPECT_EQ(Axis(Qt::Horizontal)->titleText(), "Differential pressure dP");
        EXPECT_EQ(Series(0)->count(), 0);
    });
}

// With P2 sought, the flow asked for at the operating point draws the curve
// thick up to it: a flow is taken that the search meets to five decimals.
TEST_F(Form, WithP2SoughtTheReachedPartOfTheCurveIsThick) {
    // The operating flow for 200 dm3/min, rounded as plotted; a flow rounded
    // up would send the search one step further, so take one rounded down.
    double asked = 0;
    for (double q = 200; q < 210 && asked == 0; q += 0.37) {
        TRyuryoCondInRec r = Gas(RYURYO_TARGET_P2);
        r.Q = q;
        tolvex::TDynArrayF64 cq(500), cp(500);
        r.Points = 500, r.CurveQ = cq.data(), r.CurveP = cp.data();
        double p2 = 0;
        ASSERT_EQ(GET_RYURYOCOND(&r, &p2), 0);
        const double reached = std::nearbyint(cq[498] * 1e5) / 1e5;
        if (reached <= cq[498])
            asked = reached;
    }
    ASSERT_GT(asked, 0);
    Run([&] {
        Click("RbGas_P2");
        Type("EdtGas_Q", QString::number(asked, 'g', 12));
        Click("sbtnCalc");
        const QPointF op = Series(3)->at(0);
        const QList<QPointF> thick = Series(4)->points();
        ASSERT_FALSE(thick.isEmpty());
        EXPECT_EQ(thick.last(), op);
        for (const QPointF& p : thick)
            EXPECT_TRUE(p.x() >= 0 && p.x() <= op.x()) << p.x();
        // Every curve point from x = 0 up to the operating point, no further.
        int within = 0;
        for (const QPointF& p : Series(2)->points())
            within += p.x() >= 0 && p.x() <= op.x();
        EXPECT_EQ(thick.size(), within);
    });
}

TEST_F(Form, ResetAsksAndPutsTheDefaultsBackInTheUnitsShown) {
    QString unit;
    Run([&] {
        Page(1);
        Click("RbLiquid_Cofficient");
        host->chooseUnit("BtnLiquid_Q", "n_4");  // m3/h
        host->chooseUnit("BtnRes2_AV", "n_1");   // cm2
        Type("EdtLiquid_dP", "0.2");
        Click("sbtnCalc");
        EXPECT_NE(Text("EdtRes2_AV"), "0");
        host->answers.push_back(QMessageBox::Yes);
        Click("sbtnReset");
        EXPECT_EQ(Text("EdtLiquid_dP"), "0.1");
        EXPECT_EQ(Text("EdtRes2_AV"), "0");
        EXPECT_TRUE(host->find<QRadioButton>("RbLiquid_Flowrate")->isChecked());
        EXPECT_FALSE(Enabled("EdtLiquid_Q"));
        unit = host->find<QLabel>("BtnLiquid_Q")->text();
        EXPECT_EQ(host->find<QLabel>("BtnRes2_AV")->text(), QString::fromUtf8("cm²"));
        // The page in front keeps its mode: a calculation is the liquid's.
        Click("sbtnCalc");
        EXPECT_EQ(Text("EdtRes2_Q"), "14.42");
    });
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "Set every input back to its default value?");
    EXPECT_EQ(unit, QString::fromUtf8("m³/h"));
}

TEST_F(Form, TheLastInputsAndModesComeBackAtTheNextOpening) {
    Run([&] {
        Page(2);
        Click("RbStream_P1");
        Type("EdtStream_Q", "44");
        Page(0);
        Click("RbGas_S");
        Type("EdtGas_S", "7.5");
        host->choose("CmbGas_Selection", 2);
    });
    Run([&] {
        EXPECT_EQ(host->find<QTabWidget>("PageControl1")->currentIndex(), 0);
        EXPECT_TRUE(host->find<QRadioButton>("RbGas_S")->isChecked());
        EXPECT_TRUE(Enabled("EdtGas_S"));
        EXPECT_FALSE(Enabled("EdtGas_C"));
        EXPECT_EQ(Text("EdtGas_S"), "7.5");
        EXPECT_FALSE(Enabled("EdtGas_G"));  // a gas is chosen
        EXPECT_EQ(Text("EdtGas_G"), "1.105");
        Page(2);
        EXPECT_TRUE(host->find<QRadioButton>("RbStream_P1")->isChecked());
        EXPECT_FALSE(Enabled("EdtStream_P1"));
        EXPECT_EQ(Text("EdtStream_Q"), "44");
        Click("sbtnCalc");
        EXPECT_NE(Text("EdtRes3_P1"), "0");
    });
    EXPECT_TRUE(Boxes().empty());
}

// The unit picked for a result comes back when the window reopens: the gas
// flow 600 x 0.6 x phi dm3/min in m3/min.
TEST_F(Form, AResultsUnitComesBackWhenTheWindowReopens) {
    const double phi = std::sqrt(1 - std::pow((0.4 / 0.6 - 0.3) / 0.7, 2));
    QString picked, again;
    double q = 0;
    Run([&] {
        Click("sbtnCalc");
        host->chooseUnit("BtnRes1_Q", "n_0");
        picked = Label("BtnRes1_Q");
    });
    Run([&] {
        again = Label("BtnRes1_Q");
        Click("sbtnCalc");
        q = FieldNumber("EdtRes1_Q");
    });
    EXPECT_TRUE(picked.startsWith(QString::fromUtf8("m³/min"))) << picked.toStdString();
    EXPECT_EQ(again, picked);
    EXPECT_NEAR(q, 600 * 0.6 * phi / 1000, 0.0001);
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace vrx::gls::testing
