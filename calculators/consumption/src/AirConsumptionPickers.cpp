// The product pickers of the air-consumption window: series and model
// lists filled from the product tables, and the fields a chosen model
// fills and locks (shown in silver with the model's value, which the
// calculation then uses).
#include "AirConsumptionForm.h"

#include "MainDB.h"
#include "UnitControl.h"
#include "Version.h"
#include "os/NumberText.h"

namespace vrx::consumption {

namespace {

using frame::TUnitControl;

constexpr Picker kKindPickers[] = {Picker::Cylinder, Picker::Rotary, Picker::Gripper};
constexpr Picker kAllPickers[] = {Picker::Cylinder, Picker::Rotary,   Picker::Gripper,
                                  Picker::Nozzle,   Picker::LeftTube, Picker::RightTube};

bool IsTube(Picker p) { return p == Picker::LeftTube || p == Picker::RightTube; }

// The entry of a list that shows `text`; a text cut to its stored size
// finds the entry it was cut from.
int EntryOf(const ui::TComboBox& list, const QString& text, int storedSize) {
    // An empty text selects nothing. A text shorter than the stored size must match exactly; one
    // of full stored size, say 20 characters cut from a longer saved name, takes the first entry
    // that starts with it.
    if (text.isEmpty())
        return -1;
    const QStringList entries = list.items();
    if (const int exact = static_cast<int>(entries.indexOf(text)); exact >= 0)
        return exact;
    if (text.size() < storedSize)
        return -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].startsWith(text))
            return i;
    return -1;
}

}  // namespace

TAirConsumptionForm::PickerControls TAirConsumptionForm::pickerControls(Picker picker) const {
    switch (picker) {
    case Picker::Cylinder: return {CmbNt0_Series, CmbNt0_Model};
    case Picker::Rotary: return {CmbNt1_Series, CmbNt1_Model};
    case Picker::Gripper: return {CmbNt2_Series, CmbNt2_Model};
    // The nozzle has only a model list. The return after the switch gives the nozzle's controls to
    // any value outside the six pickers.
    case Picker::Nozzle: return {nullptr, CmbNt3_Model};
    case Picker::LeftTube: return {CmbLeft_Series, CmbLeft_Model};
    case Picker::RightTube: return {CmbRigth_Series, CmbRigth_Model};
    }
    return {nullptr, CmbNt3_Model};
}

// ==================================================================== lists

void TAirConsumptionForm::fillListsOnce() {
    frame::TVrxDataModule* dm = frame::DataModule();
    // Without the data module no catalogue is created here, and fillKindSeries, SeriesChange and
    // ModelChange return at once while catalogue_ is unset.
    if (!dm)
        return;
    // An area number outside the known areas reads the default area, not
    // the name an earlier reading left.
    const frame::VersionSettings& s = frame::Settings();
    catalogue_ = std::make_unique<ProductCatalogue>(dm->QryTemp, s.languageName, frame::AreaNameOf(s.areaNumber));
    // Both tubes offer the same series; an empty catalogue leaves the lists.
    if (const QStringList tubes = catalogue_->tubeSeries(); !tubes.isEmpty()) {
        CmbLeft_Series->setItems(tubes);
        CmbRigth_Series->setItems(tubes);
    }
    if (const QStringList nozzles = catalogue_->nozzles(); !nozzles.isEmpty())
        CmbNt3_Model->setItems(nozzles);
}

void TAirConsumptionForm::fillKindSeries(Kind kind) {
    if (!catalogue_ || kind == Kind::AirBlow)
        return;
    // The series follow the kind's current type, and the model list is emptied after each refill.
    const int type = state_.type(kind);
    QStringList series;
    switch (kind) {
    case Kind::Cylinder: series = catalogue_->cylinderSeries(type); break;
    case Kind::Rotary: series = catalogue_->rotarySeries(type); break;
    case Kind::Gripper: series = catalogue_->gripperSeries(type); break;
    case Kind::AirBlow: break;
    }
    // The cylinder's lists always start again; the others only with series.
    if (series.isEmpty() && kind != Kind::Cylinder)
        return;
    const Picker p = KindPicker(kind);
    pickerControls(p).series->setItems(series);
    setModels(p, {});
}

void TAirConsumptionForm::setModels(Picker picker, const QStringList& models) {
    ui::TComboBox* list = pickerControls(picker).model;
    // Whether a model was chosen is read before setItems replaces the entries, so a model that
    // goes with its list still frees its fields.
    const bool chosen = list->itemIndex() >= 0;
    list->setItems(models);
    if (picker == Picker::Cylinder)
        state_.cylinderModelIds.clear();
    // The model went with its list: its fields are the user's again.
    if (chosen)
        releaseModelFields(picker);
}

void TAirConsumptionForm::SeriesChange(Picker picker) {
    if (!catalogue_ || picker == Picker::Nozzle)
        return;
    const PickerControls c = pickerControls(picker);
    const QString series = c.series->itemIndex() >= 0 ? c.series->text() : QString();
    switch (picker) {
    case Picker::Cylinder:
        if (series.isEmpty())
            return;
        // Names and ids go in the same order, so ModelChange can map the chosen entry's index to
        // its id; without models nothing changes.
        if (const auto models = catalogue_->cylinderModels(series, state_.type(Kind::Cylinder))) {
            QStringList names;
            for (const CylinderModel& m : *models)
                names << m.name;
            setModels(picker, names);
            for (const CylinderModel& m : *models)
                state_.cylinderModelIds.push_back(m.id);
        }
        break;
    case Picker::Rotary:
        if (!series.isEmpty())
            setModels(picker, catalogue_->rotaryModels(series, state_.type(Kind::Rotary)));
        break;
    case Picker::Gripper:
        // Whenever the type is known: no series chosen, no models.
        if (!TypeLists[2]->text().isEmpty())
            setModels(picker, series.isEmpty() ? QStringList()
                                               : catalogue_->gripperModels(series, state_.type(Kind::Gripper)));
        break;
    case Picker::LeftTube:
    case Picker::RightTube:
        // A tube's model list is replaced only when the series has models.
        if (!series.isEmpty())
            if (const QStringList models = catalogue_->tubeModels(series); !models.isEmpty())
                setModels(picker, models);
        break;
    case Picker::Nozzle:
        break;
    }
}

// ================================================================== models

bool TAirConsumptionForm::modelFieldOn(Picker picker, int item) const {
    // A tube's pickers are on exactly when its side is.
    if (IsTube(picker))
        return pickerControls(picker).model->isEnabled();
    if (picker == Picker::Nozzle)
        return true;
    // The first three pickers cast to the kinds of the same value, so the item is on when the
    // kind's current type uses it.
    const Kind kind = static_cast<Kind>(picker);
    return ItemOnForType(kind, state_.type(kind), item);
}

void TAirConsumptionForm::lockModelFields(Picker picker) {
    // Each model item that is on becomes disabled, silver and inactive, and its value is written
    // back from CurValue into its field.
    for (int i : ModelItems(picker)) {
        ui::TRichEdit* field = FieldOf(i);
        frame::TMyItem* e = calc().item(i);
        if (!field || !e || !modelFieldOn(picker, i))
            continue;
        field->setEnabled(false);
        field->setColor(ui::clSilver);
        e->Active = false;
        if (units())
            units()->SetValue(i, e->CurValue);
    }
}

void TAirConsumptionForm::releaseModelFields(Picker picker) {
    // Only fields that are on for the picker are given back, through setField.
    for (int i : ModelItems(picker))
        if (ui::TRichEdit* field = FieldOf(i); field && modelFieldOn(picker, i))
            setField(field, true);
}

void TAirConsumptionForm::applyModelLocks() {
    // Each picker with a chosen model locks its fields; pickers without one are left as they are.
    for (Picker p : kAllPickers)
        if (pickerControls(p).model->itemIndex() >= 0)
            lockModelFields(p);
}

void TAirConsumptionForm::ModelChange(Picker picker) {
    ui::TComboBox* list = pickerControls(picker).model;
    const QString model = list->itemIndex() >= 0 ? list->text() : QString();
    // With no model chosen, no catalogue or no unit control, nothing changes.
    if (model.isEmpty() || !catalogue_ || !units())
        return;
    ModelValues v;
    switch (picker) {
    case Picker::Cylinder: {
        // The cylinder model is found by id at the chosen index; an index past the ids leaves v as
        // it was built.
        const auto i = static_cast<size_t>(list->itemIndex());
        if (i < state_.cylinderModelIds.size())
            v = catalogue_->cylinder(state_.cylinderModelIds[i]);
        break;
    }
    case Picker::Rotary: v = catalogue_->rotary(model); break;
    case Picker::Gripper: v = catalogue_->gripper(model); break;
    case Picker::Nozzle: v = catalogue_->nozzle(model); break;
    case Picker::LeftTube:
    case Picker::RightTube: v = catalogue_->tube(model); break;
    }
    const std::vector<int> items = ModelItems(picker);
    // Position k of v.values belongs to the k-th item of ModelItems; an empty position sets
    // nothing.
    for (size_t k = 0; k < items.size(); ++k) {
        const int i = items[k];
        ui::TRichEdit* field = FieldOf(i);
        frame::TMyItem* e = calc().item(i);
        if (!field || !e)
            continue;
        if (!v.found) {
            // An unknown model determines nothing: the field is the user's, empty.
            if (modelFieldOn(picker, i)) {
                setField(field, true);
                field->setText(QString());
            }
        } else if (k < v.values.size() && v.values[k]) {
            // The table's values are in the item's calculation unit.
            e->BaseValue = *v.values[k];
            units()->ItemBaseToDisplay(i);
        }
    }
    // For an unknown model nothing is locked; only the unit labels follow.
    if (!v.found) {
        unitLabelsFollow();
        return;
    }
    // After the lock, fields the model has no value for are emptied, so they show no earlier
    // value.
    lockModelFields(picker);
    for (size_t k = 0; k < items.size(); ++k)
        if (ui::TRichEdit* field = FieldOf(items[k]);
            field && (k >= v.values.size() || !v.values[k]) && modelFieldOn(picker, items[k]))
            field->setText(QString());
    unitLabelsFollow();
}

void TAirConsumptionForm::ClearSeries(Picker picker) {
    // The model list stays as it is.
    if (ui::TComboBox* series = pickerControls(picker).series)
        series->setItemIndex(-1);
}

void TAirConsumptionForm::ClearModel(Picker picker) {
    // Dropping the model frees its fields before the unit labels follow.
    pickerControls(picker).model->setItemIndex(-1);
    releaseModelFields(picker);
    unitLabelsFollow();
}

// ====================================================== copy and edit

void TAirConsumptionForm::copyTubeValue(int fromItem, int toItem) {
    ui::TRichEdit* from = FieldOf(fromItem);
    ui::TRichEdit* to = FieldOf(toItem);
    frame::TMyItem* a = calc().item(fromItem);
    frame::TMyItem* b = calc().item(toItem);
    if (!from || !to || !a || !b || !units())
        return;
    // The number behind the left text, in the unit the right field shows.
    double value = 0, shown = 0;
    // The left text counts as exact only while it is the text the window wrote, and then CurValue
    // is copied. Text that is neither exact nor a number is copied as text.
    const bool exact = !a->ShownText.isEmpty() && from->text() == a->ShownText;
    if (!exact && !os::TryStrToFloat(from->text(), value)) {
        to->setText(from->text());
        return;
    }
    if (exact)
        value = a->CurValue;
    // When the units differ and convert, the right field is set from the converted number; a
    // failed conversion falls through to copying the text.
    if (a->CurUnit != b->CurUnit && units()->ConvertValue(a->Category, a->CurUnit, b->CurUnit, value, shown)) {
        units()->SetValue(toItem, shown);
        return;
    }
    // The same unit: the left text, standing for the same value.
    b->CurValue = value;
    b->ShownText = from->text();
    to->setText(from->text());
}

void TAirConsumptionForm::BtnCopyClick() {
    // The right side takes the left's series index, model list and model index, so both pickers
    // show the same product without a SeriesChange.
    CmbRigth_Series->setItemIndex(CmbLeft_Series->itemIndex());
    CmbRigth_Model->setItems(CmbLeft_Model->items());
    CmbRigth_Model->setItemIndex(CmbLeft_Model->itemIndex());
    copyTubeValue(item::LeftInner, item::RightInner);
    copyTubeValue(item::LeftLength, item::RightLength);
    copyTubeValue(item::LeftSupply, item::RightSupply);
    // A chosen left model locks the right tube's fields; without one, only the right inner field
    // is given back through setField.
    if (CmbLeft_Model->itemIndex() >= 0)
        lockModelFields(Picker::RightTube);
    else
        setField(EdtRigth_Inner, true);
    unitLabelsFollow();
}

void TAirConsumptionForm::pickStored(Picker picker, const SystemRecord& sys, int seriesField, int modelField) {
    const PickerControls c = pickerControls(picker);
    // The series is chosen first, and SeriesChange fills the model list, so the stored model is
    // then looked up in that list; an unfound text selects nothing.
    if (c.series) {
        c.series->setItemIndex(EntryOf(*c.series, sys[seriesField], FieldDefOf(seriesField).size));
        SeriesChange(picker);
    }
    c.model->setItemIndex(EntryOf(*c.model, sys[modelField], FieldDefOf(modelField).size));
}

}  // namespace vrx::consumption
