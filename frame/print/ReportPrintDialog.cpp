/*
 * Implements a print dialog whose titles come from hidden localised labels, and the building
 * blocks of the classic report page header and footer. Construction sets the dialog's own title
 * when it keeps "Print"; FormShow localises and then, for PageTitle, copies the localised page
 * title into the dialog's title. The buttons work on the form from printForm and do nothing when
 * that is null. The header and footer routines create bands and labels at fixed report coordinates
 * and return them so that forms can fill them.
 */
#include "ReportPrintDialog.h"

#include "layout/PlaceControl.h"
#include "skin/SkinArt.h"

namespace vrx::frame {

TReportPrintDialog::TReportPrintDialog(const char* name, QWidget* parent, TPrintDialogTitle title)
    : TFrmPrintSave(parent), title_(title) {
    setObjectName(QString::fromLatin1(name));
    if (title_ == TPrintDialogTitle::Print) {
        // The tag lets localisation translate the fixed "Print" title.
        lblTitle->setTag(820010005);
        lblTitle->setCaption(QStringLiteral("Print"));
    }
    QWidget* area = panClient;
    // Hidden 10 by 10 labels; only their localised captions are used.
    lblRepTtile = PlaceControl<ui::TLabel>(area, "lblRepTtile", 820030001, 0, 0, 10, 10);
    lblRepTtile->setCaption(QStringLiteral("Calculation Report"));
    lblInput = PlaceControl<ui::TLabel>(area, "lblInput", 820010001, 0, 0, 10, 10);
    lblInput->setCaption(QStringLiteral("Input"));
    lblOutput = PlaceControl<ui::TLabel>(area, "lblOutput", 820010013, 0, 0, 10, 10);
    lblOutput->setCaption(QStringLiteral("Calculation Result"));
    for (ui::TLabel* l : {lblRepTtile, lblInput, lblOutput})
        l->setVisible(false);
    OnShow = [this](ui::Component*) { FormShow(); };
}

void TReportPrintDialog::FormShow() {
    LocalizeAndApplyFontSet();
    // This runs after LocalizeAndApplyFontSet so that the copied page title is already localised.
    if (title_ == TPrintDialogTitle::PageTitle) {
        lblTitle->setCaption(lblRepTtile->caption());
        centerOnScreen();
    }
}

QString TReportPrintDialog::titleLine() const { return lblPrintTitle->caption() + u':' + edtTitle->getText(); }
QString TReportPrintDialog::registrantLine() const { return LblRegistrant->caption() + u':' + edtReg->getText(); }
QString TReportPrintDialog::dateLine() const { return lblDate->caption() + u':' + dateText(); }
QString TReportPrintDialog::commentText() const { return CommaText(memComment->lines()); }

void TReportPrintDialog::btnPrintClick() {
    // A null form leaves the report untouched and nothing is printed.
    if (TPrintResForm* form = printForm()) {
        fillReport();
        form->QuickRep1->print();
    }
}

void TReportPrintDialog::btnPreviewClick() {
    if (TPrintResForm* form = printForm()) {
        fillReport();
        form->QuickRep1->preview();
    }
}

void TReportPrintDialog::btnPrintSetClick() {
    // Printer setup needs no filled report, so fillReport is not called.
    if (TPrintResForm* form = printForm())
        form->QuickRep1->printerSetup();
}

using namespace report;

TQRLabel* ReportText(QWidget* band, const QString& name, int x, int y, int w, int h) {
    auto* l = new TQRLabel(band, name);
    l->setBounds(x, y, w, h);
    // Autosize is off so the label keeps the bounds given rather than fitting its text.
    l->setAutoSize(false);
    return l;
}

void ReportSectionStyle(TQRLabel* l) {
    l->setColor(ui::clBlack);
    l->setFontColor(ui::clWhite);
    l->setFontStyle(true, false, false);
}

TQRShape* ReportShape(QWidget* band, const QString& name, TQRShapeType type, int x, int y, int w, int h) {
    auto* s = new TQRShape(band, name);
    s->setShape(type);
    s->setBounds(x, y, w, h);
    return s;
}

namespace {

void Rule(QWidget* band, const QString& name, int y) {
    // A 718-wide line spans the band, the same width as the page title.
    ReportShape(band, name, TQRShapeType::qrsHorLine, 0, y, 718, 2);
}

}  // namespace

// Layout from the top: logo and title at y 4 to 32, a rule at 40, the three lines at 48 side by
// side (6 to 276, 282 to 532, 538 to 714), and a rule at 70 within the 84-high band.
ReportPageHeader AddReportPageHeader(TQuickRep* rep) {
    ReportPageHeader h;
    h.band = new TQRBand(rep, TQRBandType::rbPageHeader, QStringLiteral("PageHeaderBand1"));
    h.band->setHeight(84);
    h.LblPageTile = ReportText(h.band, QStringLiteral("LblPageTile"), 0, 6, 718, 26);
    h.LblPageTile->setAlignment(ui::TAlignment::taCenter);
    h.LblPageTile->setFontSize(15);
    h.LblPageTile->setFontStyle(true, false, false);
    h.QRSysData1 = new TQRSysData(h.band, QStringLiteral("QRSysData1"));
    h.QRSysData1->setData(TQRSysDataType::qrsDate);
    h.QRSysData1->setBounds(600, 12, 112, 16);
    h.QRSysData1->setAutoSize(false);
    h.QRSysData1->setAlignment(ui::TAlignment::taRightJustify);
    h.QRSysData1->setFontSize(7);
    AddReportLogo(h.band, QStringLiteral("QRImageLogo"), 6, 4, 32);
    Rule(h.band, QStringLiteral("QRShape1"), 40);
    h.LblTitle = ReportText(h.band, QStringLiteral("LblTitle"), 6, 48, 270);
    h.LblRegistrant = ReportText(h.band, QStringLiteral("LblRegistrant"), 282, 48, 250);
    h.LblDate = ReportText(h.band, QStringLiteral("LblDate"), 538, 48, 176);
    Rule(h.band, QStringLiteral("QRShape2"), 70);
    return h;
}

TQRImage* AddReportLogo(QWidget* band, const QString& name, int x, int y, int height) {
    const QImage logo = SkinPicture(QStringLiteral("ReportLogo")).toImage();
    auto* image = new TQRImage(band, name);
    // Keeps the picture's proportions, e.g. a 260x68 picture at height 32 gets width 32*260/68 =
    // 122 by integer division; a picture with no height gets a square box.
    const int width = logo.height() > 0 ? height * logo.width() / logo.height() : height;
    image->setBounds(x, y, width, height);
    image->setStretch(true);
    image->setPicture(logo);
    return image;
}

ReportPageFooter AddReportPageFooter(TQuickRep* rep, const QString& commentName) {
    ReportPageFooter f;
    f.band = new TQRBand(rep, TQRBandType::rbPageFooter, QStringLiteral("PageFooterBand1"));
    f.band->setHeight(56);
    // The comment is 28 high and wraps its words, leaving room for two lines above the version at
    // y 36.
    f.comment = ReportText(f.band, commentName, 6, 4, 706, 28);
    f.comment->setWordWrap(true);
    f.labVersion = ReportText(f.band, QStringLiteral("labVersion"), 6, 36, 300);
    f.labVersion->setFontSize(7);
    return f;
}

}  // namespace vrx::frame
