#pragma once
// The characteristic window: an existing blow circuit (regulator, main pipe
// A, n middle pipes B, n end pipes C, nozzles) whose pipes are given by
// their sonic conductance C and critical pressure ratio b, typed or
// composed from parts in Drovin2's composition window; the engine's
// pressure distribution P1 to P5, consumption and conductance ratio on the
// result page. Layout and wiring; the rules are in CharacteristicRules, the
// result page's shared part in piping_results.
#include "calc/CalculatorWindow.h"
#include "CharacteristicRules.h"
#include "PipingPrint.h"
#include "ResultPage.h"

#include <array>
#include <memory>

namespace vrx::charact {

class TCharacteristicForm : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame>,
                           public piping::PipingReportWindow {
    Q_OBJECT
public:
    explicit TCharacteristicForm(QWidget* parent = nullptr);
    ~TCharacteristicForm() override;

    // Pages.
    ui::TPageControl* Notebook1;
    ui::TTabSheet *PageInput, *PageResult;

    // Input page: the circuit and the nozzle.
    ui::TPanel *PlPart1, *PlPart2, *PlPart3, *PlPart4, *PlPart5;
    ui::TLabel *LblRegulator, *LblBrach, *LblNumberPiping, *LblNumberEnd, *LblSupply, *LblRegdownPress,
        *LblSupplypressure, *LbLNozzle, *LbLDistance;
    ui::TRadioButton *RbUsed, *RbNotUsed, *RbSymmetry, *RbAsymmetry;
    ui::TRichEdit *EdtNumberPiping, *EdtNumberEnd, *EdtSupply, *EdtNozzle, *EdtDistance;
    ui::TLabel *BtnSupply, *BtnNozzle, *BtnDistance;
    // The three pipes (A, B, C): C and b, the composition grid, search and clear.
    std::array<ui::TLabel*, kPipes> LblSonic{}, LblCrit{}, BtnSonic{};
    std::array<ui::TRichEdit*, kPipes> EdtSonic{}, EdtCrit{};
    std::array<ui::TStringGrid*, kPipes> StringGrid{};
    std::array<ui::TButton*, kPipes> BtnSerch{}, BtnClear{};
    ui::TImage *Image1, *Image2, *Image3;
    ui::TLabel* labVersion;
    frame::TSkinButton *BtnReset, *BtnCalculation, *BtnDispay, *BtnMain;

    // Result page.
    std::unique_ptr<piping::PressureResultPage> Results;
    ui::TStringGrid *StringGridInput1, *StringGridInput2, *StringGridInput3, *StringGridList;
    ui::TImage *Image4, *Image5, *Image6;
    // Return, Print, Save, Display History, Main Menu.
    frame::TSkinButton *SkinButton6, *SkinButton3, *SkinButton2, *SkinButton5, *SkinButton4;

    // Handlers.
    void BtnCalculationClick();
    void ComposePipe(int pipe);
    void ClearComposition(int pipe);
    void BtnMainClick();
    void SkinButton3Click();
    void RadioClick();
    void EdtNumberPipingChange();

    // The composition of a pipe and the engine's records (tests, preview).
    const TCurParm& record(int pipe) const { return CurRecordData[static_cast<size_t>(pipe)]; }
    const TUpperPipeInRec& inRec() const { return InRec; }
    const TUpperPipeOutRec& outRec() const { return OutRec; }
    // What the report shows: the inputs, the pictures, the chart and the
    // results as the pages show them.
    piping::PipingReportContent reportContent() const override;

protected:
    void calcCreated() override;
    void calcShowing() override;
    void calcItemsLoaded() override;
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    void calcShown(bool fromHistory) override;
    void calcClosing() override;
    frame::HistoryExtras calcHistoryExtras() override;
    QStringList calcFormInfoKeyLines() override;

private:
    // CurRecordData_A, _B, _C.
    std::array<TCurParm, kPipes> CurRecordData;
    // The composed parts each pipe shows (0: its C and b are typed); their
    // models and lengths are the record's first parts. The grids show this
    // and are never read back.
    std::array<int, kPipes> parts_{};
    TUpperPipeInRec InRec{};
    TUpperPipeOutRec OutRec{};
    QWidget* focusPark_ = nullptr;

    void buildInputPage();
    void buildCircuit(QWidget* page);
    void buildNozzle(QWidget* page);
    void buildPipe(QWidget* page, int pipe, int top);
    void buildResultPage();

    Circuit circuit() const;
    void UpdateCircuitPictures();
    void CopyCircuitPictures();
    void ResetCompositionRecords();
    void SetCompositionGridLayout();
    void UpdatePipeFields();
    void UpdateClearButtons();
    void setPipeFields(int pipe, bool composed);
    void ShowDistanceValue();
    void replayRadios();
    bool composed(int pipe) const { return parts_[static_cast<size_t>(pipe)] > 0; }
    void showComposition(int pipe);
    // A restored case's composition grids, read once into the records.
    void takeRestoredCompositions();

    // Result page.
    void FillInputSummary();
    void FitSummaries();
    void FillCompositionList();
    void FillResultsAndChart();
};

}  // namespace vrx::charact
