/*
 * Builds the borderless skinned dialog frame out of skin panels and images: a title bar, a bottom
 * bar with the hint label, and a middle panel holding the side borders and panClient, where
 * descendants place their controls. layoutShell sizes all of these from the window size; it runs
 * in the constructor, in FormCreate and on every resize. A left press on the title images, title
 * label, bottom bar or borders asks the window system to move the window, and otherwise starts a
 * manual drag that the form's own mouse-move and mouse-up handlers continue. FormCreate adds the
 * close button and rounds the window's corners.
 */
#include "FrmShell.h"

#include "MainformFrame.h"
#include "SkinParts.h"

#include <QWindow>

namespace vrx::frame {

// A default size only; descendants set their own, as the save-folder dialog does with 332 by 363.
TFrmShell::TFrmShell(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("FrmShell"));
    setBorderless(true);
    resize(420, 300);
    panTop = skin::Panel(this, QStringLiteral("panTop"), 12413274);
    imaTopL = skin::Image(panTop, QStringLiteral("imaTopL"), QStringLiteral("imaTopL"), false);
    imaTopC = skin::Image(panTop, QStringLiteral("imaTopC"), QStringLiteral("imaTopC"), true);
    imaTopR = skin::Image(panTop, QStringLiteral("imaTopR"), QStringLiteral("imaTopR"), false);
    lblTitle = new ui::TLabel(panTop, QStringLiteral("lblTitle"));
    lblTitle->setTransparent(true);
    lblTitle->setFontStyle(true, false, false);
    lblTitle->setFontSize(10);  // 14 pixels
    lblTitle->setFontColor(ui::clWhite);
    Panel2 = skin::Panel(this, QStringLiteral("Panel2"), 12413274);
    imaBottom = skin::Image(Panel2, QStringLiteral("imaBottom"), QStringLiteral("imaBottom"), true);
    lblShellHint = new ui::TLabel(Panel2, QStringLiteral("lblShellHint"));
    lblShellHint->setTransparent(true);
    lblShellHint->setFontColor(ui::clAqua);
    Panel3 = skin::Panel(this, QStringLiteral("Panel3"), 14737632);
    imaLeft = skin::Image(Panel3, QStringLiteral("imaLeft"), QStringLiteral("imaLeft"), true);
    imaRight = skin::Image(Panel3, QStringLiteral("imaRight"), QStringLiteral("imaRight"), true);
    panClient = skin::Panel(Panel3, QStringLiteral("panClient"), 14737632);

    // The borders and bottom bar drag the window too, not only the title bar.
    for (ui::Control* c : std::initializer_list<ui::Control*>{imaTopL, imaTopC, imaTopR, lblTitle, imaBottom, imaLeft, imaRight})
        c->OnMouseDown = [this](ui::Component* s, Qt::MouseButton b, Qt::KeyboardModifiers k, int x, int y) {
            imaTopCMouseDown(s, b, k, x, y);
        };
    // Hovering the right title image shows its hint in lblShellHint.
    imaTopR->OnMouseMove = hintLineHandler();
    // The title bar and borders drag the window where the system cannot.
    OnMouseMove = [this](ui::Component*, Qt::KeyboardModifiers, int x, int y) {
        if (dragging_)
            move(dragOrigin_ + (mapToGlobal(QPoint(x, y)) - dragStart_));
    };
    OnMouseUp = [this](ui::Component*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { dragging_ = false; };
    OnCreate = [this](ui::Component*) { FormCreate(); };
    OnResize = [this](ui::Component*) { FormResize(); };
    // Laid out at once so the bars fit even before FormCreate runs.
    layoutShell();
}

void TFrmShell::layoutShell() {
    using namespace skin;
    const int w = width(), h = height();
    panTop->setBounds(0, 0, w, kDialogTitleHeight);
    imaTopL->setBounds(0, 0, 40, kDialogTitleHeight);
    // 40 + (w - 160) = w - 120, so the middle piece ends exactly where the right piece starts. For
    // w 332 the pieces cover 0..40, 40..212 and 212..332.
    imaTopC->setBounds(40, 0, std::max(0, w - 160), kDialogTitleHeight);
    // On windows narrower than 160 the right piece stops at x 40 instead of sliding over the left
    // piece.
    imaTopR->setBounds(std::max(40, w - 120), 0, 120, kDialogTitleHeight);
    lblTitle->setBounds(44, 9, lblTitle->width(), lblTitle->height());
    // skbClose is null until FormCreate has run.
    if (skbClose)
        skbClose->setBounds(w - 28, 15, skbClose->width(), skbClose->height());
    Panel2->setBounds(0, h - kBottomHeight, w, kBottomHeight);
    imaBottom->setBounds(0, 0, w, kBottomHeight);
    lblShellHint->setBounds(10, 4, lblShellHint->width(), lblShellHint->height());
    const int middle = std::max(0, h - kDialogTitleHeight - kBottomHeight);
    Panel3->setBounds(0, kDialogTitleHeight, w, middle);
    imaLeft->setBounds(0, 0, 4, middle);
    imaRight->setBounds(w - 4, 0, 4, middle);
    // The 4-pixel side borders leave panClient w - 8 wide.
    panClient->setBounds(4, 0, std::max(0, w - 8), middle);
}

void TFrmShell::showEvent(QShowEvent* e) {
    // The show handlers localise first.
    TForm::showEvent(e);
    // A blank title caption leaves the window title as it was.
    if (!lblTitle->caption().trimmed().isEmpty())
        setWindowTitle(lblTitle->caption().trimmed());
}

void TFrmShell::FormCreate() {
    // Made here rather than in the constructor, so it exists only after doCreate.
    skbClose = new TSkinButton(panTop->qwidget(), QStringLiteral("skbClose"));
    skbClose->setSkinButtonStyle(TSkinButtonStyle::sbsClose);
    skbClose->OnClick = [this](ui::Component* s) {
        // Only a button still showing the close style closes the window.
        if (auto* b = dynamic_cast<TSkinButton*>(s); b && b->skinButtonStyle() == TSkinButtonStyle::sbsClose)
            close();
    };
    skbClose->show();
    layoutShell();
    ApplyRoundedRegion(*this);
    created_ = true;
}

void TFrmShell::FormResize() {
    layoutShell();
    ApplyRoundedRegion(*this);
}

// Presses of other buttons are ignored.
void TFrmShell::imaTopCMouseDown(ui::Component* sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    if (button != Qt::LeftButton)
        return;
    // The window system moves the window when it can; otherwise we do.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // The press arrives in the sender's coordinates and is mapped into the form's. A sender that
    // is not a control is taken as the form itself.
    const auto* c = sender ? ui::AsControl(sender->object()) : nullptr;
    const QPoint local = c ? c->qwidget()->mapTo(this, QPoint(x, y)) : QPoint(x, y);
    dragging_ = true;
    dragStart_ = mapToGlobal(local);
    dragOrigin_ = pos();
}

void TFrmShell::imaTopRMouseMove(ui::Component* sender, Qt::KeyboardModifiers, int, int) {
    // The hint shown is that of whichever control sent the move.
    if (ui::Control* c = sender ? ui::AsControl(sender->object()) : nullptr)
        lblShellHint->setCaption(c->hint());
}

// Handed out so descendants can route their own controls' hints to this line, as the save-folder
// dialog does through LocalizeForm.
ui::TMouseMoveEvent TFrmShell::hintLineHandler() {
    return [this](ui::Component* s, Qt::KeyboardModifiers k, int x, int y) { imaTopRMouseMove(s, k, x, y); };
}

}  // namespace vrx::frame
