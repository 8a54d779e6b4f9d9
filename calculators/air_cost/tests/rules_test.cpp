// The calculator's rules without its window: the cost per m3 from the
// yearly costs and air, and the two pop-up calculations, worked by hand.
#include "CostRules.h"

#include "persist/FormInfo.h"

#include <gtest/gtest.h>

namespace vrx::air_cost {
namespace {

TEST(CostRules, TheCostPerCubicMetreIsTheYearlyCostsOverTheYearlyAir) {
    const struct {
        std::array<double, 4> costs;
        double air;
        int factor;
        double cost;
    } cases[] = {
        // (1 + 2 + 3 + 4) thousand over 10 000 m3: 1 per m3.
        {{1, 2, 3, 4}, 10000, 1000, 1.0},
        // A currency whose second sign is ten thousand of the first: 10 per m3.
        {{1, 2, 3, 4}, 10000, 10000, 10.0},
        // (15 + 1 + 2 + 3) thousand over 1 320 000 m3.
        {{15, 1, 2, 3}, 1320000, 1000, 21000.0 / 1320000.0},
        // Nothing to pay, or no air: 0, not a failure.
        {{0, 0, 0, 0}, 10000, 1000, 0.0},
        {{1, 2, 3, 4}, 0, 1000, 0.0},
    };
    for (const auto& c : cases) {
        const CostResult r = AirCost(c.costs, c.air, c.factor);
        EXPECT_EQ(r.status, 0);
        EXPECT_DOUBLE_EQ(r.cost, c.cost) << c.air << " " << c.factor;
    }
}

TEST(CostRules, PopUpsWorkOutTheElectricityCostAndTheYearlyAir) {
    // 10 000 kWh at 0.1 per kWh: 1 thousand.
    EXPECT_DOUBLE_EQ(ElectricityCost(10000, 0.1, 1000), 1.0);
    EXPECT_DOUBLE_EQ(ElectricityCost(10000, 0.1, 10000), 0.1);
    // 1 m3/min for the 8760 hours of a year: 60 x 8760 m3.
    EXPECT_DOUBLE_EQ(AnnualAirVolume(1, 8760), 525600.0);
}

TEST(CostRules, TheAnnualCostsTakeTheFactorOfTheirCurrency) {
    EXPECT_EQ(CostCurrencyFactor(true, 10000), 10000);
    EXPECT_EQ(CostCurrencyFactor(true, 100), 100);
    // Not a currency item (or no factor): thousands, as the costs are named.
    EXPECT_EQ(CostCurrencyFactor(false, 10000), 1000);
    EXPECT_EQ(CostCurrencyFactor(true, 0), 1000);
}

TEST(CostRules, ASavedCaseIsRefusedUnlessItsCostIsAPrice) {
    const struct {
        QStringList lines;
        bool refused;
    } cases[] = {
        {{QStringLiteral("ResultValue=1")}, false},
        {{QStringLiteral("ResultValue=0")}, false},
        {{QStringLiteral("ResultValue=1000000000")}, false},
        // Four annual costs of 1e7 thousand over 1 m3: 4e10 per m3.
        {{QStringLiteral("ResultValue=40000000000")}, false},
        {{QStringLiteral("ResultValue=1e300")}, false},
        {{QStringLiteral("ResultValue=-0.01")}, true},
        {{QStringLiteral("ResultValue=nan")}, true},
        {{QStringLiteral("ResultValue=inf")}, true},
        {{QStringLiteral("ResultValue=abc")}, true},
        {{}, true},  // no cost at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(!CostCaseFault(frame::SavedSection(c.lines)).isEmpty(), c.refused) << c.lines.join(u' ').toStdString();
}

TEST(CostRules, TheSavedCostReadsBackEveryDigit) {
    for (double cost : {0.0, 1.0, 0.1, 2.0 / 3.0, 987654321.123456789, 1e-300}) {
        const frame::SavedSection saved({ResultKeyLine(cost)});
        EXPECT_EQ(saved.number(ResultKey(), -1), cost);
    }
}

}  // namespace
}  // namespace vrx::air_cost
