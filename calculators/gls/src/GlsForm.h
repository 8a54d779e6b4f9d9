#pragma once
// The GLS calculator window: one unknown of the flow of a gas, a liquid or
// saturated steam through a component (flow, conductance or flow
// coefficient, a pressure or the pressure drop), solved by the engine, with
// the component's flow characteristic and its operating point. Layout and
// wiring; the rules are in GlsRules, the chart in GlsChart.
#include "CalculatorWindow.h"
#include "GlsChart.h"
#include "GlsReport.h"
#include "GlsRules.h"

#include <array>
#include <memory>

namespace vrx::ui {
class TXYChart;
}

namespace vrx::gls {

class TParamInputForm;

// One row of a result: its label, its yellow field and its unit label.
struct ResultRow {
    ui::TLabel* label = nullptr;
    ui::TRichEdit* field = nullptr;
    ui::TLabel* unit = nullptr;
};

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
    std::map<int, ResultRow> Results;  // by result item
    ui::TXYChart* Chart1;
    ui::TLabel* LblPressureratio;
    ui::TImage* DBImage1;
    ui::TLabel* labVersion;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem *CompositionofConductance1, *ConductanceSearch1;

    // Handlers.
    void sbtnCalcClick();
    void sbtnResetClick();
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
    void skbtnSaveClick();
    void skbtnDispayClick();

    // The calculation; false when it stopped (bad input, a check, the engine).
    bool calculate();
    // Every result "0", the chart empty, Print and Save disabled.
    void ClearResults();
    int currentMode() const { return mode_; }
    Page activePage() const;
    bool resultValid() const { return resultValid_; }

    // The Av fields and their items (liquid, steam).
    ui::TRichEdit* avField(Page page) const;
    // An Av in the calculation unit (1e-6 m2) into a page's Av field, in the
    // unit shown there.
    void setAv(Page page, double av);
    QString message(const char* id) const;
    void tell(const QString& text);
    // An export of a library of the program folder ("libMivane.so"), bound
    // when the user asks for it; null after the fixed text of the failure
    // was told.
    template <class Fn>
    Fn lateExport(const char* library, const char* name) {
        return reinterpret_cast<Fn>(lateExportAddress(library, name));
    }

    // The report's content as the window shows it (the print dialog adds
    // its title, registrant, date and comment).
    GlsReportData reportData() const;

protected:
    void calcCreated() override;
    bool calcLocalized() override;
    void calcShowing() override;
    void calcItemsLoaded() override;
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    void calcShown(bool fromHistory) override;

private:
    void* lateExportAddress(const char* library, const char* name);
    int mode_ = 1;
    bool restoring_ = false;
    bool showing_ = false;  // between creation and the end of the showing
    bool resultValid_ = false;
    int quiet_ = 0;  // input changes do not clear the results while > 0
    std::unique_ptr<EngineCall> engine_;
    ui::TLabel *lblHintClear_, *lblHintSelect_, *lblHintAv_;

    struct ModeRadio {
        const char* name;
        int tag;
        const char* caption;
    };
    struct RowSpec {
        const char* label;
        int tag;
        const char* caption;
        const char* field;
        int item;
        const char* unit = nullptr;
        const char* unitCaption = nullptr;
    };
    // The mode radios of a page under its heading, each applying its mode.
    std::vector<ui::TRadioButton*> addModes(QWidget* page, Page which, ui::TLabel*& heading,
                                            std::initializer_list<ModeRadio> radios);
    // The medium's label, list and clear button.
    void addMedium(QWidget* page, Page which, ui::TLabel*& label, ui::TComboBox*& list, ui::TSpeedButton*& clear);
    // An input row: caption, field and unit label.
    ui::TRichEdit* addRow(QWidget* page, int row, const RowSpec& spec, ui::TLabel** label, ui::TLabel** unit = nullptr);
    void buildGasPage(QWidget* page);
    void buildLiquidPage(QWidget* page);
    void buildSteamPage(QWidget* page);
    void buildResults(QWidget* panel);
    void applyMode(int mode);
    void applyCheckedModes();
    void applyGasConductanceChoice(bool sGiven);
    void setFieldEnabled(ui::TRichEdit* field, bool enabled);
    void showResultRows(int mode);
    void placeResultRows();
    void showPicture();
    void chooseMedium(Page page);
    void setResultValid(bool valid);
    void resetChart();
    ChartTexts chartTexts() const;
    Inputs readInputs() const;
    int checkedMode(Page page) const;
    ui::TComboBox* mediumList(Page page) const;
    ui::TRichEdit* gField(Page page) const;
    void fillMediumLists();
    // C and S handed back in their units, and b, into the items.
    void takeConductance(double c, int unitC, double s, int unitS, double b);
    // The enabled conductance fields show their items; results cleared.
    void showConductance();
};

// The library's window while it runs (null otherwise).
extern TGLSForm* GLSForm;

}  // namespace vrx::gls
