/*
 * Builds the charge calculator's printed report with fixed pixel geometry and fills it from the
 * window. The form has a page header, one detail band (titles, input labels, result table, chart
 * image, view-point table) and a footer. Every numbered label is kept in QRLabel by its number, so
 * fill can copy ReportLabels by index. FillReport reads the window's result sheet and chart into
 * the form; btnSaveClick writes the same content as an HTML page plus the chart picture. With no
 * window set, every source is empty.
 */
#include "ChargePrint.h"

#include "ChargeCaclForm.h"
#include "locale/MainDB.h"
#include "print/ReportPrintDialog.h"
#include "locale/SystemSettings.h"
#include "os/NumberText.h"

namespace vrx::charge {

namespace {

using namespace report;

// The chart as the report and the page show it.
const QSize kChartSize(629, 383);

// Height is fixed at 17 and autosize is off, so the label keeps the given width and alignment
// whatever its text.
TQRLabel* Text(QWidget* band, const QString& name, int x, int y, int w, ui::TAlignment a = ui::TAlignment::taLeftJustify) {
    auto* l = new TQRLabel(band, name);
    l->setBounds(x, y, w, 17);
    l->setAutoSize(false);
    l->setAlignment(a);
    return l;
}

TQRShape* Shape(QWidget* band, TQRShapeType type, int x, int y, int w, int h) {
    return frame::ReportShape(band, QString(), type, x, y, w, h);
}

// A section title: white on black, centred.
TQRLabel* Title(QWidget* band, const char* name, int y) {
    // The width of 320 from x 8 spans the left half of the page.
    TQRLabel* l = Text(band, QString::fromLatin1(name), 8, y, 320, ui::TAlignment::taCenter);
    l->setColor(ui::clBlack);
    l->setFontColor(ui::clWhite);
    l->setFontSize(10);  // 13 pixels
    return l;
}

// Table geometry: the results at 40,339 (450 wide), the view point at 283,833 (398 wide).
constexpr int kResultTop = 339, kViewTop = 833, kHeaderHeight = 22, kRowHeight = 21;

}  // namespace

// A ruled table of a header and up to four rows.
struct ReportTable {
    TQRShape* box = nullptr;
    std::vector<TQRShape*> columns;
    std::array<TQRShape*, 4> rules{};

    // Outer box of header plus four rows (22 + 4 * 21 = 106 high), one vertical line per column x,
    // and one rule above each row at top + 22 + r * 21 - 1; for the results at 339 the rules lie
    // at 360, 381, 402 and 423.
    ReportTable(QWidget* band, int x, int top, int width, std::initializer_list<int> columnXs) {
        const int height = kHeaderHeight + 4 * kRowHeight;
        box = Shape(band, TQRShapeType::qrsRectangle, x, top, width, height);
        for (int cx : columnXs)
            columns.push_back(Shape(band, TQRShapeType::qrsVertLine, cx, top, 2, height));
        for (int r = 0; r < 4; ++r)
            rules[static_cast<size_t>(r)] =
                Shape(band, TQRShapeType::qrsHorLine, x, top + kHeaderHeight + r * kRowHeight - 1, width, 2);
    }
    // As high as its rows.
    void showRows(int rows) {
        // Box and column lines shrink to the shown rows, e.g. two rows give 22 + 42 = 64; the
        // rules of hidden rows are disabled.
        const int height = kHeaderHeight + rows * kRowHeight;
        box->setHeight(height);
        for (TQRShape* c : columns)
            c->setHeight(height);
        for (int r = 0; r < 4; ++r)
            rules[static_cast<size_t>(r)]->setEnabled(r < rows);
    }
};

// ============================================================ report form

TChargeReportForm::~TChargeReportForm() = default;

// The detail band is 833 + 22 + 84 + 4 = 943 high, just enough for the view table. The chart at y
// 449 starts below the result table (339 + 106 = 445) and ends at 449 + 383 = 832, one pixel above
// the view table. doCreate runs last, after every control exists.
TChargeReportForm::TChargeReportForm() {
    setObjectName(QStringLiteral("frmReport1_6"));
    QuickRep1->setMarginsMm(10, 8, 10, 8);
    buildHeader();
    auto* detail = new TQRBand(QuickRep1, TQRBandType::rbDetail, QStringLiteral("DetailBand1"));
    detail->setHeight(kViewTop + kHeaderHeight + 4 * kRowHeight + 4);
    LblModalName = Title(detail, "LblModalName", 0);
    LblInputTitle = Title(detail, "LblInputTitle", 20);
    LblResultTitle = Title(detail, "LblResultTitle", 320);
    buildInputLabels(detail);
    buildResultTable(detail);
    QRImage1 = new TQRImage(detail, QStringLiteral("QRImage1"));
    QRImage1->setBounds(40, 449, kChartSize.width(), kChartSize.height());
    QRImage1->setStretch(true);
    buildViewTable(detail);
    buildFooter();
    doCreate();
}

// Two rules at 37 and 60 frame the bold line of title, registrant and date; the print date and
// time sit at the right above the first rule.
void TChargeReportForm::buildHeader() {
    auto* header = new TQRBand(QuickRep1, TQRBandType::rbPageHeader, QStringLiteral("PageHeaderBand1"));
    header->setHeight(64);
    LblPageTile = Text(header, QStringLiteral("LblPageTile"), 1, 1, 715, ui::TAlignment::taCenter);
    LblPageTile->setHeight(25);
    LblPageTile->setFontSize(11);  // 15 pixels
    LblPageTile->setFontStyle(true, false, false);
    auto* printed = new TQRSysData(header, QStringLiteral("QRSysData1"));
    printed->setData(TQRSysDataType::qrsDateTime);
    printed->setAutoSize(false);
    printed->setAlignment(ui::TAlignment::taRightJustify);
    printed->setBounds(575, 20, 140, 16);
    printed->setFontSize(7);
    frame::AddReportLogo(header, QStringLiteral("QRImage2"), 8, 2, 32);
    Shape(header, TQRShapeType::qrsHorLine, 1, 37, 713, 2);
    LblTitle = Text(header, QStringLiteral("LblTitle"), 8, 40, 268);
    LblRegistrant = Text(header, QStringLiteral("LblRegistrant"), 280, 40, 236);
    LblDate = Text(header, QStringLiteral("LblDate"), 520, 40, 195);
    for (TQRLabel* l : {LblTitle, LblRegistrant, LblDate})
        l->setFontStyle(true, false, false);
    Shape(header, TQRShapeType::qrsHorLine, 1, 60, 713, 2);
}

// The label is both made and stored at QRLabel[n], named QRLabel<n>; n must lie within the array.
TQRLabel* TChargeReportForm::label(QWidget* band, int n, int x, int y, int w, ui::TAlignment a) {
    QRLabel[static_cast<size_t>(n)] = Text(band, QStringLiteral("QRLabel%1").arg(n), x, y, w, a);
    return QRLabel[static_cast<size_t>(n)];
}

// Numbering runs row by row, so cell (r, c) gets first + r * columns + c; for the results from 51
// with four columns that is 51 to 66, for the view point from 69 with three, 69 to 80.
void TChargeReportForm::tableRows(QWidget* band, int first, int top, std::initializer_list<Column> columns) {
    int n = first;
    for (int r = 0; r < 4; ++r)
        for (const Column& c : columns)
            label(band, n++, c.x, top + kHeaderHeight + r * kRowHeight + 2, c.width, c.alignment);
}

// Inputs: the first section on the left, two sections on the right.
void TChargeReportForm::buildInputLabels(QWidget* detail) {
    // Label 1 is the first section heading; the five left rows give triples 2 to 16 (name,
    // right-aligned value, unit).
    label(detail, 1, 42, 44, 300)->setFontStyle(false, false, true);
    const int leftRows[] = {70, 93, 118, 141, 164};
    for (int r = 0; r < 5; ++r) {
        label(detail, 2 + 3 * r, 55, leftRows[r], 156);
        label(detail, 3 + 3 * r, 211, leftRows[r], 50, ui::TAlignment::taRightJustify);
        label(detail, 4 + 3 * r, 275, leftRows[r], 115);
    }
    // Labels 17 and 27 are the silver headings of the two right-hand sections, at y 67 and 155.
    for (int n : {17, 27}) {
        label(detail, n, 400, n == 17 ? 67 : 155, 279)->setColor(ui::clSilver);
    }
    const int rightRows[] = {90, 112, 134, 179, 202, 225, 248, 271, 293, 315};
    for (int r = 0; r < 10; ++r) {
        // The first three rows take labels 18 to 26, the remaining seven 28 to 48, skipping
        // heading 27; e.g. r 4 gives 31, 32, 33.
        const int n = r < 3 ? 18 + 3 * r : 28 + 3 * (r - 3);
        label(detail, n, 400, rightRows[r], 150);
        label(detail, n + 1, 551, rightRows[r], 51, ui::TAlignment::taRightJustify);
        label(detail, n + 2, 615, rightRows[r], 100);
    }
}

// Results: a table of four columns.
void TChargeReportForm::buildResultTable(QWidget* detail) {
    const ui::TAlignment left = ui::TAlignment::taLeftJustify, right = ui::TAlignment::taRightJustify;
    // Column lines at 210, 315 and 421 split the 450-wide table; labels 49 and 50 title the second
    // and third columns.
    results_ = std::make_unique<ReportTable>(detail, 40, kResultTop, 450, std::initializer_list<int>{210, 315, 421});
    label(detail, 49, 212, kResultTop + 3, 102, ui::TAlignment::taCenter);
    label(detail, 50, 317, kResultTop + 3, 103, ui::TAlignment::taCenter);
    tableRows(detail, 51, kResultTop, {{44, 164, left}, {212, 99, right}, {317, 100, right}, {425, 62, left}});
    // The rows in a smaller font, so that the longer names fit.
    for (int n = 2; n <= 48; ++n)
        if (n != 17 && n != 27)
            QRLabel[static_cast<size_t>(n)]->setFontSize(8);
}

// The view point: a table of three columns.
void TChargeReportForm::buildViewTable(QWidget* detail) {
    const ui::TAlignment left = ui::TAlignment::taLeftJustify, right = ui::TAlignment::taRightJustify;
    // Column lines at 504 and 597 split the table from 283 to 681 into name, time and pressure
    // columns.
    views_ = std::make_unique<ReportTable>(detail, 283, kViewTop, 398, std::initializer_list<int>{504, 597});
    // Its column titles carry their units: a smaller font, two lines where
    // one is not enough.
    for (const auto& [n, x, w] : {std::array<int, 3>{67, 506, 90}, std::array<int, 3>{68, 599, 81}}) {
        TQRLabel* title = label(detail, n, x, kViewTop + 1, w, ui::TAlignment::taCenter);
        // Two pixels under the header height, so the wrapped title stays inside the header cell.
        title->setHeight(kHeaderHeight - 2);
        title->setWordWrap(true);
        title->setFontSize(7);
    }
    tableRows(detail, 69, kViewTop, {{287, 215, left}, {506, 86, right}, {599, 78, right}});
}

void TChargeReportForm::buildFooter() {
    auto* footer = new TQRBand(QuickRep1, TQRBandType::rbPageFooter, QStringLiteral("PageFooterBand1"));
    footer->setHeight(44);
    // Label 81 holds the report comment, outside the detail band's numbering.
    QRLabel[81] = Text(footer, QStringLiteral("QRLabel81"), 10, 5, 700);
    labVersion = Text(footer, QStringLiteral("labVersion"), 415, 24, 300, ui::TAlignment::taRightJustify);
    labVersion->setFontSize(7);
}

void TChargeReportForm::fill(const ReportHead& h, const ReportLabels& l, const QImage& chart, const QString& version) {
    // Clearing first means labels the current mode leaves unset show no text from an earlier
    // report.
    ClearReportLabels();
    frame::FillReportTitles(*this, h);
    for (int n = 1; n <= kReportLabels; ++n)
        QRLabel[static_cast<size_t>(n)]->setCaption(l[n]);
    // Heading 27 shows only in the mode with a second section.
    QRLabel[27]->setEnabled(l.secondSection);
    QRLabel[81]->setCaption(h.comment);
    labVersion->setCaption(version);
    QRImage1->setPicture(chart);
    // Label 59 is the first cell of the third result row (51 + 4 * 2), so an empty one means only
    // two rows were filled; label 75 (69 + 3 * 2) plays the same part for the view table.
    results_->showRows(l[59].isEmpty() ? 2 : 4);
    views_->showRows(l[75].isEmpty() ? 2 : 4);
}

// ================================================================= dialog

TfrmPrint1_6::TfrmPrint1_6() : frame::TReportPrintDialog("frmPrint1_6") { doCreate(); }

TfrmPrint1_6::~TfrmPrint1_6() = default;

TChargeReportForm& TfrmPrint1_6::reportForm() { return frame::KeptUntilExit<TChargeReportForm>(); }

ReportHead TfrmPrint1_6::reportHead() const {
    ReportHead h;
    takeDialogTexts(h);
    // The calculator name is the window's subtitle, empty when no window is set.
    h.calculatorName = window_ ? window_->lblSubTitle->caption() : QString();
    return h;
}

void TfrmPrint1_6::FillReport() {
    const ReportLabels labels = window_ ? FillReportLabels(window_->resultSheet()) : ReportLabels{};
    const QImage chart = window_ ? window_->chartPicture(kChartSize, 2) : QImage();
    reportForm().fill(reportHead(), labels, chart, QStringLiteral("Version: ") + frame::Settings().versionText);
}

void TfrmPrint1_6::btnSaveClick() {
    frame::TVrxDataModule* dm = frame::DataModule();
    // The callback also refills the printed form, then builds the page from freshly computed
    // labels; the chart is saved under ChartPictureName, the name the page's image refers to, so
    // page and picture go together. Without a data module nullptr is passed on.
    frame::ExportHtmlFiles(savePath_, dm ? &dm->QryTemp2 : nullptr, [this](const QString& pageName) {
        FillReport();
        const ReportLabels labels = window_ ? FillReportLabels(window_->resultSheet()) : ReportLabels{};
        std::vector<frame::ExportFile> files{{pageName, frame::HtmlPageBytes(BuildHtml(reportHead(), labels))}};
        if (window_)
            files.push_back({ChartPictureName(), frame::PictureBytes(window_->chartPicture(kChartSize))});
        return files;
    });
}

void ShowPrintDialog(TChargeCaclForm& window) {
    frame::ShowKeptDialog<TfrmPrint1_6>(window);
}

}  // namespace vrx::charge
