/*
 * Builds the cost report form in code and fills it for the print dialog. TfrmPrint2_1 makes the
 * form on first use and localizes it again each time it is asked for. FillCostReport starts from
 * the window's reportTexts, puts in the dialog's titles, registrant, date and comment, writes the
 * texts into the form's labels and returns them. The HTML export fills the form and builds its
 * page from those same returned texts.
 */
#include "CostPrint.h"

#include "CompressedAirCost.h"
#include "locale/MainDB.h"
#include "print/ReportPrintDialog.h"
#include "locale/SystemSettings.h"

namespace vrx::air_cost {

namespace {

using report::TQRBand;
using report::TQRBandType;
using report::TQRLabel;

// Report pixels: A4 portrait less 10 mm margins is about 718 wide.
constexpr int kWidth = 718;

// A 20-pixel-high report label with auto size off and the given alignment.
TQRLabel* ReportLabel(TQRBand* band, const char* name, int tag, int x, int y, int w,
                      ui::TAlignment a = ui::TAlignment::taLeftJustify) {
    auto* l = new TQRLabel(band, QString::fromLatin1(name));
    l->setTag(tag);
    l->setAutoSize(false);
    l->setAlignment(a);
    l->setBounds(x, y, w, 20);
    return l;
}

// A title bar: white text on a black bar across the band.
TQRLabel* TitleBar(TQRBand* band, const char* name, int y) {
    // The black bar spans the whole width and is 22 high. The bold white label sits 6 pixels in
    // from each end and 1 below the bar's top.
    auto* bar = new report::TQRShape(band);
    bar->setShape(report::TQRShapeType::qrsRectangle);
    bar->setBrushColor(ui::clBlack);
    bar->setBounds(0, y, kWidth, 22);
    TQRLabel* l = ReportLabel(band, name, 0, 6, y + 1, kWidth - 12);
    l->setFontColor(ui::clWhite);
    l->setFontStyle(true, false, false);
    return l;
}

void Rule(TQRBand* band, int y) {
    auto* r = new report::TQRShape(band);
    r->setShape(report::TQRShapeType::qrsHorLine);
    r->setBounds(0, y, kWidth, 3);
}

}  // namespace

TfrmReport2_1::TfrmReport2_1(QWidget* parent) : frame::TPrintResForm(parent) {
    setObjectName(QStringLiteral("frmReport2_1"));
    auto* header = new TQRBand(QuickRep1, TQRBandType::rbPageHeader, QStringLiteral("PageHeaderBand1"));
    header->setHeight(96);
    // Centred across the full width; FillCostReport sets its caption to the page title.
    qLblPageTile = ReportLabel(header, "qLblPageTile", 0, 0, 10, kWidth, ui::TAlignment::taCenter);
    qLblPageTile->setFontName(QStringLiteral("Arial"));
    qLblPageTile->setFontSize(11);  // 15 pixels
    qLblPageTile->setFontStyle(true, false, false);
    qLblPageTile->setHeight(24);
    auto* printed = new report::TQRSysData(header, QStringLiteral("QRSysData1"));
    printed->setData(report::TQRSysDataType::qrsDateTime);
    printed->setAlignment(ui::TAlignment::taRightJustify);
    printed->setAutoSize(false);
    printed->setBounds(kWidth - 200, 40, 200, 16);
    frame::AddReportLogo(header, QStringLiteral("QRImageLogo"), 4, 6, 44);
    Rule(header, 58);
    qLblTitle = ReportLabel(header, "qLblTitle", 830000001, 4, 66, 250);
    qLblReg = ReportLabel(header, "qLblReg", 830000002, 262, 66, 230);
    qLblDate = ReportLabel(header, "qLblDate", 830000003, 500, 66, 218);
    Rule(header, 90);

    auto* detail = new TQRBand(QuickRep1, TQRBandType::rbDetail, QStringLiteral("DetailBand1"));
    detail->setHeight(330);
    qLblModalName = TitleBar(detail, "qLblModalName", 10);
    qLblInputTitle = TitleBar(detail, "qLblInputTitle", 44);
    qLblResultTitle = TitleBar(detail, "qLblResultTitle", 244);
    // Six rows of name, right-aligned value and unit. Rows 0 to 4 are the inputs, 30 pixels apart
    // from y 78 (78, 108, ..., 198); row 5 is the result at 278, under the result title bar at
    // 244. Row r fills rows[3r..3r+2], named QRLabel(3r+1) to QRLabel(3r+3): row 2 gives QRLabel7,
    // 8 and 9.
    for (int r = 0; r < 6; ++r) {
        const int y = r < 5 ? 78 + 30 * r : 278;
        const QByteArray base = "QRLabel";
        rows[3 * r] = ReportLabel(detail, (base + QByteArray::number(3 * r + 1)).constData(), 0, 24, y, 330);
        rows[3 * r + 1] = ReportLabel(detail, (base + QByteArray::number(3 * r + 2)).constData(), 0, 360, y, 160,
                                      ui::TAlignment::taRightJustify);
        rows[3 * r + 2] = ReportLabel(detail, (base + QByteArray::number(3 * r + 3)).constData(), 0, 532, y, 186);
    }

    auto* footer = new TQRBand(QuickRep1, TQRBandType::rbPageFooter, QStringLiteral("PageFooterBand1"));
    footer->setHeight(84);
    Rule(footer, 2);
    qlblMem = ReportLabel(footer, "qlblMem", 0, 4, 10, kWidth - 8);
    qlblMem->setWordWrap(true);
    qlblMem->setHeight(44);
    Rule(footer, 58);
    labVersion = ReportLabel(footer, "labVersion", 0, kWidth - 240, 64, 240, ui::TAlignment::taRightJustify);
    doCreate();
}

TfrmPrint2_1::TfrmPrint2_1(const TfrmCompressedAirCost& window, QWidget* parent)
    : frame::TReportPrintDialog("frmPrint2_1", parent, frame::TPrintDialogTitle::Print), window_(window) {
    doCreate();
}

TfrmPrint2_1::~TfrmPrint2_1() = default;

TfrmReport2_1& TfrmPrint2_1::report() {
    if (!report_)
        report_ = std::make_unique<TfrmReport2_1>();
    // Kept with the dialog between fillings: in the language of this one.
    report_->Localize();
    return *report_;
}

// The window's texts come first, so the model name and the six rows are the window's. The titles,
// registrant, date and comment are then taken from this dialog's fields and captions.
CostReportTexts TfrmPrint2_1::FillCostReport() {
    CostReportTexts t = window_.reportTexts();
    t.pageTitle = lblRepTtile->caption();
    t.titleCaption = lblPrintTitle->caption();
    t.title = edtTitle->getText();
    t.registrantCaption = LblRegistrant->caption();
    t.registrant = edtReg->getText();
    t.dateCaption = lblDate->caption();
    t.date = dateText();
    t.inputTitle = lblInput->caption();
    t.resultTitle = lblOutput->caption();
    t.comment = commentText();

    TfrmReport2_1& r = report();
    r.qLblPageTile->setCaption(t.pageTitle);
    // Each head line is its caption, a colon and the value: a caption Title and a title Pump room
    // give Title:Pump room.
    r.qLblTitle->setCaption(t.titleCaption + u':' + t.title);
    r.qLblReg->setCaption(t.registrantCaption + u':' + t.registrant);
    r.qLblDate->setCaption(t.dateCaption + u':' + t.date);
    r.qLblModalName->setCaption(t.modelName);
    r.qLblInputTitle->setCaption(t.inputTitle);
    r.qLblResultTitle->setCaption(t.resultTitle);
    // rows has six entries and the form has 18 labels, so row i lands in labels 3i to 3i+2; the
    // result, i = 5, goes in rows[15..17].
    for (size_t i = 0; i < t.rows.size(); ++i) {
        r.rows[3 * i]->setCaption(t.rows[i].name);
        r.rows[3 * i + 1]->setCaption(t.rows[i].value);
        r.rows[3 * i + 2]->setCaption(t.rows[i].unit);
    }
    r.qlblMem->setCaption(t.comment);
    r.labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
    r.QuickRep1->setReportTitle(t.pageTitle);
    return t;
}

void TfrmPrint2_1::btnSaveClick() {
    frame::TVrxDataModule* dm = frame::DataModule();
    // Without a data module the export gets no query. The page is built by the callback, which
    // fills the form first, so the HTML carries the same texts as the printed report.
    frame::ExportHtmlPage(savePath_, dm ? &dm->QryTemp2 : nullptr, [this] { return BuildCostHtml(FillCostReport()); });
}

}  // namespace vrx::air_cost
