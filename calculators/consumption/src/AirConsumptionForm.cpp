// The air-consumption window: its steps in the calculator lifecycle, the
// calculation, and what crosses its pages (editing a system, the cost).
#include "AirConsumptionForm.h"

#include "AirCompressedDialog.h"
#include "DisplayFnc.h"
#include "HistoryCase.h"
#include "HistoryFiles.h"
#include "InputPage.h"
#include "ListPrintData.h"
#include "MainDB.h"
#include "ProductPickers.h"
#include "RunFiles.h"
#include "StoredValues.h"
#include "SummaryPanel.h"
#include "SystemListPanel.h"
#include "UnitControl.h"
#include "Version.h"
#include "WriteFailures.h"
#include "os/AppPaths.h"
#include "os/SafeFile.h"

namespace vrx::consumption {

TAirConsumptionForm* AirConsumptionForm = nullptr;

namespace {

// The list of systems between openings of the window in one run.
const QString kListFile = QStringLiteral("tmpdata.xml");

}  // namespace

<<<<<<< HEAD
=======
ui::TRichEdit* TAirConsumptionForm::FieldOf(int item) const { return calc().field(item); }

>>>>>>> work-s
TAirConsumptionForm::~TAirConsumptionForm() {
    if (AirConsumptionForm == this)
        AirConsumptionForm = nullptr;
}

CaptionOf TAirConsumptionForm::captions() const {
    return [this](const QString& name) { return captionOf(name); };
}

// ================================================================ lifecycle

void TAirConsumptionForm::calcCreated() {
    input_->products().fillListsOnce();
    input_->labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
}

bool TAirConsumptionForm::calcLocalized() {
    frame::TVrxDataModule& dm = *frame::DataModule();
    ui::TComboBox* const* types = input_->TypeLists;
    return frame::FillComboFromItems(*types[0], kCalculatorNumber, 812400001, 812400007, dm.QryTemp) &&
           frame::FillComboFromItems(*types[1], kCalculatorNumber, 812100001, 812100002, dm.QryTemp) &&
           frame::FillComboFromItems(*types[2], kCalculatorNumber, 812000001, 812000003, dm.QryTemp);
}

void TAirConsumptionForm::calcShowing() {
<<<<<<< HEAD
    list_->showHeaders(captions());
    input_->loading = true;
}

void TAirConsumptionForm::calcItemsLoaded() {
    if (frame::TMyItem* air = units()->Item(item::Air))
=======
    // List headers.
    StringGridList->setCells(1, 0, frame::CenterString(captionOf(QStringLiteral("LblNo")), 6, u' '));
    const char* heads[] = {"LblComponents", "LblSystemName", "LblAirconsumption", "LblCost"};
    for (int i = 0; i < 4; ++i)
        StringGridList->setCells(2 + i, 0, frame::CenterString(captionOf(QString::fromLatin1(heads[i])), 20, u' '));

    // The unit of the list's air column and total.
    auto& others = units()->OtherItems();
    others.assign(1, frame::TOtherMyItem{});
    frame::TOtherMyItem& air = others[0];
    air.Category = kAirVolumeCategory;
    air.BaseUnit = kAirCalculationUnit;
    air.CalcUnit = kAirCalculationUnit;
    air.Name = air.UnitName = QStringLiteral("dm3(ANR)");
    air.Spare = 1;
    air.Values.assign(1, 0.0);
    air.DisplayValues.assign(1, 0.0);
    air.Label = lblNew1;
    loading_ = true;
}

void TAirConsumptionForm::calcItemsLoaded() {
    if (frame::TMyItem* air = calc().item(item::Air))
>>>>>>> work-s
        air->IsResult = true;
    // The gripper's volumes are the rotary actuator's quantities again.
    units()->AliasItem(item::RotaryLeftVolume, item::GripperLeftVolume);
    units()->AliasItem(item::RotaryRightVolume, item::GripperRightVolume);
<<<<<<< HEAD
    // The unit of the list's air column and total.
    list_->setUpAirUnit();
=======
    QStringList names;
    if (units()->GetUnitNames(names, 0, kAirVolumeCategory, frame::DataModule()->QryTemp2, false) &&
        names.size() > kAirCalculationUnit) {
        frame::TOtherMyItem& air = units()->OtherItems()[0];
        air.Name = air.UnitName = names[kAirCalculationUnit];
    }
    figures_.setAirUnit(kAirCalculationUnit, units()->OtherItems()[0].UnitName);
    lblNew1->setCaption(units()->OtherItems()[0].UnitName);
>>>>>>> work-s
    units()->BindOtherItemLabels();
}

void TAirConsumptionForm::calcInputsReset(bool full) {
    if (full) {
        input_->KindButtons[0]->setDown(true);
        state_.kind = Kind::Cylinder;
        // The defaults as every value the window writes: by the digits rule
        // (binding wrote them with every digit, 0.00866666666666667).
        units()->ResetValues();
    }
    input_->resetFields();
}

void TAirConsumptionForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) {
    if (from == frame::RestoredFrom::FormInfo) {
        // The list of the previous opening in this run comes with the inputs.
        input_->rememberShared();
        input_->restoreShared();
        QByteArray list;
        if (os::ReadFileWhole(os::ProgramFile(kListFile), frame::kMaxHistoryFileBytes, list) == os::ReadFailure::None)
            loadList(list);
        return;
    }
    input_->loading = false;
    replayHistory(part);
    input_->loading = true;
}

QString TAirConsumptionForm::calcCaseFault(const frame::SavedSection&, const QByteArray& part) {
    return HistoryCaseFault(part);
}

void TAirConsumptionForm::calcShown(bool fromHistory) {
    showList();
    Notebook1->setActivePageIndex(fromHistory ? 1 : 0);
    // A replayed case keeps its types: the inputs shown are the case's.
    if (ResetTypes && !fromHistory)
        for (ui::TComboBox* types : input_->TypeLists)
            types->setItemIndex(0);
    input_->loading = false;
    // Each kind's type sets its fields and series; the pressed kind has the last word.
    for (int k = 0; k < 3; ++k) {
        input_->typeChanged(static_cast<Kind>(k));
        input_->products().seriesChanged(KindPicker(static_cast<Kind>(k)));
    }
    input_->switchKind(input_->pressedKind(state_.kind), true);
}

void TAirConsumptionForm::calcClosing() {
    frame::RegisterRunFile(kListFile);
    const QString file = os::ProgramFile(kListFile);
    if (const os::WriteResult r = state_.list().saveFile(file); !r)
        frame::TellWriteFailureOnce(file, r);
}

frame::HistoryExtras TAirConsumptionForm::calcHistoryExtras() {
    frame::HistoryExtras extras;
    extras.hasPart = true;
    extras.part = state_.list().toXml();
    return extras;
}

<<<<<<< HEAD
=======
// ============================================================ kinds, types

void TAirConsumptionForm::setField(ui::TRichEdit* field, bool on) {
    // On: enabled, white and validated; off: disabled, silver, empty and left out.
    field->setEnabled(on);
    field->setColor(on ? ui::clWhite : ui::clSilver);
    if (!on)
        field->setText(QString());
    if (frame::TMyItem* e = calc().item(field->tag()))
        e->Active = on;
}

void TAirConsumptionForm::applyFieldStates(Kind kind) {
    const FieldStates s = StatesFor(kind, state_.type(kind));
    for (ui::TRichEdit* f : {EdtLeft_Inner, EdtLeft_Length, EdtLeft_Supply})
        setField(f, s.left);
    for (ui::TRichEdit* f : {EdtRigth_Inner, EdtRigth_Length, EdtRigth_Supply})
        setField(f, s.right);
    CmbLeft_Series->setEnabled(s.left);
    CmbLeft_Model->setEnabled(s.left);
    CmbRigth_Series->setEnabled(s.right);
    CmbRigth_Model->setEnabled(s.right);
    BtnCopy->setEnabled(s.copy);
    switch (kind) {
    case Kind::Cylinder:
        setField(EdtNt0_Rod, s.rod);
        break;
    case Kind::Rotary:
        setField(EdtNt1_LeftVolume, true);
        setField(EdtNt1_RigheVolume, true);
        break;
    case Kind::Gripper:
        setField(EdtNt2_LeftVolume, s.leftVolume);
        setField(EdtNt2_RightVolume, s.rightVolume);
        break;
    case Kind::AirBlow:
        break;
    }
}

void TAirConsumptionForm::rememberShared() {
    RememberedPickers& p = state_.pickers;
    if (CmbLeft_Series->isEnabled())
        p.leftSeries = CmbLeft_Series->itemIndex(), p.leftModel = CmbLeft_Model->itemIndex();
    if (CmbRigth_Series->isEnabled())
        p.rightSeries = CmbRigth_Series->itemIndex(), p.rightModel = CmbRigth_Model->itemIndex();
    for (int i : kSharedItems) {
        ui::TRichEdit* field = FieldOf(i);
        frame::TMyItem* e = calc().item(i);
        if (!field || !e || !field->isEnabled() || field->text().isEmpty() || field->text() == e->ShownText)
            continue;
        // A number typed stands for its value from now on, as typed; a field
        // holding "-" or "." on its way to a number keeps its value.
        const QString text = field->text();
        double typed = 0;
        if (os::TryStrToFloat(text, typed)) {
            e->CurValue = typed;
            e->ShownText = text;
        }
    }
}

void TAirConsumptionForm::showValue(int item) {
    frame::TMyItem* e = calc().item(item);
    ui::TRichEdit* field = FieldOf(item);
    if (!e || !field || !units())
        return;
    // The text that stood for the value (as typed, or as the window wrote
    // it), else the value by the digits rule.
    if (!e->ShownText.isEmpty())
        field->setText(e->ShownText);
    else
        units()->DisplayItem(item);
}

void TAirConsumptionForm::restoreShared() {
    const RememberedPickers& p = state_.pickers;
    if (CmbLeft_Series->isEnabled())
        CmbLeft_Series->setItemIndex(p.leftSeries), CmbLeft_Model->setItemIndex(p.leftModel);
    if (CmbRigth_Series->isEnabled())
        CmbRigth_Series->setItemIndex(p.rightSeries), CmbRigth_Model->setItemIndex(p.rightModel);
    for (int i : kRestoredItems)
        if (ui::TRichEdit* field = FieldOf(i); field && field->isEnabled())
            showValue(i);
}

void TAirConsumptionForm::unitLabelsFollow() {
    for (frame::TMyItem& e : units()->Items())
        if (e.Input && e.UnitLabel)
            e.UnitLabel->setEnabled(e.Input->isEnabled());
}

void TAirConsumptionForm::activateUsedItems() {
    // Exactly the fields of the chosen kind and type take part (and the
    // cost); a used field left empty fails like any other.
    const std::vector<int> used = UsedItems(state_.kind, state_.type());
    auto& items = units()->Items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        frame::TMyItem& e = items[static_cast<size_t>(i)];
        if (e.Input && !e.IsResult)
            e.Active = i == item::Cost || std::find(used.begin(), used.end(), i) != used.end();
    }
}

void TAirConsumptionForm::loadPicture() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::number(PictureId(state_.kind, state_.type())), DBImage1, true, false);
}

void TAirConsumptionForm::switchKind(Kind kind, bool pressButton) {
    state_.kind = kind;
    if (pressButton)
        KindButtons[static_cast<int>(kind)]->setDown(true);
    NtChangePage->setActivePageIndex(static_cast<int>(kind));
    loadPicture();
    const bool tubes = kind != Kind::AirBlow;
    for (ui::Control* c : std::initializer_list<ui::Control*>{PlLeft, PlRight, NTLeft, NTRight, BtnCopy})
        c->setVisible(tubes);
    LblActuationg->setVisible(kind != Kind::Cylinder);
    lblActuationg1->setVisible(kind == Kind::Cylinder);
    if (tubes) {
        rememberShared();
        applyFieldStates(kind);
        restoreShared();
        applyModelLocks();
        unitLabelsFollow();
    }
    activateUsedItems();
}

void TAirConsumptionForm::BtnKindClick(Kind kind) { switchKind(kind, false); }

void TAirConsumptionForm::TypeChange(Kind kind) {
    if (loading_)
        return;
    state_.setType(kind, TypeLists[static_cast<int>(kind)]->itemIndex());
    if (kind == state_.kind)
        loadPicture();
    fillKindSeries(kind);
    rememberShared();
    applyFieldStates(kind);
    restoreShared();
    applyModelLocks();
    unitLabelsFollow();
    activateUsedItems();
}

// ==================================================================== reset

void TAirConsumptionForm::resetFields() {
    loading_ = true;
    for (int k = 0; k < 3; ++k) {
        TypeLists[k]->setItemIndex(0);
        state_.setType(static_cast<Kind>(k), 0);
    }
    for (ui::TComboBox* c : {CmbNt0_Series, CmbNt0_Model, CmbNt1_Series, CmbNt1_Model, CmbNt2_Series, CmbNt2_Model,
                             CmbNt3_Model, CmbLeft_Series, CmbLeft_Model, CmbRigth_Series, CmbRigth_Model})
        c->setItemIndex(-1);
    loading_ = false;
    units()->WriteDefault(item::NozzleDiameter);
    units()->DisplayItem(item::NozzleDiameter);
    loadPicture();
    state_.pickers = RememberedPickers();
    for (ui::TRichEdit* f : {EdtNt0_Cylinder, EdtNt0_Rod, EdtNt1_LeftVolume, EdtNt1_RigheVolume, EdtNt2_LeftVolume,
                             EdtNt2_RightVolume, EdtNt3_NozzleDiameter, EdtLeft_Inner, EdtLeft_Length, EdtLeft_Supply,
                             EdtRigth_Inner, EdtRigth_Length, EdtRigth_Supply}) {
        const QString text = f->text();
        setField(f, true);
        if (text.isEmpty())
            showValue(f->tag());
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{CmbLeft_Series, CmbLeft_Model, CmbRigth_Series,
                                                               CmbRigth_Model, BtnCopy})
        c->qwidget()->setEnabled(true);
    unitLabelsFollow();
    activateUsedItems();
}

>>>>>>> work-s
// ============================================================= calculation

void TAirConsumptionForm::calculate() {
    if (!units())
        return;
    input_->activateUsedItems();
    if (!calc().checkInputs())
        return;
    units()->InputsToBase();
    auto base = [this](int i) {
<<<<<<< HEAD
        frame::TMyItem* e = units()->Item(i);
=======
        frame::TMyItem* e = calc().item(i);
>>>>>>> work-s
        return e ? e->BaseValue : 0.0;
    };
    state_.cost = base(item::Cost);
    const Kind kind = state_.kind;
    const int type = state_.type();
    if (RodTooLarge(kind, type, base(item::Bore), base(item::Rod))) {
        calc().message(QStringLiteral("R_ERR16_1"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        ui::RevealAndFocus(input_->EdtNt0_Rod);
        return;
    }
    const RecordResult rec = BuildRecord(kind, type, base);
    if (!rec.ok()) {
<<<<<<< HEAD
        const frame::TMyItem* bad = units()->Item(rec.badItem);
=======
        const frame::TMyItem* bad = calc().item(rec.badItem);
>>>>>>> work-s
        calc().messageText((bad ? bad->ItemName + QStringLiteral(": ") : QString()) + rec.message,
                           ui::TMsgDlgType::mtWarning, ui::mbOK);
        ui::RevealAndFocus(input_->fieldOf(rec.badItem));
        return;
    }
    double out = 0;
    const int32_t status = GET_KUUKISYOUHI(&rec.record, &out);
    if (status != 0) {
        calc().engineFailed(status);
        return;
    }
<<<<<<< HEAD
    if (frame::TMyItem* e = units()->Item(item::Air))
=======
    if (frame::TMyItem* e = calc().item(item::Air))
>>>>>>> work-s
        e->BaseValue = out;
    units()->BaseToDisplay(false);
    if (!historyReplay_) {
        SystemRecord record = input_->currentRecord();
        record.setAir(out);
        record.price(state_.cost);
        state_.store(std::move(record), list_->EdtSysName->text());
        showList();
    }
    Notebook1->setActivePageIndex(1);
}

bool TAirConsumptionForm::inputsValid() {
    input_->activateUsedItems();
    return calc().checkInputs();
}

void TAirConsumptionForm::replayHistory(const QByteArray& list) {
    historyReplay_ = true;
    const Kind kind = input_->restoredKind();
    for (int k = 0; k < 3; ++k)
        state_.setType(static_cast<Kind>(k), input_->TypeLists[k]->itemIndex());
    input_->rememberShared();
    input_->switchKind(kind, true);
    loadList(list);
    showList();
    calculate();
    historyReplay_ = false;
}

// =============================================================== the list

void TAirConsumptionForm::showList() {
    list_->show([this](int kind) { return input_->kindCaption(kind); });
    if (state_.list().empty())
        summary_->clear();
    else
        showSummary();
}

void TAirConsumptionForm::showSummary() {
    const SystemRecord* sys = state_.selectedSystem();
    if (!sys)
        return;
    const QString sign = values_->currencySign();
    summary_->show(*sys, captions(), values_->show(), sign, BtnReturn->top() - 8);
    list_->showUnitCaptions(sign);
}

void TAirConsumptionForm::loadList(const QByteArray& xml) {
    SystemList list;
    // An unreadable list leaves the one shown (a history case with one is
    // refused before anything is applied).
    if (list.fromXml(xml))
        state_.replaceList(list);
}

void TAirConsumptionForm::editSelected() {
    const SystemRecord* found = state_.startEdit();
    if (!found)
        return;
    const SystemRecord sys = *found;
    Notebook1->setActivePageIndex(0);
    input_->showSystem(sys);
}

// ==================================================================== cost

void TAirConsumptionForm::applyCost() {
    // The cost first (its own message), then every input in use.
    if (!units() || !calc().checkItems({item::Cost}))
        return;
    if (!inputsValid())
        return;
    units()->ItemDisplayToBase(item::Cost);
    state_.applyCost(units()->Item(item::Cost)->BaseValue);
    showList();
}

void TAirConsumptionForm::changeSuiteCost() {
    if (!units())
        return;
    // The default is shown and typed in its calculation unit.
    frame::SuiteCostRequest request;
    request.item = item::Cost;
    request.caption = list_->LblCompressedcost->caption();
    frame::ChangeSuiteWideCost(this, *units(), request, [this](const QString& text, ui::TMsgDlgType type) {
        calc().messageText(text, type, ui::mbOK);
    });
}

// ================================================================== report

ConsumptionReportData TAirConsumptionForm::reportData() {
    return ListPrintData(*list_, state_, *values_).collect(lblSubTitle->caption(), captions());
}

}  // namespace vrx::consumption
