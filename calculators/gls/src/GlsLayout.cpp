// The GLS window, laid out from the design: the three pages over the flow
// chart in the working panel; the result rows and the medium's picture in
// the right column.
#include "GlsForm.h"

#include "layout/Buttons.h"
#include "layout/Layout.h"
#include "chart/XYChart.h"


namespace vrx::gls {

using namespace frame::layout;

// Order matters here. wire() dereferences the pages, the chart, the menu items and the frame's
// buttons, so it must run after they are all built. doCreate() comes last, once every handler is
// in place.
TGLSForm::TGLSForm(QWidget* parent) : TCalculatorWindow({kCalculatorNumber, "GLSForm", false, false}, parent) {
    lblSubTitle->setTag(800040001);
    lblSubTitle->setCaption(Q("Gas/Liquid/Steam Flow"));
    pnlShellCalcTop->setTag(820010013);
    pnlShellCalcTop->setCaption(Q(" Calculation Result"));

    // This fills the window's page, radio, field and chart pointers through pages_, which holds a
    // reference to this window.
    buildWorkPanel(ShellPanel8->qwidget());
    results_.build(pnlEdit->qwidget());
    DBImage1 = new ui::TImage(pnlEdit->qwidget(), Q("DBImage1"));
    // The picture is centred and scaled to fit 324 by 260 while keeping its proportions.
    DBImage1->setBounds(8, 110, 324, 260);
    DBImage1->setCenter(true);
    DBImage1->setProportional(true);

    const PickUpMenu pickUp = ConductancePickUpMenu(this);
    PopupMenu1 = pickUp.menu;
    CompositionofConductance1 = pickUp.composition;
    ConductanceSearch1 = pickUp.search;
    wire();
    doCreate();
}

// The three pages over the flow chart.
void TGLSForm::buildWorkPanel(QWidget* work) {
    PageControl1 = new ui::TPageControl(work, Q("PageControl1"));
    // The width is taken from the work panel's width at this point. The right anchor then
    // stretches the pages with the panel. Their height stays fixed at 282.
    PageControl1->setBounds(6, 6, ShellPanel8->width() - 12, 282);
    PageControl1->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    // Button-like tabs, 164 by 35.
    PageControl1->setStyleSheet(
        Q("QTabBar::tab { width: 156px; height: 31px; padding: 2px; margin-right: 2px; "
          "border: 1px solid #8c96a4; border-bottom: none; background: #d8dde4; } "
          "QTabBar::tab:selected { background: #e0e0e0; font-weight: bold; }"));
    TabSheet1 = frame::layout::Page(PageControl1, "TabSheet1", colour::WorkArea, Q("Gas"));
    TabSheet1->setTag(800700020);
    TabSheet2 = frame::layout::Page(PageControl1, "TabSheet2", colour::WorkArea, Q("Liquid"));
    TabSheet2->setTag(800700021);
    TabSheet3 = frame::layout::Page(PageControl1, "TabSheet3", colour::WorkArea, Q("Stream"));
    TabSheet3->setTag(800700022);
    // The pages can only be built once their tab sheets exist.
    pages_.buildGas(TabSheet1);
    pages_.buildLiquid(TabSheet2);
    pages_.buildSteam(TabSheet3);

    Chart1 = new ui::TXYChart(work, Q("Chart1"));
    // The chart starts at y 294, 6 px below the pages (6 + 282). It leaves 24 px at the bottom,
    // where the version label sits at height − 20.
    Chart1->setBounds(6, 294, ShellPanel8->width() - 12, ShellPanel8->height() - 318);
    Chart1->setAnchors(ui::akLeft | ui::akTop | ui::akRight | ui::akBottom);
    SetUpChart(*Chart1);
    labVersion = Label(work, "labVersion", 0, Q("Version:"), 10, ShellPanel8->height() - 20);
    labVersion->setAnchors(ui::akLeft | ui::akBottom);
    LblPressureratio = HiddenCaption(work, "LblPressureratio", 800700034, Q("Pressure ratio"));
    lblHintClear_ = HiddenCaption(work, "lblHintClear", 800700024, Q("Clear the choice"));
    lblHintSelect_ = HiddenCaption(work, "lblHintSelect", 800700025, Q("Take the value from another calculator"));
    lblHintAv_ = HiddenCaption(work, "lblHintAv", 800700026, Q("Enter Av as Cv, Kv or Av"));
}

void TGLSForm::wire() {
    CompositionofConductance1->OnClick = [this](ui::Component*) { CompositionofConductance1Click(); };
    ConductanceSearch1->OnClick = [this](ui::Component*) { ConductanceSearch1Click(); };
    PageControl1->OnChange = [this](ui::Component*) { PageControl1Change(); };
    sbtnCalc->OnClick = [this](ui::Component*) { sbtnCalcClick(); };
    skbtnPrint->OnClick = [this](ui::Component*) { skbtnPrintClick(); };
    // Save is enabled only while a result stands.
    calc().wirePageButtons({.reset = sbtnReset, .save = skbtnSave, .open = skbtnDispay, .close = skbtnMain});
    // All 16 input fields of the three pages share EdtGas_GChange as their change handler, not
    // just the gas G field.
    for (ui::TRichEdit* f :
         {EdtGas_G, EdtGas_P1, EdtGas_P2, EdtGas_C, EdtGas_S, EdtGas_B, EdtGas_T, EdtGas_Q, EdtLiquid_G, EdtLiquid_dP,
          EdtLiquid_Av, EdtLiquid_Q, EdtStream_P1, EdtStream_P2, EdtStream_Av, EdtStream_Q})
        f->OnChange = [this](ui::Component*) { EdtGas_GChange(); };
}

}  // namespace vrx::gls
