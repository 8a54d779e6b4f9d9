#pragma once
// What the two agreement windows share: the skinned dialog of 528 by 593
// pixels centred on the desktop, the picture of the terms in a scroll box
// with a vertical scroll bar, the font of one language given to every
// label and skin button, and the print of the picture.
#include "Agreement.h"
#include "skin/ComponentUnit.h"
#include "skin/FrmShell.h"
#include "ui/Controls.h"

#include <QImage>

namespace vrx::mainprog {

class AgreementWindow : public frame::TFrmShell {
    Q_OBJECT
public:
    // `title` names the shell's title label.
    AgreementWindow(QWidget* parent, const QString& name, const QString& title);

    ui::TScrollBox* ScrollBox1;
    ui::TImage* imgAgree;

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

protected:
    // The window's font from the language's section (the design font when
    // it names none), given to every label and skin button.
    void applyFont(const AgreementTexts& texts);
    // Every label and skin button: its caption from the key of its name.
    void applyCaptions(const AgreementTexts& texts);
    // The print preview of the picture split at the row.
    void printPicture(int splitRow);
    // A text button of the window's bottom rows.
    frame::TSkinButton* button(const QString& name, const QString& caption, QRect bounds);

private:
    QImage picture_;
};

}  // namespace vrx::mainprog
