/*
 * Turns a stored field of a system into the text and unit that the summary and the report show.
 * The air comes from the list figures at the system's position in the list, found by its number,
 * and the cost comes with the currency sign. Any other field shows its stored text, plus a unit
 * name when a stored input recorded a unit in a category that offers a choice.
 */
#include "StoredValues.h"

#include "calc/CalculatorWindow.h"
#include "units/UnitControl.h"

namespace vrx::consumption {

QString StoredValues::currencySign() const {
    // With no unit control the dollar sign is used.
    return core_.units() ? core_.units()->Currency.CurrencySign1 : QStringLiteral("$");
}

ValueView StoredValues::operator()(const SystemRecord& s, int field) const {
    if (field == fld::RESULT_AIR || field == fld::AirConsumption) {
        // A number no longer in the list, or beyond the figures, shows no air but still the unit
        // name.
        const int i = state_.list().indexOfNo(s.no());
        return {i >= 0 && i < figures_.count() ? figures_.air(i) : QString(), figures_.airUnitName()};
    }
    if (field == fld::CALC_COST || field == fld::Cost)
        return {ListFigures::ShownCost(s.cost()), currencySign()};
    // An input as its field showed it (as typed, or by the digits rule
    // where the window wrote it).
    ValueView view{s[field], {}};
    frame::TUnitControl* units = core_.units();
    for (const StoredInput& in : StoredInputs()) {
        const frame::TMyItem* e = in.field == field && units ? units->Item(in.item) : nullptr;
        if (e && s.unit(field) >= 0 && e->Category != frame::kNoUnitChoiceCategory)
            view.unit = units->UnitNameOf(in.item, s.unit(field));
    }
    return view;
}

}  // namespace vrx::consumption
