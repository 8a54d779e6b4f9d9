// The fields of the "Input" page as a system of the list holds them: the
// record a calculation adds, and a system back in the fields for editing.
#include "InputPage.h"

#include "ProductPickers.h"
#include "units/UnitControl.h"
#include "os/NumberText.h"

namespace vrx::consumption {

QString ConsumptionInputPage::kindCaption(int kind) const {
    return kind >= 0 && kind < kKindCount ? KindButtons[kind]->caption() : QString();
}

ui::TRichEdit* ConsumptionInputPage::editOf(int i) const {
    for (ui::TRichEdit* e : {EdtNt0_Cylinder, EdtNt0_Rod, EdtNt0_Stroke, EdtNt1_LeftVolume, EdtNt1_RigheVolume,
                             EdtNt2_LeftVolume, EdtNt2_RightVolume, EdtNt3_NozzleDiameter, EdtNt3_NumberofNozzle,
                             EdtNt3_Nozzleinletpress, EdtNt3_BlowTime, EdtAmbient, EdtNumber, EdtActuationg,
                             EdtLeft_Inner, EdtLeft_Length, EdtLeft_Supply, EdtRigth_Inner, EdtRigth_Length,
                             EdtRigth_Supply})
        if (e->tag() == i)
            return e;
    return nullptr;
}

SystemRecord ConsumptionInputPage::currentRecord() const {
    SystemRecord r;
    r.set(fld::Components, kindCaption(static_cast<int>(state_.kind)));
    r.set(fld::Type_Index, QString::number(static_cast<int>(state_.kind)));
    const int typeFields[3][2] = {{fld::Nt0_Type, fld::Nt0_TypeIndex},
                                  {fld::Nt1_Type, fld::Nt1_TypeIndex},
                                  {fld::Nt2_Type, fld::Nt2_TypeIndex}};
    for (int k = 0; k < 3; ++k) {
        r.set(typeFields[k][0], TypeLists[k]->text());
        r.set(typeFields[k][1], QString::number(TypeLists[k]->itemIndex()));
    }
    const std::pair<int, ui::TComboBox*> pickers[] = {
        {fld::Nt0_Series, picker(Picker::Cylinder).series},    {fld::Nt0_Model, picker(Picker::Cylinder).model},
        {fld::Nt1_Series, picker(Picker::Rotary).series},      {fld::Nt1_Model, picker(Picker::Rotary).model},
        {fld::Nt2_Series, picker(Picker::Gripper).series},     {fld::Nt2_Model, picker(Picker::Gripper).model},
        {fld::Nt3_Model, picker(Picker::Nozzle).model},        {fld::Left_Series, picker(Picker::LeftTube).series},
        {fld::Left_Model, picker(Picker::LeftTube).model},     {fld::Rigth_Series, picker(Picker::RightTube).series},
        {fld::Rigth_Model, picker(Picker::RightTube).model},
    };
    for (const auto& [field, list] : pickers)
        r.set(field, list->text());
    // Values as their fields show them, each with the exact number behind
    // its text and the unit it was entered in.
    const frame::TUnitControl* units = core_.units();
    for (const StoredInput& in : StoredInputs()) {
        r.set(in.field, editOf(in.item)->text());
        const frame::TMyItem* e = units ? units->Item(in.item) : nullptr;
        if (!e)
            continue;
        r.setUnit(in.field, e->CurUnit);
        if (double value = 0; units->InputValue(in.item, value))
            r.setValue(in.field, value);
    }
    return r;
}

void ConsumptionInputPage::showSystem(const SystemRecord& sys) {
    // No model holds a field while the system's values go in.
    products_->clearChosenModels();
    const int k = sys[fld::Type_Index].toInt();
    const Kind kind = k >= 0 && k < kKindCount ? static_cast<Kind>(k) : Kind::Cylinder;

    // The kind and type of the system, by index: the type texts depend on
    // the language the system was saved in.
    const int typeIndexes[3] = {fld::Nt0_TypeIndex, fld::Nt1_TypeIndex, fld::Nt2_TypeIndex};
    if (kind != Kind::AirBlow) {
        const int t = sys[typeIndexes[k]].toInt();
        if (t >= 0 && t < TypeLists[k]->itemCount()) {
            loading = true;
            TypeLists[k]->setItemIndex(t);
            loading = false;
            state_.setType(kind, t);
        }
    }
    switchKind(kind, true);
    showStoredInputs(sys, kind);
    // The system's products, found by their names in the lists of its type;
    // a chosen model locks its fields, which show the system's values.
    products_->pickSystem(sys, kind);
    products_->applyModelLocks();
    unitLabelsFollow();
    activateUsedItems();
}

// The stored texts of the kind's fields, the common ones and, but for the
// air blow, the tubes'.
void ConsumptionInputPage::showStoredInputs(const SystemRecord& sys, Kind kind) {
    const int k = static_cast<int>(kind);
    for (const StoredInput& in : StoredInputs()) {
        if (in.kind != k && (in.kind != -1 || (in.tube && kind == Kind::AirBlow)))
            continue;
        const frame::TMyItem* e = core_.units() ? core_.units()->Item(in.item) : nullptr;
        ui::TRichEdit* edit = editOf(in.item);
        double value = 0;
        if (!e || !(sys.value(in.field) || os::TryStrToFloat(sys[in.field], value))) {
            if (edit->isEnabled())
                edit->setText(sys[in.field]);
            continue;
        }
        value = sys.number(in.field);
        const int unit = sys.unit(in.field) >= 0 ? sys.unit(in.field) : e->CurUnit;
        double shown = value;
        // Into the unit the field shows now, by the digits rule; in the unit
        // it was entered in, its text as it stood for the value.
        if (unit != e->CurUnit && core_.units()->ConvertValue(e->Category, unit, e->CurUnit, value, shown))
            core_.units()->PutValue(in.item, shown);
        else
            core_.units()->PutValue(in.item, value, sys[in.field]);
    }
}

}  // namespace vrx::consumption
