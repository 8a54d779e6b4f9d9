/*
 * Builds the window of the Japanese terms: its picture comes from the program's resources, the
 * shell's close button moves into the work area as a text button, and Print splits the picture at
 * a fixed row.
 */
#include "JapaneseAgreement.h"

namespace vrx::mainprog {

namespace {
const QRect kCloseBounds(263, 498, 125, 34);
}

QImage JapaneseAgreementPicture() { return QImage(QStringLiteral(":/agreement/Japanese.png")); }

TFrmAgreement_Japen::TFrmAgreement_Japen(QWidget* parent)
    : AgreementWindow(parent, QStringLiteral("FrmAgreement_Japen"), QStringLiteral("labTitle1")) {
    skbPrint1 = button(QStringLiteral("skbPrint1"), QStringLiteral("Print"), QRect(132, 498, 125, 34));
    skbPrint1->OnClick = [this](ui::Component*) { skbPrint1Click(); };
    doCreate();
}

void TFrmAgreement_Japen::FormCreate() {
    AgreementWindow::FormCreate();
    placeCloseButton();
    skbClose->OnClick = [this](ui::Component*) { close(); };
    setPicture(JapaneseAgreementPicture());
    // The same settings file as the agreement window.
    applyFont(AgreementTexts(AgreementLanguage()));
    centerOnScreen();
}

void TFrmAgreement_Japen::FormResize() {
    AgreementWindow::FormResize();
    placeCloseButton();
}

void TFrmAgreement_Japen::placeCloseButton() {
    // Nothing happens while skbClose does not exist; reparenting happens only once, and later
    // calls only place it again.
    if (!skbClose)
        return;
    if (skbClose->parentWidget() != panClient->qwidget()) {
        skbClose->setParent(panClient->qwidget());
        skbClose->setSkinButtonStyle(frame::TSkinButtonStyle::sbsBtn);
        skbClose->show();
    }
    skbClose->setBounds(kCloseBounds.x(), kCloseBounds.y(), kCloseBounds.width(), kCloseBounds.height());
}

void TFrmAgreement_Japen::skbPrint1Click() {
    // No white-row search here: a picture taller than 1025 rows is split at exactly 1025,
    // otherwise printed whole.
    printPicture(picture().height() > kAgreementSplitStart ? kAgreementSplitStart : -1);
}

}  // namespace vrx::mainprog
