/*
 * Builds the agreement window on the shared base, fills it from the system settings when it is
 * created, and handles its four buttons. FormCreate applies the installer's first-run language
 * before reading the default language, so the terms can already show the first run's choice. Agree
 * asks, with hidden labels' translated texts, whether to show the terms again; Print finds the
 * split row and previews; the Japanese button opens a modal window carrying this window's
 * captions.
 */
#include "AgreementDialog.h"

#include "base/DialogSupport.h"
#include "locale/QtLanguage.h"
#include "JapaneseAgreement.h"
#include "locale/LocalizedMessageDlg.h"

namespace vrx::mainprog {

TFrmAgreement::TFrmAgreement(QWidget* parent)
    : AgreementWindow(parent, QStringLiteral("FrmAgreement"), QStringLiteral("labTitle")) {
    lblTitle->setCaption(QStringLiteral("Terms of Use"));
    QWidget* c = panClient->qwidget();
    // These captions are replaced from the language's section by applyCaptions, keyed by the names
    // given here.
    Display = HiddenLabel(c, QStringLiteral("Display"), 0, QStringLiteral("Yes"));
    UnDisplay = HiddenLabel(c, QStringLiteral("UnDisplay"), 0, QStringLiteral("No"));
    Message1 = HiddenLabel(c, QStringLiteral("Message1"), 0, QStringLiteral("You have accepted the terms of use."));
    Message2 = HiddenLabel(c, QStringLiteral("Message2"), 0, QStringLiteral("Show them again at the next start?"));
    Confirme = HiddenLabel(c, QStringLiteral("Confirme"), 0, QStringLiteral("Confirmation"));
    skbAgree = button(QStringLiteral("skbAgree"), QStringLiteral("I agree"), QRect(6, 460, 250, 34));
    skbUnAgree = button(QStringLiteral("skbUnAgree"), QStringLiteral("I do not agree"), QRect(264, 460, 250, 34));
    // Wide enough for "Japanese version" in the longer languages.
    skbPrint = button(QStringLiteral("skbPrint"), QStringLiteral("Print"), QRect(107, 498, 150, 34));
    skbJapen = button(QStringLiteral("skbJapen"), QStringLiteral("Japanese version"), QRect(263, 498, 150, 34));
    skbAgree->OnClick = [this](ui::Component*) { skbAgreeClick(); };
    skbUnAgree->OnClick = [this](ui::Component*) { skbUnAgreeClick(); };
    skbPrint->OnClick = [this](ui::Component*) { PrintClick(); };
    skbJapen->OnClick = [this](ui::Component*) { skbJapenClick(); };
    doCreate();
}

void TFrmAgreement::FormCreate() {
    AgreementWindow::FormCreate();
    ApplyAgreementLanguage();
    language_ = AgreementLanguage();
    // Its print preview speaks the language of the terms.
    frame::UseQtLanguage(language_);
    skbJapen->setVisible(language_ != QLatin1String("Japanese"));
    // With the dialog fixed at 528 wide and Print 150 wide, Print moves to (528 - 8 - 150) / 2 =
    // 185.
    if (!skbJapen->visible())
        skbPrint->setLeft((width() - 8 - skbPrint->width()) / 2);  // centred in the work area
    // A language without its picture shows the English terms.
    const QString picture = AgreementPicturePath(language_);
    setPicture(picture.isEmpty() ? QImage() : QImage(picture));
    const AgreementTexts texts(language_);
    applyFont(texts);
    // Kept for skbJapenClick to give to the Japanese window's close button; empty when the section
    // lacks the key.
    closeCaption_ = texts.text(QStringLiteral("skbClose"), QString());
    applyCaptions(texts);
    centerOnScreen();
}

void TFrmAgreement::skbAgreeClick() {
    const QString question = Message1->caption() + QStringLiteral("\r\n") + Message2->caption();
    const int answer = frame::ShowLocalizedMessageDlgWide(question, Confirme->caption(), ui::TMsgDlgType::mtInformation,
                                                          ui::mbYes | ui::mbNo,
                                                          Display->caption() + u';' + UnDisplay->caption());
    // Any answer but Yes, including closing the box, switches the terms off for later starts; the
    // user still counts as agreeing.
    if (answer != ui::mrYes)
        SwitchAgreementOff();
    agreed_ = true;
    setModalResult(ui::mrOk);
}

void TFrmAgreement::skbUnAgreeClick() {
    agreed_ = false;
    setModalResult(ui::mrCancel);
}

void TFrmAgreement::skbJapenClick() {
    // The Japanese window lives on the stack and is freed when its modal run returns.
    TFrmAgreement_Japen japanese(this);
    japanese.lblTitle->setCaption(lblTitle->caption());
    japanese.skbPrint1->setCaption(skbPrint->caption());
    japanese.skbClose->setCaption(closeCaption_);
    japanese.showModal();
}

void TFrmAgreement::PrintClick() {
    // The search goes up from row 1025; -1 prints the picture whole.
    splitRow_ = FindWhiteRow(picture(), kAgreementSplitStart);
    printPicture(splitRow_);
}

bool ShowAgreement() {
    TFrmAgreement agreement;
    agreement.showModal();
    return agreement.agreed();
}

// When DisplayAgree is off, the window is never built and the start goes on.
bool AgreementAllowsStart() { return !ReadDisplayAgree() || ShowAgreement(); }

}  // namespace vrx::mainprog
