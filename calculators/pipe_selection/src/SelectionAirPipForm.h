#pragma once
// The pipe selection window: the blow circuit on the input page, the step
// wizard that offers the qualifying valves, pipes and regulators, and the
// result page with the pressure distribution of the chosen parts. Layout
// and wiring; the rules are in PipeRules, the product lists in Catalogue,
// the lists' state in Wizard, the result page's shared part in
// piping_results.
#include "CalculatorWindow.h"
#include "Catalogue.h"
#include "DbList.h"
#include "KeptFieldTexts.h"
#include "PipingPrint.h"
#include "PipeRules.h"
#include "ResultPage.h"
#include "Wizard.h"
#include "db/Database.h"

#include <memory>

namespace vrx::pipesel {

class TSelectionAirPipForm : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame>,
                            public piping::PipingReportWindow {
    Q_OBJECT
public:
    explicit TSelectionAirPipForm(QWidget* parent = nullptr);
    ~TSelectionAirPipForm() override;

    // Pages.
    ui::TPageControl* Notebook1;
    ui::TTabSheet *PageInput, *PageStep, *PageResult;

    // Input page.
    ui::TRadioButton *RbUsed, *RbNotUsed, *RbMainPiping, *RbEndPiping, *RbSymmetry, *RbAsymmertry;
    ui::TRadioButton *RbNozzle, *RbImping, *RbCond, *RbPressure;
    ui::TRichEdit *EdtA, *EdtB, *EdtC, *EdtNumberPiping, *EdtNumberEnd, *EdtSupply, *EdtNozzle, *EdtImping, *EdtL,
        *EdtCond, *EdtPressure, *EdtDiameter;
    ui::TLabel *BtnA, *BtnB, *BtnC, *BtnSupply, *BtnNozzle, *BtnImping, *BtnL, *BtnPressure, *BtnDiameter;
    ui::TLabel *LblRegulator, *LblValue, *LblBranch, *LblA, *LblB, *LblC, *LblNumberPiping, *LblNumberEnd, *LblSupply,
        *LblL, *LblDiameter;
    ui::TPanel *PlPart1, *PlPart2, *PlPart3, *PlPart4;
    ui::TImage *Image1, *Image2, *Image3;
    ui::TLabel* labVersion;
    frame::TSkinButton *BtnReset, *BtnCalculation, *BtnDispay, *BtnMain;

    // Step page.
    ui::TPanel* PlTitle;
    ui::TPanel *PlValve, *PlMainPiping, *PlMiddlePiping, *PlEndpiping, *PlRegulator;
    TDBGrid *DbSeries, *DbModel;
    ui::TImage* ImgSeries;
    ui::TPanel* PlNote;
    ui::TMemo* MemoNote;
    frame::TSkinButton *BtnStepReturn, *BtnStepNext, *BtnCancle;

    // Result page.
    std::unique_ptr<piping::PressureResultPage> Results;
    ui::TStringGrid *StringGridInput, *StringGridInput2, *StringGridInput3;
    ui::TImage *Image4, *Image5, *Image6;
    frame::TSkinButton *BtnReturn, *BtnPrint, *BtnSave, *BtnDispay2, *BtnMain2;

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
    int step() const { return wizard_.step; }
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

private:
    TUpperPipeInRec InRec{};
    TUpperPipeOutRec CalcParm2{};
    Wizard wizard_;
    std::unique_ptr<db::Query> productQuery_;
    std::unique_ptr<Catalogue> catalogue_;
    Rows usableTubes_;  // of the current calculation
    QString currentModelName_, currentSeriesName_;
    // The switched fields' texts while a radio pair or one end pipe
    // disables them.
    piping::KeptFieldTexts kept_;
    QWidget* focusPark_ = nullptr;
    bool openingHistory_ = false;

    void buildInputPage();
    void buildStepPage();
    void buildResultPage();

    // Input page.
    Circuit circuit() const;
    int endCount() const;
    void applyRadioPairs();
    void UpdateCircuitPictures();
    void CopyCircuitPictures();
    void replayRadios();

    // Wizard.
    bool openValveLists();
    bool scanTubes(int step);
    void showStep(int step);
    void applyStepPanels(int step);
    void seriesScrolled(int row);
    void modelScrolled(int row);
    void showSeriesInfo(const QString& id);
    void setNoteHeight(int height);
    bool prepareRegulatorStep();
    bool calcDistribution();
    void showResultPage();

    // Result page.
    void fillInputSummary();
    void fillCircuitSummary();
    void fillModelSummary();
    void fillResults();
    void setSummaryHeights();
    void setResultColumnWidths();
};

// The library's window while it runs (null otherwise).
extern TSelectionAirPipForm* SelectionAirPipForm;

}  // namespace vrx::pipesel
