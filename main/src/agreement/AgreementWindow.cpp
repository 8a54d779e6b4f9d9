/*
 * Builds the shared agreement window: a fixed 528 by 593 shell whose work area holds a white
 * scroll box with the picture, plus helpers that give every label and skin button the language's
 * font and captions and that send the picture to the print preview. The windows built on it call
 * these helpers from FormCreate.
 */
#include "AgreementWindow.h"

#include "base/DialogSupport.h"
#include "AgreementPrint.h"

namespace vrx::mainprog {

AgreementWindow::AgreementWindow(QWidget* parent, const QString& name, const QString& title)
    : frame::TFrmShell(parent) {
    setObjectName(name);
    setFixedSize(528, 593);
    lblTitle->setName(title);
    // Work area: 520 by 536 inside the bars and borders.
    QWidget* c = panClient->qwidget();
    ScrollBox1 = new ui::TScrollBox(c, QStringLiteral("ScrollBox1"));
    ScrollBox1->setBounds(2, 4, 516, 450);
    ScrollBox1->setColor(ui::clWhite);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    imgAgree = new ui::TImage(ScrollBox1->client(), QStringLiteral("imgAgree"));
}

void AgreementWindow::setPicture(const QImage& picture) {
    picture_ = picture;
    // At the top, centred across the box.
    const int inner = ScrollBox1->viewport()->width();
    // The client is at least as wide as the viewport, so a narrow picture is centred: a 400-wide
    // picture in a 500-wide viewport sits at x = 50.
    ScrollBox1->setClientSize(std::max(inner, picture.width()), picture.height());
    imgAgree->setPicture(QPixmap::fromImage(picture));
    imgAgree->setBounds(std::max(0, (inner - picture.width()) / 2), 0, picture.width(), picture.height());
}

void AgreementWindow::applyFont(const AgreementTexts& texts) {
    const QString fontName = texts.fontName(font().family());
    const int charset = texts.charset(1);
    for (ui::Component* c : components())
        if (c->isA("TLabel") || c->isA("TSkinButton"))
            if (ui::Control* control = ui::AsControl(c->object())) {
                control->setFontName(fontName);
                control->setFontCharset(charset);
            }
}

void AgreementWindow::applyCaptions(const AgreementTexts& texts) {
    for (ui::Component* c : components())
        if (c->isA("TLabel") || c->isA("TSkinButton"))
            c->setCaption(texts.text(c->name(), c->caption()));
}

void AgreementWindow::printPicture(int splitRow) { PreviewAgreement(this, lblTitle->caption(), picture_, splitRow); }

frame::TSkinButton* AgreementWindow::button(const QString& name, const QString& caption, QRect bounds) {
    return TextButton(panClient->qwidget(), name, 0, caption, bounds);
}

}  // namespace vrx::mainprog
