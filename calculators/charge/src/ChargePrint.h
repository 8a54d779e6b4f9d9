#pragma once
// The charge calculator's print dialog (TfrmPrint1_6): title, registrant,
// date and comment of the report and its buttons Export to HTML, PrintSet,
// Print, Preview and Close; the report form laid out for the calculator
// (one A4 page with the inputs, the results, the chart and the view
// point). Both are made once per library, on first use.
#include "ChargeReport.h"
#include "print/ReportPrintDialog.h"
#include "print/PrintRes.h"
#include "print/SetSavePath.h"

#include <QImage>
#include <array>
#include <memory>

namespace vrx::report {
class TQRBand;
class TQRLabel;
class TQRShape;
class TQRImage;
}  // namespace vrx::report

namespace vrx::charge {

class TChargeCaclForm;
struct ReportTable;

class TChargeReportForm : public frame::TPrintResForm {
    Q_OBJECT
public:
    TChargeReportForm();
    ~TChargeReportForm() override;

    report::TQRLabel *LblPageTile, *LblTitle, *LblRegistrant, *LblDate;
    report::TQRLabel *LblModalName, *LblInputTitle, *LblResultTitle, *labVersion;
    // QRLabel1 .. QRLabel81 (index 0 unused; 81 is the comment).
    std::array<report::TQRLabel*, kReportLabels + 2> QRLabel{};
    report::TQRImage* QRImage1;

    // Every label emptied, then the content.
    void fill(const ReportHead& head, const ReportLabels& labels, const QImage& chart, const QString& version);

private:
    std::unique_ptr<ReportTable> results_, views_;

    // A column of a table's rows.
    struct Column {
        int x, width;
        ui::TAlignment alignment;
    };
    void buildHeader();
    void buildInputLabels(QWidget* detail);
    void buildResultTable(QWidget* detail);
    void buildViewTable(QWidget* detail);
    void buildFooter();
    // QRLabel<n> on `band`.
    report::TQRLabel* label(QWidget* band, int n, int x, int y, int w,
                            ui::TAlignment a = ui::TAlignment::taLeftJustify);
    // The four rows of a table, their labels numbered from `first` on.
    void tableRows(QWidget* band, int first, int top, std::initializer_list<Column> columns);
};

class TfrmPrint1_6 : public frame::TReportPrintDialog {
    Q_OBJECT
public:
    TfrmPrint1_6();
    ~TfrmPrint1_6() override;

    void setWindow(TChargeCaclForm* window) { window_ = window; }
    void btnSaveClick() override;

    ReportHead reportHead() const;
    TChargeReportForm& reportForm();
    // The report form filled from the window and this dialog.
    void FillReport();

protected:
    frame::TPrintResForm* printForm() override { return &reportForm(); }
    void fillReport() override { FillReport(); }

private:
    TChargeCaclForm* window_ = nullptr;
    std::unique_ptr<frame::TfrmSetSavePath> savePath_;
};

// The library's print dialog over the window (made on first use).
void ShowPrintDialog(TChargeCaclForm& window);

}  // namespace vrx::charge
