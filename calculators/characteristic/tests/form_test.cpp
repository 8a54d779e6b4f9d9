// The characteristic window as a user works it, entered through the
// library's export: typed conductances calculated to the engine's
// pressures, one end piping, the regulator's caption, and the result rows'
// units.
#include "FormHost.h"

#include <QMessageBox>

namespace vrx::charact::testing {
namespace {

using Window = FormHost;

TEST_F(Window, TypedConductancesGiveTheEnginesPressuresOnTheResultPage) {
    QString page, focus, supplyRow;
    QList<QPointF> max, min;
    Run([&] {
        host->type("EdtSonic_A", "8");
        host->type("EdtCrit_C", "0.25");
        host->click("BtnCalculation");
        page = PageName("Notebook1");
        focus = host->focusName();
        supplyRow = Cell("StringGridResult", 0, 1);
        EXPECT_EQ(Cell("StringGridResult", 1, 0), "Min.");
        EXPECT_EQ(Cell("StringGridResult", 0, 3), "Pressure (P3)");
        EXPECT_EQ(Cell("StringGridResult2", 0, 1), "Conductance ratio");
        TUpperPipeInRec in = DefaultIn();
        in.RES_MAINPIPE_C = 8;
        TUpperPipeOutRec out = DefaultOut();
        out.EndB = 0.25;
        ExpectResults(Engine(in, out), true);
        max = ChartLine(1);
        min = ChartLine(0);
        // The chart's marks are pressures in MPa(G), whatever the rows show.
        EXPECT_EQ(host->find<QChartView>("Chart1")->chart()->axes(Qt::Vertical).value(0)->titleText(), "MPa(G)");
        // The summaries of the inputs.
        EXPECT_EQ(Cell("StringGridInput1", 0, 9), "0.5 MPa(G)");
        EXPECT_EQ(Cell("StringGridInput2", 1, 1), "8");
        EXPECT_EQ(Cell("StringGridInput2", 0, 3), "Middle piping (B)");
        EXPECT_EQ(Cell("StringGridInput2", 1, 8), "0.25");
        EXPECT_EQ(Cell("StringGridInput3", 2, 2), "mm");
        EXPECT_EQ(RowCount("StringGridList"), 1);  // nothing composed: the header only
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(page, "Result");
    EXPECT_EQ(focus, "FocusPark");
    EXPECT_EQ(supplyRow, "Supply pressure");
    // The chart plots the values as computed: the Max. line through P1 to
    // P5, the Min. line from P2.
    TUpperPipeInRec in = DefaultIn();
    in.RES_MAINPIPE_C = 8;
    TUpperPipeOutRec out = DefaultOut();
    out.EndB = 0.25;
    const TUpperPipeOutRec e = Engine(in, out);
    ASSERT_EQ(max.size(), 5);
    ASSERT_EQ(min.size(), 4);
    EXPECT_EQ(max[2], QPointF(2, e.RES_EDA_MAX));
    EXPECT_EQ(max[4], QPointF(4, e.RES_WORKP_MAX));
    EXPECT_EQ(min[0], QPointF(1, e.RES_MAIN_P));
    EXPECT_EQ(min[3], QPointF(4, e.RES_WORKP_MIN));
}

TEST_F(Window, OneEndPipingLeavesOutPipeBAndItsMinCells) {
    bool fieldsB = true, searchB = true, gridB = true;
    QString sonicB;
    QList<QPointF> min;
    Run([&] {
        host->type("EdtNumberPiping", "1");
        fieldsB = host->enabled("EdtSonic_B") || host->enabled("EdtCrit_B");
        searchB = host->enabled("BtnSerch_B") || host->enabled("BtnClear_B");
        gridB = host->enabled("StringGrid2");
        sonicB = host->text("EdtSonic_B");
        host->click("BtnCalculation");
        ExpectResults(Engine(DefaultIn(1), DefaultOut(1)), false);
        min = ChartLine(0);
        // Back to two: pipe B's value comes back.
        host->click("SkinButton6");
        host->type("EdtNumberPiping", "2");
        EXPECT_EQ(host->text("EdtSonic_B"), "5");
        EXPECT_TRUE(host->enabled("BtnSerch_B"));
        EXPECT_FALSE(host->enabled("BtnClear_B"));  // nothing composed
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_FALSE(fieldsB);
    EXPECT_FALSE(searchB);
    EXPECT_FALSE(gridB);
    EXPECT_EQ(sonicB, "");
    EXPECT_EQ(min.size(), 4);  // the Min. line is drawn for one end piping too
}

TEST_F(Window, ARegulatorLabelsTheSupplyAndTheFirstResultRowAsItsOutletPressure) {
    QString label, row, back;
    Run([&] {
        host->click("RbUsed");
        label = Label("LblSupply");
        host->click("BtnCalculation");
        row = Cell("StringGridResult", 0, 1);
        EXPECT_EQ(Cell("StringGridInput1", 0, 1), "Used");
        EXPECT_EQ(Cell("StringGridInput1", 0, 8), "Regulator outlet pressure");
        TUpperPipeInRec in = DefaultIn();
        in.UseRegulator = 1;
        ExpectResults(Engine(in, DefaultOut()), true);
        host->click("SkinButton6");
        host->click("RbNotUsed");
        back = Label("LblSupply");
    });
    EXPECT_EQ(label, "Regulator outlet pressure");
    EXPECT_EQ(row, "Regulator outlet pressure");
    EXPECT_EQ(back, "Supply pressure");
}

// P4 in kPa: both its cells converted, its unit named; the next result
// keeps the unit while P1 stays in MPa. One end piping: the empty Min.
// cells stay empty.
TEST_F(Window, AResultRowKeepsTheUnitPickedForItForTheNextResults) {
    Run([&] {
        host->click("BtnCalculation");
        const TUpperPipeOutRec e = Engine(DefaultIn(), DefaultOut());
        ChooseUnit("StringGridResult", 3, 4, "n_1");
        EXPECT_EQ(Cell("StringGridResult", 3, 4), "kPa(G)");
        // Converted from the engine's values, not from the MPa texts.
        EXPECT_NEAR(Number(Cell("StringGridResult", 1, 4)), e.RES_NOZZLE_MIN * 1000, 0.05);
        EXPECT_NEAR(Number(Cell("StringGridResult", 2, 4)), e.RES_NOZZLE_MAX * 1000, 0.05);
        // A press on a label or on the ratio's unit cell opens no menu.
        EXPECT_FALSE(host->chooseCellUnit("StringGridResult", 0, 4, "n_1"));
        EXPECT_FALSE(host->chooseCellUnit("StringGridResult2", 2, 1, "n_1"));

        host->click("SkinButton6");
        host->type("EdtNumberPiping", "1");
        host->click("BtnCalculation");
        const TUpperPipeOutRec one = Engine(DefaultIn(1), DefaultOut(1));
        EXPECT_EQ(Cell("StringGridResult", 3, 4), "kPa(G)");
        EXPECT_NEAR(Number(Cell("StringGridResult", 2, 4)), one.RES_NOZZLE_MAX * 1000, 0.05);
        EXPECT_EQ(Cell("StringGridResult", 1, 4), "");
        EXPECT_EQ(Cell("StringGridResult", 3, 1), "MPa(G)");
        EXPECT_EQ(Cell("StringGridResult", 2, 1), Digits(one.RES_PRESS, 3));
        // The five places of P5 until its unit is changed.
        EXPECT_EQ(Cell("StringGridResult", 2, 5).section(u'.', 1).size(), 5);
        ChooseUnit("StringGridResult", 3, 5, "n_1");
        EXPECT_EQ(Cell("StringGridResult", 1, 5), "");
        EXPECT_NEAR(Number(Cell("StringGridResult", 2, 5)), one.RES_WORKP_MAX * 1000, 0.05);
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// Pipe B's fields, emptied while one end piping needs no middle pipe, come
// back as typed (more places than their items show) and are what is used.
TEST_F(Window, PipeBsFieldsComeBackAsTypedAndAreUsed) {
    QStringList seen;
    Run([&] {
        host->type("EdtSonic_B", "5.123456");
        host->type("EdtCrit_B", "0.345678");
        host->type("EdtNumberPiping", "1");
        seen << host->text("EdtSonic_B") << host->text("EdtCrit_B");
        host->type("EdtNumberPiping", "3");
        seen << host->text("EdtSonic_B") << host->text("EdtCrit_B");
        host->click("BtnCalculation");
        TUpperPipeInRec in = DefaultIn();
        in.RES_EDAKANPIPE_C = 5.123456;
        TUpperPipeOutRec out = DefaultOut();
        out.MidB = 0.345678;
        ExpectResults(Engine(in, out), true);
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(seen, (QStringList{"", "", "5.123456", "0.345678"}));
}

TEST_F(Window, AnInputOutsideItsLimitsIsReportedAndNothingIsCalculated) {
    QString page, focus;
    Run([&] {
        host->type("EdtCrit_B", "1.5");
        host->click("BtnCalculation");
        page = PageName("Notebook1");
        focus = host->focusName();
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "Critical pressure ratio b(0.01 ~ 0.99)");
    EXPECT_EQ(page, "Input");
    EXPECT_EQ(focus, "EdtCrit_B");
}

}  // namespace
}  // namespace vrx::charact::testing
