#pragma once
// The air-blow nozzle's print dialog (TfrmPrint2_9) and its report form
// (one A4 page: the inputs, the section table, the consumption and the
// four charts). Both are made at the first Print and kept while the
// library is loaded.
#include "BlowReport.h"
#include "print/FrmPrintSave.h"
#include "print/PrintRes.h"

#include <QImage>
#include <array>

namespace vrx::report {
class TQRBand;
class TQRLabel;
class TQRImage;
class TQRShape;
class TQRSysData;
}  // namespace vrx::report

namespace vrx::blow {

class TfrmNewCalcAirBlowNozzle;

class TBlowReportForm : public frame::TPrintResForm {
    Q_OBJECT
public:
    TBlowReportForm();

    // Rows of the inputs: the pipe length's row, and the distance's row
    // when it stays below it (else it takes the pipe length's place).
    static constexpr int kPipeRowTop = 150, kDistanceRowTop = 178;
    // The chart pictures, in report pixels.
    static constexpr int kChartWidth = 340, kChartHeight = 250;

    report::TQRBand *PageHeaderBand1, *DetailBand1, *PageFooterBand1;
    report::TQRLabel *LblPageTile, *QRLblTitle, *QRLblRegistrant, *QRLblDate;
    report::TQRSysData* QRSysData1;
    report::TQRLabel *LblModalName, *LblInputTitle, *LblResultTitle, *labVersion;
    // QRLabel1 .. QRLabel36 (index 0 unused).
    std::array<report::TQRLabel*, 37> QRLabel{};
    std::array<report::TQRImage*, 4> QRImage{};  // QRImage1 .. QRImage4
    report::TQRShape* QRShapeTable;

    // Every label emptied, then the texts and the four chart pictures.
    void fill(const BlowReportTexts& texts, const std::array<QImage, 4>& charts);

private:
    void buildPageHeader();
    void buildInputs();
    void buildSectionTable();
    void buildConsumptionAndCharts();
};

class TfrmPrint2_9 : public frame::TFrmPrintSave {
    Q_OBJECT
public:
    TfrmPrint2_9();

    // Section titles of the report, localised by their tags, never shown.
    ui::TLabel *LblInputValue, *LblCalculationResult, *lblRepTtile;

    void setWindow(TfrmNewCalcAirBlowNozzle* window) { window_ = window; }
    void FormShow();
    void btnSaveClick() override;
    void btnPrintSetClick() override;
    void btnPrintClick() override;
    void btnPreviewClick() override;

    // The window's inputs and results with this dialog's texts.
    BlowReportTexts reportTexts() const;
    TBlowReportForm& reportForm();
    // The report filled with what the window shows now.
    void FillReport();

private:
    TfrmNewCalcAirBlowNozzle* window_ = nullptr;
    void tellExportFailed(const QString& detail);
};

// The library's print dialog over the window (made on first use).
void ShowPrintDialog(TfrmNewCalcAirBlowNozzle& window);

}  // namespace vrx::blow
