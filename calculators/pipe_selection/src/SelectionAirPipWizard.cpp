// The way through the step wizard of the pipe selection window: Next and
// Return, the engine's calls for the chosen parts, and the result page.
#include "SelectionAirPipForm.h"

namespace vrx::pipesel {

// The valve, main and middle steps go to whichever step StepAfter picks for the end count; the end
// step runs both engine calculations before leaving; the regulator step goes to the results; other
// steps do nothing.
void TSelectionAirPipForm::BtnStepNextClick() {
    const int n = InRec.EndCount;
    switch (steps_->step()) {
    case kValveStep:
    case kMainStep:
    case kMiddleStep:
        steps_->showStep(StepAfter(steps_->step(), n), InRec);
        return;
    case kEndStep:
        // A circuit the engine or the regulators cannot serve stays here.
        if (!prepareRegulatorStep())
            return;
        // Runs only after prepareRegulatorStep succeeded, so the engine sees CalcParm2 already
        // filled by HandOverParts and the first calculation.
        if (!calcDistribution())
            return;
        // With a regulator, its step follows with the list offerRegulators has just filled;
        // otherwise the results show at once.
        if (InRec.UseRegulator == 1)
            steps_->showStep(kRegulatorStep, InRec);
        else
            showResultPage();
        return;
    case kRegulatorStep:
        showResultPage();
        return;
    default:
        return;
    }
}

// From the valve step the wizard returns to the input page; from later wizard steps it goes to the
// step StepBefore picks for the end count; any other step is ignored.
void TSelectionAirPipForm::BtnStepReturnClick() {
    const int step = steps_->step();
    if (step == kValveStep) {
        steps_->setStep(kInputPage);
        Notebook1->setActivePage(PageInput);
        return;
    }
    if (step > kValveStep && step <= kRegulatorStep)
        steps_->showStep(StepBefore(step, InRec.EndCount), InRec);
}

void TSelectionAirPipForm::BtnCancleClick() { Notebook1->setActivePage(PageInput); }

void TSelectionAirPipForm::BtnReturnClick() { Notebook1->setActivePage(PageInput); }

bool TSelectionAirPipForm::prepareRegulatorStep() {
    HandOverParts(steps_->chosen(kValveStep), steps_->chosen(kMainStep), steps_->chosen(kMiddleStep),
                  steps_->chosen(kEndStep), InRec.EndCount, CalcParm2);
    // A nonzero code is reported as a failure of the pipe pressures calculation, and the wizard
    // stays on the end step.
    const int32_t code = GET_UPPERPIPESENTEI_2(&InRec, &CalcParm2);
    if (code != 0) {
        calc().engineFailed(frame::EngineCalculation::PipePressures, code);
        return false;
    }
    // Without a regulator this check always passes; with one it passes only if offerRegulators
    // finds at least one, and it warns otherwise.
    return InRec.UseRegulator != 1 || steps_->offerRegulators(InRec, CalcParm2);
}

bool TSelectionAirPipForm::calcDistribution() {
    const int32_t code = GET_UPPERPIPESENTEI_3(&InRec, &CalcParm2);
    if (code == 0)
        return true;
    calc().engineFailed(frame::EngineCalculation::PipePressureDrop, code);
    // Unlike a failure in the first calculation, a pressure drop failure sends the window back to
    // the input page.
    Notebook1->setActivePage(PageInput);
    return false;
}

// Each chosen part adds two rows, the step panel's caption and then the model name; steps without
// a chosen model add none. The middle piping counts only with more than one end pipe and the
// regulator only when it is used.
std::vector<QStringList> TSelectionAirPipForm::modelSummary() const {
    std::vector<QStringList> rows;
    auto add = [&](const ui::TPanel* panel, int step) {
        if (const Row* r = steps_->chosen(step)) {
            rows.push_back({panel->caption()});
            rows.push_back({r->text(QStringLiteral("M_NAME"))});
        }
    };
    add(steps_->PlValve, kValveStep);
    add(steps_->PlMainPiping, kMainStep);
    if (InRec.EndCount > 1)
        add(steps_->PlMiddlePiping, kMiddleStep);
    add(steps_->PlEndpiping, kEndStep);
    if (InRec.UseRegulator == 1)
        add(steps_->PlRegulator, kRegulatorStep);
    return rows;
}

void TSelectionAirPipForm::showResultPage() {
    steps_->setStep(kResultPage);
    // The input summary's middle length appears for two or more end pipes, the same condition
    // under which modelSummary lists the middle piping.
    result_->showSummaries(input_->inputSummary(InRec.EndCount >= 2), input_->circuitSummary(), modelSummary());
    result_->showResults(CalcParm2, InRec.EndCount, input_->RbCond->caption());
    // The result page's pictures are copied from the input page as the circuit stood when
    // calculated.
    CopyCircuitPictures();
    Notebook1->setActivePage(PageResult);
    focusPark_->setFocus();
}

}  // namespace vrx::pipesel
