// The air-consumption window: its steps in the calculator lifecycle, the
// kinds and types with their field states, and the calculation.
#include "AirConsumptionForm.h"

#include "DisplayFnc.h"
#include "HistoryFiles.h"
#include "MainDB.h"
#include "RunFiles.h"
#include "UFunc.h"
#include "UnitControl.h"
#include "Version.h"
#include "WriteFailures.h"
#include "os/AppPaths.h"
#include "os/NumberText.h"
#include "os/SafeFile.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace vrx::consumption {

TAirConsumptionForm* AirConsumptionForm = nullptr;

namespace {

using frame::TUnitControl;

// The list of systems between openings of the window in one run.
const QString kListFile = QStringLiteral("tmpdata.xml");

// The check-box glyphs of the list, drawn by the platform's style.
QPixmap CheckGlyph(bool checked) {
    QPixmap pm(13, 13);
    pm.fill(Qt::white);
    QPainter p(&pm);
    QStyleOptionButton o;
    o.rect = QRect(0, 0, 13, 13);
    o.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p);
    return pm;
}

// Shared fields: remembered and restored around every kind and type switch.
constexpr int kSharedItems[] = {item::LeftInner, item::LeftLength, item::LeftSupply, item::RightInner,
                                item::RightLength, item::RightSupply, item::Rod};
constexpr int kRestoredItems[] = {item::LeftInner, item::LeftLength, item::LeftSupply, item::RightInner,
                                  item::RightLength, item::RightSupply, item::Rod, item::GripperLeftVolume,
                                  item::GripperRightVolume};

}  // namespace

ui::TRichEdit* TAirConsumptionForm::FieldOf(int item) const { return calc().field(item); }

TAirConsumptionForm::~TAirConsumptionForm() {
    if (AirConsumptionForm == this)
        AirConsumptionForm = nullptr;
}

// ================================================================ lifecycle

void TAirConsumptionForm::calcCreated() {
    uncheckedGlyph_ = CheckGlyph(false);
    checkedGlyph_ = CheckGlyph(true);
    fillListsOnce();
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
}

bool TAirConsumptionForm::calcLocalized() {
    frame::TVrxDataModule& dm = *frame::DataModule();
    return frame::FillComboFromItems(*TypeLists[0], kCalculatorNumber, 812400001, 812400007, dm.QryTemp) &&
           frame::FillComboFromItems(*TypeLists[1], kCalculatorNumber, 812100001, 812100002, dm.QryTemp) &&
           frame::FillComboFromItems(*TypeLists[2], kCalculatorNumber, 812000001, 812000003, dm.QryTemp);
}

void TAirConsumptionForm::calcShowing() {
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
        air->IsResult = true;
    // The gripper's volumes are the rotary actuator's quantities again.
    units()->AliasItem(item::RotaryLeftVolume, item::GripperLeftVolume);
    units()->AliasItem(item::RotaryRightVolume, item::GripperRightVolume);
    QStringList names;
    if (units()->GetUnitNames(names, 0, kAirVolumeCategory, frame::DataModule()->QryTemp2, false) &&
        names.size() > kAirCalculationUnit) {
        frame::TOtherMyItem& air = units()->OtherItems()[0];
        air.Name = air.UnitName = names[kAirCalculationUnit];
    }
    figures_.setAirUnit(kAirCalculationUnit, units()->OtherItems()[0].UnitName);
    lblNew1->setCaption(units()->OtherItems()[0].UnitName);
    units()->BindOtherItemLabels();
}

void TAirConsumptionForm::calcInputsReset(bool full) {
    if (full) {
        KindButtons[0]->setDown(true);
        state_.kind = Kind::Cylinder;
        // The defaults as every value the window writes: by the digits rule
        // (binding wrote them with every digit, 0.00866666666666667).
        units()->ResetValues();
    }
    resetFields();
}

void TAirConsumptionForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) {
    if (from == frame::RestoredFrom::FormInfo) {
        // The list of the previous opening in this run comes with the inputs.
        rememberShared();
        restoreShared();
        QByteArray list;
        if (os::ReadFileWhole(os::ProgramFile(kListFile), frame::kMaxHistoryFileBytes, list) == os::ReadFailure::None)
            loadList(list);
        return;
    }
    loading_ = false;
    replayHistory(part);
    loading_ = true;
}

QString TAirConsumptionForm::calcCaseFault(const frame::SavedSection&, const QByteArray& part) {
    // A case whose list cannot be read is no case: its inputs alone would
    // stand beside the list that was shown.
    SystemList list;
    return list.fromXml(part) ? QString() : QStringLiteral("the list of systems");
}

void TAirConsumptionForm::calcShown(bool fromHistory) {
    showList();
    Notebook1->setActivePageIndex(fromHistory ? 1 : 0);
    // A replayed case keeps its types: the inputs shown are the case's.
    if (ResetTypes && !fromHistory)
        for (ui::TComboBox* types : TypeLists)
            types->setItemIndex(0);
    loading_ = false;
    // Each kind's type sets its fields and series; the pressed kind has the last word.
    for (int k = 0; k < 3; ++k) {
        TypeChange(static_cast<Kind>(k));
        SeriesChange(KindPicker(static_cast<Kind>(k)));
    }
    Kind pressed = state_.kind;
    for (int k = 0; k < kKindCount; ++k)
        if (KindButtons[k]->down())
            pressed = static_cast<Kind>(k);
    switchKind(pressed, true);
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

// ============================================================= calculation

void TAirConsumptionForm::BtnCalculationClick() {
    if (!units())
        return;
    activateUsedItems();
    if (!calc().checkInputs())
        return;
    units()->InputsToBase();
    auto base = [this](int i) {
        frame::TMyItem* e = calc().item(i);
        return e ? e->BaseValue : 0.0;
    };
    state_.cost = base(item::Cost);
    const Kind kind = state_.kind;
    const int type = state_.type();
    if (RodTooLarge(kind, type, base(item::Bore), base(item::Rod))) {
        calc().message(QStringLiteral("R_ERR16_1"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        ui::RevealAndFocus(EdtNt0_Rod);
        return;
    }
    const RecordResult rec = BuildRecord(kind, type, base);
    if (!rec.ok()) {
        const frame::TMyItem* bad = calc().item(rec.badItem);
        calc().messageText((bad ? bad->ItemName + QStringLiteral(": ") : QString()) + rec.message,
                           ui::TMsgDlgType::mtWarning, ui::mbOK);
        ui::RevealAndFocus(FieldOf(rec.badItem));
        return;
    }
    double out = 0;
    const int32_t status = GET_KUUKISYOUHI(&rec.record, &out);
    if (status != 0) {
        calc().engineFailed(status);
        return;
    }
    if (frame::TMyItem* e = calc().item(item::Air))
        e->BaseValue = out;
    units()->BaseToDisplay(false);
    if (!historyReplay_) {
        SystemRecord record = currentRecord();
        record.setAir(out);
        record.price(state_.cost);
        state_.store(std::move(record), EdtSysName->text());
        showList();
    }
    Notebook1->setActivePageIndex(1);
}

void TAirConsumptionForm::BtnReturnClick() {
    activateUsedItems();
    if (calc().checkInputs())
        Notebook1->setActivePageIndex(0);
}

void TAirConsumptionForm::BtnMain2Click() {
    activateUsedItems();
    if (calc().checkInputs())
        close();
}

void TAirConsumptionForm::replayHistory(const QByteArray& list) {
    historyReplay_ = true;
    // The case's kind: the kind button saved down, else the kind's page.
    Kind kind = static_cast<Kind>(std::clamp(NtChangePage->activePageIndex(), 0, kKindCount - 1));
    for (int k = 0; k < kKindCount; ++k)
        if (KindButtons[k]->down()) {
            kind = static_cast<Kind>(k);
            break;
        }
    for (int k = 0; k < 3; ++k)
        state_.setType(static_cast<Kind>(k), TypeLists[k]->itemIndex());
    rememberShared();
    switchKind(kind, true);
    loadList(list);
    showList();
    BtnCalculationClick();
    historyReplay_ = false;
}

}  // namespace vrx::consumption
