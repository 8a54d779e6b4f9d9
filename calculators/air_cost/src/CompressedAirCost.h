#pragma once
// The compressed-air cost window: the cost of one m3(ANR) from the annual
// costs and the annual air consumption, two pop-ups that work out the
// electricity cost and the air consumption, the button that makes the cost
// the suite-wide default, history files and the report. Layout and wiring;
// the rules are in CostRules, the report's texts in CostReport.
#include "calc/CalculatorWindow.h"
#include "CostReport.h"
#include "CostRules.h"
#include "ResultValid.h"

#include <memory>
#include <optional>

namespace vrx::frame {
struct TMyItem;
}

namespace vrx::air_cost {

class TfrmNewGetValue;
class TfrmPrint2_1;

class TfrmCompressedAirCost : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame3> {
    Q_OBJECT
public:
    explicit TfrmCompressedAirCost(QWidget* parent = nullptr);
    ~TfrmCompressedAirCost() override;

    // Inputs (named as in the design: names are keys of saved inputs).
    ui::TRichEdit *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5;
    ui::TLabel *lblNameEPC, *lblNameOC, *lblNameMC, *lblNameD, *lblNameAC;
    ui::TLabel *lblUnitAk1, *lblUnitAk2, *lblUnitAk3, *lblUnitAk4, *lblUnitAm3;
    ui::TSpeedButton *SpeedButton1, *SpeedButton2;
    // The pop-ups, shown in a dialog of their own.
    ui::TPanel *pnlGetValueE, *pnlGetValueQ;
    ui::TRichEdit *ComboBox6, *ComboBox7, *ComboBox8, *ComboBox9;
    ui::TLabel *lblNameBigQ, *lblNameT, *lblNameW, *lblNameC;
    ui::TLabel *lblUnitBigQ, *lblUnitT, *lblUnitW, *lblUnitC;
    ui::TSpeedButton *sbtnOk_E, *sbtnCancel_E, *sbtnOk_Q, *sbtnCancel_Q;
    // The result.
    ui::TLabel* lblNameAC1;
    ui::TRichEdit* edtValueM3;
    ui::TLabel* lblUnitM3;
    ui::TButton* btn1;
    ui::TImage* img1;
    ui::TImage* dbimg1;
    ui::TLabel* labVersion;

    void sbtnCalcClick();
    // A text of items 1 to 5 changed (the sender's tag is its item).
    void ComboBox1Change(ui::Component* sender);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void sbtnOk_EClick();
    void sbtnCancel_EClick();
    void sbtnOk_QClick();
    void sbtnCancel_QClick();
    void btn1Click();
    void skbtnPrintClick();
    void skbtnSaveClick();
    void skbtnDispayClick();
    // The result text back to "0".
    void ClearResult();

    bool resultValid() const { return resultValid_ && resultValid_->valid(); }
    // The texts of a report of the case as the window shows it.
    CostReportTexts reportTexts() const;

protected:
    std::unique_ptr<frame::TVrxDataModule> calcDataModule() override;
    void calcCreated() override;
    bool calcLocalized() override;
    void calcShowing() override;
    void calcItemsLoaded() override;
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    QString calcCaseFault(const frame::SavedSection& section, const QByteArray& part) override;
    void calcShown(bool fromHistory) override;
    frame::HistoryExtras calcHistoryExtras() override;
    QStringList calcFormInfoKeyLines() override;

private:
    std::unique_ptr<support::TResultValid> resultValid_;
    std::unique_ptr<TfrmNewGetValue> getValue_;
    std::unique_ptr<TfrmPrint2_1> print_;
    ui::TLabel *lblHintE_, *lblHintQ_;  // hints of the two pop-up buttons
    bool loading_ = false;
    // The cost per m3 as the engine worked it out from the inputs shown
    // (calculation unit); none while no result belongs to them.
    std::optional<double> result_;
    // The inputs it was worked out from (kResultInputs, calculation unit).
    std::array<double, kResultInputs.size()> basis_{};

    void buildInputs(QWidget* panel);
    ui::TPanel* buildPopup(const char* name, const char* okName, const char* cancelName,
                           const std::array<int, 2>& items);
    void setResultValid(bool valid);
    // The result no longer belongs to the inputs.
    void invalidate();
    // The result belongs to the inputs as they are now.
    void takeResult(double cost);
    // The result's value kept in a saved case, or read once from its text.
    // The result from a saved section's lines: its exact value, else its text.
    void restoreResult(const QStringList& sectionLines);
    // Shows a pop-up panel in the dialog; its fields are checked while it is open.
    void runPopup(ui::TPanel* panel, const std::array<int, 2>& items, const QString& title);
    // OK of a pop-up: its fields checked, `target` worked out from them.
    void popupOk(const std::array<int, 2>& items, int target);
    void setItemsActive(const std::array<int, 2>& items, bool active);
    // The factor of the currency the annual costs are given in.
    int currencyFactorOfCosts() const;
};

}  // namespace vrx::air_cost
