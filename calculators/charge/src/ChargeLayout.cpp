// The pages of the tank charge window, laid out from the design.
#include "ChargeCaclForm.h"

#include "layout/Buttons.h"
#include "layout/Layout.h"

namespace vrx::charge {

using namespace frame::layout;

// Construction order: the pages, then the input page (modes_), then the result page (results_),
// then the pick-up. doCreate comes last because calcCreated uses results_ and DBImage1.
TChargeCaclForm::TChargeCaclForm(QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "ChargeCaclForm", false}, parent) {
    lblSubTitle->setTag(800010006);
    lblSubTitle->setCaption(Q("Tank Charge and Discharge"));
    Notebook1 = Pages(pnlShellMain->qwidget(), "Notebook1", {0, 0, 1012, 644});
    PageInput = Page(Notebook1, "Input", colour::WorkArea, Q("Input"));
    PageResult = Page(Notebook1, "Result", colour::WorkArea, Q("Result"));
    buildInputPage();
    buildResultPage();

    // Made after modes_, because the connections that follow need both objects.
    pickUp_ = std::make_unique<ChargePickUp>(this, calc());
    connect(modes_.get(), &ChargeModePages::searchRequested, pickUp_.get(), &ChargePickUp::SearchButtonClick);
    connect(pickUp_.get(), &ChargePickUp::picked, modes_.get(), &ChargeModePages::takePicked);
    doCreate();
}

void TChargeCaclForm::buildInputPage() {
    QWidget* page = PageInput->qwidget();
    modes_ = std::make_unique<ChargeModePages>(page, calc());
    connect(modes_.get(), &ChargeModePages::modeChanged, this, &TChargeCaclForm::PageControl1Change);

    // The picture of the page's mode, right of the page's panels; it goes
    // with the page shown (PageControl1Change).
    PnlPicture = Panel(modes_->TabSheets[0]->qwidget(), "PnlPicture", kPictureBounds, ui::clWhite);
    DBImage1 = new ui::TImage(PnlPicture->qwidget(), QStringLiteral("DBImage1"));
    // The same 2 px inset that PageControl1Change keeps: 272 - 4 = 268, 418 - 4 = 414.
    DBImage1->setBounds(2, 2, 268, 414);
    DBImage1->setStretch(true);
    DBImage1->setProportional(true);
    DBImage1->setCenter(true);

    const InputPageButtons buttons = AddInputPageButtons(page);
    labVersion = buttons.version;
    BtnReset = buttons.reset, BtnCalculation = buttons.calculation;
    BtnDispay = buttons.history, BtnMain = buttons.mainMenu;
    // The core handles reset, history opening and closing; only the calculation click is handled
    // by the window.
    calc().wirePageButtons({.reset = BtnReset, .open = BtnDispay, .close = BtnMain});
    BtnCalculation->OnClick = [this](ui::Component*) { BtnCalculationClick(); };
}

void TChargeCaclForm::buildResultPage() {
    results_ = std::make_unique<ChargeResultPage>(PageResult->qwidget(), *this, calc(), tank_);
    // Save, history opening and closing on the result page go to the core too; return and print
    // stay with the window.
    calc().wirePageButtons({.save = results_->BtnSave, .open = results_->SkinButton1, .close = results_->SkinButton2});
    results_->BtnReturn->OnClick = [this](ui::Component*) { BtnReturnClick(); };
    results_->BtnPrint->OnClick = [this](ui::Component*) { BtnPrintClick(); };
}

}  // namespace vrx::charge
