#pragma once
// The print dialog of the cost window and its report: five inputs and the
// resulting cost with title, registrant, date and comment, printed,
// previewed or exported as an HTML page.
#include "CostReport.h"
#include "print/PrintRes.h"
#include "print/ReportPrintDialog.h"
#include "print/SetSavePath.h"

#include <array>
#include <memory>

namespace vrx::air_cost {

class TfrmCompressedAirCost;

// The report form: a page header with the titles, a detail band with the
// inputs and the result, a page footer with the comment and the version.
class TfrmReport2_1 : public frame::TPrintResForm {
    Q_OBJECT
public:
    explicit TfrmReport2_1(QWidget* parent = nullptr);

    report::TQRLabel *qLblPageTile, *qLblTitle, *qLblReg, *qLblDate;
    report::TQRLabel *qLblModalName, *qLblInputTitle, *qLblResultTitle;
    // QRLabel1 .. QRLabel18: name, value and unit of the five inputs and the result.
    std::array<report::TQRLabel*, 18> rows{};
    report::TQRLabel *qlblMem, *labVersion;
};

class TfrmPrint2_1 : public frame::TReportPrintDialog {
    Q_OBJECT
public:
    TfrmPrint2_1(const TfrmCompressedAirCost& window, QWidget* parent = nullptr);
    ~TfrmPrint2_1() override;

    void btnSaveClick() override;

    // The report form filled from the window and this dialog (made when
    // there is none); the texts it was filled with.
    CostReportTexts FillCostReport();
    TfrmReport2_1& report();

protected:
    frame::TPrintResForm* printForm() override { return &report(); }
    void fillReport() override { FillCostReport(); }

private:
    const TfrmCompressedAirCost& window_;
    std::unique_ptr<TfrmReport2_1> report_;
    std::unique_ptr<frame::TfrmSetSavePath> savePath_;
};

}  // namespace vrx::air_cost
