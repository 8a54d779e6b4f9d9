// The product pickers of the air-consumption window: series and model
// lists filled from the product tables, and the fields a chosen model
// fills and locks (shown in silver with the model's value, which the
// calculation then uses).
#include "ProductPickers.h"

#include "calc/CalculatorWindow.h"
#include "InputPage.h"
#include "locale/MainDB.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"

namespace vrx::consumption {

namespace {

// Every picker, in the order the constructor wires them and the lock and clear loops walk them;
// the first three are the kinds' pickers, cast to Kind in modelFieldOn.
constexpr Picker kAllPickers[] = {Picker::Cylinder, Picker::Rotary,   Picker::Gripper,
                                  Picker::Nozzle,   Picker::LeftTube, Picker::RightTube};

// The tube pickers' fields follow whether their side is enabled, not a kind's type rule.
bool IsTube(Picker p) { return p == Picker::LeftTube || p == Picker::RightTube; }

// The entry of a list that shows `text`; a text cut to its stored size
// finds the entry it was cut from.
int EntryOf(const ui::TComboBox& list, const QString& text, int storedSize) {
    // An empty stored text chooses no entry (-1), so the list is left without a choice.
    if (text.isEmpty())
        return -1;
    const QStringList entries = list.items();
    if (const int exact = static_cast<int>(entries.indexOf(text)); exact >= 0)
        return exact;
    // Stored texts are cut to their field's size by SystemRecord::set, so only a text that reached
    // that size can be a cut entry; a shorter text with no exact match finds nothing.
    if (text.size() < storedSize)
        return -1;
    // The first entry that starts with the text wins: with size 20, a stored
    // "ABCDEFGHIJKLMNOPQRST" finds a 22-character entry beginning with it, and two entries sharing
    // those 20 characters resolve to the earlier one.
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].startsWith(text))
            return i;
    return -1;
}

}  // namespace

ProductPickers::ProductPickers(ConsumptionInputPage& page, frame::CalculatorCore& core, ConsumptionState& state)
    : page_(page), core_(core), state_(state) {
    for (Picker p : kAllPickers) {
        const PickerControls& c = page_.picker(p);
        // A picker without a series list (the null check) gets only its model list and model clear
        // button wired.
        if (c.series) {
            c.series->OnChange = [this, p](ui::Component*) { seriesChanged(p); };
            c.seriesClear->OnClick = [this, p](ui::Component*) { clearSeries(p); };
        }
        c.model->OnChange = [this, p](ui::Component*) { modelChanged(p); };
        c.modelClear->OnClick = [this, p](ui::Component*) { clearModel(p); };
    }
}

// ==================================================================== lists

void ProductPickers::fillListsOnce() {
    // Without a data module catalogue_ stays as it was; while it is null, fillKindSeries,
    // seriesChanged and modelChanged return at once.
    frame::TVrxDataModule* dm = frame::DataModule();
    if (!dm)
        return;
    // An area number outside the known areas reads the default area, not
    // the name an earlier reading left.
    const frame::VersionSettings& s = frame::Settings();
    // Each call builds a new catalogue on the data module's QryTemp query and replaces the
    // previous one.
    catalogue_ = std::make_unique<ProductCatalogue>(dm->QryTemp, s.languageName, frame::AreaNameOf(s.areaNumber));
    // Both tubes offer the same series; an empty catalogue leaves the lists.
    if (const QStringList tubes = catalogue_->tubeSeries(); !tubes.isEmpty()) {
        page_.picker(Picker::LeftTube).series->setItems(tubes);
        page_.picker(Picker::RightTube).series->setItems(tubes);
    }
    if (const QStringList nozzles = catalogue_->nozzles(); !nozzles.isEmpty())
        page_.picker(Picker::Nozzle).model->setItems(nozzles);
}

void ProductPickers::fillKindSeries(Kind kind) {
    // Air blow has no series list, only the nozzle picker's models.
    if (!catalogue_ || kind == Kind::AirBlow)
        return;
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
    // The series replaces the picker's list and the models are emptied, which also releases the
    // fields of a model chosen before.
    const Picker p = KindPicker(kind);
    page_.picker(p).series->setItems(series);
    setModels(p, {});
}

void ProductPickers::setModels(Picker picker, const QStringList& models) {
    ui::TComboBox* list = page_.picker(picker).model;
    // Read before the items change, so fields are released only when a model of the old list was
    // chosen.
    const bool chosen = list->itemIndex() >= 0;
    list->setItems(models);
    // The cylinder ids run parallel to the model entries, entry k standing for id k, so they are
    // emptied together with the list.
    if (picker == Picker::Cylinder)
        state_.cylinderModelIds.clear();
    // The model went with its list: its fields are the user's again.
    if (chosen)
        releaseModelFields(picker);
}

void ProductPickers::seriesChanged(Picker picker) {
    if (!catalogue_ || picker == Picker::Nozzle)
        return;
    const PickerControls& c = page_.picker(picker);
    // A series list without a chosen entry counts as no series, whatever text it shows.
    const QString series = c.series->itemIndex() >= 0 ? c.series->text() : QString();
    switch (picker) {
    case Picker::Cylinder:
        if (series.isEmpty())
            return;
        // No value (no series of that name) leaves the model list as it was; an empty vector
        // empties it.
        if (const auto models = catalogue_->cylinderModels(series, state_.type(Kind::Cylinder))) {
            QStringList names;
            for (const CylinderModel& m : *models)
                names << m.name;
            setModels(picker, names);
            // The ids are pushed only after setModels, which empties them; in the other order they
            // would be lost.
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
        if (!page_.TypeLists[2]->text().isEmpty())
            setModels(picker, series.isEmpty() ? QStringList()
                                               : catalogue_->gripperModels(series, state_.type(Kind::Gripper)));
        break;
    case Picker::LeftTube:
    case Picker::RightTube:
        // A tube series without models keeps the previous model list.
        if (!series.isEmpty())
            if (const QStringList models = catalogue_->tubeModels(series); !models.isEmpty())
                setModels(picker, models);
        break;
    case Picker::Nozzle:
        break;
    }
}

// ================================================================== models

bool ProductPickers::modelFieldOn(Picker picker, int item) const {
    // A tube's pickers are on exactly when its side is.
    if (IsTube(picker))
        return page_.picker(picker).model->isEnabled();
    // The nozzle's fields are always on.
    if (picker == Picker::Nozzle)
        return true;
    // The picker is cast to its Kind, so Cylinder, Rotary and Gripper must share their values with
    // the kinds; ItemOnForType then decides by the kind's current type.
    const Kind kind = static_cast<Kind>(picker);
    return ItemOnForType(kind, state_.type(kind), item);
}

void ProductPickers::lockModelFields(Picker picker) {
    frame::TUnitControl* units = core_.units();
    for (int i : ModelItems(picker)) {
        const frame::TMyItem* e = units ? units->Item(i) : nullptr;
        // Items without a field, without a unit item, or not used by the current type are left
        // alone.
        if (!page_.fieldOf(i) || !e || !modelFieldOn(picker, i))
            continue;
        // The model's value, shown greyed by the digits rule.
        units->SetValue(i, e->CurValue);
        // The current value is written back so the field shows the model's value, then the input
        // is switched off, which is what locks it.
        units->SwitchInput(i, false, true);
    }
}

void ProductPickers::releaseModelFields(Picker picker) {
    for (int i : ModelItems(picker))
        if (ui::TRichEdit* field = page_.fieldOf(i); field && modelFieldOn(picker, i))
            page_.setField(field, true);
}

void ProductPickers::applyModelLocks() {
    for (Picker p : kAllPickers)
        if (page_.picker(p).model->itemIndex() >= 0)
            lockModelFields(p);
}

ModelValues ProductPickers::modelValues(Picker picker) const {
    const ui::TComboBox* list = page_.picker(picker).model;
    const QString model = list->text();
    switch (picker) {
    case Picker::Cylinder: {
        // The cylinder is looked up by entry, not name: an index of -1 cast to size_t exceeds any
        // id count, so nothing is chosen and found stays false.
        const auto i = static_cast<size_t>(list->itemIndex());
        return i < state_.cylinderModelIds.size() ? catalogue_->cylinder(state_.cylinderModelIds[i]) : ModelValues{};
    }
    case Picker::Rotary: return catalogue_->rotary(model);
    case Picker::Gripper: return catalogue_->gripper(model);
    case Picker::Nozzle: return catalogue_->nozzle(model);
    case Picker::LeftTube:
    case Picker::RightTube: return catalogue_->tube(model);
    }
    return {};
}

void ProductPickers::modelChanged(Picker picker) {
    ui::TComboBox* list = page_.picker(picker).model;
    const QString model = list->itemIndex() >= 0 ? list->text() : QString();
    // No chosen model, no catalogue or no unit control: the fields stay as they are.
    if (model.isEmpty() || !catalogue_ || !core_.units())
        return;
    const ModelValues v = modelValues(picker);
    const std::vector<int> items = ModelItems(picker);
    // A known model writes the base value of each item it holds a value for; an unknown one
    // empties and releases the fields the type uses.
    for (size_t k = 0; k < items.size(); ++k) {
        const int i = items[k];
        ui::TRichEdit* field = page_.fieldOf(i);
        const frame::TMyItem* e = core_.units()->Item(i);
        if (!field || !e)
            continue;
        if (!v.found) {
            // An unknown model determines nothing: the field is the user's, empty.
            if (modelFieldOn(picker, i)) {
                page_.setField(field, true);
                field->setText(QString());
            }
        } else if (k < v.values.size() && v.values[k]) {
            // The table's values are in the item's calculation unit.
            core_.units()->SetBaseValue(i, *v.values[k]);
        }
    }
    // An unknown model locks nothing.
    if (!v.found) {
        page_.unitLabelsFollow();
        return;
    }
    // Locking after the values are written makes the locked fields show the model's values, since
    // lockModelFields shows each item's current value.
    lockModelFields(picker);
    // Items the model holds no value for are locked but blanked: values {25, none} write item 0,
    // lock both items and empty item 1.
    for (size_t k = 0; k < items.size(); ++k)
        if (ui::TRichEdit* field = page_.fieldOf(items[k]);
            field && (k >= v.values.size() || !v.values[k]) && modelFieldOn(picker, items[k]))
            field->setText(QString());
    page_.unitLabelsFollow();
}

void ProductPickers::clearSeries(Picker picker) {
    // The model list stays as it is.
    if (ui::TComboBox* series = page_.picker(picker).series)
        series->setItemIndex(-1);
}

void ProductPickers::clearModel(Picker picker) {
    // The fields are released before the unit labels are brought in line.
    page_.picker(picker).model->setItemIndex(-1);
    releaseModelFields(picker);
    page_.unitLabelsFollow();
}

// ====================================================== copy and edit

void ProductPickers::copyTubeValue(int fromItem, int toItem) {
    ui::TRichEdit* from = page_.fieldOf(fromItem);
    ui::TRichEdit* to = page_.fieldOf(toItem);
    frame::TUnitControl* units = core_.units();
    const frame::TMyItem* a = units ? units->Item(fromItem) : nullptr;
    const frame::TMyItem* b = units ? units->Item(toItem) : nullptr;
    // Any missing field or unit item, or no unit control, copies nothing.
    if (!from || !to || !a || !b || !units)
        return;
    // The number behind the left text (what was typed taken first), in the
    // unit the right field shows.
    if (!units->TakeTypedText(fromItem)) {
        to->setText(from->text());
        return;
    }
    const double value = a->CurValue;
    if (double shown = 0;
        a->CurUnit != b->CurUnit && units->ConvertValue(a->Category, a->CurUnit, b->CurUnit, value, shown)) {
        units->SetValue(toItem, shown);
        return;
    }
    // The same unit: the left text, standing for the same value.
    units->PutValue(toItem, value, from->text());
}

void ProductPickers::copyTube() {
    const PickerControls& left = page_.picker(Picker::LeftTube);
    const PickerControls& right = page_.picker(Picker::RightTube);
    // The same index serves both series lists because fillListsOnce gave them the same tube
    // series.
    right.series->setItemIndex(left.series->itemIndex());
    // The model entries are copied from the left list rather than read from the catalogue again.
    right.model->setItems(left.model->items());
    right.model->setItemIndex(left.model->itemIndex());
    copyTubeValue(item::LeftInner, item::RightInner);
    copyTubeValue(item::LeftLength, item::RightLength);
    copyTubeValue(item::LeftSupply, item::RightSupply);
    // A chosen model locks the right tube's fields; without one the right inner diameter field is
    // handed back to the user.
    if (left.model->itemIndex() >= 0)
        lockModelFields(Picker::RightTube);
    else
        page_.setField(page_.EdtRigth_Inner, true);
    page_.unitLabelsFollow();
}

void ProductPickers::pickStored(Picker picker, const SystemRecord& sys, int seriesField, int modelField) {
    const PickerControls& c = page_.picker(picker);
    if (c.series) {
        // Choosing the series first and calling seriesChanged fills the model list that the stored
        // model is then looked up in.
        c.series->setItemIndex(EntryOf(*c.series, sys[seriesField], FieldDefOf(seriesField).size));
        seriesChanged(picker);
    }
    // A model not found sets the index to -1, leaving no model chosen.
    c.model->setItemIndex(EntryOf(*c.model, sys[modelField], FieldDefOf(modelField).size));
}

void ProductPickers::clearChosenModels() {
    for (Picker p : kAllPickers)
        if (page_.picker(p).model->itemIndex() >= 0)
            clearModel(p);
}

void ProductPickers::pickSystem(const SystemRecord& sys, Kind kind) {
    if (kind == Kind::AirBlow) {
        // The nozzle is chosen by model only; -1 stands for no series field.
        pickStored(Picker::Nozzle, sys, -1, fld::Nt3_Model);
        return;
    }
    // One row per kind that has pickers, indexed by the kind's value 0 to 2.
    const int pickerFields[3][2] = {{fld::Nt0_Series, fld::Nt0_Model},
                                    {fld::Nt1_Series, fld::Nt1_Model},
                                    {fld::Nt2_Series, fld::Nt2_Model}};
    const int k = static_cast<int>(kind);
    // The series list is refilled for the kind's current type before the stored names are looked
    // up in it.
    fillKindSeries(kind);
    pickStored(KindPicker(kind), sys, pickerFields[k][0], pickerFields[k][1]);
    // Both tubes are picked for every kind except air blow, which returns above.
    pickStored(Picker::LeftTube, sys, fld::Left_Series, fld::Left_Model);
    pickStored(Picker::RightTube, sys, fld::Rigth_Series, fld::Rigth_Model);
}

}  // namespace vrx::consumption
