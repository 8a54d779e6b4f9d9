// The tank charge window: its steps in the calculator lifecycle, the
// choices between inputs, the calculation and the pick-up of a conductance.
#include "ChargeCaclForm.h"

#include "ChargePrint.h"
#include "FormInfo.h"
#include "MainDB.h"
#include "UnitControl.h"
#include "Version.h"
#include "os/NumberText.h"
#include "ui/Application.h"

#include <QCursor>

namespace vrx::charge {

TChargeCaclForm* ChargeCaclForm = nullptr;

namespace {

using frame::TUnitControl;

ui::TRichEdit* FieldOf(int item) {
    frame::TMyItem* e = TUnitControl::Item(item);
    return e ? qobject_cast<ui::TRichEdit*>(e->Input.data()) : nullptr;
}

double BaseOf(int item) {
    const frame::TMyItem* e = TUnitControl::Item(item);
    return e ? e->BaseValue : 0.0;
}

const char* const kPictures[kModeCount] = {"150001", "150002", "150003", "150004"};

}  // namespace

TChargeCaclForm::~TChargeCaclForm() {
    if (ChargeCaclForm == this)
        ChargeCaclForm = nullptr;
}

Mode TChargeCaclForm::mode() const {
    return static_cast<Mode>(std::clamp(PageControl1->activePageIndex(), 0, kModeCount - 1));
}

QString TChargeCaclForm::captionOf(const char* controlName) const {
    ui::Component* c = findComponent(QString::fromLatin1(controlName));
    return c ? c->caption() : QString();
}

// ================================================================ lifecycle

void TChargeCaclForm::calcCreated() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::fromLatin1(kPictures[0]), DBImage1, true, true);
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
    viewTimeSet_ = false;
}

void TChargeCaclForm::calcShowing() {
    // One unit entry per result row: pressures in MPa, two values each.
    auto& rows = frame::OtherMyItems();
    rows.assign(4, frame::TOtherMyItem{});
    for (frame::TOtherMyItem& r : rows) {
        r.Category = 1000;
        r.BaseUnit = 0;
        r.CalcUnit = 0;
        r.Name = r.UnitName = QStringLiteral("MPa");
        r.Selected = false;
        r.Decimals = 0;
        r.Values.assign(2, 0.0);
        r.DisplayValues.assign(2, 0.0);
        r.Spare = 2;
    }
    Notebook1->setActivePageIndex(0);
    PageControl1->setActivePageIndex(0);
    viewByPressure_ = false;
    relayoutViewGrid_ = true;
}

void TChargeCaclForm::calcItemsLoaded() {
    for (int i : kZeroMinimumItems)
        if (frame::TMyItem* e = TUnitControl::Item(i))
            e->Min = e->CurMin = 0;
    for (const ItemCopy& c : ItemCopies())
        units()->AliasItem(c.from, c.to);
    // The tank-1 copies are named as their rows.
    if (frame::TMyItem* e = TUnitControl::Item(item::TT_P1))
        e->ItemName = captionOf("LblTT_P1");
    if (frame::TMyItem* e = TUnitControl::Item(item::TT_V1))
        e->ItemName = captionOf("LblTT_V1");
}

void TChargeCaclForm::calcInputsReset(bool full) {
    if (full)
        for (int i : {item::C2, item::Q21})
            if (frame::TMyItem* e = TUnitControl::Item(i); e && e->Input)
                FieldOf(i)->setText(os::FloatToStr(e->CurDef));
    applyDefaultChoices();
}

void TChargeCaclForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    replayRadios();
    if (from == frame::RestoredFrom::History)
        replayHistory();
}

void TChargeCaclForm::calcShown(bool fromHistory) {
    if (!fromHistory)
        Notebook1->setActivePageIndex(0);
    PageControl1Change();
}

void TChargeCaclForm::replayHistory() {
    relayoutViewGrid_ = false;
    BtnCalculationClick();
    relayoutViewGrid_ = true;
}

void TChargeCaclForm::PageControl1Change() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::fromLatin1(kPictures[static_cast<int>(mode())]), DBImage1, true, true);
}

// ============================================================ the choices

void TChargeCaclForm::applyChoice(Radio radio) {
    choices_.choose(radio);
    const SwitchEffect effect = EffectOf(radio);
    for (int i : effect.enable)
        if (ui::TRichEdit* f = FieldOf(i))
            frame::EnableInputControl(f);
    for (int i : effect.disable)
        if (ui::TRichEdit* f = FieldOf(i))
            frame::DisableInputControl(f);
    syncSwitchedControls();
}

void TChargeCaclForm::applyDefaultChoices() {
    for (Radio r : kDefaultRadios) {
        Radios[static_cast<int>(r)]->setChecked(true);
        applyChoice(r);
    }
}

void TChargeCaclForm::replayRadios() {
    for (int r = 0; r < kRadioCount; ++r)
        if (Radios[r]->checked())
            RadioClick(static_cast<Radio>(r));
    restoreSwitchedInputs();
}

void TChargeCaclForm::RadioClick(Radio radio) {
    rememberSwitchedInputs();
    applyChoice(radio);
    restoreSwitchedInputs();
}

void TChargeCaclForm::rememberSwitchedInputs() {
    for (int i : kSwitchedItems) {
        ui::TRichEdit* f = FieldOf(i);
        if (f && f->isEnabled())
            TUnitControl::Item(i)->CurValue = RememberedValue(f->text(), TUnitControl::Item(i)->CurValue);
    }
}

void TChargeCaclForm::restoreSwitchedInputs() {
    for (int i : kSwitchedItems)
        if (ui::TRichEdit* f = FieldOf(i); f && f->isEnabled())
            f->setText(os::FloatToStr(TUnitControl::Item(i)->CurValue));
}

void TChargeCaclForm::syncSwitchedControls() {
    // A unit label and a search button are usable exactly while their input is.
    for (int i : kSwitchedItems)
        if (frame::TMyItem* e = TUnitControl::Item(i); e && e->Input && e->UnitLabel)
            e->UnitLabel->setEnabled(e->Input->isEnabled());
    for (const SearchButton& s : searchButtons_)
        if (ui::TRichEdit* f = FieldOf(s.item))
            s.button->setEnabled(f->isEnabled());
}

// ============================================================= calculation

void TChargeCaclForm::BtnCalculationClick() {
    if (!units() || !calc().checkInputs())
        return;
    units()->InputsToBase();
    const Mode m = mode();
    if (const QString id = PressureCheck(m, BaseOf); !id.isEmpty()) {
        calc().message(id, ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    Chart1->clearAllSeries();
    tank_.clearResults();
    FillInputs(tank_.record(), m, choices_, BaseOf);
    viewTimeSet_ = FirstViewTimeSet(m);
    const int32_t status = tank_.run();
    if (status != 0) {
        calc().messageText(QStringLiteral("ErrorCode=") + QString::number(status), ui::TMsgDlgType::mtWarning,
                           ui::mbOK);
        return;
    }
    calculatedMode_ = m;
    calculated_ = choices_;
    tank_.clearView();
    tank_.record().ViewTime = FirstViewTime(tank_.record(), m);
    drawPressureChart();
    Notebook1->setActivePageIndex(1);
    fillInputSummary();
    fillResultGrid();
    viewByPressure_ = false;
    updateViewPoint();
    placeViewBar(m != Mode::ChargeDischarge);
    reapplyResultUnits();
}

void TChargeCaclForm::BtnReturnClick() { Notebook1->setActivePageIndex(0); }

void TChargeCaclForm::BtnPrintClick() { ShowPrintDialog(*this); }

// ================================================================= pick-up

void TChargeCaclForm::SearchButtonClick(int target) {
    searchTarget_ = target;
    const QPoint at = QCursor::pos();
    PopupMenu1->popup(at.x(), at.y());
}

void TChargeCaclForm::CompositionofConductance1Click() { pickUp(PickFromComposition(ui::Application::HostHandle())); }

void TChargeCaclForm::ConductanceSearch1Click() { pickUp(PickFromSearch(ui::Application::HostHandle())); }

void TChargeCaclForm::pickUp(const PickResult& result) {
    // The window comes back to the front however the other one ended.
    show();
    raise();
    activateWindow();
    if (result.failure != frame::LateBindFailure::None) {
        calc().messageText(frame::LateBindFailureText(result.failure), ui::TMsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    if (!result.picked || !units())
        return;
    const Mode m = mode();
    if (m != Mode::ChargeDischarge) {
        const Element e = ElementOf(m);
        fillPair(e.c, e.s, e.b, result.values);
    } else if (searchTarget_ == 2) {
        fillPair(item::C2, 0, item::B2, result.values);
    } else {
        fillPair(item::CD_C, 0, item::CD_B, result.values);
    }
}

void TChargeCaclForm::fillPair(int cItem, int sItem, int bItem, const PickedConductance& v) {
    auto convertInto = [this](int i, int unit, double value) {
        frame::TMyItem* e = TUnitControl::Item(i);
        if (!e)
            return;
        units()->ConvertItemValue(i, unit, e->CurUnit, value);
        // A field not chosen keeps the value for a later switch, shown empty.
        if (ui::TRichEdit* f = FieldOf(i); f && !f->isEnabled())
            f->setText(QString());
    };
    convertInto(cItem, v.unitC, v.c);
    if (sItem)
        convertInto(sItem, v.unitS, v.s);
    if (frame::TMyItem* e = TUnitControl::Item(bItem)) {
        e->CurValue = v.b;
        if (ui::TRichEdit* f = FieldOf(bItem); f && f->isEnabled())
            f->setText(os::FloatToStr(v.b));
    }
}

}  // namespace vrx::charge
