// The pipe selection window as a user works it, entered through the
// library's export: circuits walked through the wizard to their results,
// compared with the engine for the same chosen parts.
#include "CircuitEngine.h"
#include "PipeHost.h"

#include "persist/HistoryFiles.h"
#include "os/IniFile.h"

#include <QAction>
#include <QChartView>
#include <QLineSeries>
#include <QMessageBox>
#include <QTest>
#include <cmath>
#include <map>
#include <tolvex/upper_pipe.h>

namespace vrx::pipesel::testing {
namespace {

// Fixture with helpers for the wizard's step title, its panel colours, its series and model lists
// and the result chart.
class PipeWindow : public PipeHost {
protected:
    // The step title is read from the accessible name of PlTitle.
    QString StepTitle() { return host->widget("PlTitle")->accessibleName(); }
    // The Window colour of the panel's palette tells whether the panel marks the current step or a
    // step the circuit skips.
    QColor PanelColour(const char* name) { return host->widget(name)->palette().color(QPalette::Window); }
    QStringList Series() { return Rows("DbSeries"); }
    // The series row whose name starts with `prefix`.
    void PickSeries(const QString& prefix) {
        // Picks the first series whose shown name starts with the prefix. When no series matches,
        // the failure is recorded and the test goes on.
        const QStringList s = Series();
        for (int i = 0; i < s.size(); ++i)
            if (s[i].startsWith(prefix)) {
                Pick("DbSeries", i);
                return;
            }
        ADD_FAILURE() << "no series " << prefix.toStdString();
    }
    void PickModel(const QString& name) {
        // Within this helper, ASSERT_GE leaves only the helper, so the caller continues with
        // whatever model was current before.
        const int i = static_cast<int>(Models().indexOf(name));
        ASSERT_GE(i, 0) << name.toStdString();
        Pick("DbModel", i);
    }
    QList<QPointF> ChartLine(int series) {
        // Empty when the chart view is missing or the series at that index is not a line series.
        auto* view = host->find<QChartView>("Chart1");
        auto* line = view ? qobject_cast<QLineSeries*>(view->chart()->series().value(series)) : nullptr;
        return line ? line->points() : QList<QPointF>();
    }
};

TEST_F(PipeWindow, ThreeEndPipesWalkTheWizardToTheEnginesPressuresForTheChosenParts) {
    QStringList titles, chosen;
    QColor middleColour;
    Run([&] {
        host->click("BtnCalculation");
        // An ASSERT inside the lambda returns from the lambda only; the checks after Run still
        // take place.
        ASSERT_EQ(Page(), "Step");
        titles << StepTitle();
        PickSeries("AV2");
        chosen << ChosenModel();
        host->click("BtnStepNext");
        titles << StepTitle();
        // No pick is made here, so this is the first model of the first series.
        chosen << ChosenModel();  // the first main pipe
        host->click("BtnStepNext");
        titles << StepTitle();
        middleColour = PanelColour("PlMiddlePiping");
        PickSeries("SP");
        PickModel("SP-20A");
        chosen << ChosenModel();
        host->click("BtnStepNext");
        titles << StepTitle();
        PickSeries("TN");
        PickModel("TN1612");
        chosen << ChosenModel();
        host->click("BtnStepNext");
        titles << StepTitle();
        PickSeries("RL");
        chosen << ChosenModel();
        host->click("BtnStepNext");
        ASSERT_EQ(Page(), "Result");
        // With three end pipes, the engine gets valve, main, middle and end in chosen order; the
        // regulator is not passed to it. branches set to true makes the Min. column get checked as
        // well.
        ExpectPressures(Engine(DefaultCircuit(3, true), chosen[0], chosen[1], chosen[2], chosen[3]), true);
        // The chosen models in the summary, captions on even rows.
        EXPECT_EQ(Cell("StringGridInput3", 0, 1), "AV23-25");
        EXPECT_EQ(Cell("StringGridInput3", 0, 5), "SP-20A");
        EXPECT_EQ(Cell("StringGridInput3", 0, 9), "RL50-06");
        EXPECT_EQ(Cell("StringGridInput2", 0, 7), "3");
        EXPECT_EQ(Cell("StringGridInput", 0, 0), "Supply pressure");
        EXPECT_EQ(Cell("StringGridInput", 0, 2), "Middle piping (B) Length");
        EXPECT_EQ(Cell("StringGridResult", 1, 0), "Min.");
        // After the result is shown, focus sits on FocusPark.
        EXPECT_EQ(host->focusName(), "FocusPark");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(chosen, (QStringList{"AV23-25", "GP-15A", "SP-20A", "TN1612", "RL50-06"}));
    EXPECT_EQ(titles, (QStringList{"Valve model selection", "Main piping model selection",
                                   "Middle piping model selection", "End piping model selection",
                                   "Regulator model selection"}));
    EXPECT_EQ(middleColour, QColor(0xFD, 0x79, 0x6A));  // the current step
}

// With one end pipe and no regulator, the walk goes valve, main, end, result. Return from the end
// step lands on main, so chosen holds three models.
TEST_F(PipeWindow, OneEndPipeSkipsTheMiddleStepBothWaysAndNoRegulatorGoesStraightToTheResult) {
    QStringList titles, chosen;
    QColor middle, regulator;
    bool lengthBEnabled = true;
    QString lengthB;
    Run([&] {
        host->type("EdtNumberPiping", "1");
        // One end pipe disables the middle length field and shows it empty.
        lengthBEnabled = host->enabled("EdtB");
        lengthB = host->text("EdtB");
        host->click("RbNotUsed");
        host->click("BtnCalculation");
        chosen << ChosenModel();
        host->click("BtnStepNext");
        chosen << ChosenModel();
        host->click("BtnStepNext");
        titles << StepTitle();
        middle = PanelColour("PlMiddlePiping");
        regulator = PanelColour("PlRegulator");
        host->click("BtnStepReturn");
        titles << StepTitle();
        host->click("BtnStepNext");
        chosen << ChosenModel();
        host->click("BtnStepNext");
        ASSERT_EQ(Page(), "Result");
        // With EndCount 1, Engine never looks up the middle tube name, so an empty one will do.
        ExpectPressures(Engine(DefaultCircuit(1, false), chosen[0], chosen[1], QString(), chosen[2]), false);
        // No middle pipe and no regulator among the chosen models.
        EXPECT_EQ(Grid("StringGridInput3")->rowCount(), 6);
        EXPECT_EQ(Cell("StringGridInput", 0, 2), "End piping (C) Length");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_FALSE(lengthBEnabled);
    EXPECT_EQ(lengthB, "");
    EXPECT_EQ(titles, (QStringList{"End piping model selection", "Main piping model selection"}));
    // The grey shows that the middle and regulator panels are not steps of this circuit.
    EXPECT_EQ(middle, QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(regulator, QColor(0xF0, 0xF0, 0xF0));
}

// Required for the default circuit: valve 22.285 at 0.395 MPa, main pipe
// 22.285 over 5 m, middle 22.285 over 2 x 0.5 m, end pipe 7.428 over 1 m.
TEST_F(PipeWindow, TheListsOfferOnlyPartsThatReachWhatTheCircuitNeeds) {
    QStringList pv2, sv2, valveSeries, mainSeries, gp, endSeries, tn, tu;
    Run([&] {
        host->click("BtnCalculation");
        valveSeries = Series();
        pv2 = Models();
        PickSeries("SV2");
        sv2 = Models();
        host->click("BtnStepNext");
        mainSeries = Series();
        gp = Models();
        host->click("BtnStepNext");
        // Two Nexts lead from main over middle to the end step of the default three-end-pipe
        // circuit.
        host->click("BtnStepNext");
        endSeries = Series();
        PickSeries("TN");
        tn = Models();
        PickSeries("TU");
        tu = Models();
    });
    EXPECT_EQ(valveSeries, (QStringList{"PV2 pilot-operated 2-port solenoid valve",
                                        "AV2 air-operated 2-port valve for large flow",
                                        "SV2 stainless 2-port solenoid valve"}));
    // PV23-15 reaches 14.5 only; PV25-N25 is not sold here; PV24-20W is for
    // water; PV23-15X is no longer offered.
    EXPECT_EQ(pv2, (QStringList{"PV24-20", "PV25-25"}));
    EXPECT_EQ(sv2, (QStringList{"SV24-20", "SV25-25"}));
    EXPECT_EQ(mainSeries, (QStringList{"GP galvanized steel pipe", "SP stainless steel pipe Sch10S"}));
    // GP-10A reaches 12.9 over 5 m, GP-15A 23.1; GP-15AK is no longer offered.
    EXPECT_EQ(gp, (QStringList{"GP-15A", "GP-20A", "GP-25A", "GP-32A", "GP-40A", "GP-50A"}));
    // The end step offers four series; TN and TU are picked below.
    EXPECT_EQ(endSeries.size(), 4);
    // TN1075 reaches 6.6 over 1 m, TN1209 10.0; TU1208 7.52.
    EXPECT_EQ(tn, (QStringList{"TN1209", "TN1612"}));
    EXPECT_EQ(tu, (QStringList{"TU1208", "TU1611"}));
}

// The picked model row is painted a highlight colour, and it stays the chosen model after Next and
// then Return.
TEST_F(PipeWindow, TheChosenRowsAreHighlightedAndKeptWhenGoingBack) {
    QString model, again;
    QList<QColor> colours;
    Run([&] {
        host->click("BtnCalculation");
        PickSeries("AV2");
        PickModel("AV25-40");
        model = ChosenModel();
        QTableWidget* m = Grid("DbModel");
        for (int r = 0; r < m->rowCount(); ++r)
            colours << m->item(r, 0)->background().color();
        host->click("BtnStepNext");
        host->click("BtnStepReturn");
        again = ChosenModel();
    });
    EXPECT_EQ(model, "AV25-40");
    EXPECT_EQ(again, "AV25-40");
    ASSERT_EQ(colours.size(), 4);
    // AV25-40 is the third of the four AV2 models, so it alone carries the highlight.
    EXPECT_EQ(colours[2], QColor(0xC0, 0xDC, 0xC0));
    EXPECT_NE(colours[0], QColor(0xC0, 0xDC, 0xC0));
}

// Three failures in one window, each with its own message box in this order: no regulator, no
// valve, engine error -101.
TEST_F(PipeWindow, CircuitsTheCatalogueOrTheEngineCannotServeStopWithTheirMessage) {
    QString pageAfterRegulators, titleAfterRegulators, pageAfterValves, pageAfterEngine;
    Run([&] {
        // Above every regulator's inlet band.
        host->type("EdtSupply", "1.2");
        host->click("BtnCalculation");
        // Valve, main and middle lead to the end step; the fourth Next below asks the catalogue
        // for regulators.
        for (int i = 0; i < 3; ++i)
            host->click("BtnStepNext");
        host->click("BtnStepNext");
        // When no regulator is found, the window stays on the end step rather than moving on.
        pageAfterRegulators = Page();
        titleAfterRegulators = StepTitle();
        // 0.9 MPa at the nozzles needs valves for more than 1.0 MPa.
        host->click("BtnCancle");
        host->type("EdtSupply", "1.5");
        host->click("RbNozzle");
        host->type("EdtNozzle", "0.9");
        host->click("BtnCalculation");
        // A nozzle pressure of 0.9 finds no valve, so the calculation stops on the input page.
        pageAfterValves = Page();
        // A ratio of 1 is below what the supply reaches.
        host->type("EdtNozzle", "0.3");
        host->type("EdtSupply", "0.5");
        host->type("EdtCond", "1");
        host->click("BtnCalculation");
        pageAfterEngine = Page();
    });
    ASSERT_EQ(host->boxes.size(), 3u);
    EXPECT_EQ(host->boxes[0].text,
              "No regulator in the product list can feed this circuit at this supply pressure and flow. Choose "
              "other piping or change the supply pressure.");
    EXPECT_EQ(pageAfterRegulators, "Step");
    EXPECT_EQ(titleAfterRegulators, "End piping model selection");
    EXPECT_TRUE(host->boxes[1].text.startsWith("No valve in the product list"));
    EXPECT_EQ(pageAfterValves, "Input");
    EXPECT_TRUE(host->boxes[2].text.startsWith("ErrorCode=-101\nThe required index cannot be met"))
        << host->boxes[2].text.toStdString();
    EXPECT_EQ(pageAfterEngine, "Input");
}

// Unit choices convert the numbers of a row, leave empty Min. cells empty, and still hold when a
// second circuit is calculated.
TEST_F(PipeWindow, ResultUnitsConvertEveryCellKeepEmptyOnesAndHoldForTheNextResult) {
    QStringList one, three;
    QString p4Max, pressure;
    Run([&] {
        host->type("EdtNumberPiping", "1");
        host->click("RbNotUsed");
        host->click("BtnCalculation");
        for (int i = 0; i < 3; ++i)
            host->click("BtnStepNext");
        p4Max = Cell("StringGridResult", 2, 4);
        pressure = Cell("StringGridResult", 2, 3);
        // n_1 shows P4 in kPa(G), n_9 shows P3 in MPa absolute, and n_0 shows consumption in
        // m³/min.
        ChooseUnit("StringGridResult", 3, 4, "n_1");   // P4 in kPa(G)
        ChooseUnit("StringGridResult", 3, 3, "n_9");   // P3 in MPa absolute
        ChooseUnit("StringGridResult2", 2, 2, "n_0");  // consumption in m3/min
        one << Cell("StringGridResult", 1, 4) << Cell("StringGridResult", 2, 4) << Cell("StringGridResult", 3, 4)
            << Cell("StringGridResult", 1, 3) << Cell("StringGridResult", 2, 3) << Cell("StringGridResult2", 2, 2);
        // A press on a label or on the ratio row opens no menu.
        QTableWidget* g = Grid("StringGridResult2");
        // Row 1, column 2 of the second grid is the ratio row's unit cell; pressing it must leave
        // popShellMenu hidden.
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 2)).center());
        one << QString::number(host->find<QWidget>("popShellMenu")->isVisible());
        host->click("BtnReturn");
        host->type("EdtNumberPiping", "3");
        host->click("RbUsed");
        host->click("BtnCalculation");
        for (int i = 0; i < 5; ++i)
            host->click("BtnStepNext");
        three << Cell("StringGridResult", 1, 4) << Cell("StringGridResult", 2, 4) << Cell("StringGridResult", 3, 4)
              << Cell("StringGridResult", 3, 1) << Cell("StringGridResult", 3, 3);
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    ASSERT_EQ(one.size(), 7);
    EXPECT_EQ(one[0], "");
    // kPa is the MPa value times 1000, for example 0.3 MPa gives 300.
    EXPECT_DOUBLE_EQ(Number(one[1]), Number(p4Max) * 1000);
    EXPECT_EQ(one[2], "kPa(G)");
    EXPECT_EQ(one[3], "");
    // Absolute pressure adds 0.101325 MPa to the gauge value, compared to the four significant
    // digits shown.
    EXPECT_NEAR(Number(one[4]), Number(pressure) + 0.101325, 0.0001);  // four significant digits
    EXPECT_EQ(one[5], "m³/min(ANR)");
    EXPECT_EQ(one[6], "0");
    ASSERT_EQ(three.size(), 5);
    // Both P4 cells are above 100 because the kPa choice still holds for the three-branch result.
    EXPECT_GT(Number(three[0]), 100);  // both P4 cells in kPa
    EXPECT_GT(Number(three[1]), 100);
    EXPECT_EQ(three[2], "kPa(G)");
    EXPECT_EQ(three[3], "MPa(G)");  // P1 stays
    EXPECT_EQ(three[4], "MPa(abs)");
}

// seen collects, in this order, the nozzle, the disabled impinging field, both pressures after
// switching back, ratio and drop, the middle length through one and three end pipes, and the
// values after Reset.
TEST_F(PipeWindow, RadioPairsKeepTheValueTypedBeforeAndResetRestoresTheDefaults) {
    QStringList seen;
    Run([&] {
        host->click("RbNozzle");
        // A field that a radio switch disables shows empty and is not enabled.
        seen << host->text("EdtNozzle") << QString::number(host->enabled("EdtImping")) << host->text("EdtImping");
        host->type("EdtNozzle", "0.25");
        host->click("RbImping");
        host->type("EdtImping", "0.08");
        host->click("RbNozzle");
        seen << host->text("EdtNozzle");
        host->click("RbImping");
        seen << host->text("EdtImping") << QString::number(host->enabled("BtnNozzle"));
        host->click("RbPressure");
        seen << host->text("EdtCond") << host->text("EdtPressure");
        // One end pipe: no middle pipe; back to three: its length again.
        host->type("EdtB", "0.75");
        host->type("EdtNumberPiping", "1");
        seen << QString::number(host->enabled("EdtB")) << host->text("EdtB");
        host->type("EdtNumberPiping", "3");
        seen << host->text("EdtB");
        // The Yes answer confirms the question that Reset asks.
        host->answers = {QMessageBox::Yes};
        host->click("BtnReset");
        // Reset brings back impinging 0.1, ratio 4, a disabled drop field and middle length 0.5.
        seen << host->text("EdtImping") << host->text("EdtCond") << QString::number(host->enabled("EdtPressure"))
             << host->text("EdtB");
    });
    EXPECT_EQ(seen, (QStringList{"0.3", "0", "", "0.25", "0.08", "0", "", "0.05", "0", "", "0.75", "0.1", "4", "0",
                                 "0.5"}));
}

// A field that a switch disables comes back as it was, typed (more places
// than its item shows) or written by the program (a converted value by
// the digits rule), never rewritten.
TEST_F(PipeWindow, SwitchedFieldsComeBackAsTheyWere) {
    QStringList seen;
    Run([&] {
        // Six decimal places are more than the item shows; the text must come back as typed.
        host->type("EdtB", "0.123456");
        host->type("EdtNumberPiping", "1");
        host->type("EdtNumberPiping", "3");
        seen << host->text("EdtB");
        host->click("RbNozzle");
        // n_6 converts the nozzle field from MPa to psi.
        host->chooseUnit("BtnNozzle", "n_6");  // psi
        seen << host->text("EdtNozzle");
        host->click("RbImping");
        host->click("RbPressure");
        host->click("RbNozzle");
        seen << host->text("EdtNozzle");
        host->type("EdtPressure", "0.0123456");
        host->click("RbCond");
        host->click("RbPressure");
        seen << host->text("EdtPressure");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0], "0.123456");
    // 0.3 × 145.0378 ≈ 43.511 psi.
    EXPECT_NEAR(seen[1].toDouble(), 0.3 * 145.0378, 0.001);  // 0.3 MPa in psi
    // Switching away and back again does not rewrite the converted text.
    EXPECT_EQ(seen[2], seen[1]);
    EXPECT_EQ(seen[3], "0.0123456");
}

// The chart of a case whose branches differ much: the Min. line leaves the
// Max. line after P2.
TEST_F(PipeWindow, ThePressureChartRendersBothLines) {
    // The saved case sets Max. to 0.45, 0.4, 0.38, 0.35, 0.12 and Min. for P3 to P5 to 0.3, 0.25,
    // 0.08.
    folder->write("History.ini", SavedCase({0.45, 0.4, 0.38, 0.35, 0.12, 0.3, 0.25, 0.08}));
    QImage chart;
    QList<QPointF> min;
    QString unit;
    Run([&] {
        chart = host->widget("Chart1")->grab().toImage();
        min = ChartLine(0);
        unit = host->find<QChartView>("Chart1")->chart()->axes(Qt::Vertical).value(0)->titleText();
    });
    EXPECT_EQ(unit, "MPa(G)");  // the unit of the chart's numbers
    ASSERT_FALSE(chart.isNull());
    // The grabbed chart is saved to the test folder so it can be looked at.
    EXPECT_TRUE(chart.save(path("chart.png")));
    // The Min. line starts at P2's single value (x 1, 0.4) and then follows the Min. pressures of
    // P3 to P5 at x 2 to 4.
    EXPECT_EQ(min, (QList<QPointF>{{1, 0.4}, {2, 0.3}, {3, 0.25}, {4, 0.08}}));
    int red = 0, blue = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            const QColor c = chart.pixelColor(x, y);
            // Pixels counted as strongly red belong to the Max. line, and strongly blue ones to
            // the Min. line.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            blue += c.blue() > 180 && c.red() < 60;
        }
    // More than 100 pixels of each colour shows that both lines were drawn, not just listed.
    EXPECT_GT(red, 100);  // the Max. line
    EXPECT_GT(blue, 100);  // the Min. line
}

}  // namespace
}  // namespace vrx::pipesel::testing
