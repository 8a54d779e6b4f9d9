// The persistence's view of a window's unit items: its controller's array.
#include "FormInfo.h"

#include "units/UnitControl.h"
#include "units/UnitNumbers.h"

#include <algorithm>
#include <cmath>

namespace vrx::frame {

// A tag counts only when it is positive and the array's entry carries that same ItemNo. The
// accessors below dereference the entry without checking and assume the tag passes this test.
bool UnitItemsStore::hasItem(int tag) const {
    const TMyItem* i = units_.Item(tag);
    return tag >= 1 && i && i->ItemNo == tag;
}

FormItemStore::InputValues UnitItemsStore::inputValues(int tag) const {
    const TMyItem& i = *units_.Item(tag);
    return {i.CurValue, i.CurDef, i.CurMax, i.CurMin};
}

void UnitItemsStore::setInputValues(int tag, const InputValues& v) {
    TMyItem& i = *units_.entry(tag);
    i.CurValue = v.value;
    i.CurDef = v.def;
    i.CurMax = v.max;
    i.CurMin = v.min;
}

int UnitItemsStore::currentUnit(int tag) const { return units_.Item(tag)->CurUnit; }

void UnitItemsStore::setCurrentUnit(int tag, int unit, const QString& unitName) {
    TMyItem& i = *units_.entry(tag);
    i.CurUnit = unit;
    i.UnitName = unitName;
}

void UnitItemsStore::switchInput(int tag, bool on) { units_.SwitchInput(tag, on); }

// Refuses values that are not finite and units that cannot be converted to the base unit. Result
// items then need only a finite converted value, while inputs must lie within Min..Max.
bool UnitItemsStore::takesValue(int tag, int unit, double value) const {
    const TMyItem& i = *units_.Item(tag);
    double base = value;
    if (!std::isfinite(value) ||
        (unit != i.BaseUnit &&
         (i.Category == kNoUnitChoiceCategory || !ConvertOne(i.Category, unit, i.BaseUnit, 0.0, value, base))))
        return false;
    if (i.IsResult)
        return std::isfinite(base);
    // A value at a limit, saved in another unit, may come back a hair
    // beyond it.
    const double slack = 1e-9 * std::max({std::abs(i.Min), std::abs(i.Max), 1e-300});
    return i.Min - slack <= base && base <= i.Max + slack;
}

// A unit is known when it is the base or current unit, or when converting 1.0 from it to the base
// unit succeeds.
bool UnitItemsStore::knowsUnit(int tag, int unit) const {
    const TMyItem& i = *units_.Item(tag);
    double converted = 0;
    return unit == i.BaseUnit || unit == i.CurUnit ||
           (i.Category != kNoUnitChoiceCategory && ConvertOne(i.Category, unit, i.BaseUnit, 1.0, 1.0, converted));
}

}  // namespace vrx::frame
