#pragma once
// The Japanese version of the terms of use, built into the program, opened
// from the agreement window when its language is not Japanese.
#include "AgreementWindow.h"

namespace vrx::mainprog {

class TFrmAgreement_Japen : public AgreementWindow {
    Q_OBJECT
public:
    explicit TFrmAgreement_Japen(QWidget* parent = nullptr);

    frame::TSkinButton* skbPrint1;
    // The shell's close button becomes the text button skbClose at the bottom.

    void FormCreate() override;
    void FormResize() override;
    void skbPrint1Click();

private:
    void placeCloseButton();
};

// The built-in picture of the Japanese terms.
QImage JapaneseAgreementPicture();

}  // namespace vrx::mainprog
