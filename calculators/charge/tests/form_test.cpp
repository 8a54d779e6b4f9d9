// The tank charge window as a user works it: each mode against the
// engine, the checks, the choices between inputs, the chart, the view
// point and the units of the result rows.
#include "FormHost.h"
#include "testkit/Pixels.h"

#include "units/ResultValues.h"

#include <QAbstractAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QValueAxis>
#include <QXYSeries>
#include <QtCharts/QChartView>

namespace vrx::charge::testing {
namespace {

// Each mode with values typed (some in units of their own) and the record
// the engine gets for them, in its units.
struct ModeCase {
    // Case label shown by SCOPED_TRACE when an expectation fails.
    const char* name;
    // Tab index of the mode in PageControl1. Page 3, the cycle, is also the only mode whose first
    // result row is a pressure.
    int page;
    std::function<void()> enter;
    // Fills the engine record with the same inputs in calculation units (MPa, dm3, degC). The
    // window's shown results are checked against that record.
    std::function<void(TTankInOutInRec&)> record;
    // Number of result grid rows: 2 for charge, discharge and tank to tank, 4 for the cycle.
    int resultRows;
};

class ChargeWindow : public ChargeHost {
protected:
    // Types each field's text in the order listed.
    void Enter(const std::vector<std::pair<const char*, const char*>>& fields) {
        for (const auto& [f, v] : fields)
            Type(f, QString::fromLatin1(v));
    }
};

TEST_F(ChargeWindow, EachModeShowsTheEnginesResultsForTheInputsInCalculationUnits) {
    const std::vector<ModeCase> cases = {
        {"charge, inputs in kPa, m3 and K", 0,
         [this] {
             // The record below expects 200 kPa as P0 0.2, 0.005 m3 as V 5 and 303.15 K as T 30,
             // so these menu picks set the units of the typed values.
             ChooseUnit("BtnC_P0", "n_1");
             ChooseUnit("BtnC_V0", "n_0");
             ChooseUnit("BtnC_T", "n_0");
             Enter({{"EdtC_P0", "200"}, {"EdtC_V0", "0.005"}, {"EdtC_T", "303.15"}, {"EdtC_P1", "0.6"},
                        {"EdtC_C", "0.8"}, {"EdtC_b", "0.25"}});
         },
         [](TTankInOutInRec& r) {
             r.TYPEID = 0, r.P0 = 0.2, r.V = 5, r.T = 30, r.J_PRESS = 0.6, r.C = 0.8, r.b = 0.25;
         },
         2},
        {"discharge through S", 1,
         [this] {
             // The record expects S 6 as C 1.2, so the window hands the engine a conductance C
             // even when S is chosen.
             Click("RbD_S");
             Enter({{"EdtD_P0", "0.5"}, {"EdtD_V0", "3"}, {"EdtD_T", "15"}, {"EdtD_P2", "0.05"},
                        {"EdtD_S", "6"}, {"EdtD_b", "0.35"}});
         },
         [](TTankInOutInRec& r) {
             r.TYPEID = 1, r.P0 = 0.5, r.V = 3, r.T = 15, r.H_PRESS = 0.05, r.C = 1.2, r.b = 0.35;
         },
         2},
        {"tank to tank", 2,
         [this] {
             Enter({{"EdtTT_P1", "0.6"}, {"EdtTT_V1", "5"}, {"EdtTT_P2", "0.1"}, {"EdtTT_V2", "8"},
                        {"EdtTT_T", "25"}, {"EdtTT_C", "0.5"}, {"EdtTT_b", "0.3"}});
         },
         [](TTankInOutInRec& r) {
             // Tank 2's pressure and volume go to the record's P0B and VB fields.
             r.TYPEID = 2, r.P0 = 0.6, r.V = 5, r.P0B = 0.1, r.VB = 8, r.T = 25, r.C = 0.5, r.b = 0.3;
         },
         2},
        {"cycle with flows", 3,
         [this] {
             Enter({{"EdtCD_P0", "0.4"}, {"EdtCD_V0", "20"}, {"EdtCD_T", "20"}, {"EdtCD_Q1", "150"},
                        {"EdtCD_P1", "0.6"}, {"EdtCD_Q21", "300"}, {"EdtCD_P2", "0"}, {"EdtCD_Q22", "100"},
                        {"EdtCD_ON1", "5"}, {"EdtCD_OFF1", "4"}, {"EdtCD_ON2", "6"}, {"EdtCD_OFF2", "3"}});
         },
         [](TTankInOutInRec& r) {
             // SupplyByC and ExhaustByC at 0 select the flow rates Q1, Q21 and Q22 and the Q
             // variants of the ON times. The OFF times have one field each for both choices.
             r.TYPEID = 3, r.P0 = 0.4, r.V = 20, r.T = 20, r.J_PRESS = 0.6, r.H_PRESS = 0;
             r.SupplyByC = 0, r.Q1 = 150, r.ExhaustByC = 0, r.Q21 = 300, r.Q22 = 100;
             r.On1TimeQ = 5, r.Off1Time = 4, r.On2TimeQ = 6, r.Off2Time = 3;
         },
         4},
        {"cycle through conductances", 3,
         [this] {
             Click("RbCD_C");
             Click("RbCD_C2");
             Enter({{"EdtCD_P0", "0.4"}, {"EdtCD_V0", "20"}, {"EdtCD_T", "20"}, {"EdtCD_C", "0.3"},
                        {"EdtCD_b", "0.3"}, {"EdtCD_P1", "0.6"}, {"EdtCD_C2", "0.2"}, {"EdtCD_b2", "0.25"},
                        {"EdtCD_P2", "0"}, {"EdtCD_ON1", "5"}, {"EdtCD_OFF1", "4"}, {"EdtCD_ON2", "6"},
                        {"EdtCD_OFF2", "3"}});
         },
         [](TTankInOutInRec& r) {
             r.TYPEID = 3, r.P0 = 0.4, r.V = 20, r.T = 20, r.J_PRESS = 0.6, r.H_PRESS = 0;
             // With both sides through conductances, the ON times go to the C variants and the
             // flows stay at the record's zero initial value.
             r.SupplyByC = 1, r.C = 0.3, r.b = 0.3, r.ExhaustByC = 1, r.C2 = 0.2, r.b2 = 0.25;
             r.On1TimeC = 5, r.Off1Time = 4, r.On2TimeC = 6, r.Off2Time = 3;
         },
         4},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRun engine;
        c.record(engine.r);
        // A non-zero engine status stops this case before the window is driven, since there would
        // be no results to compare.
        ASSERT_EQ(engine.run(), 0);
        const TTankInOutInRec& e = engine.r;
        // The rows the engine's results go to, in grid order.
        const std::vector<std::pair<double, double>> expected = ResultPairs(e);
        std::vector<std::pair<double, double>> shown;
        // series counts only chart series of exactly 1000 points, the step count EngineRun uses,
        // so the view-point marker series is left out.
        int rows = 0, page = -1, series = 0;
        QStringList units;
        Run([&] {
            host->chooseTab("PageControl1", c.page);
            c.enter();
            Click("BtnCalculation");
            page = PageIndex("Notebook1");
            rows = host->find<QTableWidget>("StringGridResult")->rowCount();
            for (int r = 0; r < rows; ++r) {
                shown.emplace_back(Number("StringGridResult", 1, r), Number("StringGridResult", 2, r));
                units << Cell("StringGridResult", 3, r);
            }
            auto* chart = host->find<QChartView>("Chart1");
            for (QAbstractSeries* s : chart->chart()->series())
                series += static_cast<QXYSeries*>(s)->count() == 1000 ? 1 : 0;
        });
        EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
        EXPECT_EQ(page, 1);
        ASSERT_EQ(rows, c.resultRows);
        ASSERT_EQ(shown.size(), expected.size());
        for (size_t r = 0; r < shown.size(); ++r) {
            EXPECT_NEAR(shown[r].first, expected[r].first, 0.0005) << r;
            EXPECT_NEAR(shown[r].second, expected[r].second, 0.0005) << r;
            // The engine value must also be positive, so a row of zeros cannot pass by matching
            // zeros.
            EXPECT_GT(expected[r].first, 0) << r;
        }
        // Charge, discharge and tank to tank list the time row first, in s. The cycle's first row
        // is a pressure in MPa(G).
        EXPECT_EQ(units.first(), c.page == 3 ? "MPa(G)" : "s");
        // Both curves of a tank drawn (four with two tanks).
        EXPECT_EQ(series, c.page == 2 ? 4 : 2);
        // Boxes are cleared after each case so one case's message cannot fail the next.
        host->boxes.clear();
    }
}

TEST_F(ChargeWindow, PressuresThatDoNotFitStopWithTheirMessage) {
    int pageAfterCharge = -1;
    Run([&] {
        Type("EdtC_P0", "0.5");
        Type("EdtC_P1", "0.5");
        Click("BtnCalculation");
        // Equal supply and initial pressures are refused, and the window stays on the input page
        // (0).
        pageAfterCharge = PageIndex("Notebook1");
        host->chooseTab("PageControl1", 3);
        // The cycle takes a supply equal to the tank's pressure.
        Type("EdtCD_P0", "0.5");
        Type("EdtCD_P1", "0.5");
        Click("BtnCalculation");
        // The cycle's calculation above succeeds without a box, so the window is on the result
        // page and must return before P2 is typed.
        Click("BtnReturn");
        Type("EdtCD_P2", "0.5");
        Click("BtnCalculation");
    });
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].text, "The supply pressure P1 must be higher than the initial pressure P0.");
    EXPECT_EQ(host->boxes[0].title, "Message");
    EXPECT_EQ(host->boxes[1].text,
              "The initial pressure P0 must be higher than the exhaust pressure P2 of the discharge side.");
    EXPECT_EQ(pageAfterCharge, 0);
}

TEST_F(ChargeWindow, SwitchingBetweenInputsKeepsWhatWasTypedAndAPartialNumberKeepsTheOldValue) {
    QString c, s, cAfter, sAfter, cAfterPartial, q21;
    // Each flag starts true, so a check that never ran fails the expectations below.
    bool sEnabled = true, sUnit = true, sSearch = true, c2Search = true, bEnabled = true;
    Run([&] {
        sEnabled = Enabled("EdtC_S");
        sUnit = Enabled("BtnC_S");
        sSearch = Enabled("BtnC_Serch_S");
        c2Search = Enabled("BtnCD_Serch_C2");
        bEnabled = Enabled("EdtCD_b");
        Type("EdtC_C", "2.5");
        // Choosing S empties C's field. The 2.5 typed before comes back when C is chosen again.
        Click("RbC_S");
        c = Text("EdtC_C");
        Type("EdtC_S", "7");
        Click("RbC_C");
        cAfter = Text("EdtC_C");
        s = Text("EdtC_S");
        Click("RbC_S");
        sAfter = Text("EdtC_S");
        // A lone minus sign is only part of a number. Switching away and back restores the last
        // complete S, which is 7.
        Type("EdtC_S", "-");
        Click("RbC_C");
        Click("RbC_S");
        cAfterPartial = Text("EdtC_S");
        host->chooseTab("PageControl1", 3);
        Type("EdtCD_Q21", "");
        Click("RbCD_C2");
        Click("RbCD_Q21");
        q21 = Text("EdtCD_Q21");
    });
    EXPECT_FALSE(sEnabled);
    EXPECT_FALSE(sUnit);
    EXPECT_FALSE(sSearch);
    EXPECT_FALSE(c2Search);
    EXPECT_FALSE(bEnabled);  // b of the supply side goes with C, which is not chosen
    EXPECT_EQ(c, "");
    EXPECT_EQ(cAfter, "2.5");
    EXPECT_EQ(s, "");
    EXPECT_EQ(sAfter, "7");
    EXPECT_EQ(cAfterPartial, "7");
    EXPECT_EQ(q21, "200");  // emptied, then switched: the value before
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// The field a choice switches off is drawn silver, the one it switches on
// white, under the style sheet of the window's tab control.
TEST_F(ChargeWindow, SwitchedOffFieldsLookSwitchedOff) {
    // Colours are compared by name (#rrggbb), which leaves out the drawn pixel's alpha.
    const QString silver = QColor(0xC0, 0xC0, 0xC0).name(), white = QColor(Qt::white).name();
    std::vector<std::pair<QString, QString>> seen;  // (C, S) after each choice
    Run([&] {
        const auto colour = [&](const char* name) { return vrx::testing::DrawnColour(host->widget(name)).name(); };
        seen.emplace_back(colour("EdtC_C"), colour("EdtC_S"));
        Click("RbC_S");
        seen.emplace_back(colour("EdtC_C"), colour("EdtC_S"));
        Click("RbC_C");
        seen.emplace_back(colour("EdtC_C"), colour("EdtC_S"));
    });
    // At the start C is on and S is off; each click swaps the two.
    EXPECT_EQ(seen, (std::vector<std::pair<QString, QString>>{{white, silver}, {silver, white}, {white, silver}}));
}

TEST_F(ChargeWindow, ResetBringsBackTheDefaultsAndTheDefaultChoices) {
    QString c, s, q1, cd;
    bool sEnabled = true;
    Run([&] {
        Click("RbC_S");
        Type("EdtC_S", "9");
        host->chooseTab("PageControl1", 3);
        Click("RbCD_C");
        Type("EdtCD_C", "4");
        // The queued Yes answers the confirmation that BtnReset raises. That confirmation is the
        // one box counted below.
        host->answers.push_back(QMessageBox::Yes);
        Click("BtnReset");
        c = Text("EdtC_C"), s = Text("EdtC_S"), q1 = Text("EdtCD_Q1"), cd = Text("EdtCD_C");
        sEnabled = Enabled("EdtC_S");
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "Set every input back to its default value?");
    EXPECT_EQ(c, "1");
    EXPECT_EQ(s, "");
    EXPECT_FALSE(sEnabled);
    EXPECT_EQ(q1, "100");
    EXPECT_EQ(cd, "");
}

TEST_F(ChargeWindow, PhasesOfNoLengthAreAccepted) {
    int page = -1;
    QString off1;
    Run([&] {
        host->chooseTab("PageControl1", 3);
        // OFF phases of 0 s must still calculate, with the pressure after OFF1 listed first.
        Type("EdtCD_OFF1", "0");
        Type("EdtCD_OFF2", "0");
        Click("BtnCalculation");
        page = PageIndex("Notebook1");
        off1 = Cell("StringGridResult", 0, 0);
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(page, 1);
    EXPECT_EQ(off1, "Pressure after OFF1");
}

TEST_F(ChargeWindow, ACopyOfAnItemChecksItsOwnFieldWithTheItemsLimits) {
    int page = -1;
    QString focus;
    Run([&] {
        host->chooseTab("PageControl1", 3);
        // An exhaust pressure of 5 is outside the item's limits. The message must name the item,
        // and focus must land on this tab's field EdtCD_P2.
        Type("EdtCD_P2", "5");
        Click("BtnCalculation");
        page = PageIndex("Notebook1");
        focus = host->focusName();
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].text.contains("Exhaust pressure P2")) << host->lastBox().toStdString();
    EXPECT_EQ(page, 0);
    EXPECT_EQ(focus, "EdtCD_P2");
}

TEST_F(ChargeWindow, TheChartNamesItsCurvesAndAxesAndMarksTheViewPoint) {
    QStringList legend;
    QString left, bottom;
    double axisMax = 0, lastTime = 0;
    int markers = 0;
    QList<QPointF> marks;
    Run([&] {
        host->chooseTab("PageControl1", 2);
        Click("BtnCalculation");
        auto* view = host->find<QChartView>("Chart1");
        QChart* chart = view->chart();
        for (QLegendMarker* m : chart->legend()->markers())
            if (m->isVisible())
                legend << m->label();
        const auto axes = chart->axes();
        for (QAbstractAxis* a : axes)
            (a->alignment() == Qt::AlignLeft ? left : bottom) = a->titleText();
        for (QAbstractAxis* a : chart->axes(Qt::Horizontal))
            axisMax = static_cast<QValueAxis*>(a)->max();
        auto series = chart->series();
        // series[0] is tank 1's isothermal curve; the x axis is expected to end exactly at its
        // last time.
        lastTime = static_cast<QXYSeries*>(series[0])->points().last().x();
        // series[4] comes after the four curves and holds the view-point markers, one per curve.
        marks = static_cast<QXYSeries*>(series[4])->points();
        markers = static_cast<int>(marks.size());
    });
    EXPECT_EQ(legend, QStringList({"Tank 1 isothermal", "Tank 1 adiabatic", "Tank 2 isothermal", "Tank 2 adiabatic"}));
    EXPECT_EQ(left, "Pressure (MPa)");
    EXPECT_EQ(bottom, "Time (s)");
    EXPECT_EQ(axisMax, lastTime);
    EXPECT_EQ(markers, 4);
}

TEST_F(ChargeWindow, TheViewPointReadsTheCurvesAtATimeOrAPressure) {
    // The engine's curves of the default charge.
    EngineRun engine;
    TTankInOutInRec& r = engine.r;
    r.TYPEID = 0, r.P0 = 0.3, r.V = 10, r.T = 20, r.J_PRESS = 0.5, r.C = 1, r.b = 0.3;
    ASSERT_EQ(engine.run(), 0);
    int atTwo = 0;
    // Finds the first sample at or after 2 s. ReadViewPoint reads the pressures at this index when
    // the view time is 2.
    while (r.CurveTime[atTwo] < 2)
        ++atTwo;
    QStringList first, byTime, byPressure, afterBad;
    auto row = [&](int n) { return QStringList{Cell("SGViewPoint", 0, n), Cell("SGViewPoint", 1, n), Cell("SGViewPoint", 2, n)}; };
    Run([&] {
        Click("BtnCalculation");
        // No time has been typed yet, so each row shows its change's end time from the results,
        // next to the supply pressure 0.5.
        first = row(0) + row(1);
        // AnswerView registers the dialog's answer before the click that opens the dialog.
        AnswerView("2");
        Click("BtnTime");
        byTime = row(0) + row(1);
        AnswerView("0.45");
        Click("BtnPressure");
        byPressure = row(0) + row(1);
        AnswerView("abc");
        // Text that is not a number raises one box and leaves the rows exactly as the pressure
        // query left them.
        Click("BtnTime");
        afterBad = row(0) + row(1);
    });
    auto t = [](double v) { return frame::ShownNumber(v, 3); };
    EXPECT_EQ(first, QStringList({"Isothermal change", t(r.ResIsoTimeCharge), "0.5", "Adiabatic change",
                                  t(r.ResAdiaTimeCharge), "0.5"}));
    EXPECT_EQ(byTime, QStringList({"Isothermal change", "2", t(r.CurveIso[atTwo]), "Adiabatic change", "2",
                                   t(r.CurveAdia[atTwo])}));
    // The first sample beyond 0.45 on each curve.
    int iso = 0, adia = 0;
    // 0.45001 is the target plus one step of FindCrossingIndex, so on a rising curve this loop
    // stops at the same sample that function returns.
    while (r.CurveIso[iso] <= 0.45001)
        ++iso;
    while (r.CurveAdia[adia] <= 0.45001)
        ++adia;
    EXPECT_EQ(byPressure, QStringList({"Isothermal change", t(r.CurveTime[iso]), "0.45", "Adiabatic change",
                                       t(r.CurveTime[adia]), "0.45"}));
    EXPECT_EQ(afterBad, byPressure);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "'abc' is not a valid number.");
}

// The tank empties down to the exhaust pressure and no further: with the
// defaults (P0 0.3, V0 10, P2 0, C 1, b 0.3) both runs end at 0 MPa(G),
// which the final pressure and the view point show as 0 (the last step
// no longer reads -5.118E-7), and 101.325 in kPa(abs).
TEST_F(ChargeWindow, ADischargeEndsAtTheExhaustPressureAndShowsIt) {
    std::vector<QStringList> rows;
    QStringList view, inputs;
    QString absolute;
    Run([&] {
        host->chooseTab("PageControl1", 1);
        for (const char* f : {"EdtD_P0", "EdtD_V0", "EdtD_P2", "EdtD_C", "EdtD_b"})
            inputs << Text(f);
        Click("BtnCalculation");
        rows = Rows();
        view << Cell("SGViewPoint", 2, 0) << Cell("SGViewPoint", 2, 1);
        // n_10 is kPa(abs): 0 MPa(G) plus the standard atmosphere of 0.101325 MPa gives 101.325
        // kPa.
        host->chooseCellUnit("StringGridResult", 3, 1, "n_10");
        absolute = Cell("StringGridResult", 1, 1) + u' ' + Cell("StringGridResult", 2, 1);
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(inputs, QStringList({"0.3", "10", "0", "1", "0.3"}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].mid(0, 2), QStringList({"0", "0"}));
    EXPECT_GT(Number(rows[0][0]), 0);  // both runs ended
    EXPECT_GT(Number(rows[0][1]), 0);
    EXPECT_EQ(view, QStringList({"0", "0"}));
    EXPECT_EQ(absolute, "101.325 101.325");
}

TEST_F(ChargeWindow, ARowSwitchedToKPaStaysInKPaAfterTheNextCalculation) {
    QString unit, value, unitAfter, valueAfter, timeUnit;
    Run([&] {
        Click("BtnCalculation");
        auto* grid = host->find<QTableWidget>("StringGridResult");
        const QRect cell = grid->visualRect(grid->model()->index(1, 3));
        // Pressing in the unit cell of row 1 opens the unit menu, whose actions are named by unit
        // number; n_1 is kPa(G).
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
        auto* kPa = host->find<QAction>("n_1");
        ASSERT_TRUE(kPa);
        kPa->trigger();
        QApplication::processEvents();
        host->find<QWidget>("popShellMenu")->hide();
        unit = Cell("StringGridResult", 3, 1);
        value = Cell("StringGridResult", 1, 1);
        // The time row has no unit menu.
        const QRect time = grid->visualRect(grid->model()->index(0, 3));
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, time.center());
        QApplication::processEvents();
        timeUnit = Cell("StringGridResult", 3, 0);
        Click("BtnReturn");
        Type("EdtC_P1", "0.6");
        Click("BtnCalculation");
        unitAfter = Cell("StringGridResult", 3, 1);
        valueAfter = Cell("StringGridResult", 1, 1);
    });
    EXPECT_EQ(unit, "kPa(G)");
    // A final pressure of 0.5 MPa(G) shows as 500 in kPa(G). After P1 is changed to 0.6, the same
    // row shows 600 without picking the unit again.
    EXPECT_EQ(value, "500");
    EXPECT_EQ(timeUnit, "s");
    EXPECT_EQ(unitAfter, "kPa(G)");
    EXPECT_EQ(valueAfter, "600");
}

// Every row of the cycle shows pressures: each switched through four units
// and back many times still shows the engine's value in the unit it ends
// in; the next calculation, and one of another mode, comes in the units
// the rows were left in.
TEST_F(ChargeWindow, ResultUnitsSwitchedBackAndForthShowTheEnginesValuesAndStayForLaterResults) {
    // Engine results of the flow cycle starting from tank pressure p0, in grid row order through
    // ResultPairs.
    auto cycle = [](double p0) {
        EngineRun e;
        TTankInOutInRec& r = e.r;
        r.TYPEID = 3, r.P0 = p0, r.V = 20, r.T = 20, r.J_PRESS = 0.6, r.H_PRESS = 0;
        r.Q1 = 150, r.Q21 = 300, r.Q22 = 100, r.On1TimeQ = 5, r.Off1Time = 4, r.On2TimeQ = 6, r.Off2Time = 3;
        EXPECT_EQ(e.run(), 0);
        return ResultPairs(r);
    };
    EngineRun charge;
    charge.r.TYPEID = 0, charge.r.P0 = 0.3, charge.r.V = 10, charge.r.T = 20, charge.r.J_PRESS = 0.5;
    charge.r.C = 1, charge.r.b = 0.3;
    ASSERT_EQ(charge.run(), 0);

    // The unit each of the four cycle rows ends in, by menu number. Numbers 1, 4, 10 and 0 map in
    // order to the names in unitNames.
    const int finalUnits[4] = {1, 4, 10, 0};
    const QString unitNames[4] = {"kPa(G)", "bar(G)", "kPa(abs)", "MPa(G)"};
    std::vector<QStringList> switched, recalculated, otherMode;
    bool timeMenu = true;
    Run([&] {
        host->chooseTab("PageControl1", 3);
        Enter({{"EdtCD_P0", "0.4"}, {"EdtCD_V0", "20"}, {"EdtCD_T", "20"}, {"EdtCD_Q1", "150"}, {"EdtCD_P1", "0.6"},
               {"EdtCD_Q21", "300"}, {"EdtCD_P2", "0"}, {"EdtCD_Q22", "100"}, {"EdtCD_ON1", "5"},
               {"EdtCD_OFF1", "4"}, {"EdtCD_ON2", "6"}, {"EdtCD_OFF2", "3"}});
        Click("BtnCalculation");
        // Twelve rounds through all four units on every row, each round ending in MPa(G). Any
        // error that built up from repeated conversion would then show in the final values.
        for (int round = 0; round < 12; ++round)
            for (int r = 0; r < 4; ++r)
                for (const char* unit : {"n_1", "n_4", "n_10", "n_0"})
                    host->chooseCellUnit("StringGridResult", 3, r, unit);
        for (int r = 0; r < 4; ++r)
            host->chooseCellUnit("StringGridResult", 3, r, QStringLiteral("n_%1").arg(finalUnits[r]));
        switched = Rows();
        Click("BtnReturn");
        Type("EdtCD_P0", "0.25");
        Click("BtnCalculation");
        recalculated = Rows();
        Click("BtnReturn");
        host->chooseTab("PageControl1", 0);
        Enter({{"EdtC_P0", "0.3"}, {"EdtC_V0", "10"}, {"EdtC_T", "20"}, {"EdtC_P1", "0.5"}, {"EdtC_C", "1"},
               {"EdtC_b", "0.3"}});
        Click("BtnCalculation");
        otherMode = Rows();
        // chooseCellUnit reports whether a unit menu came up. The charge's time row must have
        // none.
        timeMenu = host->chooseCellUnit("StringGridResult", 3, 0, "n_1");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    auto expected = [&](const std::vector<std::pair<double, double>>& engine) {
        std::vector<QStringList> out;
        for (int r = 0; r < 4; ++r)
            out.push_back({frame::ShownNumber(PressureIn(finalUnits[r], engine[r].first), 3),
                           frame::ShownNumber(PressureIn(finalUnits[r], engine[r].second), 3), unitNames[r]});
        return out;
    };
    EXPECT_EQ(switched, expected(cycle(0.4)));
    EXPECT_EQ(recalculated, expected(cycle(0.25)));
    // Charge: the time row in seconds without a unit menu, the pressure row
    // in the unit row 1 was left in.
    const TTankInOutInRec& c = charge.r;
    // The charge keeps the cycle's unit for row 1, bar(G), so its pressure row shows ten times the
    // MPa values.
    EXPECT_EQ(otherMode, (std::vector<QStringList>{
                             {frame::ShownNumber(c.ResIsoTimeCharge, 3), frame::ShownNumber(c.ResAdiaTimeCharge, 3), "s"},
                             {frame::ShownNumber(PressureIn(4, c.ResIsoPress), 3),
                              frame::ShownNumber(PressureIn(4, c.ResAdiaPress), 3), "bar(G)"}}));
    EXPECT_FALSE(timeMenu);
}

}  // namespace
}  // namespace vrx::charge::testing
