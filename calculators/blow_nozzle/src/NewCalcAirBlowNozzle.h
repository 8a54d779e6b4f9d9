#pragma once
// The air-blow nozzle window (calculator 39): a single hole or a hole at
// the end of a pipe, its inlet pressure, diameter, pipe length and the
// distance to the target; the consumption and the centre pressure,
// velocity and jet diameter at three distances in two grids whose units
// the user switches, four charts of the jet, history files, the report and
// its HTML page. Layout and wiring; the rules are in BlowNozzleRules, the
// engine call in JetCalculation, the charts' content in JetCharts.
#include "BlowNozzleRules.h"
#include "BlowReport.h"
#include "calc/CalculatorWindow.h"
#include "JetCalculation.h"
#include "JetCharts.h"
#include "NewCalcSupport.h"
#include "layout/ResultGrid.h"
#include "ResultValid.h"
#include "chart/XYChart.h"
#include "ui/Notebook.h"

#include <QImage>
#include <array>
#include <memory>

namespace vrx::blow {

class TfrmNewCalcAirBlowNozzle : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame3> {
    Q_OBJECT
public:
    explicit TfrmNewCalcAirBlowNozzle(QWidget* parent = nullptr);
    ~TfrmNewCalcAirBlowNozzle() override;

    // Inputs (right column).
    ui::TLabel* lblType;
    ui::TRadioButton *rbtnType1, *rbtnType2;
    ui::TLabel *lblNozzleInPress, *lblNozzleDiameter, *lblPipeLength, *lblDistance;
    ui::TRichEdit *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;  // P0, d, x, L
    ui::TLabel *Label8, *Label9, *Label10, *Label12;                // their units
    ui::TLabel* labVersion;

    // Picture page and chart page.
    ui::TNotebook* nbMain;
    ui::TImage *img1, *dbImg1;
    ui::TXYChart *ChartP1, *ChartV1, *ChartPB1, *ChartVB1;

    // Results.
    ui::TLabel* Label13;
    ui::TStringGrid *sgResult1, *sgResult3;

    // Texts the grids and charts take (never shown).
    ui::TLabel *ChartP1Top, *ChartV1Top, *ChartP1Left, *ChartV1Left, *AllChartBottom, *ChartPB1Top, *ChartVB1Top,
        *ChartPB1VB1Left, *sgResult1Col1, *sgResult1Col2, *sgResult1Col3, *sgResult1Col4, *sgResult3Left;
    ui::TLabel *mm, *mpa, *ms, *dm3;

    void rbtnType1Click();
    void rbtnType2Click();
    void ComboBox1Change();
    void sbtnCalcClick();
    void sgResult1MouseDown(int x, int y);
    void sgResult3MouseDown(int x, int y);
    void skbtnPrintClick();

    // Whether the shown results belong to the shown inputs.
    bool resultValid() const { return valid_ && valid_->valid(); }
    // What the report shows now (the print dialog adds its own texts).
    BlowReportTexts reportTexts() const;
    // The four charts as pictures laid out at `size`, `scale` pixels a point.
    std::array<QImage, 4> chartPictures(const QSize& size, qreal scale = 1) const;

protected:
    std::unique_ptr<frame::TVrxDataModule> calcDataModule() override;
    void calcCreated() override;
    void calcShowing() override;
    void calcItemsLoaded() override;
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    void calcShown(bool fromHistory) override;
    void calcClosing() override;
    frame::HistoryExtras calcHistoryExtras() override;
    QStringList calcFormInfoKeyLines() override;

private:
    JetCalculation jet_;
    std::unique_ptr<support::TResultValid> valid_;
    // The result quantities in kResultUnits' order, kept in the engine's
    // units and shown in the units picked on the grids' unit cells.
    frame::ResultGrid results_;
    bool showing_ = false;

    void buildInputs();
    void buildResults();
    void buildCharts(QWidget* page);
    support::TDM* dm() const;

    void SetResultValid(bool valid);
    void ClearResults();
    void typeChanged(bool pipe);
    void runCheckedTypeHandler();
    void setUpResults();
    void showCharts();
    void fillGrids();
    void drawSectionCell(int col, int row, const QRect& rect, QPainter& canvas);
    void drawConsumptionCell(int col, int row, const QRect& rect, QPainter& canvas);
};

}  // namespace vrx::blow
