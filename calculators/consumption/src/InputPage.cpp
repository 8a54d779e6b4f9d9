// The "Input" page of the air-consumption window: the kinds and types
// with their field states, and the fields as a system of the list holds them.
#include "InputPage.h"

#include "locale/MainDB.h"
#include "ProductPickers.h"
#include "units/UnitControl.h"

#include <algorithm>
#include <utility>

namespace vrx::consumption {

// Null when there is no unit control, no item with that number, or its input is not a TRichEdit.
ui::TRichEdit* ConsumptionInputPage::fieldOf(int i) const {
    const frame::TMyItem* e = core_.units() ? core_.units()->Item(i) : nullptr;
    return e ? qobject_cast<ui::TRichEdit*>(e->Input.data()) : nullptr;
}

// A field the unit control knows by its tag is switched only through that control. Any other field
// is enabled or disabled here, and when off it turns silver and loses its text.
void ConsumptionInputPage::setField(ui::TRichEdit* field, bool on) {
    if (core_.units() && core_.units()->Item(field->tag())) {
        core_.units()->SwitchInput(field->tag(), on);
        return;
    }
    field->setEnabled(on);
    field->setColor(on ? ui::clWhite : ui::clSilver);
    if (!on)
        field->setText(QString());
}

// The tube fields and both tube pickers follow the left and right states. Only the rod or volume
// fields of the given kind are touched.
void ConsumptionInputPage::applyFieldStates(Kind kind) {
    const FieldStates s = StatesFor(kind, state_.type(kind));
    for (ui::TRichEdit* f : {EdtLeft_Inner, EdtLeft_Length, EdtLeft_Supply})
        setField(f, s.left);
    for (ui::TRichEdit* f : {EdtRigth_Inner, EdtRigth_Length, EdtRigth_Supply})
        setField(f, s.right);
    for (Picker p : {Picker::LeftTube, Picker::RightTube}) {
        const bool on = p == Picker::LeftTube ? s.left : s.right;
        picker(p).series->setEnabled(on);
        picker(p).model->setEnabled(on);
    }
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

void ConsumptionInputPage::rememberShared() {
    RememberedPickers& p = state_.pickers;
    const PickerControls& left = picker(Picker::LeftTube);
    const PickerControls& right = picker(Picker::RightTube);
    // Only enabled pickers are read, so a tube a switch has disabled keeps its last remembered
    // position. This must run before applyFieldStates disables them.
    if (left.series->isEnabled())
        p.leftSeries = left.series->itemIndex(), p.leftModel = left.model->itemIndex();
    if (right.series->isEnabled())
        p.rightSeries = right.series->itemIndex(), p.rightModel = right.model->itemIndex();
    // Every number typed stands for its value from now on, as typed (a
    // field the switch turns off shows it again when it comes back).
    if (core_.units())
        core_.units()->AcceptTypedTexts();
}

void ConsumptionInputPage::restoreShared() {
    const RememberedPickers& p = state_.pickers;
    const PickerControls& left = picker(Picker::LeftTube);
    const PickerControls& right = picker(Picker::RightTube);
    // Only pickers that applyFieldStates left enabled get their remembered position back.
    if (left.series->isEnabled())
        left.series->setItemIndex(p.leftSeries), left.model->setItemIndex(p.leftModel);
    if (right.series->isEnabled())
        right.series->setItemIndex(p.rightSeries), right.model->setItemIndex(p.rightModel);
}

// Each unit label mirrors the enabled state of its input. It has to run after the field states and
// model locks have been applied.
void ConsumptionInputPage::unitLabelsFollow() {
    if (!core_.units())
        return;
    for (const frame::TMyItem& e : core_.units()->Items())
        if (e.Input && e.UnitLabel)
            e.UnitLabel->setEnabled(e.Input->isEnabled());
}

void ConsumptionInputPage::activateUsedItems() {
    if (!core_.units())
        return;
    // A used field left empty fails like any other.
    const std::vector<int> used = UsedItems(state_.kind, state_.type());
    frame::TUnitControl& units = *core_.units();
    const auto& items = std::as_const(units).Items();
    // The index into Items() is compared with item numbers, so an item's position is its number.
    // Results are skipped, and the cost item stays active for every kind.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const frame::TMyItem& e = items[static_cast<size_t>(i)];
        if (e.Input && !e.IsResult)
            units.SetActive(i, i == item::Cost || std::find(used.begin(), used.end(), i) != used.end());
    }
}

void ConsumptionInputPage::loadPicture() {
    // Without a data module, no picture is loaded.
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::number(PictureId(state_.kind, state_.type())), DBImage1, true, false);
}

void ConsumptionInputPage::switchKind(Kind kind, bool pressButton) {
    state_.kind = kind;
    if (pressButton)
        KindButtons[static_cast<int>(kind)]->setDown(true);
    NtChangePage->setActivePageIndex(static_cast<int>(kind));
    loadPicture();
    // For the air blow, the tube panels are hidden and switchFields is skipped. activateUsedItems
    // then deactivates the tube items, because the air blow does not use them.
    const bool tubes = kind != Kind::AirBlow;
    for (ui::Control* c : std::initializer_list<ui::Control*>{PlLeft, PlRight, NTLeft, NTRight, BtnCopy})
        c->setVisible(tubes);
    LblActuationg->setVisible(kind != Kind::Cylinder);
    lblActuationg1->setVisible(kind == Kind::Cylinder);
    if (tubes)
        switchFields(kind);
    activateUsedItems();
}

// The order matters: pickers are remembered before the states change and restored after, then the
// model locks apply, and the labels follow last.
void ConsumptionInputPage::switchFields(Kind kind) {
    rememberShared();
    applyFieldStates(kind);
    restoreShared();
    products_->applyModelLocks();
    unitLabelsFollow();
}

void ConsumptionInputPage::typeChanged(Kind kind) {
    // The loading flag stops this handler while resetFields sets the type lists.
    if (loading)
        return;
    // The type is stored even for a kind whose page is not shown, but the picture is reloaded only
    // for the shown kind.
    state_.setType(kind, TypeLists[static_cast<int>(kind)]->itemIndex());
    if (kind == state_.kind)
        loadPicture();
    products_->fillKindSeries(kind);
    switchFields(kind);
    activateUsedItems();
}

// Returns the first pressed button in kind order, or the fallback when none is down.
Kind ConsumptionInputPage::pressedKind(Kind fallback) const {
    for (int k = 0; k < kKindCount; ++k)
        if (KindButtons[k]->down())
            return static_cast<Kind>(k);
    return fallback;
}

Kind ConsumptionInputPage::restoredKind() const {
    // The active page index is clamped into the kinds' range before it serves as the fallback.
    return pressedKind(static_cast<Kind>(std::clamp(NtChangePage->activePageIndex(), 0, kKindCount - 1)));
}

void ConsumptionInputPage::resetFields() {
    // Setting the lists with loading raised keeps typeChanged from switching fields half way
    // through the reset.
    loading = true;
    for (int k = 0; k < 3; ++k) {
        TypeLists[k]->setItemIndex(0);
        state_.setType(static_cast<Kind>(k), 0);
    }
    for (const PickerControls& p : pickers_)
        for (ui::TComboBox* c : {p.series, p.model})
            if (c)
                c->setItemIndex(-1);
    loading = false;
    core_.units()->WriteDefault(item::NozzleDiameter);
    core_.units()->DisplayItem(item::NozzleDiameter);
    loadPicture();
    // The remembered tube positions are cleared after the pickers have been set to -1.
    state_.pickers = RememberedPickers();
    for (ui::TRichEdit* f : {EdtNt0_Cylinder, EdtNt0_Rod, EdtNt1_LeftVolume, EdtNt1_RigheVolume, EdtNt2_LeftVolume,
                             EdtNt2_RightVolume, EdtNt3_NozzleDiameter, EdtLeft_Inner, EdtLeft_Length, EdtLeft_Supply,
                             EdtRigth_Inner, EdtRigth_Length, EdtRigth_Supply}) {
        setField(f, true);
        // A field left empty after being switched on shows its item's display again.
        if (f->text().isEmpty())
            core_.units()->DisplayItem(f->tag());
    }
    for (Picker p : {Picker::LeftTube, Picker::RightTube}) {
        picker(p).series->setEnabled(true);
        picker(p).model->setEnabled(true);
    }
    BtnCopy->setEnabled(true);
    unitLabelsFollow();
    // The reset leaves every tube control enabled. activateUsedItems then sets which items are
    // active for the current kind with type 0.
    activateUsedItems();
}

}  // namespace vrx::consumption
