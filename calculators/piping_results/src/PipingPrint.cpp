/*
 * Fills, prints and exports the piping report of the window it is set on. FillReport reads the
 * window's content, adds the dialog's own texts and fills the report form kept with the dialog.
 * btnSaveClick writes the same texts as an HTML page, with the two pictures of that filling.
 */
#include "PipingPrint.h"

#include "print/HtmlReport.h"
#include "locale/MainDB.h"
#include "locale/SystemSettings.h"
#include "report/Report.h"

#include <QPainter>
#include <algorithm>

namespace vrx::piping {

TPipingPrintDialog::TPipingPrintDialog(const char* name, ReportLayout layout, const HtmlPageStyle& style,
                                       QWidget* parent)
    : frame::TReportPrintDialog(name, parent, frame::TPrintDialogTitle::Print),
      layout_(std::move(layout)),
      style_(style) {
    doCreate();
}

TPipingPrintDialog::~TPipingPrintDialog() = default;

TPipingReportForm& TPipingPrintDialog::reportForm() {
    if (!report_)
        report_ = std::make_unique<TPipingReportForm>(layout_);
    // Kept with the dialog between fillings: in the language of this one.
    report_->Localize();
    return *report_;
}

PipingReportTexts TPipingPrintDialog::FillReport() {
    // Without a window the report is filled from empty content; filled_ keeps it for the export's
    // pictures.
    filled_ = window_ ? window_->reportContent() : PipingReportContent{};
    PipingReportTexts t;
    takeDialogTexts(t);
    t.calculatorName = filled_.calculatorName;
    t.labels = filled_.labels;
    // Labels 45 to 75 copied from the window are replaced by the result table's texts.
    SetResultLabels(t, filled_.results);
    t.version = QStringLiteral("Version: ") + frame::Settings().versionText;
    reportForm().fill(t, filled_.circuit, filled_.chart);
    return t;
}

void TPipingPrintDialog::btnSaveClick() {
    frame::TVrxDataModule* dm = frame::DataModule();
    // Each exported page fills the report anew, so the page and its pictures come from one
    // filling.
    frame::ExportHtmlFiles(savePath_, dm ? &dm->QryTemp2 : nullptr, [this](const QString& pageName) {
        const QStringList page = BuildPipingHtml(FillReport(), layout_, style_);
        return std::vector<frame::ExportFile>{
            {pageName, frame::HtmlPageBytes(page)},
            {CircuitPictureFile(), frame::PictureBytes(SideBySide(filled_.circuit))},
            {ChartPictureFile(), frame::PictureBytes(filled_.chart)}};
    });
}

QImage SideBySide(const std::array<QImage, 3>& pictures) {
    int width = 0, tallest = 0;
    for (const QImage& p : pictures) {
        width += p.width();
        tallest = std::max(tallest, p.height());
    }
    // E.g. pictures of 100x80, 100x60 and 200x120 give 400x80, with the third cut off below 80;
    // with no pictures at all the result is a 1x1 white image.
    const int height = pictures[0].isNull() ? tallest : pictures[0].height();
    QImage out(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    int x = 0;
    for (const QImage& p : pictures) {
        painter.drawImage(x, 0, p);
        x += p.width();
    }
    return out;
}

}  // namespace vrx::piping
