/*
 * Builds the printed flow report and its print dialog. The report form lays out a page header, a
 * detail band and a footer. The detail band holds the target, five input rows, two result rows and
 * the chart picture. fill maps each FlowReportData row onto three consecutive QRLabel slots: slots
 * 1 and 2 take the target, 3 to 17 the inputs, 18 to 23 the results and 24 the comment. The dialog
 * builds that data from the flow window, fills the form before printing and also exports the data
 * as HTML pages.
 */
#include "FlowPrint.h"

#include "FlowCaclForm.h"
#include "FlowWindowReport.h"
#include "print/HtmlReport.h"
#include "locale/MainDB.h"
#include "print/ReportPrintDialog.h"
#include "persist/RunFiles.h"
#include "locale/SystemSettings.h"
#include "os/AppPaths.h"

namespace vrx::flow {

namespace {

using namespace report;

// The band's width in report pixels (A4 portrait less 10 mm margins).
constexpr int kWidth = 718;
// The rows of the detail band: name, value (right-aligned up to kValueEnd) and unit.
constexpr int kNameX = 120, kNameWidth = 190, kValueEnd = 404, kValueWidth = 90, kUnitX = 418, kUnitWidth = 200;
// The y of each input row within the detail band, one for each of the five input triples.
constexpr int kInputRows[5] = {108, 140, 175, 208, 241};
// The y of the two result rows, placed under the results section title at 281.
constexpr int kResultRows[2] = {311, 345};

// Auto-size is turned off, so the given bounds fix the label's box and alignment works within that
// width.
TQRLabel* Text(QWidget* band, const QString& name, int x, int y, int w, int h = 18,
               ui::TAlignment a = ui::TAlignment::taLeftJustify) {
    auto* l = new TQRLabel(band, name);
    l->setBounds(x, y, w, h);
    l->setAutoSize(false);
    l->setAlignment(a);
    return l;
}

// A filled black rectangle used as a horizontal rule. Its height is the rule's thickness, and it
// runs from x 3 to 716 inside the 718-pixel band.
void Rule(QWidget* band, const char* name, int y, int height) {
    auto* s = new TQRShape(band, QString::fromLatin1(name));
    s->setShape(TQRShapeType::qrsRectangle);
    s->setBrushColor(ui::clBlack);
    s->setBounds(3, y, 713, height);
}

// A section title: white on black, centred.
TQRLabel* Section(QWidget* band, const char* name, int y) {
    // All three section titles share x 8, width 260 and height 17, and differ only by y.
    TQRLabel* l = Text(band, QString::fromLatin1(name), 8, y, 260, 17, ui::TAlignment::taCenter);
    l->setColor(ui::clBlack);
    l->setFontColor(ui::clWhite);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(10);
    return l;
}

// One row of the detail band: QRLabel n, n + 1 and n + 2.
void AddRow(TFlowReportForm& form, QWidget* band, int n, int y) {
    form.QRLabel[static_cast<size_t>(n)] = Text(band, QStringLiteral("QRLabel%1").arg(n), kNameX, y, kNameWidth);
    form.QRLabel[static_cast<size_t>(n + 1)] = Text(band, QStringLiteral("QRLabel%1").arg(n + 1),
                                                    kValueEnd - kValueWidth, y, kValueWidth, 18,
                                                    ui::TAlignment::taRightJustify);
    form.QRLabel[static_cast<size_t>(n + 2)] =
        Text(band, QStringLiteral("QRLabel%1").arg(n + 2), kUnitX, y, kUnitWidth);
}

}  // namespace

// ============================================================ report form

TFlowReportForm::TFlowReportForm() {
    setObjectName(QStringLiteral("frmPrintRes1_4"));
    QuickRep1->setMarginsMm(10, 10, 10, 10);
    auto* header = new TQRBand(QuickRep1, TQRBandType::rbPageHeader, QStringLiteral("PageHeaderBand1"));
    header->setHeight(70);
    auto* detail = new TQRBand(QuickRep1, TQRBandType::rbDetail, QStringLiteral("DetailBand1"));
    detail->setHeight(915);
    auto* footer = new TQRBand(QuickRep1, TQRBandType::rbPageFooter, QStringLiteral("PageFooterBand1"));
    footer->setHeight(60);

    // Page header: the title, the printing time, the title, registrant and date between two rules.
    LblPageTile = Text(header, QStringLiteral("LblPageTile"), 1, 3, 712, 25, ui::TAlignment::taCenter);
    LblPageTile->setFontName(QStringLiteral("Arial"));
    LblPageTile->setFontSize(15);
    LblPageTile->setFontStyle(true, false, false);
    auto* printed = new TQRSysData(header, QStringLiteral("QRSysData1"));
    printed->setData(TQRSysDataType::qrsDateTime);
    printed->setAutoSize(false);
    printed->setAlignment(ui::TAlignment::taRightJustify);
    printed->setBounds(588, 26, 127, 16);
    printed->setFontSize(7);
    QRImage2 = frame::AddReportLogo(header, QStringLiteral("QRImage2"), 28, 4, 36);
    Rule(header, "QRShape1", 43, 2);
    LblTitle = Text(header, QStringLiteral("LblTitle"), 8, 47, 266);
    LblRegistrant = Text(header, QStringLiteral("LblRegistrant"), 280, 47, 234);
    LblDate = Text(header, QStringLiteral("LblDate"), 520, 47, 195);
    for (TQRLabel* l : {LblTitle, LblRegistrant, LblDate}) {
        l->setFontName(QStringLiteral("Arial"));
        l->setFontStyle(true, false, false);
    }
    Rule(header, "QRShape2", 66, 3);

    // Detail: the calculator, the target and the inputs, the results, the chart.
    LblModalName = Section(detail, "LblModalName", 0);
    LblInputTitle = Section(detail, "LblInputTitle", 46);
    LblResultTitle = Section(detail, "LblResultTitle", 281);
    QRLabel[1] = Text(detail, QStringLiteral("QRLabel1"), kNameX, 74, kNameWidth);
    // The box starts at x 210 and is 194 wide, so its right edge is kValueEnd (404), aligned with
    // the value column of the rows below.
    QRLabel[2] = Text(detail, QStringLiteral("QRLabel2"), kNameX + 90, 74, kValueEnd - kNameX - 90, 18,
                      ui::TAlignment::taRightJustify);
    // Row r starts at slot 3 + 3r: slots 3, 6, 9, 12 and 15, covering labels 3 to 17.
    for (int r = 0; r < 5; ++r)
        AddRow(*this, detail, 3 + 3 * r, kInputRows[r]);
    // The slots are 18 and 21, covering labels 18 to 23 right after the inputs.
    for (int r = 0; r < 2; ++r)
        AddRow(*this, detail, 18 + 3 * r, kResultRows[r]);
    QRImage1 = new TQRImage(detail, QStringLiteral("QRImage1"));
    QRImage1->setBounds(72, 377, 561, 449);
    QRImage1->setCenter(true);  // at the chart's own size

    // Footer: the comment and the version between rules.
    Rule(footer, "QRShape3", 3, 2);
    // Slot 24 follows the last result label, 23.
    QRLabel[24] = Text(footer, QStringLiteral("QRLabel24"), 8, 8, 704, 17);
    Rule(footer, "QRShape4", 26, 7);
    labVersion = Text(footer, QStringLiteral("labVersion"), 415, 35, 300, 18, ui::TAlignment::taRightJustify);
    labVersion->setFontSize(7);
    // doCreate runs after every band and label has been created.
    doCreate();
}

// Example: input 2 goes to labels 9, 10 and 11, and result 1 to labels 21, 22 and 23. The indices
// match the ones set up in the constructor.
void TFlowReportForm::fill(const FlowReportData& d, const QImage& chart) {
    frame::FillReportTitles(*this, d);
    QRLabel[1]->setCaption(d.targetCaption);
    QRLabel[2]->setCaption(d.target);
    auto row = [this](int n, const FlowReportRow& r) {
        QRLabel[static_cast<size_t>(n)]->setCaption(r.name);
        QRLabel[static_cast<size_t>(n + 1)]->setCaption(r.value);
        QRLabel[static_cast<size_t>(n + 2)]->setCaption(r.unit);
    };
    for (size_t i = 0; i < d.inputs.size(); ++i)
        row(3 + 3 * static_cast<int>(i), d.inputs[i]);
    for (size_t i = 0; i < d.results.size(); ++i)
        row(18 + 3 * static_cast<int>(i), d.results[i]);
    QRLabel[24]->setCaption(d.comment);
    labVersion->setCaption(d.version);
    QRImage1->setPicture(chart);
}

// ================================================================= dialog

TfrmPrint1_4::TfrmPrint1_4() : frame::TReportPrintDialog("frmPrint1_4", nullptr, frame::TPrintDialogTitle::Print) {
    doCreate();
}

TfrmPrint1_4::~TfrmPrint1_4() = default;

TFlowReportForm& TfrmPrint1_4::reportForm() { return frame::KeptUntilExit<TFlowReportForm>(); }

FlowReportData TfrmPrint1_4::reportData() const {
    // Without a window the data starts empty. The dialog's own texts are still added.
    FlowReportData d = window_ ? WindowReport(*window_) : FlowReportData{};
    takeDialogTexts(d);
    return d;
}

QImage TfrmPrint1_4::chart() const { return window_ ? window_->chartPicture() : QImage(); }

// The picture is taken once and used both for the file and for the form. The file is registered
// only when saving it succeeded.
void TfrmPrint1_4::fillReport() {
    const QImage picture = chart();
    // The chart's picture also stays in the program folder for this run.
    if (!picture.isNull() && frame::SaveExportFiles(os::ProgramDir(), {{kChartFile, frame::PictureBytes(picture)}}))
        frame::RegisterRunFile(kChartFile);
    reportForm().fill(reportData(), picture);
}

void TfrmPrint1_4::btnSaveClick() {
    frame::TVrxDataModule* dm = frame::DataModule();
    // For each page the callback refills the report, then returns the page's HTML built from a
    // fresh reportData and the chart picture under kChartFile.
    frame::ExportHtmlFiles(savePath_, dm ? &dm->QryTemp2 : nullptr, [this](const QString& pageName) {
        fillReport();
        return std::vector<frame::ExportFile>{{pageName, frame::HtmlPageBytes(FlowHtmlLines(reportData()))},
                                              {kChartFile, frame::PictureBytes(chart())}};
    });
}

void ShowPrintDialog(TFlowCaclForm& window) {
    frame::ShowKeptDialog<TfrmPrint1_4>(window);
}

}  // namespace vrx::flow
