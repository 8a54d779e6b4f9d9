// The compressed-air cost window: its steps in the calculator lifecycle,
// the calculation, the two pop-ups and the suite-wide cost.
#include "CompressedAirCost.h"

#include "AirCompressedDialog.h"
#include "CostPrint.h"
#include "MainDB.h"
#include "NewCalcSupport.h"
#include "NewGetValue.h"
#include "UnitControl.h"
#include "Version.h"
#include "os/NumberText.h"

namespace vrx::air_cost {

TfrmCompressedAirCost* frmCompressedAirCost = nullptr;

namespace {

using frame::TUnitControl;

double Base(int item) {
    const frame::TMyItem* e = TUnitControl::Item(item);
    return e ? e->BaseValue : 0.0;
}

// The factor of the currency the annual costs are given in.
int CurrencyFactorOfCosts() {
    const frame::TMyItem* e = TUnitControl::Item(item::PowerCost);
    return e ? CostCurrencyFactor(e->IsCurrency, e->CurrencyFactor) : CostCurrencyFactor(false, 0);
}

}  // namespace

TfrmCompressedAirCost::~TfrmCompressedAirCost() {
    if (frmCompressedAirCost == this)
        frmCompressedAirCost = nullptr;
}

// ================================================================ lifecycle

std::unique_ptr<frame::TVrxDataModule> TfrmCompressedAirCost::calcDataModule() {
    // "Vrx.mdb", or the English-only database when there is no System.ini.
    return std::make_unique<support::TDM>();
}

void TfrmCompressedAirCost::calcCreated() {
    resultValid_ = std::make_unique<support::TResultValid>(skbtnPrint, skbtnSave);
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
}

bool TfrmCompressedAirCost::calcLocalized() {
    SpeedButton1->setHint(lblHintE_->caption());
    SpeedButton2->setHint(lblHintQ_->caption());
    return true;
}

void TfrmCompressedAirCost::calcShowing() {
    loading_ = true;
    support::LoadLibraryPicture(img1, *dbimg1, QStringLiteral("310001"));
}

void TfrmCompressedAirCost::calcItemsLoaded() {
    if (frame::TMyItem* cost = TUnitControl::Item(item::AirCost))
        cost->IsResult = true;
    setItemsActive(kPopupE, false);
    setItemsActive(kPopupQ, false);
}

void TfrmCompressedAirCost::calcInputsReset(bool full) {
    if (full)
        ClearResult();
    setResultValid(false);
}

void TfrmCompressedAirCost::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    // A case from a history file shows its saved result as it was, without a
    // new calculation; the inputs of the last opening come without one.
    if (from == frame::RestoredFrom::History)
        setResultValid(true);
}

void TfrmCompressedAirCost::calcShown(bool) { loading_ = false; }

// ============================================================ calculation

void TfrmCompressedAirCost::setResultValid(bool valid) {
    if (resultValid_)
        resultValid_->SetResultValid(valid);
}

void TfrmCompressedAirCost::ClearResult() {
    if (frame::TMyItem* cost = TUnitControl::Item(item::AirCost))
        cost->BaseValue = cost->CurValue = 0;
    edtValueM3->setText(QStringLiteral("0"));
}

void TfrmCompressedAirCost::invalidate() {
    setResultValid(false);
    ClearResult();
}

void TfrmCompressedAirCost::ComboBox1Change() {
    if (!loading_)
        invalidate();
}

void TfrmCompressedAirCost::sbtnCalcClick() {
    if (!units() || !calc().checkInputs())
        return;
    units()->InputsToBase();
    const CostResult r =
        AirCost({Base(item::PowerCost), Base(item::OperatingCost), Base(item::MaintenanceCost),
                 Base(item::Depreciation)},
                Base(item::AirVolume), CurrencyFactorOfCosts());
    if (r.status != 0)
        return;  // the result keeps its last text
    if (frame::TMyItem* cost = TUnitControl::Item(item::AirCost))
        cost->BaseValue = r.cost;
    units()->BaseToDisplay(false);
    setResultValid(true);
}

void TfrmCompressedAirCost::sbtnResetClick() { calc().askReset(); }

// ================================================================= pop-ups

void TfrmCompressedAirCost::setItemsActive(const std::array<int, 2>& items, bool active) {
    for (int i : items)
        if (frame::TMyItem* e = TUnitControl::Item(i))
            e->Active = active;
}

void TfrmCompressedAirCost::runPopup(ui::TPanel* panel, const std::array<int, 2>& items, const QString& title) {
    if (!units() || !calc().checkInputs())
        return;
    for (int i : items)
        if (frame::TMyItem* e = TUnitControl::Item(i); e && e->Input)
            static_cast<ui::TRichEdit*>(e->Input.data())->setText(os::FloatToStr(e->CurValue));
    if (!getValue_)
        getValue_ = std::make_unique<TfrmNewGetValue>(this);
    // The pop-up's fields take part in the checks only while it is open.
    setItemsActive(items, true);
    struct Inactive {
        TfrmCompressedAirCost& w;
        const std::array<int, 2>& items;
        ~Inactive() { w.setItemsActive(items, false); }
    } inactive{*this, items};
    const bool e = panel == pnlGetValueE;
    getValue_->runPanel(*panel, {e ? lblNameW : lblNameBigQ, e ? lblNameC : lblNameT}, title);
}

void TfrmCompressedAirCost::popupOk(const std::array<int, 2>& items, int target) {
    if (!units() || !calc().checkInputs())
        return;
    for (int i : items)
        units()->ItemDisplayToBase(i);
    frame::TMyItem* e = TUnitControl::Item(target);
    if (!e)
        return;
    units()->ItemDisplayToBase(target);
    const double before = e->BaseValue;
    e->BaseValue = target == item::PowerCost
                       ? ElectricityCost(Base(item::PowerUse), Base(item::PowerRate), CurrencyFactorOfCosts())
                       : AnnualAirVolume(Base(item::Flow), Base(item::Hours));
    if (e->BaseValue != before)
        invalidate();
    units()->ItemBaseToDisplay(target);
    units()->DisplayItem(target);
    getValue_->setModalResult(ui::mrOk);
}

void TfrmCompressedAirCost::SpeedButton1Click() { runPopup(pnlGetValueE, kPopupE, lblNameEPC->caption()); }

void TfrmCompressedAirCost::SpeedButton2Click() { runPopup(pnlGetValueQ, kPopupQ, lblNameAC->caption()); }

void TfrmCompressedAirCost::sbtnOk_EClick() { popupOk(kPopupE, item::PowerCost); }

void TfrmCompressedAirCost::sbtnOk_QClick() { popupOk(kPopupQ, item::AirVolume); }

void TfrmCompressedAirCost::sbtnCancel_EClick() { getValue_->setModalResult(ui::mrCancel); }

void TfrmCompressedAirCost::sbtnCancel_QClick() { getValue_->setModalResult(ui::mrCancel); }

// ======================================================= suite-wide cost

void TfrmCompressedAirCost::btn1Click() {
    if (!units())
        return;
    // The cost as the window shows it, in its unit; it is stored in the
    // calculation unit, as the air-consumption window reads it.
    frame::SuiteCostRequest request;
    request.item = item::AirCost;
    request.caption = lblNameAC1->caption();
    request.inShownUnit = true;
    request.text = edtValueM3->text();
    request.clientWidth = 369;
    const QString shown = edtValueM3->text();
    if (!frame::ChangeSuiteWideCost(this, *units(), request, [this](const QString& text, ui::TMsgDlgType type) {
            calc().messageText(text, type, ui::mbOK);
        }))
        return;
    units()->DisplayItem(item::AirCost);
    // A cost typed in the dialog is no longer the result of the inputs.
    if (edtValueM3->text() != shown)
        setResultValid(false);
}

// ============================================================ the buttons

void TfrmCompressedAirCost::skbtnPrintClick() {
    if (!resultValid())
        return;
    if (!print_)
        print_ = std::make_unique<TfrmPrint2_1>(*this, this);
    print_->showModal();
}

void TfrmCompressedAirCost::skbtnSaveClick() {
    if (resultValid())
        calc().saveHistory();
}

void TfrmCompressedAirCost::skbtnDispayClick() {
    loading_ = true;
    calc().openHistory();
    loading_ = false;
}

CostReportTexts TfrmCompressedAirCost::reportTexts() const {
    CostReportTexts t;
    t.modelName = lblSubTitle->caption();
    const std::array<std::array<const ui::Control*, 3>, 6> rows = {{
        {lblNameEPC, ComboBox1, lblUnitAk1},
        {lblNameOC, ComboBox2, lblUnitAk2},
        {lblNameMC, ComboBox3, lblUnitAk3},
        {lblNameD, ComboBox4, lblUnitAk4},
        {lblNameAC, ComboBox5, lblUnitAm3},
        {lblNameAC1, edtValueM3, lblUnitM3},
    }};
    for (size_t i = 0; i < rows.size(); ++i)
        t.rows[i] = {rows[i][0]->caption(), static_cast<const ui::TRichEdit*>(rows[i][1])->text(),
                     rows[i][2]->caption()};
    return t;
}

}  // namespace vrx::air_cost
