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

const char* const kPictures[kModeCount] = {"150001", "150002", "150003", "150004"};

}  // namespace

TChargeCaclForm::~TChargeCaclForm() {
    if (ChargeCaclForm == this)
        ChargeCaclForm = nullptr;
}

Mode TChargeCaclForm::mode() const {
    return static_cast<Mode>(std::clamp(PageControl1->activePageIndex(), 0, kModeCount - 1));
}

// ================================================================ lifecycle

void TChargeCaclForm::calcCreated() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::fromLatin1(kPictures[0]), DBImage1, true, true);
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
    viewTimeSet_ = false;
}

void TChargeCaclForm::calcShowing() {
    Notebook1->setActivePageIndex(0);
    PageControl1->setActivePageIndex(0);
    viewByPressure_ = false;
    relayoutViewGrid_ = true;
}

void TChargeCaclForm::calcItemsLoaded() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        results_->attach(units(), popShellMenu, &dm->QryTemp2);
    for (int i : kZeroMinimumItems)
        if (frame::TMyItem* e = calc().item(i))
            e->Min = e->CurMin = 0;
    for (const ItemCopy& c : ItemCopies())
        units()->AliasItem(c.from, c.to);
    // The tank-1 copies are named as their rows.
    if (frame::TMyItem* e = calc().item(item::TT_P1))
        e->ItemName = captionOf("LblTT_P1");
    if (frame::TMyItem* e = calc().item(item::TT_V1))
        e->ItemName = captionOf("LblTT_V1");
}

void TChargeCaclForm::calcInputsReset(bool full) {
    typedSwitched_.clear();
    if (full)
        for (int i : {item::C2, item::Q21})
            if (frame::TMyItem* e = calc().item(i); e && e->Input)
                calc().field(i)->setText(os::FloatToStr(e->CurDef));
    applyDefaultChoices();
}

void TChargeCaclForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    // The restored case's values stand; what was typed before it is gone.
    typedSwitched_.clear();
    replayRadios();
    if (from == frame::RestoredFrom::History)
        replayHistory();
}

void TChargeCaclForm::calcShown(bool fromHistory) {
    if (!fromHistory)
        Notebook1->setActivePageIndex(0);
    PageControl1Change();
}

void TChargeCaclForm::calcClosing() {
    // The data module goes now: no unit menu may read through it afterwards.
    results_->attach(nullptr, nullptr, nullptr);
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
        if (ui::TRichEdit* f = calc().field(i))
            frame::EnableInputControl(f);
    for (int i : effect.disable)
        if (ui::TRichEdit* f = calc().field(i))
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
        ui::TRichEdit* f = calc().field(i);
        frame::TMyItem* e = calc().item(i);
        if (!f || !f->isEnabled())
            continue;
        // The text the controller wrote stands for the exact value it keeps.
        const QString text = f->text();
        if (text == e->ShownText) {
            typedSwitched_.erase(i);
            continue;
        }
        if (const std::optional<double> typed = TypedNumber(text)) {
            e->CurValue = *typed;
            typedSwitched_[i] = text;
        }
    }
}

void TChargeCaclForm::restoreSwitchedInputs() {
    for (int i : kSwitchedItems) {
        ui::TRichEdit* f = calc().field(i);
        if (!f || !f->isEnabled())
            continue;
        if (const auto typed = typedSwitched_.find(i); typed != typedSwitched_.end())
            f->setText(typed->second);
        else if (units())
            units()->DisplayItem(i);
    }
}

void TChargeCaclForm::syncSwitchedControls() {
    // A unit label and a search button are usable exactly while their input is.
    for (int i : kSwitchedItems)
        if (frame::TMyItem* e = calc().item(i); e && e->Input && e->UnitLabel)
            e->UnitLabel->setEnabled(e->Input->isEnabled());
    for (const SearchButton& s : searchButtons_)
        if (ui::TRichEdit* f = calc().field(s.item))
            s.button->setEnabled(f->isEnabled());
}

// ============================================================= calculation

void TChargeCaclForm::BtnCalculationClick() {
    if (!units() || !calc().checkInputs())
        return;
    units()->InputsToBase();
    const Mode m = mode();
    if (const QString id = PressureCheck(m, [this](int i) { return calc().baseValue(i); }); !id.isEmpty()) {
        calc().message(id, ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    Chart1->clearAllSeries();
    tank_.clearResults();
    FillInputs(tank_.record(), m, choices_, [this](int i) { return calc().baseValue(i); });
    viewTimeSet_ = FirstViewTimeSet(m);
    const int32_t status = tank_.run();
    if (status != 0) {
        calc().engineFailed(status);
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
    // Each item takes the value in its own unit (b has none) and shows it;
    // a field not chosen keeps it for a later switch, shown empty.
    auto fill = [this](int i, std::optional<int> unit, double value) {
        frame::TMyItem* e = calc().item(i);
        if (!e)
            return;
        if (unit)
            units()->ConvertItemValue(i, *unit, e->CurUnit, value);
        else
            units()->SetValue(i, value);
        typedSwitched_.erase(i);
        if (ui::TRichEdit* f = calc().field(i); f && !f->isEnabled())
            f->setText(QString());
    };
    fill(cItem, v.unitC, v.c);
    if (sItem)
        fill(sItem, v.unitS, v.s);
    fill(bItem, std::nullopt, v.b);
}

}  // namespace vrx::charge
