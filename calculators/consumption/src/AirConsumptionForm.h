#pragma once
// The air-consumption calculator window: cylinders, rotary actuators, air
// grippers and blow nozzles with their supply tubes, the list of systems
// with totals and costs, and the summary of the selected system. Its
// layout and wiring: the pages are ConsumptionInputPage, SystemListPanel
// and SummaryPanel, the rules are in ConsumptionRules, the state in
// ConsumptionState.
#include "calc/CalculatorWindow.h"
#include "ConsumptionReport.h"
#include "ConsumptionState.h"

#include <memory>

namespace vrx::consumption {

class ConsumptionInputPage;
class SummaryPanel;
class SystemListPanel;
class StoredValues;

class TAirConsumptionForm : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame> {
    Q_OBJECT
public:
    explicit TAirConsumptionForm(QWidget* parent = nullptr);
    ~TAirConsumptionForm() override;

    // Set by the entry point: every showing starts with the first type of each kind.
    bool ResetTypes = false;

    ui::TPageControl* Notebook1;
    ui::TTabSheet *PageInput, *PageResult;
    frame::TSkinButton *BtnReturn, *BtnPrint, *SkinButton1, *BtnSave, *BtnMain2;

    // What the report of the list shows, without the print dialog's texts.
    ConsumptionReportData reportData();

protected:
    // The lifecycle's hooks.
    void calcCreated() override;
    bool calcLocalized() override;
    void calcShowing() override;
    void calcItemsLoaded() override;
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    frame::CaseKeys calcCaseKeys(frame::RestoredFrom from) override;
    QString calcCaseFault(const frame::SavedSection& section, const QByteArray& part) override;
    void calcShown(bool fromHistory) override;
    void calcClosing() override;
    frame::HistoryExtras calcHistoryExtras() override;
    QStringList calcFormInfoKeyLines() override;

private:
    ConsumptionState state_;
    std::unique_ptr<ConsumptionInputPage> input_;
    std::unique_ptr<SummaryPanel> summary_;
    std::unique_ptr<SystemListPanel> list_;
    std::unique_ptr<StoredValues> values_;
    bool historyReplay_ = false;

    void buildResultButtons(QWidget* page);
    void wireInputPage();
    void wireResultPage();

    void calculate();
    // Leaves the result page (to the inputs or closing) once every input in use is valid.
    bool inputsValid();
    void replayHistory(const QByteArray& list);

    // The list and the selected system's summary, as the state holds them.
    void showList();
    void showSummary();
    void loadList(const QByteArray& xml);
    void editSelected();
    void applyCost();
    void changeSuiteCost();
    CaptionOf captions() const;
};

}  // namespace vrx::consumption
