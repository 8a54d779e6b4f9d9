#include "ListFigures.h"

#include "units/UnitControl.h"

namespace vrx::consumption {

namespace {

// Places of the list's texts in their calculation units: the air to the
// litre's thousandth, the cost to four places.
constexpr int kAirDecimals = 3;
constexpr int kCostDecimals = 4;

frame::ResultQuantity Air(const QString& name) {
    frame::ResultQuantity q;
    q.category = kAirVolumeCategory;
    q.baseUnit = q.unit = kAirCalculationUnit;
    q.unitName = name;
    q.decimals = kAirDecimals;
    return q;
}

// A cost is in the currency only: it has no unit to choose.
frame::ResultQuantity Cost() {
    frame::ResultQuantity q;
    q.category = frame::kNoUnitChoiceCategory;
    q.decimals = kCostDecimals;
    return q;
}

}  // namespace

ListFigures::ListFigures(const QString& airUnitName) {
    air_ = values_.add(Air(airUnitName));
    airTotal_ = values_.add(Air(airUnitName));
    cost_ = values_.add(Cost());
    costTotal_ = values_.add(Cost());
    values_.setValues(airTotal_, {0.0});
    values_.setValues(costTotal_, {0.0});
}

bool ListFigures::setAirUnit(int unit, const QString& name) {
    if (!values_.setUnit(air_, unit, name))
        return false;
    values_.setUnit(airTotal_, unit, name);
    return true;
}

void ListFigures::take(const SystemList& list) {
    std::vector<std::optional<double>> air, cost;
    double airSum = 0, costSum = 0;
    for (int i = 0; i < list.count(); ++i) {
        air.push_back(list.at(i).air());
        cost.push_back(list.at(i).cost());
        airSum += list.at(i).air();
        costSum += list.at(i).cost();
    }
    values_.setValues(air_, std::move(air));
    values_.setValues(cost_, std::move(cost));
    values_.setValues(airTotal_, {airSum});
    values_.setValues(costTotal_, {costSum});
}

QString ListFigures::ShownCost(double cost) { return frame::ShownNumber(cost, kCostDecimals); }

}  // namespace vrx::consumption
