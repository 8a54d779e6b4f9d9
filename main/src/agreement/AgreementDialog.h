#pragma once
// The agreement window: the terms of use in the default language before
// the program starts, with Agree, Disagree, Print and the Japanese version.
#include "AgreementWindow.h"

#include <array>

namespace vrx::mainprog {

class TFrmAgreement : public AgreementWindow {
    Q_OBJECT
public:
    explicit TFrmAgreement(QWidget* parent = nullptr);

    // Hidden carriers of the confirmation question's texts.
    ui::TLabel *Display, *UnDisplay, *Message1, *Message2, *Confirme;
    frame::TSkinButton *skbAgree, *skbUnAgree, *skbPrint, *skbJapen;

    // The result for the start-up: true after Agree.
    bool agreed() const { return agreed_; }
    const QString& language() const { return language_; }
    // Caption of the close button of the Japanese window.
    const QString& closeCaption() const { return closeCaption_; }
    // The row the picture is split at for printing (-1: printed whole).
    int splitRow() const { return splitRow_; }

    void FormCreate() override;
    void skbAgreeClick();
    void skbUnAgreeClick();
    void skbJapenClick();
    void PrintClick();

private:
    bool agreed_ = false;
    QString language_;
    QString closeCaption_;
    int splitRow_ = -1;
};

// The window shown modally and freed; true when the user agreed.
bool ShowAgreement();
// Start-up step 1: true when the program may go on (the terms were not
// asked for, or the user agreed).
bool AgreementAllowsStart();

}  // namespace vrx::mainprog
