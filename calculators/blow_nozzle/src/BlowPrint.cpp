/*
 * Builds the blow-nozzle calculator's printed report and the dialog that prints or exports it.
 * TBlowReportForm lays out its controls once, at construction: a page header, five input rows, a
 * ruled four-by-four section table, a consumption line, four chart pictures and a footer. fill()
 * then sets every caption and picture from a BlowReportTexts and the charts. TfrmPrint2_9 joins
 * the window's texts with its own title, registrant, date and comment, fills the single report
 * form, and prints or previews it, or exports an HTML page with BMP charts. Both objects are
 * created on first use, reused afterwards and deleted by a post routine when the application ends.
 */
#include "BlowPrint.h"

#include "locale/DisplayFnc.h"
#include "locale/FontSet.h"
#include "print/HtmlReport.h"
#include "locale/MainDB.h"
#include "NewCalcAirBlowNozzle.h"
#include "layout/PlaceControl.h"
#include "print/ReportPrintDialog.h"
#include "print/SetSavePath.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/SystemSettings.h"
#include "os/NumberText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPointer>

namespace vrx::blow {

namespace {

using namespace report;
using frame::ReportShape;
using frame::ReportText;

// The section table: four columns over 700 pixels, four rows.
constexpr int kTableLeft = 9, kTableTop = 244, kRowHeight = 24;
// The widths add up to kTableWidth: 180 + 180 + 180 + 160 = 700.
constexpr int kColumnWidths[4] = {180, 180, 180, 160};
constexpr int kTableWidth = 700;
// The pictures of the charts: two rows of two.
constexpr int kChartsTop = 380;
// Charts are laid out at the report's size, with twice its pixels, so
// that they print sharply.
const QSize kChartPictureSize(TBlowReportForm::kChartWidth, TBlowReportForm::kChartHeight);
// Each chart is drawn with twice the pixels of its place on the report.
constexpr qreal kChartPictureScale = 2;
// The pictures beside the exported page, at the size the page shows them.
const QSize kPagePictureSize(400, 294);

// The labels of the inputs' rows (name, value, unit) and of the section
// table's rows (label 22 is the comment).
constexpr int kInputLabels[5][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 12, 13}, {14, 15, 16}};
// Each entry is the number of a QRLabel, which is also the index into the QRLabel array.
constexpr int kTableLabels[4][4] = {{17, 18, 19, 20}, {21, 23, 24, 25}, {26, 27, 28, 29}, {30, 31, 32, 33}};

// A section title: bold on silver.
void SectionStyle(TQRLabel* l) {
    l->setColor(ui::clSilver);
    l->setFontStyle(true, false, false);
}

// For example, 7 gives "QRLabel7", the name the report's localization looks up.
QString LabelName(int n) { return QStringLiteral("QRLabel%1").arg(n); }

// Encodes the image as BMP in memory for the export files; nothing is written to disk here.
QByteArray BmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The dialog and the report form of this library, kept until it is unloaded.
QPointer<TfrmPrint2_9>& Dialog() {
    // QPointer turns null if the dialog is deleted, so the null checks in ShowPrintDialog and
    // reportForm create a new one.
    static QPointer<TfrmPrint2_9> dialog;
    return dialog;
}
QPointer<TBlowReportForm>& Report() {
    static QPointer<TBlowReportForm> report;
    return report;
}
// Deleting a null pointer does nothing, so this holds even if the report form was never created.
void FreeAtExit() {
    delete Dialog().data();
    delete Report().data();
}

}  // namespace

// ============================================================ report form

TBlowReportForm::TBlowReportForm() {
    setObjectName(QStringLiteral("PrintResForm"));
    QuickRep1->setMarginsMm(10, 10, 10, 10);
    buildPageHeader();
    DetailBand1 = new TQRBand(QuickRep1, TQRBandType::rbDetail, QStringLiteral("DetailBand1"));
    // Holds the inputs and table above kChartsTop, then two chart rows with their 6-pixel gap and
    // 10 pixels to spare.
    DetailBand1->setHeight(kChartsTop + 2 * kChartHeight + 16);
    buildInputs();
    buildSectionTable();
    buildConsumptionAndCharts();
    // Footer: the comment and the version.
    const frame::ReportPageFooter footer = frame::AddReportPageFooter(QuickRep1, LabelName(22));
    PageFooterBand1 = footer.band;
    // The comment label lives in the footer band, not in the detail band, but keeps number 22 so
    // that fill can set it by number.
    QRLabel[22] = footer.comment;
    QRLabel[22]->setBounds(6, 4, 706, 30);
    labVersion = footer.labVersion;
    // Called only after every band and control exists, so that it sees the whole form.
    doCreate();
}

void TBlowReportForm::buildPageHeader() {
    // The title, then title, registrant and date between two rules; the
    // date printed with its time.
    const frame::ReportPageHeader header = frame::AddReportPageHeader(QuickRep1);
    PageHeaderBand1 = header.band;
    LblPageTile = header.LblPageTile;
    QRSysData1 = header.QRSysData1;
    // Shows the date together with the time.
    QRSysData1->setData(TQRSysDataType::qrsDateTime);
    QRSysData1->setBounds(560, 12, 152, 16);
    QRLblTitle = header.LblTitle;
    QRLblRegistrant = header.LblRegistrant;
    QRLblDate = header.LblDate;
    for (TQRLabel* l : {QRLblTitle, QRLblRegistrant, QRLblDate})
        l->setObjectName(QStringLiteral("QR") + l->objectName());
}

void TBlowReportForm::buildInputs() {
    // The calculator and its inputs (name, value, unit).
    LblModalName = ReportText(DetailBand1, QStringLiteral("LblModalName"), 6, 4, 500, 22);
    LblModalName->setFontSize(12);
    LblModalName->setFontStyle(true, false, false);
    LblInputTitle = ReportText(DetailBand1, QStringLiteral("LblInputTitle"), 6, 36, 260, 20);
    SectionStyle(LblInputTitle);
    for (int r = 0; r < 5; ++r) {
        // The rows sit 28 pixels apart: 66, 94, 122, 150 and 178.
        const int y = 66 + 28 * r;
        auto label = [&](int k, int x, int w) {
            TQRLabel* l = ReportText(DetailBand1, LabelName(k), x, y, w);
            // Stores the label under its own number, so that fill can reach it through
            // kInputLabels.
            return QRLabel[static_cast<size_t>(k)] = l;
        };
        label(kInputLabels[r][0], 40, 300);
        label(kInputLabels[r][1], 350, 150)->setAlignment(ui::TAlignment::taRightJustify);
        label(kInputLabels[r][2], 512, 200);
    }
}

void TBlowReportForm::buildSectionTable() {
    // The ruled table of the sections with its grey heading row.
    LblResultTitle = ReportText(DetailBand1, QStringLiteral("LblResultTitle"), 6, 214, 260, 20);
    SectionStyle(LblResultTitle);
    TQRShape* heading = ReportShape(DetailBand1, QStringLiteral("QRShapeHead"), TQRShapeType::qrsRectangle,
                                    kTableLeft, kTableTop, kTableWidth, kRowHeight);
    heading->setBrushColor(ui::clSilver);
    QRShapeTable = ReportShape(DetailBand1, QStringLiteral("QRShapeTable"), TQRShapeType::qrsRectangle, kTableLeft,
                               kTableTop, kTableWidth, 4 * kRowHeight);
    for (int r = 1; r < 4; ++r)
        ReportShape(DetailBand1, QStringLiteral("QRShapeR%1").arg(r), TQRShapeType::qrsHorLine, kTableLeft,
                    kTableTop + r * kRowHeight - 1, kTableWidth, 2);
    int x = kTableLeft;
    for (int c = 0; c < 3; ++c) {
        // Rules go after the first three columns only, at x = 189, 369 and 549; the table's right
        // edge is the rectangle's own side.
        x += kColumnWidths[c];
        ReportShape(DetailBand1, QStringLiteral("QRShapeC%1").arg(c + 1), TQRShapeType::qrsVertLine, x - 1,
                    kTableTop, 2, 4 * kRowHeight);
    }
    for (int r = 0; r < 4; ++r) {
        int cx = kTableLeft;
        for (int c = 0; c < 4; ++c) {
            const int n = kTableLabels[r][c];
            TQRLabel* l =
                ReportText(DetailBand1, LabelName(n), cx + 4, kTableTop + r * kRowHeight + 3, kColumnWidths[c] - 8);
            // The heading row is centred, and the result rows are right-justified so that their
            // numbers line up.
            l->setAlignment(r == 0 ? ui::TAlignment::taCenter : ui::TAlignment::taRightJustify);
            QRLabel[static_cast<size_t>(n)] = l;
            cx += kColumnWidths[c];
        }
    }
}

void TBlowReportForm::buildConsumptionAndCharts() {
    // Just below the table: 244 + 4 × 24 + 12 = 352.
    const int y = kTableTop + 4 * kRowHeight + 12;
    QRLabel[34] = ReportText(DetailBand1, LabelName(34), kTableLeft, y, 390);
    QRLabel[34]->setAlignment(ui::TAlignment::taRightJustify);
    QRLabel[35] = ReportText(DetailBand1, LabelName(35), kTableLeft + 400, y, 190);
    QRLabel[35]->setAlignment(ui::TAlignment::taRightJustify);
    QRLabel[36] = ReportText(DetailBand1, LabelName(36), kTableLeft + 600, y, 100);
    for (int i = 0; i < 4; ++i) {
        auto* image = new TQRImage(DetailBand1, QStringLiteral("QRImage%1").arg(i + 1));
        // Image i goes in column i % 2 and row i / 2; for example image 3 sits one chart width
        // plus 20 to the right and one chart height plus 6 down.
        image->setBounds(kTableLeft + (i % 2) * (kChartWidth + 20), kChartsTop + (i / 2) * (kChartHeight + 6),
                         kChartWidth, kChartHeight);
        image->setStretch(true);
        QRImage[static_cast<size_t>(i)] = image;
    }
}

void TBlowReportForm::fill(const BlowReportTexts& t, const std::array<QImage, 4>& charts) {
    // The form is reused between fillings, so old captions are cleared before the new ones are
    // set.
    ClearReportLabels();
    LblPageTile->setCaption(t.pageTitle);
    QRLblTitle->setCaption(t.titleLine);
    QRLblRegistrant->setCaption(t.registrantLine);
    QRLblDate->setCaption(t.dateLine);
    LblModalName->setCaption(t.modelName);
    LblInputTitle->setCaption(t.inputTitle);
    LblResultTitle->setCaption(t.resultTitle);

    for (size_t r = 0; r < 5; ++r)
        for (size_t c = 0; c < 3; ++c)
            QRLabel[static_cast<size_t>(kInputLabels[r][c])]->setCaption(t.inputs[r][c]);
    // Without a pipe the distance takes the pipe length's row.
    const bool pipe = !t.inputs[kPipeLengthRow][0].isEmpty();
    for (int n : {14, 15, 16})
        QRLabel[static_cast<size_t>(n)]->setTop(pipe ? kDistanceRowTop : kPipeRowTop);

    for (size_t r = 0; r < 4; ++r)
        for (size_t c = 0; c < 4; ++c)
            QRLabel[static_cast<size_t>(kTableLabels[r][c])]->setCaption(t.results[r][c]);
    for (size_t i = 0; i < 3; ++i)
        QRLabel[34 + i]->setCaption(t.consumption[i]);
    for (size_t i = 0; i < 4; ++i)
        QRImage[i]->setPicture(charts[i]);
    QRLabel[22]->setCaption(t.comment);
    labVersion->setCaption(t.version);
    QuickRep1->setReportTitle(t.pageTitle);
}

// ================================================================= dialog

TfrmPrint2_9::TfrmPrint2_9() {
    setObjectName(QStringLiteral("frmPrint2_9"));
    QWidget* area = panClient;
    // These hidden labels only carry localizable captions; the first two become the report's
    // section titles in reportTexts.
    LblInputValue = frame::PlaceControl<ui::TLabel>(area, "LblInputValue", 820010001, 0, 0, 10, 10);
    LblInputValue->setCaption(QStringLiteral("Input Values"));
    LblCalculationResult = frame::PlaceControl<ui::TLabel>(area, "LblCalculationResult", 820010013, 0, 0, 10, 10);
    LblCalculationResult->setCaption(QStringLiteral("Calculation Result"));
    lblRepTtile = frame::PlaceControl<ui::TLabel>(area, "lblRepTtile", 820030001, 0, 0, 10, 10);
    lblRepTtile->setCaption(QStringLiteral("Report"));
    for (ui::TLabel* l : {LblInputValue, LblCalculationResult, lblRepTtile})
        l->setVisible(false);
    OnShow = [this](ui::Component*) { FormShow(); };
    doCreate();
}

void TfrmPrint2_9::FormShow() {
    // Without a data module the dialog keeps its design captions.
    if (frame::TVrxDataModule* dm = frame::DataModule())
        frame::LocalizeForm(*this, 3000, dm->QryTemp, frame::Settings().languageName, hintLineHandler());
    // A ConvertError from the font set is swallowed, so the dialog still opens.
    try {
        frame::ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
    // The dialog is titled with the calculator's name.
    if (window_)
        lblTitle->setCaption(window_->lblSubTitle->caption());
    centerOnScreen();
}

TBlowReportForm& TfrmPrint2_9::reportForm() {
    // Created only on the first call, then kept; it is localized again on each call, because the
    // language may have changed.
    if (!Report())
        Report() = new TBlowReportForm();
    // Kept between fillings: in the language of this one.
    Report()->Localize();
    return *Report();
}

BlowReportTexts TfrmPrint2_9::reportTexts() const {
    // Without a window the calculator's texts start out as defaults, and only the dialog's own
    // fields are filled.
    BlowReportTexts t = window_ ? window_->reportTexts() : BlowReportTexts{};
    // Each line is the localized caption, a colon, then the user's text, for example "Title:Plant
    // 2".
    t.titleLine = lblPrintTitle->caption() + u':' + edtTitle->getText();
    t.registrantLine = LblRegistrant->caption() + u':' + edtReg->getText();
    t.dateLine = lblDate->caption() + u':' + dateText();
    t.inputTitle = LblInputValue->caption();
    t.resultTitle = LblCalculationResult->caption();
    t.comment = memComment->text();
    return t;
}

void TfrmPrint2_9::FillReport() {
    std::array<QImage, 4> charts;
    // Without a window the charts stay as four default images.
    if (window_)
        charts = window_->chartPictures(kChartPictureSize, kChartPictureScale);
    reportForm().fill(reportTexts(), charts);
}

void TfrmPrint2_9::btnPrintClick() {
    FillReport();
    // FillReport has already built the report, so printing shows the current texts.
    reportForm().QuickRep1->print();
}

void TfrmPrint2_9::btnPreviewClick() {
    FillReport();
    reportForm().QuickRep1->preview();
}

// Opens printer setup without filling the report.
void TfrmPrint2_9::btnPrintSetClick() { reportForm().QuickRep1->printerSetup(); }

void TfrmPrint2_9::btnSaveClick() {
    frame::TVrxDataModule* dm = frame::DataModule();
    frame::TfrmSetSavePath path;
    if (dm)
        path.setQuery(&dm->QryTemp);
    path.showModal();
    // Returns before filling or writing anything when the user cancels the save-path dialog.
    if (!path.okFlag())
        return;
    // The HTML page is built from a fresh reportTexts(), not from the filled report form.
    FillReport();
    const QString page = path.ediFileName->getText() + QStringLiteral(".html");
    std::vector<frame::ExportFile> files{{page, frame::HtmlPageBytes(BuildHtmlPage(reportTexts()))}};
    if (window_) {
        // The pictures are made at the size the page shows them, without the print scale.
        const std::array<QImage, 4> pictures = window_->chartPictures(kPagePictureSize);
        for (size_t i = 0; i < pictures.size(); ++i)
            files.push_back({kChartPictures[i], BmpBytes(pictures[i])});
    }
    QString error;
    // Only a failed save is reported, as a warning that includes the error detail.
    if (!frame::SaveExportFiles(path.folderPath(), files, &error))
        tellExportFailed(error);
}

void TfrmPrint2_9::tellExportFailed(const QString& detail) {
    frame::TVrxDataModule* dm = frame::DataModule();
    auto text = [dm](const char* id) {
        // Without a data module every message text is empty.
        return dm ? frame::GetMessageText(QString::fromLatin1(id), dm->QryMessage) : QString();
    };
    frame::ShowLocalizedMessageDlg(text("R_MSG3901") + u'\n' + detail, text("R_MSG0020"), ui::TMsgDlgType::mtWarning,
                                   ui::mbOK, text("R_MSG0021"));
}

void ShowPrintDialog(TfrmNewCalcAirBlowNozzle& window) {
    if (!Dialog()) {
        Dialog() = new TfrmPrint2_9();
        // The cleanup is registered at the moment the dialog is created.
        qAddPostRoutine(FreeAtExit);
    }
    // The window is attached only while the dialog runs modally and is cleared afterwards, so the
    // kept dialog never points to a closed window.
    Dialog()->setWindow(&window);
    Dialog()->showModal();
    Dialog()->setWindow(nullptr);
}

}  // namespace vrx::blow
