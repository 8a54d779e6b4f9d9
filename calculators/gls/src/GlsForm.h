#pragma once
// The GLS calculator window: one unknown of the flow of a gas, a liquid or
// saturated steam through a component (flow, conductance or flow
// coefficient, a pressure or the pressure drop), solved by the engine, with
// the component's flow characteristic and its operating point. Layout,
// wiring and the modes; the rules are in GlsRules, the chart in GlsChart,
// the input pages in GlsInputPages, the result rows in GlsResultRows, the
// pick-ups in GlsPickUp, the media in GlsMedia.
#include "calc/CalculatorWindow.h"
#include "GlsChart.h"
#include "GlsInputPages.h"
#include "GlsPickUp.h"
#include "GlsReport.h"
#include "GlsResultRows.h"
#include "GlsRules.h"

#include <array>
#include <memory>

namespace vrx::ui {
class TXYChart;
}

namespace vrx::gls {

class TGLSForm : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame2> {
    Q_OBJECT
public:
    explicit TGLSForm(QWidget* parent = nullptr);
    ~TGLSForm() override;

    // Pages (gas, liquid, steam) with their modes and inputs.
    ui::TPageControl* PageControl1;
    ui::TTabSheet *TabSheet1, *TabSheet2, *TabSheet3;
    // Gas.
    ui::TLabel *LblGas_Rp, *LblGas_Selection, *LblGas_G, *LblGas_P1, *LblGas_P2, *LblGas_B, *LblGas_T, *LblGas_Q;
    ui::TRadioButton *RbGas_Flow, *RbGas_Conductance, *RbGas_P1, *RbGas_P2, *RbGas_C, *RbGas_S;
    ui::TComboBox* CmbGas_Selection;
    ui::TSpeedButton *BitBtn1, *BtnGas_Select_C, *BtnGas_Select_S;
    ui::TRichEdit *EdtGas_G, *EdtGas_P1, *EdtGas_P2, *EdtGas_C, *EdtGas_S, *EdtGas_B, *EdtGas_T, *EdtGas_Q;
    ui::TLabel *BtnGas_P1, *BtnGas_P2, *BtnGas_C, *BtnGas_S, *BtnGas_T, *BtnGas_Q;
    // Liquid.
    ui::TLabel *LblLiquid_Rp, *LblLiquid_Selection, *LblLiquid_G, *LblLiquid_dP, *LblLiquid_Av, *LblLiquid_Q;
    ui::TRadioButton *RbLiquid_Flowrate, *RbLiquid_Cofficient, *RbLiquid_DiffPress;
    ui::TComboBox* CmbLiquid_Selection;
    ui::TSpeedButton *BitBtn2, *BtnLiquid_Select_AV;
    ui::TRichEdit *EdtLiquid_G, *EdtLiquid_dP, *EdtLiquid_Av, *EdtLiquid_Q;
    ui::TLabel *BtnLiquid_dP, *BtnLiquid_Av, *BtnLiquid_Q;
    // Steam.
    ui::TLabel *LblStream_Rp, *LblStream_P1, *LblStream_P2, *LblStream_Av, *LblStream_Q;
    ui::TRadioButton *RbStream_Flowrate, *RbStream_Coefficient, *RbStream_P1, *RbStream_P2;
    ui::TSpeedButton* BtnStream_Select_AV;
    ui::TRichEdit *EdtStream_P1, *EdtStream_P2, *EdtStream_Av, *EdtStream_Q;
    ui::TLabel *BtnStream_P1, *BtnStream_P2, *BtnStream_Av, *BtnStream_Q;
    // Results, chart, picture.
    ui::TXYChart* Chart1;
    ui::TLabel* LblPressureratio;
    ui::TImage* DBImage1;
    ui::TLabel* labVersion;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem *CompositionofConductance1, *ConductanceSearch1;

    // Handlers.
    void sbtnCalcClick();
    void ModeClick(int mode);
    void RbGas_CClick();
    void RbGas_SClick();
    void CmbSelectionChange(Page page);
    void BitBtnClick(Page page);
    void BtnGas_SelectClick();
    void CompositionofConductance1Click();
    void ConductanceSearch1Click();
    void BtnSelect_AVClick(Page page);
    void EdtGas_GChange();
    void PageControl1Change();
    void skbtnPrintClick();

    // The calculation; false when it stopped (bad input, a check, the engine).
    bool calculate();
    // Every result "0", the chart empty, Print and Save disabled.
    void ClearResults();
    int currentMode() const { return mode_; }
    Page activePage() const;
    bool resultValid() const { return resultValid_; }

    // The Av fields and their items (liquid, steam).
    ui::TRichEdit* avField(Page page) const { return pages_.avField(page); }
    QString message(const char* id) const;
    void tell(const QString& text);
    GlsPickUp& pickUp() { return pickUp_; }
    const GlsInputPages& pages() const { return pages_; }
    const GlsResultRows& resultRows() const { return results_; }

protected:
    void calcCreated() override;
    bool calcLocalized() override;
    void calcShowing() override;
    void calcItemsLoaded() override;
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    void calcShown(bool fromHistory) override;

private:
    int mode_ = 1;
    bool restoring_ = false;
    bool showing_ = false;  // between creation and the end of the showing
    bool resultValid_ = false;
    int quiet_ = 0;  // input changes do not clear the results while > 0
    std::unique_ptr<EngineCall> engine_;
    ui::TLabel *lblHintClear_, *lblHintSelect_, *lblHintAv_;
    GlsInputPages pages_{*this};
    GlsResultRows results_;
    GlsPickUp pickUp_{*this, calc()};

    void buildWorkPanel(QWidget* work);
    void wire();
    void applyMode(int mode);
    void applyCheckedModes();
    void applyGasConductanceChoice(bool sGiven);
    void setFieldEnabled(ui::TRichEdit* field, bool enabled);
    void showResultRows(int mode);
    void showPicture();
    void chooseMedium(Page page);
    void setResultValid(bool valid);
    void resetChart();
    ChartTexts chartTexts() const;
    Inputs readInputs() const;
};

}  // namespace vrx::gls
