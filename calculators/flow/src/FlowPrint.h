#pragma once
// The flow calculator's print dialog (TfrmPrint1_4): title, registrant,
// date and comment of the report, and its buttons Export to HTML,
// PrintSet, Print, Preview and Close; the report form laid out for the
// flow calculator (one A4 page with the chart). Both are made once per
// library, on first use, and kept until it is unloaded.
#include "FlowReport.h"
#include "print/PrintRes.h"
#include "print/ReportPrintDialog.h"
#include "print/SetSavePath.h"

#include <QImage>
#include <array>
#include <memory>

namespace vrx::report {
class TQRLabel;
class TQRImage;
}  // namespace vrx::report

namespace vrx::flow {

class TFlowCaclForm;

// The report form as the flow calculator lays it out.
class TFlowReportForm : public frame::TPrintResForm {
    Q_OBJECT
public:
    TFlowReportForm();

    report::TQRLabel *LblPageTile, *LblTitle, *LblRegistrant, *LblDate;
    report::TQRLabel *LblModalName, *LblInputTitle, *LblResultTitle, *labVersion;
    report::TQRImage *QRImage1, *QRImage2;
    // QRLabel1 .. QRLabel24 (index 0 unused): the target (1, 2), the input
    // rows (3 to 17), the result rows (18 to 23), the comment (24).
    std::array<report::TQRLabel*, 25> QRLabel{};

    // Every label used is written; the chart's picture goes into QRImage1.
    void fill(const FlowReportData& data, const QImage& chart);
};

class TfrmPrint1_4 : public frame::TReportPrintDialog {
    Q_OBJECT
public:
    TfrmPrint1_4();
    ~TfrmPrint1_4() override;

    void setWindow(TFlowCaclForm* window) { window_ = window; }
    void btnSaveClick() override;

    // What the report shows now: the window's inputs and results with the
    // dialog's title, registrant, date and comment.
    FlowReportData reportData() const;
    TFlowReportForm& reportForm();

protected:
    frame::TPrintResForm* printForm() override { return &reportForm(); }
    void fillReport() override;

private:
    TFlowCaclForm* window_ = nullptr;
    std::unique_ptr<frame::TfrmSetSavePath> savePath_;
    QImage chart() const;
};

// The library's print dialog over the window (made on first use).
void ShowPrintDialog(TFlowCaclForm& window);

}  // namespace vrx::flow
