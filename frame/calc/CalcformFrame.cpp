/*
 * Builds the three nested layouts of calculator windows. Each constructor adds its panels over the
 * parent's, then calls layoutShell again so that the new panels get their places. The first adds a
 * 26-pixel sub-title bar, whose caption also becomes the window title. The second adds a right
 * column of edit and button panels beside a working panel. The third splits that working panel
 * into a white area, a rule and a bottom panel.
 */
#include "CalcformFrame.h"

#include "skin/SkinParts.h"

namespace vrx::frame {

namespace {

// Every text button has the same fixed 128 by 34 size. Callers place them in two columns, at left
// 28 and 184, and two rows, at top 22 and 72.
TSkinButton* textButton(QWidget* parent, const QString& name, int tag, const QString& caption, int left, int top) {
    auto* b = new TSkinButton(parent, name);
    b->setSkinButtonStyle(TSkinButtonStyle::sbsBtn);
    b->setTag(tag);
    b->setCaption(caption);
    b->setBounds(left, top, 128, 34);
    return b;
}

}  // namespace

TfrmVrxCalcformFrame::TfrmVrxCalcformFrame(QWidget* parent) : TfrmVrxMainformFrame(parent) {
    setObjectName(QStringLiteral("frmVrxCalcformFrame"));
    pnlShellMain2 = skin::Panel(pnlShellMain1, QStringLiteral("pnlShellMain2"), 14737632, ui::TBevelCut::bvNone);
    lblSubTitle = new ui::TLabel(pnlShellMain2, QStringLiteral("lblSubTitle"));
    lblSubTitle->setAutoSize(false);
    lblSubTitle->setAlignment(ui::TAlignment::taCenter);
    lblSubTitle->setTransparent(true);
    lblSubTitle->setFontStyle(true, false, false);
    lblSubTitle->setFontSize(12);  // 16 pixels
    lblSubTitle->setFontColor(ui::clGray);
    // Its work area is laid out at fixed places; the bases below anchor theirs.
    setCentredDesign(true);
    layoutShell();
}

QString TfrmVrxCalcformFrame::windowTitleText() const {
    const QString name = lblSubTitle->caption().trimmed();
    // A caption of only spaces counts as empty, so the window then keeps the base title.
    return name.isEmpty() ? TfrmVrxMainformFrame::windowTitleText() : name;
}

void TfrmVrxCalcformFrame::layoutWorkArea() {
    const int w = pnlShellMain1->width();
    pnlShellMain2->setBounds(0, 0, w, 26);
    // CJK fonts need a taller line than the design's 20 pixels.
    lblSubTitle->setBounds(0, 1, w, 24);
    // The scroll box takes whatever lies under the bar, clamped at zero. A work area 500 pixels
    // high gives 474, and one 20 pixels high gives 0, never a negative height.
    sbShellMain->setBounds(0, 26, w, std::max(0, pnlShellMain1->height() - 26));
    fitWorkPanel(670 - 26);
}

TfrmVrxCalcformFrame2::TfrmVrxCalcformFrame2(QWidget* parent) : TfrmVrxCalcformFrame(parent) {
    setObjectName(QStringLiteral("frmVrxCalcformFrame2"));
    setCentredDesign(false);
    QWidget* main = pnlShellMain->qwidget();
    // Margins of 10 pixels at the sides and 5 at top and bottom; the panels
    // follow the work area when the window is resized.
    main->setContentsMargins(10, 5, 10, 5);
    ShellPanel7 = skin::Panel(main, QStringLiteral("ShellPanel7"), 14737632, ui::TBevelCut::bvNone);
    // 1012 - 10 - 345 = 657 puts the 345-pixel column against the right margin of the design
    // width.
    ShellPanel7->setBounds(1012 - 10 - 345, 5, 345, 660);
    ShellPanel7->qwidget()->setContentsMargins(5, 0, 0, 0);
    ShellPanel7->setAlign(ui::TAlign::alRight);

    pnlEdit = skin::Panel(ShellPanel7->qwidget(), QStringLiteral("pnlEdit"), 13160660, ui::TBevelCut::bvLowered);
    // The edit panel takes 660 - 129 = 531 pixels, and the button panel sits directly below it at
    // 531.
    pnlEdit->setBounds(5, 0, 340, 660 - 129);
    pnlShellCalcTop = skin::Panel(pnlEdit->qwidget(), QStringLiteral("pnlShellCalcTop"), 10841658, ui::TBevelCut::bvNone);
    pnlShellCalcTop->setBounds(1, 1, 338, 20);
    pnlShellCalcTop->setAlign(ui::TAlign::alTop);
    pnlShellCalcTop->setFontColor(ui::clWhite);
    sbtnReset = new ui::TSpeedButton(pnlEdit->qwidget(), QStringLiteral("sbtnReset"));
    sbtnReset->setTag(820010002);
    sbtnReset->setCaption(QStringLiteral("Reset"));
    // With pnlEdit 531 pixels high, the buttons start at 487. Anchoring them to the bottom keeps
    // them 44 pixels above the panel's lower edge when it resizes.
    sbtnReset->setBounds(20, pnlEdit->height() - 44, 140, 30);
    sbtnReset->setAnchors(ui::akLeft | ui::akBottom);
    sbtnCalc = new ui::TSpeedButton(pnlEdit->qwidget(), QStringLiteral("sbtnCalc"));
    sbtnCalc->setTag(820010003);
    sbtnCalc->setCaption(QStringLiteral("Calculation Start"));
    sbtnCalc->setBounds(180, pnlEdit->height() - 44, 140, 30);
    sbtnCalc->setAnchors(ui::akLeft | ui::akBottom);

    pnlButtons = skin::Panel(ShellPanel7->qwidget(), QStringLiteral("pnlButtons"), 14737632, ui::TBevelCut::bvNone);
    pnlButtons->setBounds(5, 660 - 129, 340, 129);
    QWidget* b = pnlButtons->qwidget();
    skbtnPrint = textButton(b, QStringLiteral("skbtnPrint"), 820010005, QStringLiteral("Print"), 28, 22);
    skbtnSave = textButton(b, QStringLiteral("skbtnSave"), 820010006, QStringLiteral("Save"), 184, 22);
    skbtnMain = textButton(b, QStringLiteral("skbtnMain"), 820010008, QStringLiteral("Main Menu"), 28, 72);
    skbtnDispay = textButton(b, QStringLiteral("skbtnDispay"), 820010007, QStringLiteral("Display History"), 184, 72);
    // Bottom is aligned before client, so that pnlEdit fills only what pnlButtons leaves.
    pnlButtons->setAlign(ui::TAlign::alBottom);
    pnlEdit->setAlign(ui::TAlign::alClient);

    ShellPanel8 = skin::Panel(main, QStringLiteral("ShellPanel8"), 14737632, ui::TBevelCut::bvLowered);
    // 1012 - 20 - 345 = 647 is the width left of the column; alClient then lets it follow
    // resizing.
    ShellPanel8->setBounds(10, 5, 1012 - 20 - 345, 660);
    ShellPanel8->setAlign(ui::TAlign::alClient);
    layoutShell();
}

TfrmVrxCalcformFrame3::TfrmVrxCalcformFrame3(QWidget* parent) : TfrmVrxCalcformFrame2(parent) {
    setObjectName(QStringLiteral("frmVrxCalcformFrame3"));
    QWidget* host = ShellPanel8->qwidget();
    // The panels are inset by 2 pixels on each side. For a height of 660, h is 656: the white area
    // is 453 high, the rule starts at 455 and the bottom panel at 458, which ends at 658.
    const int w = ShellPanel8->width() - 4, h = ShellPanel8->height() - 4;
    ShellPanel11 = skin::Panel(host, QStringLiteral("ShellPanel11"), ui::clWhite, ui::TBevelCut::bvNone);
    ShellPanel11->setBounds(2, 2, w, h - 203);
    ShellPanel13 = skin::Panel(host, QStringLiteral("ShellPanel13"), 10841658, ui::TBevelCut::bvNone);
    ShellPanel13->setBounds(2, 2 + h - 203, w, 3);
    ShellPanel12 = skin::Panel(host, QStringLiteral("ShellPanel12"), 14737632, ui::TBevelCut::bvNone);
    ShellPanel12->setBounds(2, 2 + h - 200, w, 200);
    ShellPanel12->setAlign(ui::TAlign::alBottom);
    // Bottom panels are aligned before the client one, so that the white area takes what remains.
    ShellPanel13->setAlign(ui::TAlign::alBottom);
    ShellPanel11->setAlign(ui::TAlign::alClient);
    layoutShell();
}

}  // namespace vrx::frame
