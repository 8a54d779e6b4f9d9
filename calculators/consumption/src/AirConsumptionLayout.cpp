// The pages of the air-consumption window, laid out from the design, and
// what their controls do.
#include "AirConsumptionForm.h"

#include "ConsumptionPrint.h"
#include "InputPage.h"
#include "layout/Layout.h"
#include "ProductPickers.h"
#include "StoredValues.h"
#include "SummaryPanel.h"
#include "SystemListPanel.h"

namespace vrx::consumption {

using namespace frame::layout;

// The tab pages come first because the panels are built onto them. The list panel must exist
// before StoredValues, which takes its figures. doCreate runs last, once every panel is built and
// every handler is wired.
TAirConsumptionForm::TAirConsumptionForm(QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "AirConsumptionForm", true}, parent) {
    lblSubTitle->setTag(800010007);
    lblSubTitle->setCaption(Q("Air Consumption"));
    Notebook1 = Pages(pnlShellMain->qwidget(), "Notebook1", {0, 0, 1012, 644});
    PageInput = Page(Notebook1, "Input", colour::WorkArea, Q("Input"));
    PageResult = Page(Notebook1, "Result", colour::WorkArea, Q("Result"));
    input_ = std::make_unique<ConsumptionInputPage>(PageInput->qwidget(), calc(), state_);
    summary_ = std::make_unique<SummaryPanel>(PageResult->qwidget(), calc());
    list_ = std::make_unique<SystemListPanel>(PageResult->qwidget(), calc(), state_, popShellMenu);
    values_ = std::make_unique<StoredValues>(state_, list_->figures(), calc());
    buildResultButtons(PageResult->qwidget());
    wireInputPage();
    wireResultPage();
    doCreate();
}

void TAirConsumptionForm::buildResultButtons(QWidget* page) {
    ResultPageButtonNames names;
    names.history = "SkinButton1";
    const ResultPageButtons buttons = AddResultPageButtons(page, names);
    // The history button is asked for under the name SkinButton1, the member it is stored in; the
    // other four buttons are taken from the returned set as they come.
    BtnReturn = buttons.back, BtnPrint = buttons.print, BtnSave = buttons.save;
    SkinButton1 = buttons.history, BtnMain2 = buttons.mainMenu;
}

void TAirConsumptionForm::wireInputPage() {
    ConsumptionInputPage& in = *input_;
    // Each lambda captures its own k, so a kind button switches to the kind whose value equals its
    // index.
    for (int k = 0; k < kKindCount; ++k) {
        in.KindButtons[k]->OnClick = [this, k](ui::Component*) { input_->switchKind(static_cast<Kind>(k), false); };
    }
    // Only kinds 0 to 2 have a type list, and the bound of 3 keeps the cast to those kinds, so the
    // air blow gets no type handler.
    for (int k = 0; k < 3; ++k)
        in.TypeLists[k]->OnChange = [this, k](ui::Component*) { input_->typeChanged(static_cast<Kind>(k)); };
    in.BtnCopy->OnClick = [this](ui::Component*) { input_->products().copyTube(); };
    calc().wirePageButtons({.reset = in.BtnReset, .save = BtnSave, .open = in.BtnDispay, .close = in.BtnMain});
    in.BtnCalculation->OnClick = [this](ui::Component*) { calculate(); };
}

void TAirConsumptionForm::wireResultPage() {
    SystemListPanel& list = *list_;
    // The selection is updated first, so the summary that follows shows the newly chosen system.
    list.StringGridList->OnClick = [this](ui::Component*) {
        list_->selectClicked();
        showSummary();
    };
    list.BtnOk->OnClick = [this](ui::Component*) {
        state_.renameSelected(list_->EdtSysName->text());
        showList();
    };
    list.BtnDelete->OnClick = [this](ui::Component*) {
        if (list_->deleteMarked())
            showList();
    };
    list.BtnEdit->OnClick = [this](ui::Component*) { editSelected(); };
    list.BtnModifyCost->OnClick = [this](ui::Component*) { applyCost(); };
    list.btn1->OnClick = [this](ui::Component*) { changeSuiteCost(); };
    BtnPrint->OnClick = [this](ui::Component*) { ShowPrintDialog(*this); };
    // Both leaving buttons go through inputsValid and do nothing while it fails: this one returns
    // to page 0 (the inputs), and the main-menu one closes the window.
    BtnReturn->OnClick = [this](ui::Component*) {
        if (inputsValid())
            Notebook1->setActivePageIndex(0);
    };
    SkinButton1->OnClick = [this](ui::Component*) { calc().openHistory(); };
    BtnMain2->OnClick = [this](ui::Component*) {
        if (inputsValid())
            close();
    };
}

}  // namespace vrx::consumption
