#include "CostRules.h"

#include "persist/FormInfo.h"
#include "os/NumberText.h"

#include <cmath>

namespace vrx::air_cost {

int CostCurrencyFactor(bool isCurrency, int32_t factor) { return isCurrency && factor > 0 ? factor : 1000; }

CostResult AirCost(const std::array<double, 4>& annualCosts, double airVolume, int currencyFactor) {
    TAirPressCostInRec in{};
    in.PowerCost = annualCosts[0];
    in.OperatingCost = annualCosts[1];
    in.MaintenanceCost = annualCosts[2];
    in.Depreciation = annualCosts[3];
    in.AirVolume = airVolume;
    // The costs are in the currency's second sign, the result per m3 in its
    // first: the factor between them, so that a currency whose second sign
    // is ten thousand of the first comes out right as well.
    in.CurrencyFactor = currencyFactor;
    CostResult r;
    r.status = GET_AIRPRESSCOST(&in, &r.cost);
    return r;
}

double ElectricityCost(double powerUse, double rate, int currencyFactor) {
    return GET_DENRYOKUHI(powerUse, rate, currencyFactor);
}

double AnnualAirVolume(double flow, double hours) { return GET_PRESSAIR(flow, hours); }

QString ResultKey() { return QStringLiteral("ResultValue"); }

QString ResultKeyLine(double cost) {
    return ResultKey() + u'=' + QString::number(cost, 'g', 17).replace(u'.', os::DecimalSeparator());
}

QString CostCaseFault(const frame::SavedSection& section) {
    // Any price the window can work out is kept: the four annual costs at
    // their limits over one m3 and a currency of any factor give far more
    // than a plausible price, and a case the window saved must reopen.
    const double cost = section.number(ResultKey(), -1);
    return std::isfinite(cost) && cost >= 0 ? QString() : ResultKey();
}

}  // namespace vrx::air_cost
