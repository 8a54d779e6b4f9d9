/*
 * Lays out the GLS report form and drives it from the print dialog. The form's constructor places
 * a page header, then a detail band whose numbered labels hold the medium (36), the required and
 * mode captions (1, 2), nine input lines (3–29) and two result lines (30–35). The band also holds
 * the window's picture and the chart, and a footer holds the comment (37) and version.
 * `fillReport` collects the window's chart and picture with `reportData()` and hands them to
 * `fill`. The HTML export fills the report too, then writes the page and a separate chart file.
 * The form comes from `KeptUntilExit` and the dialog from `ShowKeptDialog`.
 */
#include "GlsPrint.h"

#include "GlsForm.h"
#include "GlsWindowReport.h"
#include "print/HtmlReport.h"
#include "locale/MainDB.h"
#include "chart/XYChart.h"

namespace vrx::gls {

namespace {

using namespace report;

// Where the input lines begin and how far apart they are.
constexpr int kLinesTop = 118, kLineStep = 24;
// This is 118 + 9·24 + 14 = 348, the line below the nine input lines plus a 14-pixel gap.
constexpr int kResultsTop = kLinesTop + 9 * kLineStep + 14;

// The chart painted at the report's size; the window's chart keeps its own.
QImage ReportChart(ui::TXYChart& chart) {
    // Painted at 561 by 381 for the printed page.
    return chart.picture(QSize(kReportChartWidth, kReportChartHeight)).toImage();
}

}  // namespace

// ============================================================ report form

TGlsReportForm::TGlsReportForm() {
    QuickRep1->setMarginsMm(10, 10, 10, 10);
    const frame::ReportPageHeader header = frame::AddReportPageHeader(QuickRep1);
    LblPageTile = header.LblPageTile;
    LblTitle = header.LblTitle;
    LblRegistrant = header.LblRegistrant;
    LblDate = header.LblDate;
    DetailBand1 = new TQRBand(QuickRep1, TQRBandType::rbDetail, QStringLiteral("DetailBand1"));
    // The band height is 348 + 2·24 + 40 + 381 + 10 = 827, enough for the result lines, the chart
    // and a margin.
    DetailBand1->setHeight(kResultsTop + 2 * kLineStep + 40 + kReportChartHeight + 10);

    // Detail: the calculator, the medium and its mode, the inputs, the
    // results and the chart.
    LblModalName = frame::ReportText(DetailBand1, QStringLiteral("LblModalName"), 6, 6, 420, 22);
    LblModalName->setFontSize(12);
    LblModalName->setFontStyle(true, false, false);
    LblInputTitle = frame::ReportText(DetailBand1, QStringLiteral("LblInputTitle"), 6, 36, 220, 20);
    frame::ReportSectionStyle(LblInputTitle);
    QRImage2 = new TQRImage(DetailBand1, QStringLiteral("QRImage2"));
    QRImage2->setBounds(512, 4, 200, 108);
    QRImage2->setStretch(true);
    QRImage2->setCenter(true);
    auto label = [this](int n, int x, int y, int w) {
        // Stores the new label at index n and returns it, so the caller can style it.
        QRLabel[static_cast<size_t>(n)] = frame::ReportText(DetailBand1, QStringLiteral("QRLabel%1").arg(n), x, y, w);
        return QRLabel[static_cast<size_t>(n)];
    };
    label(36, 6, 66, 300)->setFontStyle(false, false, true);
    label(1, 40, 92, 240);
    label(2, 290, 92, 200);
    // Lines of caption, value (right-aligned) and unit.
    auto line = [&](int first, int y) {
        label(first, 40, y, 240);
        label(first + 1, 290, y, 150)->setAlignment(ui::TAlignment::taRightJustify);
        label(first + 2, 452, y, 200);
    };
    // Line i uses labels 3+3i to 5+3i at y = 118 + 24i. For example, i = 8 places labels 27–29 at
    // y = 310.
    for (int i = 0; i < 9; ++i)
        line(3 + 3 * i, kLinesTop + i * kLineStep);
    LblResultTitle = frame::ReportText(DetailBand1, QStringLiteral("LblResultTitle"), 6, kResultsTop, 220, 20);
    frame::ReportSectionStyle(LblResultTitle);
    // The result lines are labels 30–32 at y = 378 and labels 33–35 at y = 402.
    line(30, kResultsTop + 30);
    line(33, kResultsTop + 30 + kLineStep);
    QRImage1 = new TQRImage(DetailBand1, QStringLiteral("QRImage1"));
    // The chart is centred across 718 pixels, giving x = (718 − 561) / 2 = 78. Its top is y = 348
    // + 30 + 48 + 10 = 436, below the second result line.
    QRImage1->setBounds((718 - kReportChartWidth) / 2, kResultsTop + 30 + 2 * kLineStep + 10, kReportChartWidth,
                        kReportChartHeight);
    QRImage1->setStretch(true);

    // Footer: the comment and the version.
    const frame::ReportPageFooter footer = frame::AddReportPageFooter(QuickRep1, QStringLiteral("QRLabel37"));
    QRLabel[37] = footer.comment;
    labVersion = footer.labVersion;
    doCreate();
}

void TGlsReportForm::fill(const GlsReportData& d, const QImage& chart, const QImage& picture) {
    // Everything is emptied first, so nothing from an earlier fill carries over.
    ClearReportLabels();
    frame::FillReportTitles(*this, d);
    QRLabel[36]->setCaption(d.medium);
    QRLabel[1]->setCaption(d.requiredCaption);
    QRLabel[2]->setCaption(d.modeCaption);
    auto put = [this](int first, const GlsReportLine& l) {
        QRLabel[static_cast<size_t>(first)]->setCaption(l.caption);
        QRLabel[static_cast<size_t>(first + 1)]->setCaption(l.value);
        QRLabel[static_cast<size_t>(first + 2)]->setCaption(l.unit);
    };
    for (int i = 0; i < 9; ++i)
        put(3 + 3 * i, d.inputs[static_cast<size_t>(i)]);
    put(30, d.results[0]);
    put(33, d.results[1]);
    QRLabel[37]->setCaption(d.comment);
    labVersion->setCaption(d.version);
    QRImage1->setPicture(chart);
    QRImage2->setPicture(picture);
}

// ================================================================= dialog

TfrmPrint4_1::TfrmPrint4_1() : frame::TReportPrintDialog("frmPrint4_1") { doCreate(); }

TfrmPrint4_1::~TfrmPrint4_1() = default;

TGlsReportForm& TfrmPrint4_1::reportForm() { return frame::KeptUntilExit<TGlsReportForm>(); }

GlsReportData TfrmPrint4_1::reportData() const {
    // Without a window, the report has only the dialog's texts on empty data.
    GlsReportData d = window_ ? WindowReport(*window_) : GlsReportData{};
    takeDialogTexts(d);
    return d;
}

void TfrmPrint4_1::fillReport() {
    QImage chart, picture;
    if (window_) {
        // With no window set, the chart and picture stay null images.
        chart = ReportChart(*window_->Chart1);
        picture = window_->DBImage1->picture().toImage();
    }
    reportForm().fill(reportData(), chart, picture);
}

void TfrmPrint4_1::btnSaveClick() {
    frame::TVrxDataModule* dm = frame::DataModule();
    // QryTemp2 is passed when a data module exists; otherwise null is passed.
    frame::ExportHtmlFiles(savePath_, dm ? &dm->QryTemp2 : nullptr, [this](const QString& pageName) {
        fillReport();
        // The page shows the chart from beside it, at the window's size.
        std::vector<frame::ExportFile> files{{pageName, frame::HtmlPageBytes(GlsHtmlLines(reportData()))}};
        if (window_)
            files.push_back({kChartFile, frame::PictureBytes(window_->Chart1->picture().toImage())});
        return files;
    });
}

void ShowPrintDialog(TGLSForm& window) {
    frame::ShowKeptDialog<TfrmPrint4_1>(window);
}

}  // namespace vrx::gls
