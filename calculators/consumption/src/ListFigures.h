#pragma once
// The numbers of the list of systems as the result page, the summary and
// the report show them: each system's air consumption in the unit chosen
// for the list (the total's unit label), its cost, and both totals. They
// come from the values the systems keep in calculation units, never from
// a text shown before, and follow the digits rule in every unit.
#include "ConsumptionRules.h"
#include "units/ResultValues.h"
#include "SystemList.h"

namespace vrx::consumption {

class ListFigures {
public:
    // Air in dm3(ANR), the calculation unit, until told otherwise.
    explicit ListFigures(const QString& airUnitName = QStringLiteral("dm3(ANR)"));

    // The list's air unit (of the free-air volumes) from now on; false,
    // nothing changed, when the units cannot convert.
    bool setAirUnit(int unit, const QString& name);
    int airUnit() const { return values_.at(air_).unit; }
    const QString& airUnitName() const { return values_.at(air_).unitName; }

    // Takes the values of the list's systems, in list order.
    void take(const SystemList& list);
    int count() const { return static_cast<int>(values_.at(air_).values.size()); }
    QString air(int index) const { return values_.text(air_, static_cast<size_t>(index)); }
    QString cost(int index) const { return values_.text(cost_, static_cast<size_t>(index)); }
    QString airTotal() const { return values_.text(airTotal_, 0); }
    QString costTotal() const { return values_.text(costTotal_, 0); }

    // A cost as the list shows one.
    static QString ShownCost(double cost);

private:
    frame::ResultValues values_;
    int air_, airTotal_, cost_, costTotal_;
};

}  // namespace vrx::consumption
