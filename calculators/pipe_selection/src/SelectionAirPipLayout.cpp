// The three pages of the pipe selection window and their wiring.
#include "SelectionAirPipForm.h"

#include "layout/Layout.h"

namespace vrx::pipesel {

namespace {

using namespace frame::layout;

}  // namespace

// The pages are created before the page objects are built on their widgets, and those objects
// before any wiring touches their buttons. doCreate runs last, after every handler is set.
TSelectionAirPipForm::TSelectionAirPipForm(QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "SelectionAirPipForm", false, false}, parent) {
    lblSubTitle->setTag(800020010);
    lblSubTitle->setCaption(Q("Selection of air blow piping"));
    Notebook1 = Pages(pnlShellMain->qwidget(), "Notebook1", {0, 0, 1012, 644});
    PageInput = Page(Notebook1, "Input", colour::WorkArea, Q("Input"));
    PageStep = Page(Notebook1, "Step", colour::WorkArea, Q("Step"));
    PageResult = Page(Notebook1, "Result", colour::WorkArea, Q("Result"));
    input_ = std::make_unique<SelectionInputPage>(PageInput->qwidget());
    steps_ = std::make_unique<SelectionStepPage>(PageStep->qwidget(), calc());
    result_ = std::make_unique<SelectionResultPage>(PageResult->qwidget());
    // focusPark_ lives on the result page.
    focusPark_ = FocusPark(PageResult->qwidget());
    wireInputPage();
    wireStepPage();
    wireResultPage();
    doCreate();
}

void TSelectionAirPipForm::wireInputPage() {
    SelectionInputPage& p = *input_;
    // The kind choices (nozzle or impinging, ratio or drop) go to RadioPairClick, which enables
    // the matching inputs.
    for (ui::TRadioButton* b : {p.RbNozzle, p.RbImping, p.RbCond, p.RbPressure})
        b->OnClick = [this](ui::Component*) { RadioPairClick(); };
    // The circuit choices only redraw the circuit pictures.
    for (ui::TRadioButton* b : {p.RbUsed, p.RbNotUsed, p.RbMainPiping, p.RbEndPiping, p.RbSymmetry, p.RbAsymmertry})
        b->OnClick = [this](ui::Component*) { CircuitRadioClick(); };
    p.EdtNumberPiping->OnChange = [this](ui::Component*) { EdtNumberPipingChange(); };
    // Reset and close are handled through calc(), not by handlers of this window.
    calc().wirePageButtons({.reset = p.BtnReset, .close = p.BtnMain});
    p.BtnCalculation->OnClick = [this](ui::Component*) { BtnCalculationClick(); };
    // The input page's history button and the result page's one at 624 share BtnDispay2Click,
    // which raises openingHistory_ around openHistory so a missing pressure reads as 0.
    p.BtnDispay->OnClick = [this](ui::Component*) { BtnDispay2Click(); };
}

void TSelectionAirPipForm::wireStepPage() {
    steps_->BtnCancle->OnClick = [this](ui::Component*) { BtnCancleClick(); };
    steps_->BtnStepReturn->OnClick = [this](ui::Component*) { BtnStepReturnClick(); };
    // The three step buttons only forward; the wizard logic lives in the handlers.
    steps_->BtnStepNext->OnClick = [this](ui::Component*) { BtnStepNextClick(); };
}

void TSelectionAirPipForm::wireResultPage() {
    SelectionResultPage& p = *result_;
    calc().wirePageButtons({.save = p.BtnSave, .close = p.BtnMain2});
    p.BtnReturn->OnClick = [this](ui::Component*) { BtnReturnClick(); };
    p.BtnPrint->OnClick = [this](ui::Component*) { BtnPrintClick(); };
    p.BtnDispay2->OnClick = [this](ui::Component*) { BtnDispay2Click(); };
}

}  // namespace vrx::pipesel
