#pragma once
// The composition's print dialog (TfrmPrint1_5): title, registrant, date
// and comment of the report, and its buttons Export to HTML, PrintSet,
// Print, Preview and Close; the report form laid out for the composition
// (one A4 page). Both are made once per library, on first use.
#include "CompositionReport.h"
#include "print/ReportPrintDialog.h"
#include "print/PrintRes.h"

#include <QImage>
#include <array>

namespace vrx::report {
class TQRBand;
class TQRLabel;
class TQRShape;
class TQRImage;
class TQRSysData;
}  // namespace vrx::report

namespace vrx::composition {

class TCompositionCaclForm;

// The report form as the composition lays it out.
class TCompositionReportForm : public frame::TPrintResForm {
    Q_OBJECT
public:
    TCompositionReportForm();

    report::TQRBand *PageHeaderBand1, *DetailBand1, *PageFooterBand1;
    report::TQRLabel *LblPageTile, *LblTitle, *LblRegistrant, *LblDate;
    report::TQRSysData* QRSysData1;
    report::TQRImage* QRImage2;
    report::TQRLabel *LblModalName, *LblInputTitle, *LblResultTitle, *QRLabel78, *labVersion;
    report::TQRShape* QRShapeRect;
    std::array<report::TQRShape*, 5> QRShapeC{};   // QRShapeC1 .. QRShapeC5
    std::array<report::TQRShape*, 10> QRShapeR{};  // QRShapeR1 .. QRShapeR10
    // QRLabel1 .. QRLabel77 (index 0 unused).
    std::array<report::TQRLabel*, 78> QRLabel{};

    // Every label emptied, then the content: `gridRows` is the grid's row
    // count (header included, 3 to 11); `picture` the pattern's picture.
    void fill(const CompositionReportData& data, int gridRows, const QImage& picture);
};

class TfrmPrint1_5 : public frame::TReportPrintDialog {
    Q_OBJECT
public:
    TfrmPrint1_5();

    void setWindow(TCompositionCaclForm* window) { window_ = window; }
    void btnSaveClick() override;

    // What the report shows now: the window's parts and results with the
    // dialog's title, registrant, date and comment.
    CompositionReportData reportData() const;
    TCompositionReportForm& reportForm();

protected:
    frame::TPrintResForm* printForm() override { return &reportForm(); }
    void fillReport() override;

private:
    TCompositionCaclForm* window_ = nullptr;
};

// The library's print dialog over the window (made on first use).
void ShowPrintDialog(TCompositionCaclForm& window);

}  // namespace vrx::composition
