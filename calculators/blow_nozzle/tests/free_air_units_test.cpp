// The air consumption of the nozzle is free air: its units are named
// "(ANR)" in every language, as the other calculators' free-air flows
// are, and a case saved while they were named plainly shows the same
// number in the same unit.
#include "BlowHost.h"
#include "ExpectedGrids.h"

#include "testhost/HistoryFileText.h"

namespace vrx::blow::testing {
namespace {

using FreeAirFlow = BlowHost;

// The unit cell in three languages, before and after a unit chosen; the
// menu's choices are the free-air units.
TEST_F(FreeAirFlow, TheConsumptionIsNamedAnrInEveryLanguage) {
    struct Opening {
        const char* language;
        const char* atOpening;  // litres, the engine's unit
        const char* perMinute;  // unit 0, m3/min
    };
    const Opening openings[] = {
        {"English", "L/min(ANR)", "m³/min(ANR)"},
        {"German", "l/min(ANR)", "m³/min(ANR)"},
        {"Japanese", "L/min(ANR)", "m³/min(ANR)"},
    };
    const double litres = HoleFlow(2, 0.5);  // the window's defaults: 2 mm at 0.5 MPa
    for (const Opening& o : openings) {
        vrx::testing::UseLanguage(QLatin1String(o.language));
        QString atOpening, perMinute, shown;
        Run([&] {
            atOpening = Cell("sgResult3", 2, 0);
            host->click("sbtnCalc");
            ChooseUnit("sgResult3", 2, 0, "n_0");
            perMinute = Cell("sgResult3", 2, 0);
            shown = Cell("sgResult3", 1, 0);
            ChooseUnit("sgResult3", 2, 0, "n_1");  // as at the start, for the next opening
        });
        EXPECT_EQ(atOpening, QString::fromUtf8(o.atOpening)) << o.language;
        EXPECT_EQ(perMinute, QString::fromUtf8(o.perMinute)) << o.language;
        EXPECT_NEAR(Number(shown), litres / 1000, 0.51e-5) << o.language;
    }
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// A case saved with the consumption in m3/min while it was named plainly,
// handed over by the history browser: it shows the saved number in m3/min,
// named "(ANR)", and converts from there.
TEST_F(FreeAirFlow, ACaseSavedWithThePlainNamesShowsTheSameConsumption) {
    const QString caseFile = path("before.H39");
    QString saved;
    Run([&] {
        host->click("sbtnCalc");
        ChooseUnit("sgResult3", 2, 0, "n_0");
        saved = Cell("sgResult3", 1, 0);
        host->fileAnswers.push_back(caseFile);
        host->click("skbtnSave");
    });
    QByteArray text = vrx::testing::ReadHistoryFile(caseFile);
    ASSERT_TRUE(text.contains("sgResult3.Cells[2,0]=m³/min(ANR)"));
    text.replace("(ANR)", "");
    // The browser's hand-over: the file unscrambled as History.ini.
    QFile handed(path("History.ini"));
    ASSERT_TRUE(handed.open(QIODevice::WriteOnly));
    handed.write(text);
    handed.close();

    QString shown, unit, litres;
    Run([&] {
        shown = Cell("sgResult3", 1, 0);
        unit = Cell("sgResult3", 2, 0);
        ChooseUnit("sgResult3", 2, 0, "n_1");
        litres = Cell("sgResult3", 1, 0);
    });
    EXPECT_EQ(shown, saved);
    EXPECT_EQ(unit, QString::fromUtf8("m³/min(ANR)"));
    // Half a unit in the fifth place of the m³ text, in litres.
    EXPECT_NEAR(Number(litres), Number(saved) * 1000, 0.51e-5 * 1000);
}

}  // namespace
}  // namespace vrx::blow::testing
