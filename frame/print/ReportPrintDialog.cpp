#include "ReportPrintDialog.h"

#include "DisplayFnc.h"
#include "FontSet.h"
#include "MainDB.h"
#include "PlaceControl.h"
#include "PrintRes.h"
#include "Version.h"
#include "os/NumberText.h"

namespace vrx::frame {

using namespace report;

TReportPrintDialog::TReportPrintDialog(const QString& name, QWidget* parent) : TFrmPrintSave(parent) {
    setObjectName(name);
    QWidget* area = panClient;
    lblRepTtile = PlaceControl<ui::TLabel>(area, "lblRepTtile", 820030001, 0, 0, 10, 10);
    lblRepTtile->setCaption(QStringLiteral("Calculation Report"));
    lblInput = PlaceControl<ui::TLabel>(area, "lblInput", 820010001, 0, 0, 10, 10);
    lblInput->setCaption(QStringLiteral("Input"));
    lblOutput = PlaceControl<ui::TLabel>(area, "lblOutput", 820010013, 0, 0, 10, 10);
    lblOutput->setCaption(QStringLiteral("Result"));
    for (ui::TLabel* l : {lblRepTtile, lblInput, lblOutput})
        l->setVisible(false);
    OnShow = [this](ui::Component*) { FormShow(); };
}

void TReportPrintDialog::FormShow() {
    if (TVrxDataModule* dm = DataModule())
        LocalizeForm(*this, 3000, dm->QryTemp, Settings().languageName, hintLineHandler());
    try {
        ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
    lblTitle->setCaption(lblRepTtile->caption());
    centerOnScreen();
}

ReportHeaderTexts TReportPrintDialog::headerTexts() const {
    ReportHeaderTexts t;
    t.pageTitle = lblRepTtile->caption();
    t.titleLine = lblPrintTitle->caption() + u':' + edtTitle->getText();
    t.registrantLine = LblRegistrant->caption() + u':' + edtReg->getText();
    t.dateLine = lblDate->caption() + u':' + dateText();
    t.inputTitle = lblInput->caption();
    t.resultTitle = lblOutput->caption();
    t.comment = CommaText(memComment->lines());
    return t;
}

void TReportPrintDialog::btnPrintClick() {
    fillReport();
    quickRep().print();
}

void TReportPrintDialog::btnPreviewClick() {
    fillReport();
    quickRep().preview();
}

void TReportPrintDialog::btnPrintSetClick() { quickRep().printerSetup(); }

TQRLabel* ReportText(QWidget* band, const QString& name, int x, int y, int w, int h) {
    auto* l = new TQRLabel(band, name);
    l->setBounds(x, y, w, h);
    l->setAutoSize(false);
    return l;
}

void ReportSectionStyle(TQRLabel* l) {
    l->setColor(ui::clBlack);
    l->setFontColor(ui::clWhite);
    l->setFontStyle(true, false, false);
}

namespace {

void Rule(QWidget* band, const QString& name, int y) {
    auto* s = new TQRShape(band, name);
    s->setShape(TQRShapeType::qrsHorLine);
    s->setBounds(0, y, 718, 2);
}

}  // namespace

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
    Rule(h.band, QStringLiteral("QRShape1"), 40);
    h.LblTitle = ReportText(h.band, QStringLiteral("LblTitle"), 6, 48, 270);
    h.LblRegistrant = ReportText(h.band, QStringLiteral("LblRegistrant"), 282, 48, 250);
    h.LblDate = ReportText(h.band, QStringLiteral("LblDate"), 538, 48, 176);
    Rule(h.band, QStringLiteral("QRShape2"), 70);
    return h;
}

ReportPageFooter AddReportPageFooter(TQuickRep* rep, const QString& commentName) {
    ReportPageFooter f;
    f.band = new TQRBand(rep, TQRBandType::rbPageFooter, QStringLiteral("PageFooterBand1"));
    f.band->setHeight(56);
    f.comment = ReportText(f.band, commentName, 6, 4, 706, 28);
    f.comment->setWordWrap(true);
    f.labVersion = ReportText(f.band, QStringLiteral("labVersion"), 6, 36, 300);
    f.labVersion->setFontSize(7);
    return f;
}

void FillReportPageHeader(const ReportPageHeader& h, TQuickRep* rep, const ReportHeaderTexts& t) {
    h.LblPageTile->setCaption(t.pageTitle);
    h.LblTitle->setCaption(t.titleLine);
    h.LblRegistrant->setCaption(t.registrantLine);
    h.LblDate->setCaption(t.dateLine);
    rep->setReportTitle(t.pageTitle);
}

}  // namespace vrx::frame
