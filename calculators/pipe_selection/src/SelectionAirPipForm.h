#pragma once
// The pipe selection window: the blow circuit on the input page, the step
// wizard that offers the qualifying valves, pipes and regulators, and the
// result page with the pressure distribution of the chosen parts. The
// pages and their wiring, the engine's calls and the way through the
// wizard; each page is a class of its own (SelectionInputPage,
// SelectionStepPage, SelectionResultPage), the rules are in PipeRules,
// the product lists in Catalogue, the lists' state in Wizard.
#include "calc/CalculatorWindow.h"
#include "Catalogue.h"
#include "PipingPrint.h"
#include "PipeRules.h"
#include "SelectionInputPage.h"
#include "SelectionResultPage.h"
#include "SelectionStepPage.h"
#include "db/Database.h"

#include <memory>

namespace vrx::pipesel {

class TSelectionAirPipForm : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame>,
                            public piping::PipingReportWindow {
    Q_OBJECT
public:
    explicit TSelectionAirPipForm(QWidget* parent = nullptr);
    ~TSelectionAirPipForm() override;

    ui::TPageControl* Notebook1;
    ui::TTabSheet *PageInput, *PageStep, *PageResult;

    // Handlers.
    void BtnCalculationClick();
    void BtnStepNextClick();
    void BtnStepReturnClick();
    void BtnCancleClick();
    void BtnReturnClick();
    void BtnDispay2Click();
    void BtnPrintClick();
    void RadioPairClick();
    void CircuitRadioClick();
    void EdtNumberPipingChange();

    // The wizard's current step and the engine's records (tests, preview).
    int step() const { return steps_->step(); }
    const TUpperPipeOutRec& calcParm2() const { return CalcParm2; }
    // What the report shows: the inputs, the chosen models, the pictures,
    // the chart and the results as the pages show them.
    piping::PipingReportContent reportContent() const override;

protected:
    void calcCreated() override;
    void calcShowing() override;
    void calcItemsLoaded() override;
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    QString calcCaseFault(const frame::SavedSection& section, const QByteArray& part) override;
    void calcShown(bool fromHistory) override;
    void calcClosing() override;
    frame::HistoryExtras calcHistoryExtras() override;
    QStringList calcFormInfoKeyLines() override;

private:
    TUpperPipeInRec InRec{};
    TUpperPipeOutRec CalcParm2{};
    std::unique_ptr<SelectionInputPage> input_;
    std::unique_ptr<SelectionStepPage> steps_;
    std::unique_ptr<SelectionResultPage> result_;
    std::unique_ptr<db::Query> productQuery_;
    std::unique_ptr<Catalogue> catalogue_;
    QWidget* focusPark_ = nullptr;
    bool openingHistory_ = false;

    void wireInputPage();
    void wireStepPage();
    void wireResultPage();

    void UpdateCircuitPictures();
    void CopyCircuitPictures();
    void replayRadios();

    bool prepareRegulatorStep();
    bool calcDistribution();
    void showResultPage();
    std::vector<QStringList> modelSummary() const;
};

}  // namespace vrx::pipesel
