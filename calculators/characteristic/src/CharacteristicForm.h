#pragma once
// The characteristic window: an existing blow circuit (regulator, main pipe
// A, n middle pipes B, n end pipes C, nozzles) whose pipes are given by
// their sonic conductance C and critical pressure ratio b, typed or
// composed from parts in Drovin2's composition window; the engine's
// pressure distribution P1 to P5, consumption and conductance ratio on the
// result page. The hooks, the wiring, the compositions and the engine's
// call; each page is a class of its own (CharacteristicInputPage with a
// PipeRow a pipe, CharacteristicResultPage), the rules are in
// CharacteristicRules, the result page's shared part in piping_results.
#include "calc/CalculatorWindow.h"
#include "CharacteristicInputPage.h"
#include "CharacteristicResultPage.h"
#include "CharacteristicRules.h"
#include "PipingPrint.h"

#include <array>
#include <memory>

namespace vrx::charact {

class TCharacteristicForm : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame>,
                           public piping::PipingReportWindow {
    Q_OBJECT
public:
    explicit TCharacteristicForm(QWidget* parent = nullptr);
    ~TCharacteristicForm() override;

    // What the report shows: the inputs, the pictures, the chart and the
    // results as the pages show them.
    piping::PipingReportContent reportContent() const override;

protected:
    void calcCreated() override;
    void calcShowing() override;
    void calcItemsLoaded() override;
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    frame::CaseKeys calcCaseKeys(frame::RestoredFrom from) override;
    void calcShown(bool fromHistory) override;
    void calcClosing() override;
    frame::HistoryExtras calcHistoryExtras() override;
    QStringList calcFormInfoKeyLines() override;

private:
    ui::TPageControl* pages_ = nullptr;
    ui::TTabSheet *inputSheet_ = nullptr, *resultSheet_ = nullptr;
    std::unique_ptr<CharacteristicInputPage> input_;
    std::unique_ptr<CharacteristicResultPage> result_;
    QWidget* focusPark_ = nullptr;

    // CurRecordData_A, _B, _C.
    std::array<TCurParm, kPipes> CurRecordData;
    // The composed parts each pipe shows (0: its C and b are typed); their
    // models and lengths are the record's first parts. The grids show this
    // and are never read back.
    std::array<int, kPipes> parts_{};
    TUpperPipeInRec InRec{};
    TUpperPipeOutRec OutRec{};

    // Handlers.
    void BtnCalculationClick();
    void ComposePipe(int pipe);
    void ClearComposition(int pipe);
    void BtnMainClick();
    void PrintClick();
    void RadioClick();
    void EdtNumberPipingChange();

    const TCurParm& record(int pipe) const { return CurRecordData[static_cast<size_t>(pipe)]; }
    bool composed(int pipe) const { return parts_[static_cast<size_t>(pipe)] > 0; }

    void UpdateCircuitPictures();
    void ResetCompositionRecords();
    void SetCompositionGridLayout();
    void UpdatePipeFields();
    void UpdateClearButtons();
    void setPipeFields(int pipe, bool composed);
    void ShowDistanceValue();
    void showComposition(int pipe);
    // A restored case's composition grids, read once into the records.
    void takeRestoredCompositions();
    // The result page from the inputs, the compositions and the engine's records.
    void showResultPage();
};

}  // namespace vrx::charact
