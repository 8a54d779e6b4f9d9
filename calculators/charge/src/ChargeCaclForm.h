#pragma once
// The tank charge calculator window: four pages (charge, discharge, tank to
// tank, charge and discharge), the result page with the pressure chart, the
// view point, the result grid and the input summary, and the pick-up of a
// conductance from another calculator. Layout and wiring; the rules are in
// ChargeRules, the calculation and the view point in TankCase.
#include "CalculatorWindow.h"
#include "ChargeReport.h"
#include "ChargeRules.h"
#include "PickUp.h"
#include "ResultGrid.h"
#include "TankCase.h"

#include "chart/XYChart.h"

#include <array>
#include <map>
#include <optional>

namespace vrx::charge {

class TChargeCaclForm : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame> {
    Q_OBJECT
public:
    explicit TChargeCaclForm(QWidget* parent = nullptr);
    ~TChargeCaclForm() override;

    // Pages.
    ui::TPageControl* Notebook1;
    ui::TTabSheet *PageInput, *PageResult;
    ui::TPageControl* PageControl1;
    std::array<ui::TTabSheet*, kModeCount> TabSheets{};

    // Input page.
    std::array<ui::TRadioButton*, kRadioCount> Radios{};
    ui::TImage* DBImage1;
    frame::TSkinButton *BtnReset, *BtnCalculation, *BtnMain, *BtnDispay;
    ui::TLabel* labVersion;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem *ConductanceSearch1, *CompositionofConductance1;

    // Result page.
    ui::TXYChart* Chart1;
    ui::TPanel *PlTime, *PlPressure;
    ui::TButton *BtnTime, *BtnPressure;
    ui::TStringGrid *SGViewPoint, *SG_HeadResult, *StringGridResult, *StringGridInput;
    ui::TLabel *LblResult, *LblInputItem;
    frame::TSkinButton *BtnReturn, *BtnPrint, *BtnSave, *SkinButton1, *SkinButton2;

    void PageControl1Change();
    void RadioClick(Radio radio);
    void BtnCalculationClick();
    void BtnReturnClick();
    void BtnPrintClick();
    void BtnTimeClick();
    void BtnPressureClick();
    void StringGridResultMouseDown(int x, int y);
    // A search button: which pair the pick-up fills (1: C and b, 2: C2 and b2).
    void SearchButtonClick(int target);
    void CompositionofConductance1Click();
    void ConductanceSearch1Click();

    // The last calculation as the report prints it, and the chart's picture.
    ResultSheet resultSheet() const;
    QImage chartPicture(const QSize& size, qreal scale = 1);

protected:
    void calcCreated() override;
    void calcShowing() override;
    void calcItemsLoaded() override;
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    void calcShown(bool fromHistory) override;
    void calcClosing() override;

private:
    struct SearchButton {
        ui::TButton* button;
        int item;
        int target;
    };
    std::vector<SearchButton> searchButtons_;
    TankCase tank_;
    Choices choices_;          // as the radio buttons stand
    Choices calculated_;       // as they stood at the last calculation
    Mode calculatedMode_ = Mode::Charge;
    bool viewByPressure_ = false;
    bool viewTimeSet_ = false;
    bool relayoutViewGrid_ = true;
    int searchTarget_ = 1;
    // The result rows: values kept in MPa and s, shown in the unit chosen.
    frame::ResultGrid* results_ = nullptr;
    // The unit chosen for each row that shows pressures; it stays for
    // later calculations.
    struct RowUnit {
        int unit = kPressureUnit;
        QString name = QStringLiteral("MPa");
    };
    std::array<RowUnit, 4> rowUnits_;
    // The time and pressure of each view-point row as shown (none: empty).
    std::vector<std::array<std::optional<double>, 2>> viewValues_;
    // Choosable inputs whose number the user typed (by item): written back
    // as typed when their choice comes back.
    std::map<int, QString> typedSwitched_;

    void buildInputPage();
    void buildModePages();
    void buildResultPage();

    Mode mode() const;
    void applyChoice(Radio radio);
    void applyDefaultChoices();
    void replayRadios();
    void rememberSwitchedInputs();
    void restoreSwitchedInputs();
    void syncSwitchedControls();
    void pickUp(const PickResult& result);
    void fillPair(int cItem, int sItem, int bItem, const PickedConductance& v);

    // Result page.
    void drawPressureChart();
    void fillInputSummary();
    void fillResultGrid();
    void updateViewPoint();
    void placeViewBar(bool pressureButton);
    bool askViewValue(bool pressure, double& value);

    void replayHistory();
};

// The library's window while it runs (null otherwise).
extern TChargeCaclForm* ChargeCaclForm;

}  // namespace vrx::charge
