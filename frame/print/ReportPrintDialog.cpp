#include "ReportPrintDialog.h"

#include "PlaceControl.h"

namespace vrx::frame {

TReportPrintDialog::TReportPrintDialog(const char* name, QWidget* parent, TPrintDialogTitle title)
    : TFrmPrintSave(parent), title_(title) {
    setObjectName(QString::fromLatin1(name));
    if (title_ == TPrintDialogTitle::Print) {
        lblTitle->setTag(820010005);
        lblTitle->setCaption(QStringLiteral("Print"));
    }
    QWidget* area = panClient;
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
    if (TPrintResForm* form = printForm())
        form->QuickRep1->printerSetup();
}

}  // namespace vrx::frame
