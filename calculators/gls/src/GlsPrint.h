#pragma once
// The GLS print dialog (TfrmPrint4_1): title, registrant, date and comment
// of the report, and its buttons Export to HTML, PrintSet, Print, Preview
// and Close; the report form laid out for the GLS calculator (one A4 page
// with the flow chart). Both are made once per library, on first use.
#include "GlsReport.h"
#include "print/PrintRes.h"
#include "print/ReportPrintDialog.h"
#include "print/SetSavePath.h"

#include <QImage>
#include <array>
#include <memory>

namespace vrx::gls {

class TGLSForm;

// The chart as the report prints it (561 by 381 pixels).
constexpr int kReportChartWidth = 561, kReportChartHeight = 381;

class TGlsReportForm : public frame::TPrintResForm {
    Q_OBJECT
public:
    TGlsReportForm();

    report::TQRLabel *LblPageTile, *LblTitle, *LblRegistrant, *LblDate;
    report::TQRBand* DetailBand1;
    report::TQRImage *QRImage1, *QRImage2;
    report::TQRLabel *LblModalName, *LblInputTitle, *LblResultTitle, *labVersion;
    // QRLabel1 .. QRLabel37 (index 0 unused).
    std::array<report::TQRLabel*, 38> QRLabel{};

    // Every label emptied, then the content, the chart and the page's picture.
    void fill(const GlsReportData& data, const QImage& chart, const QImage& picture);
};

class TfrmPrint4_1 : public frame::TReportPrintDialog {
    Q_OBJECT
public:
    TfrmPrint4_1();
    ~TfrmPrint4_1() override;

    void setWindow(TGLSForm* window) { window_ = window; }
    void btnSaveClick() override;

    // What the report shows now: the window's page with the dialog's
    // title, registrant, date and comment.
    GlsReportData reportData() const;
    TGlsReportForm& reportForm();

protected:
    frame::TPrintResForm* printForm() override { return &reportForm(); }
    void fillReport() override;

private:
    TGLSForm* window_ = nullptr;
    std::unique_ptr<frame::TfrmSetSavePath> savePath_;
};

// The library's print dialog over the window (made on first use).
void ShowPrintDialog(TGLSForm& window);

}  // namespace vrx::gls
