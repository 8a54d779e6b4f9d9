#pragma once
// The print dialog of both piping calculators (TfrmPrint2_10 of the pipe
// selection, TfrmPrint2_11 of the characteristic calculator derive from
// it): title, registrant, date and comment of the report, and its buttons
// Export to HTML, PrintSet, Print, Preview and Close. It fills its report
// form from what the window shows and prints it, previews it, or exports
// it as an HTML page with its two pictures. A library keeps its dialog
// until it is unloaded (frame::ShowKeptDialog).
#include "PipingReportForm.h"
#include "print/ReportPrintDialog.h"
#include "print/SetSavePath.h"

#include <QImage>
#include <array>
#include <memory>

namespace vrx::piping {

// What the window gives its report: its name, the texts of its input
// labels and of labels 43 and 44, the circuit pictures of its result page,
// the chart and the result table as shown.
struct PipingReportContent {
    QString calculatorName;
    std::array<QString, kReportLabels> labels;
    std::array<QImage, 3> circuit;
    QImage chart;
    ResultTable results;
};

// A piping window as its print dialog reads it.
class PipingReportWindow {
public:
    virtual PipingReportContent reportContent() const = 0;

protected:
    ~PipingReportWindow() = default;
};

class TPipingPrintDialog : public frame::TReportPrintDialog {
    Q_OBJECT
public:
    TPipingPrintDialog(const char* name, ReportLayout layout, const HtmlPageStyle& style, QWidget* parent = nullptr);
    ~TPipingPrintDialog() override;

    // The window whose report this is (set while the dialog shows).
    void setWindow(const PipingReportWindow* window) { window_ = window; }
    void btnSaveClick() override;

    // The report form filled from the window and this dialog (made when
    // there is none); the texts it was filled with.
    PipingReportTexts FillReport();
    TPipingReportForm& reportForm();
    const ReportLayout& layout() const { return layout_; }

protected:
    frame::TPrintResForm* printForm() override { return &reportForm(); }
    void fillReport() override { FillReport(); }

private:
    ReportLayout layout_;
    HtmlPageStyle style_;
    const PipingReportWindow* window_ = nullptr;
    std::unique_ptr<TPipingReportForm> report_;
    std::unique_ptr<frame::TfrmSetSavePath> savePath_;
    PipingReportContent filled_;
};

// "Image.bmp": the three circuit pictures side by side, as high as the
// first (the tallest when the first is missing).
QImage SideBySide(const std::array<QImage, 3>& pictures);

}  // namespace vrx::piping
