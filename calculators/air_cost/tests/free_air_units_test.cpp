// The compressors' flow Q of the pop-up that works out the yearly air is
// free air, as the yearly air it gives: its units are named "(ANR)" in
// every language, and the remembered inputs and unit choices written while
// they were named plainly still mean the same flow (units are kept by
// number).
#include "CostHost.h"

#include <QFile>

namespace vrx::air_cost::testing {
namespace {

using FreeAirFlow = CostWindow;

// The names in four languages; a unit chosen in one opening is named in the
// language of the next.
TEST_F(FreeAirFlow, TheCompressorsFlowIsNamedAnrInEveryLanguage) {
    struct Opening {
        const char* language;
        const char* atOpening;
    };
    const Opening openings[] = {
        {"English", "m³/min(ANR)"},
        {"German", "m³/h(ANR)"},
        {"Japanese", "m³/h(ANR)"},
        {"Russian", "м³/ч(ANR)"},
    };
    bool first = true;
    for (const Opening& o : openings) {
        vrx::testing::UseLanguage(QLatin1String(o.language));
        QString seen;
        Run([&] {
            Popup("SpeedButton2", [&] {
                seen = FindAnywhere<QLabel>("lblUnitBigQ")->text();
                if (first)
                    ChooseUnit("lblUnitBigQ", "n_4");  // m3/h, kept for the next openings
                host->click("sbtnCancel_Q");
            });
        });
        first = false;
        EXPECT_EQ(seen, QString::fromUtf8(o.atOpening)) << o.language;
    }
}

// The flow in m3/h(ANR), remembered while its units were named plainly:
// the window opens with the same flow in the same unit, named "(ANR)", and
// works out the same air (60 m3/h for 8760 h is 525 600 m3).
TEST_F(FreeAirFlow, RememberedWithThePlainNamesTheFlowKeepsItsUnit) {
    Run([&] {
        Popup("SpeedButton2", [&] {
            ChooseUnit("lblUnitBigQ", "n_4");
            host->type("ComboBox6", "60");
            host->type("ComboBox7", "8760");
            host->click("sbtnOk_Q");
        });
    });
    for (const char* name : {"FormInfo.ini", "Index.ini"}) {
        QByteArray bytes = vrx::testing::ReadBytes(path(QLatin1String(name)));
        ASSERT_TRUE(bytes.contains("m³/h(ANR)")) << name;
        bytes.replace("(ANR)", "");
        QFile f(path(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QString unit, flow, air;
    Run([&] {
        Popup("SpeedButton2", [&] {
            unit = FindAnywhere<QLabel>("lblUnitBigQ")->text();
            flow = host->text("ComboBox6");
            host->click("sbtnOk_Q");
        });
        air = host->text("ComboBox5");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(unit, QString::fromUtf8("m³/h(ANR)"));
    EXPECT_EQ(flow, "60");
    EXPECT_EQ(air, "525600");
}

}  // namespace
}  // namespace vrx::air_cost::testing
