#pragma once
// The print dialog of both piping calculators (TfrmPrint2_10 of the pipe
// selection, TfrmPrint2_11 of the characteristic calculator derive from
// it): title, registrant, date and comment of the report, and its buttons
// Export to HTML, PrintSet, Print, Preview and Close. It fills the
// library's report form from what the window shows and prints it,
// previews it, or exports it as an HTML page with its two pictures.
#include "PipingReportForm.h"
#include "FrmPrintSave.h"
#include "SetSavePath.h"

#include <QImage>
#include <array>
#include <functional>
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

class TPipingPrintDialog : public frame::TFrmReportPrint {
    Q_OBJECT
public:
    TPipingPrintDialog(const char* name, ReportLayout layout, const HtmlPageStyle& style, QWidget* parent = nullptr);
    ~TPipingPrintDialog() override;

    // What the window shows now (set while the dialog is up).
    std::function<PipingReportContent()> content;

    void btnPrintClick() override;
    void btnPreviewClick() override;
    void btnPrintSetClick() override;
    void btnSaveClick() override;

    // The report form filled from the window and this dialog (made when
    // there is none); the texts it was filled with.
    PipingReportTexts FillReport();
    TPipingReportForm& reportForm();
    const ReportLayout& layout() const { return layout_; }

private:
    ReportLayout layout_;
    HtmlPageStyle style_;
    std::unique_ptr<TPipingReportForm> report_;
    std::unique_ptr<frame::TfrmSetSavePath> savePath_;
    PipingReportContent filled_;
};

// "Image.bmp": the three circuit pictures side by side, as high as the
// first (the tallest when the first is missing).
QImage SideBySide(const std::array<QImage, 3>& pictures);
// A picture as the bytes of a bitmap file.
QByteArray BitmapBytes(const QImage& picture);

// The library's print dialog (made by `make` on first use and kept until
// the library is unloaded) shown modally over what `content` gives.
void ShowPipingPrintDialog(const std::function<TPipingPrintDialog*()>& make,
                           const std::function<PipingReportContent()>& content);

}  // namespace vrx::piping
