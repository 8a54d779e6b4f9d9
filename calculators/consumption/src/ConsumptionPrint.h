#pragma once
// The print dialog of the list of systems (TfrmPrint1_7): title,
// registrant, date and comment, and Export to HTML, PrintSet, Print,
// Preview and Close; and the report form that prints the list, one block
// per system. The dialog is made once per library, on first use; its
// report form lives as long, so that the printer chosen in the set-up is
// the one the next Print uses.
#include "ConsumptionReport.h"
#include "print/FrmPrintSave.h"
#include "print/PrintRes.h"
#include "print/SetSavePath.h"

#include <array>
#include <memory>

namespace vrx::report {
class TQRBand;
class TQRDBText;
class TQRLabel;
class TableDataSet;
}  // namespace vrx::report

namespace vrx::consumption {

class TAirConsumptionForm;

// The report form as the list of systems lays it out.
class TConsumptionReportForm : public frame::TPrintResForm {
    Q_OBJECT
public:
    TConsumptionReportForm();

    report::TQRBand *PageHeaderBand1, *DetailBand1, *SummaryBand1, *PageFooterBand1;
    report::TQRLabel *LblPageTile, *LblTitle, *LblRegistrant, *LblDate, *LblModalName, *labVersion;
    std::array<report::TQRDBText*, 5> QRDBText{};  // QRDBText1 .. QRDBText5
    // QRLabel1 .. QRLabel75 (index 0 unused): 1-5 the column captions, 6-68
    // the yellow box (row by row, group by group: label, value, unit), 69-71
    // and 74-75 the totals, 72 the cost line, 73 the comment.
    std::array<report::TQRLabel*, 76> QRLabel{};

    // The content; the systems print one block each, in list order.
    void fill(const ConsumptionReportData& data);

private:
    ConsumptionReportData data_;
    std::shared_ptr<report::TableDataSet> systems_;
    void buildPageHeader();
    void buildDetail();
    void buildSummary();
    void buildPageFooter();
    // QRLabel<n>, placed on the band.
    report::TQRLabel* numbered(QWidget* band, int n, int x, int y, int w, int h = 18,
                               ui::TAlignment a = ui::TAlignment::taLeftJustify);
    void fillSystem(int index);
};

class TfrmPrint1_7 : public frame::TFrmPrintSave {
    Q_OBJECT
public:
    TfrmPrint1_7();
    ~TfrmPrint1_7() override;

    // Texts of the report, localised by their tags, never shown.
    ui::TLabel *lblRepTtile, *lblOutput, *lblInput;

    void setWindow(TAirConsumptionForm* window) { window_ = window; }
    void FormShow();
    void btnSaveClick() override;
    void btnPrintSetClick() override;
    void btnPrintClick() override;
    void btnPreviewClick() override;

    // What the report shows now: the window's list with this dialog's
    // title, registrant, date and comment.
    ConsumptionReportData reportData() const;
    TConsumptionReportForm& reportForm();

private:
    TAirConsumptionForm* window_ = nullptr;
    std::unique_ptr<TConsumptionReportForm> report_;
    std::unique_ptr<frame::TfrmSetSavePath> savePath_;
    ConsumptionReportData fillReport();
};

// The library's print dialog over the window (made on first use).
void ShowPrintDialog(TAirConsumptionForm& window);

}  // namespace vrx::consumption
