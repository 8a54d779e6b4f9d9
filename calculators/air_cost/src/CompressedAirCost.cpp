// The compressed-air cost window: its steps in the calculator lifecycle,
// the calculation, the two pop-ups and the suite-wide cost.
#include "CompressedAirCost.h"

#include "calc/AirCompressedDialog.h"
#include "CostPrint.h"
#include "persist/FormInfo.h"
#include "locale/MainDB.h"
#include "NewCalcSupport.h"
#include "NewGetValue.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"
#include "os/IniFile.h"
#include "os/NumberText.h"

namespace vrx::air_cost {

TfrmCompressedAirCost::~TfrmCompressedAirCost() = default;

int TfrmCompressedAirCost::currencyFactorOfCosts() const {
    const frame::TMyItem* e = units() ? units()->Item(item::PowerCost) : nullptr;
    return e ? CostCurrencyFactor(e->IsCurrency, e->CurrencyFactor) : CostCurrencyFactor(false, 0);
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
    units()->MarkResult(item::AirCost);
    setItemsActive(kPopupE, false);
    setItemsActive(kPopupQ, false);
}

void TfrmCompressedAirCost::calcInputsReset(bool full) {
    if (full)
        ClearResult();
    result_.reset();
    setResultValid(false);
}

void TfrmCompressedAirCost::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    const bool history = from == frame::RestoredFrom::History;
    restoreResult(history ? frame::HistorySectionValues(QStringLiteral("History"))
                          : os::IniFile(frame::FormInfoPath()).readSectionValues(objectName()));
    // A case from a history file shows the result its saved inputs give (a
    // saved number they do not give is never shown); the inputs of the last
    // opening come without one.
    if (history)
        sbtnCalcClick();
}

QString TfrmCompressedAirCost::calcCaseFault(const frame::SavedSection& section, const QByteArray&) {
    return CostCaseFault(section);
}

void TfrmCompressedAirCost::restoreResult(const QStringList& sectionLines) {
    if (!units() || !units()->Item(item::AirCost))
        return;
    const frame::SavedSection saved(sectionLines);
    if (saved.has(ResultKey())) {
        units()->ShowBaseValue(item::AirCost, saved.number(ResultKey(), 0));
        return;
    }
    // A case saved without the value: its text, read once.
    double shown = 0;
    if (!os::TryStrToFloat(edtValueM3->text(), shown))
        shown = 0;
    units()->TakeWrittenValue(item::AirCost, shown);
    units()->ItemDisplayToBase(item::AirCost);
    units()->ItemBaseToDisplay(item::AirCost);
    units()->DisplayItem(item::AirCost);
}

void TfrmCompressedAirCost::calcShown(bool) { loading_ = false; }

frame::HistoryExtras TfrmCompressedAirCost::calcHistoryExtras() {
    frame::HistoryExtras extras;
    extras.keyLines = calcFormInfoKeyLines();
    return extras;
}

QStringList TfrmCompressedAirCost::calcFormInfoKeyLines() {
    return {ResultKeyLine(units() ? units()->BaseValueOf(item::AirCost) : 0.0)};
}

// ============================================================ calculation

void TfrmCompressedAirCost::setResultValid(bool valid) {
    if (resultValid_)
        resultValid_->SetResultValid(valid);
}

void TfrmCompressedAirCost::ClearResult() {
    if (units())
        units()->ClearValue(item::AirCost);
    edtValueM3->setText(QStringLiteral("0"));
}

void TfrmCompressedAirCost::invalidate() {
    result_.reset();
    setResultValid(false);
    ClearResult();
}

void TfrmCompressedAirCost::takeResult(double cost) {
    result_ = cost;
    for (size_t i = 0; i < kResultInputs.size(); ++i)
        basis_[i] = units()->BaseValueOf(kResultInputs[i]);
}

void TfrmCompressedAirCost::ComboBox1Change(ui::Component* sender) {
    if (loading_)
        return;
    // A unit switch writes the same value in another unit: the result still
    // belongs to the inputs as long as their values are those it came from.
    const int changed = sender ? sender->tag() : 0;
    const auto at = std::find(kResultInputs.begin(), kResultInputs.end(), changed);
    if (result_ && units() && at != kResultInputs.end() && units()->ShowsOwnText(changed) &&
        units()->BaseValueOf(changed) == basis_[static_cast<size_t>(at - kResultInputs.begin())])
        return;
    invalidate();
}

void TfrmCompressedAirCost::sbtnCalcClick() {
    if (!calc().takeInputs())
        return;
    const frame::TUnitControl& u = *units();
    const CostResult r = AirCost({u.BaseValueOf(item::PowerCost), u.BaseValueOf(item::OperatingCost),
                                  u.BaseValueOf(item::MaintenanceCost), u.BaseValueOf(item::Depreciation)},
                                 u.BaseValueOf(item::AirVolume), currencyFactorOfCosts());
    if (r.status != 0)
        return;  // the result keeps its last text
    units()->ShowResults({{item::AirCost, r.cost}});
    takeResult(r.cost);
    setResultValid(true);
}

// ================================================================= pop-ups

void TfrmCompressedAirCost::setItemsActive(const std::array<int, 2>& items, bool active) {
    if (units())
        for (int i : items)
            units()->SetActive(i, active);
}

void TfrmCompressedAirCost::runPopup(ui::TPanel* panel, const std::array<int, 2>& items, const QString& title) {
    if (!units() || !calc().checkInputs())
        return;
    // The fields show their values (as typed where they were typed): a
    // text left unchecked by a Cancel is not one of them.
    for (int i : items)
        units()->DisplayItem(i);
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
    if (!units()->Item(target))
        return;
    units()->ItemDisplayToBase(target);
    const double before = units()->BaseValueOf(target);
    const frame::TUnitControl& u = *units();
    const double worked =
        target == item::PowerCost
            ? ElectricityCost(u.BaseValueOf(item::PowerUse), u.BaseValueOf(item::PowerRate), currencyFactorOfCosts())
            : AnnualAirVolume(u.BaseValueOf(item::Flow), u.BaseValueOf(item::Hours));
    units()->ShowBaseValue(target, worked);
    if (worked != before)
        invalidate();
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
    // The cost offered in the unit the window shows it in; it is stored in
    // the calculation unit, as the air-consumption window reads it.
    const frame::TMyItem* cost = units()->Item(item::AirCost);
    if (!cost)
        return;
    frame::SuiteCostRequest request;
    request.item = item::AirCost;
    request.caption = lblNameAC1->caption();
    request.inShownUnit = true;
    // The result as worked out, not the digits it is shown with.
    request.value = cost->BaseValue;
    request.clientWidth = 369;
    if (!frame::ChangeSuiteWideCost(this, *units(), request, [this](const QString& text, ui::TMsgDlgType type) {
            calc().messageText(text, type, ui::mbOK);
        }))
        return;
    // A cost other than the result (typed in the dialog) is not the result
    // of the inputs: Print and Save wait for a calculation.
    if (!result_ || cost->BaseValue != *result_) {
        result_.reset();
        setResultValid(false);
    }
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
