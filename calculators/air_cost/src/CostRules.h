#pragma once
// What the compressed-air cost calculator knows without its window: its
// items, which of them the shown cost depends on, and its three engine
// calls (the cost per m3, the electricity cost from a power consumption
// and a rate, the air consumption from a flow and an operating time).
#include "tolvex/simple_calc.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vrx::frame {
class SavedSection;
}

namespace vrx::air_cost {

// Unit items, history extension and "Index.ini" prefix.
constexpr int kCalculatorNumber = 31;

namespace item {
enum : int {
    PowerCost = 1,        // electricity cost per year (thousands of the currency)
    OperatingCost = 2,    // operating cost per year
    MaintenanceCost = 3,  // maintenance cost per year
    Depreciation = 4,     // depreciation per year
    Flow = 5,             // flow, m3/min(ANR) (pop-up Q)
    Hours = 6,            // operating time per year, h (pop-up Q)
    AirVolume = 7,        // air consumption per year, m3(ANR)
    PowerUse = 8,         // electric power consumption per year, kWh (pop-up E)
    PowerRate = 9,        // electricity rate per kWh (pop-up E)
    AirCost = 10,         // cost per m3(ANR), the result
};
}  // namespace item

// The inputs the shown cost is worked out from: a change makes it stale.
constexpr std::array<int, 5> kResultInputs = {item::PowerCost, item::OperatingCost, item::MaintenanceCost,
                                              item::Depreciation, item::AirVolume};
// The fields of the two pop-ups, checked only while their pop-up is open.
constexpr std::array<int, 2> kPopupE = {item::PowerUse, item::PowerRate};
constexpr std::array<int, 2> kPopupQ = {item::Flow, item::Hours};

// The factor between the currency's two signs (one of the second sign, in
// which the annual costs are given, is this many of the first, in which
// the cost per m3 is): the annual costs' own, 1000 when they have none.
int CostCurrencyFactor(bool isCurrency, int32_t factor);

struct CostResult {
    int32_t status = 0;  // the engine's: 0 done
    double cost = 0;     // per m3(ANR), in the first currency sign
};
// The cost per m3(ANR) from the four annual costs and the annual air
// consumption (calculation units).
CostResult AirCost(const std::array<double, 4>& annualCosts, double airVolume, int currencyFactor);

// Annual electricity cost (thousands) from the annual power consumption
// (kWh) and the rate per kWh.
double ElectricityCost(double powerUse, double rate, int currencyFactor);
// Annual air consumption (m3) from a flow (m3/min) and the hours per year.
double AnnualAirVolume(double flow, double hours);

// A saved case keeps the cost it was worked out as under this key, every
// digit of it, so that a reopened case prints and stores that cost.
QString ResultKey();
QString ResultKeyLine(double cost);
// What is wrong with a saved case's cost (empty: nothing). It is a price
// in the calculation unit: a finite number, never negative.
QString CostCaseFault(const frame::SavedSection& section);

}  // namespace vrx::air_cost
