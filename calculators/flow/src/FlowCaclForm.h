#pragma once
// The flow calculator window: one flow element given by C (or S) and b,
// and the sought quantity (the flow, the conductance, the upstream or the
// downstream pressure) solved by the engine and shown with the element's
// flow curve. Layout and wiring; the rules are in FlowRules, the chart in
// FlowChart, the conductance pick-up in FlowPickUp.
#include "calc/CalculatorWindow.h"
#include "FlowChart.h"
#include "FlowPickUp.h"
#include "FlowResultPage.h"
#include "FlowRules.h"

#include <tolvex/DynArray.h>

#include <QImage>
#include <array>

namespace vrx::ui {
class TXYChart;
}

namespace vrx::flow {

class TFlowCaclForm : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame3> {
    Q_OBJECT
public:
    explicit TFlowCaclForm(QWidget* parent = nullptr);
    ~TFlowCaclForm() override;

    // Inputs: label, field and unit of each quantity.
    ui::TLabel *LblP1, *LblP2, *LblB, *LblT, *LblQ;
    ui::TRadioButton *RbC, *RbS;
    ui::TRichEdit *EdtP1, *EdtP2, *EdtC, *EdtS, *EdtB, *EdtT, *EdtQ;
    ui::TLabel *BtnP1, *BtnP2, *BtnC, *BtnS, *BtnT, *BtnQ;
    ui::TSpeedButton *BtnSerch_C, *BtnSerch_S;
    // The target.
    ui::TLabel* LbLRp;
    ui::TPanel* PlTemp;
    ui::TRadioButton *RbQ, *RbConductance, *RbP1, *RbP2;
    // Results: label, field and unit of each result.
    ui::TLabel *LblRes_Q, *LblRes_C, *LblRes_S, *LblRes_P1, *LblRes_P2;
    ui::TRichEdit *EdtRes_Q, *EdtRes_C, *EdtRes_S, *EdtRes_P1, *EdtRes_P2;
    ui::TLabel *BtnRes_Q, *BtnRes_C, *BtnRes_S, *BtnRes_P1, *BtnRes_P2;
    // The choked-flow display: "-0.1" and "----" before the solved P2.
    ui::TRichEdit* redt1;
    ui::TLabel* lbl1;
    ui::TImage* DBImage1;
    ui::TXYChart* Chart1;
    ui::TLabel* LblCharBottonTitle;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem *ConductanceSearch1, *CompositionofConductance1;
    ui::TLabel* labVersion;

    // Handlers.
    void sbtnCalcClick();
    void RbQClick() { chooseTarget(Target::Q); }
    void RbConductanceClick() { chooseTarget(Target::Conductance); }
    void RbP1Click() { chooseTarget(Target::P1); }
    void RbP2Click() { chooseTarget(Target::P2); }
    void RbCClick() { chooseGiven(true); }
    void RbSClick() { chooseGiven(false); }
    void EdtP1Change();
    void BtnSerch_CClick();
    void BtnSerch_SClick();
    void CompositionofConductance1Click();
    void ConductanceSearch1Click();
    void skbtnPrintClick();
    void skbtnDispayClick();

    // Operations.
    void InitFlowItems(bool full);
    void ApplyTargetResultFlags();
    void SyncInputUnitLabels();
    void ClearFlowResults();
    void DiscardResults();
    void SetReportButtonsEnabled(bool enabled);
    void DrawFlowChart();

    Target target() const;
    const FlowResultPage& resultPage() const { return results_; }
    // The chart as a picture of its own size on white.
    QImage chartPicture() const;

protected:
    void calcCreated() override;
    void calcShowing() override { breakLongGivenCaptions(); }
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    void calcShown(bool fromHistory) override;

private:
    struct Input {
        ui::TRichEdit* edit;
        int item;
    };
    TRyuryoCondInRec CondRec{};
    tolvex::TDynArrayF64 curveQ_, curveP_;
    double ResultCell = 0;
    int quiet_ = 1;  // handlers of inputs do nothing while > 0 (until shown)
    FlowPickUp pickUp_{*this, calc()};
    FlowResultPage results_{*this};

    void buildLayout();
    void buildChart(QWidget* white);
    void buildInputs(QWidget* parent);
    void breakLongGivenCaptions();
    std::array<Input, 7> inputs() const;
    void chooseTarget(Target t);
    void chooseGiven(bool c);
    void applyEnabling(const InputEnabling& e);
    void showPicture(Target t);
    QString vacuumText() const;
    FlowChartCaptions chartCaptions() const;
    void showChart(const FlowChartView& view);
    FlowInputs baseInputs() const;
    // A value in the calculation unit in the unit the item shows.
    double inShownUnit(int item, double base) const;
    // A value in the item's shown unit by the digits rule.
    QString shownIn(int item, double value) const;
    QString flowText(double flow) const;
    void replayRestored();
};

}  // namespace vrx::flow
