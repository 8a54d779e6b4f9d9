// The consumption of the nozzles is free air: its units are named "(ANR)"
// in every language, as the other calculators' free-air flows are, and
// convert as the plain flow units do (1 dm3 = 0.001 m3, 1 h = 60 min).
#include "FormHost.h"

namespace vrx::charact::testing {
namespace {

using FreeAirFlow = FormHost;

TEST_F(FreeAirFlow, TheConsumptionIsNamedAnrInEveryLanguage) {
    struct Opening {
        const char* language;
        const char* atResult;
        const char* perHour;  // unit 4, m3/h
    };
    const Opening openings[] = {
        {"English", "dm³/min(ANR)", "m³/h(ANR)"},
        {"German", "dm³/min(ANR)", "m³/h(ANR)"},
        {"Russian", "дм³/мин(ANR)", "м³/ч(ANR)"},
    };
    const double consumption = Engine(DefaultIn(), DefaultOut()).Consumption;  // dm3/min (ANR)
    for (const Opening& o : openings) {
        vrx::testing::UseLanguage(QLatin1String(o.language));
        QString atResult, perHour, dm3, shown;
        Run([&] {
            host->click("BtnCalculation");
            atResult = Cell("StringGridResult2", 2, 2);
            dm3 = Cell("StringGridResult2", 1, 2);
            ChooseUnit("StringGridResult2", 2, 2, "n_4");
            perHour = Cell("StringGridResult2", 2, 2);
            shown = Cell("StringGridResult2", 1, 2);
            ChooseUnit("StringGridResult2", 2, 2, "n_2");  // as at the start, whatever the window keeps
            host->click("SkinButton6");  // Return
        });
        EXPECT_EQ(atResult, QString::fromUtf8(o.atResult)) << o.language;
        EXPECT_EQ(perHour, QString::fromUtf8(o.perHour)) << o.language;
        // The row converts the number it shows, as its unit menu does.
        EXPECT_EQ(dm3, Digits(consumption, 1)) << o.language;
        EXPECT_NEAR(Number(shown), Number(dm3) * 60 / 1000, 0.51e-5) << o.language;
    }
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

}  // namespace
}  // namespace vrx::charact::testing
