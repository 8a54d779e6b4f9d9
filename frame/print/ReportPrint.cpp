/*
 * Implements the print dialog whose three hidden labels carry the report's localised page and
 * section titles. It localises itself and applies the font layout when shown, builds the header
 * lines from its caption and field pairs, and runs Print and Preview on the report form a derived
 * dialog supplies, after filling it.
 */
#include "ReportPrint.h"

#include "DisplayFnc.h"
#include "FontSet.h"
#include "MainDB.h"
#include "PlaceControl.h"
#include "UFunc.h"
#include "Version.h"
#include "os/NumberText.h"

namespace vrx::frame {

TFrmReportPrint::TFrmReportPrint(QWidget* parent) : TFrmPrintSave(parent) {
    QWidget* area = panClient;
    // These labels never show; they exist only so that localisation by their tags gives the report
    // its texts.
    lblRepTtile = PlaceControl<ui::TLabel>(area, "lblRepTtile", 820030001, 0, 0, 80, 17);
    lblRepTtile->setCaption(QStringLiteral("Calculation Report"));
    lblInput = PlaceControl<ui::TLabel>(area, "lblInput", 820010001, 0, 0, 80, 17);
    lblInput->setCaption(QStringLiteral("Input"));
    lblOutput = PlaceControl<ui::TLabel>(area, "lblOutput", 820010013, 0, 0, 80, 17);
    lblOutput->setCaption(QStringLiteral("Calculation Result"));
    for (ui::TLabel* l : {lblRepTtile, lblInput, lblOutput})
        l->setVisible(false);
    OnShow = [this](ui::Component*) { FormShow(); };
}

void TFrmReportPrint::FormShow() {
    if (TVrxDataModule* dm = DataModule())
        LocalizeForm(*this, 3000, dm->QryTemp, Settings().languageName, hintLineHandler());
    try {
        ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
}

// Each line joins caption and text with a colon, e.g. caption "Title" and text "X" give "Title:X".
QString TFrmReportPrint::titleLine() const { return lblPrintTitle->caption() + u':' + edtTitle->getText(); }
QString TFrmReportPrint::registrantLine() const { return LblRegistrant->caption() + u':' + edtReg->getText(); }
QString TFrmReportPrint::dateLine() const { return lblDate->caption() + u':' + dateText(); }
QString TFrmReportPrint::commentText() const { return CommaText(memComment->lines()); }

void TFrmReportPrint::btnPrintClick() {
    // Filling first makes the printed report show the dialog's current state.
    fillReport();
    reportForm().QuickRep1->print();
}

void TFrmReportPrint::btnPreviewClick() {
    fillReport();
    reportForm().QuickRep1->preview();
}

void TFrmReportPrint::btnPrintSetClick() { reportForm().QuickRep1->printerSetup(); }

}  // namespace vrx::frame
