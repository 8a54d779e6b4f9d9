#pragma once
// The tank charge calculator window: four mode pages (charge, discharge,
// tank to tank, charge and discharge), the result page with the pressure
// chart, the view point, the result grid and the input summary, and the
// pick-up of a conductance from another calculator. Layout and wiring; the
// pages are ChargeModePages and ChargeResultPage, the rules are in
// ChargeRules, the calculation and the view point in TankCase.
#include "calc/CalculatorWindow.h"
#include "ChargeModePages.h"
#include "ChargePickUp.h"
#include "ChargeReport.h"
#include "ChargeResultPage.h"
#include "TankCase.h"

#include <QRect>
#include <memory>

namespace vrx::charge {

// The picture on a mode page: right of the page's panels (to 710; on the
// charge and discharge page, whose two columns take more room, to 826).
constexpr QRect kPictureBounds{714, 12, 272, 418};
constexpr QRect kCyclePictureBounds{830, 12, 156, 418};

class TChargeCaclForm : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame> {
    Q_OBJECT
public:
    explicit TChargeCaclForm(QWidget* parent = nullptr);
    ~TChargeCaclForm() override;

    // Pages.
    ui::TPageControl* Notebook1;
    ui::TTabSheet *PageInput, *PageResult;

    // Input page.
    ui::TPanel* PnlPicture;
    ui::TImage* DBImage1;
    frame::TSkinButton *BtnReset, *BtnCalculation, *BtnMain, *BtnDispay;
    ui::TLabel* labVersion;

    void PageControl1Change();
    void BtnCalculationClick();
    void BtnReturnClick();
    void BtnPrintClick();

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
    frame::HistoryExtras calcHistoryExtras() override;
    QStringList calcFormInfoKeyLines() override;

private:
    TankCase tank_;
    std::unique_ptr<ChargeModePages> modes_;
    std::unique_ptr<ChargeResultPage> results_;
    std::unique_ptr<ChargePickUp> pickUp_;

    void buildInputPage();
    void buildResultPage();
    void replayHistory();
};

}  // namespace vrx::charge
