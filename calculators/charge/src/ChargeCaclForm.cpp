// The tank charge window: its steps in the calculator lifecycle and the
// calculation.
#include "ChargeCaclForm.h"

#include "ChargePrint.h"
#include "FormInfo.h"
#include "MainDB.h"
#include "UnitControl.h"
#include "Version.h"

namespace vrx::charge {

TChargeCaclForm* ChargeCaclForm = nullptr;

namespace {

<<<<<<< HEAD
=======
using frame::TUnitControl;

>>>>>>> work-s
const char* const kPictures[kModeCount] = {"150001", "150002", "150003", "150004"};

}  // namespace

TChargeCaclForm::~TChargeCaclForm() {
    if (ChargeCaclForm == this)
        ChargeCaclForm = nullptr;
}

// ================================================================ lifecycle

void TChargeCaclForm::calcCreated() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::fromLatin1(kPictures[0]), DBImage1, true, true);
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
    results_->view().setTimeSet(false);
}

void TChargeCaclForm::calcShowing() {
    Notebook1->setActivePageIndex(0);
    modes_->PageControl1->setActivePageIndex(0);
    results_->view().windowShowing();
}

void TChargeCaclForm::calcItemsLoaded() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        results_->attach(units(), popShellMenu, &dm->QryTemp2);
    for (int i : kZeroMinimumItems)
<<<<<<< HEAD
        if (frame::TMyItem* e = units()->Item(i))
=======
        if (frame::TMyItem* e = calc().item(i))
>>>>>>> work-s
            e->Min = e->CurMin = 0;
    for (const ItemCopy& c : ItemCopies())
        units()->AliasItem(c.from, c.to);
    // The tank-1 copies are named as their rows.
<<<<<<< HEAD
    if (frame::TMyItem* e = units()->Item(item::TT_P1))
        e->ItemName = captionOf("LblTT_P1");
    if (frame::TMyItem* e = units()->Item(item::TT_V1))
        e->ItemName = captionOf("LblTT_V1");
}

void TChargeCaclForm::calcInputsReset(bool full) { modes_->inputsReset(full); }
=======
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
>>>>>>> work-s

void TChargeCaclForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    modes_->inputsRestored();
    // A case of another mode brings its page, quietly: its picture too.
    PageControl1Change();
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
    results_->view().setRelayout(false);
    BtnCalculationClick();
    results_->view().setRelayout(true);
}

void TChargeCaclForm::PageControl1Change() {
    const int m = static_cast<int>(modes_->mode());
    // The picture goes with the page shown.
    QWidget* picture = PnlPicture->qwidget();
    if (QWidget* sheet = modes_->TabSheets[static_cast<size_t>(m)]->qwidget(); picture->parentWidget() != sheet) {
        picture->setParent(sheet);
        picture->show();
    }
    if (frame::TVrxDataModule* dm = frame::DataModule())
<<<<<<< HEAD
        dm->LoadPicture(QString::fromLatin1(kPictures[m]), DBImage1, true, true);
=======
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
>>>>>>> work-s
}

// ============================================================= calculation

void TChargeCaclForm::BtnCalculationClick() {
    frame::TUnitControl* u = units();
    if (!u || !calc().checkInputs())
        return;
<<<<<<< HEAD
    u->InputsToBase();
    const Mode m = modes_->mode();
    const auto base = [u](int item) {
        const frame::TMyItem* e = u->Item(item);
        return e ? e->BaseValue : 0.0;
    };
    if (const QString id = PressureCheck(m, base); !id.isEmpty()) {
=======
    units()->InputsToBase();
    const Mode m = mode();
    if (const QString id = PressureCheck(m, [this](int i) { return calc().baseValue(i); }); !id.isEmpty()) {
>>>>>>> work-s
        calc().message(id, ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    results_->Chart1->clearAllSeries();
    tank_.clearResults();
<<<<<<< HEAD
    FillInputs(tank_.record(), m, modes_->choices(), base);
    results_->view().setTimeSet(FirstViewTimeSet(m));
=======
    FillInputs(tank_.record(), m, choices_, [this](int i) { return calc().baseValue(i); });
    viewTimeSet_ = FirstViewTimeSet(m);
>>>>>>> work-s
    const int32_t status = tank_.run();
    if (status != 0) {
        calc().engineFailed(status);
        return;
    }
    tank_.clearView();
    tank_.record().ViewTime = FirstViewTime(tank_.record(), m);
    results_->drawCalculation(m, modes_->choices());
    Notebook1->setActivePageIndex(1);
    results_->fillCalculation();
}

void TChargeCaclForm::BtnReturnClick() { Notebook1->setActivePageIndex(0); }

void TChargeCaclForm::BtnPrintClick() { ShowPrintDialog(*this); }

// ==================================================================== report

ResultSheet TChargeCaclForm::resultSheet() const { return results_->sheet(lblSubTitle->caption()); }

<<<<<<< HEAD
QImage TChargeCaclForm::chartPicture(const QSize& size, qreal scale) { return results_->chartPicture(size, scale); }
=======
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
>>>>>>> work-s

}  // namespace vrx::charge
