// The consumption of the nozzles is free air: its units are named "(ANR)"
// in every language, as the other calculators' free-air flows are, and a
// case saved while they were named plainly reopens with the same number in
// the same unit.
#include "PipeHost.h"

namespace vrx::pipesel::testing {
namespace {

class FreeAirFlow : public PipeHost {
protected:
    QString ConsumptionUnit() const { return Cell("StringGridResult2", 2, 2); }
    double Consumption() const { return Number("StringGridResult2", 1, 2); }
};

// The unit cell at the result and after a unit chosen, in three languages;
// the menu offers the free-air units.
TEST_F(FreeAirFlow, TheConsumptionIsNamedAnrInEveryLanguage) {
    struct Opening {
        const char* language;
        const char* atResult;
        const char* chosen;  // unit 1, litres
    };
    const Opening openings[] = {
        {"English", "dm³/min(ANR)", "L/min(ANR)"},
        {"German", "dm³/min(ANR)", "l/min(ANR)"},
        {"Japanese", "dm³/min(ANR)", "L/min(ANR)"},
    };
    for (const Opening& o : openings) {
        vrx::testing::UseLanguage(QLatin1String(o.language));
        QString atResult, chosen;
        double dm3 = 0, litres = 0;
        Run([&] {
            Walk();
            atResult = ConsumptionUnit();
            dm3 = Consumption();
            ChooseUnit("StringGridResult2", 2, 2, "n_1");
            chosen = ConsumptionUnit();
            litres = Consumption();
            ChooseUnit("StringGridResult2", 2, 2, "n_2");  // as at the start, whatever the window keeps
        });
        EXPECT_EQ(atResult, QString::fromUtf8(o.atResult)) << o.language;
        EXPECT_EQ(chosen, QString::fromUtf8(o.chosen)) << o.language;
        EXPECT_GT(dm3, 0) << o.language;
        EXPECT_DOUBLE_EQ(litres, dm3) << o.language;  // 1 L = 1 dm3
    }
}

// A case saved while the consumption was named "m³/min": it reopens with
// the file's number in m3/min, now named "(ANR)", and converts from there.
TEST_F(FreeAirFlow, ACaseSavedWithThePlainNamesReopensInTheSameUnit) {
    const QString file = path("before.H40");
    double dm3 = 0, m3 = 0;
    Run([&] {
        Walk();
        dm3 = Consumption();
        ChooseUnit("StringGridResult2", 2, 2, "n_0");
        m3 = Consumption();
        host->fileAnswers = {file};
        host->click("BtnSave");
    });
    QByteArray text = vrx::testing::ReadHistoryFile(file);
    ASSERT_TRUE(text.contains("StringGridResult2.Cells[2,2]=m³/min(ANR)"));
    ASSERT_TRUE(vrx::testing::WriteHistoryFile(file, text.replace("(ANR)", "")));

    QString reopenedUnit, backUnit;
    double reopened = 0, back = 0;
    Run([&] {
        host->fileAnswers = {file};
        host->click("BtnDispay");
        reopenedUnit = ConsumptionUnit();
        reopened = Consumption();
        ChooseUnit("StringGridResult2", 2, 2, "n_2");
        backUnit = ConsumptionUnit();
        back = Consumption();
    });
    EXPECT_NEAR(m3, dm3 / 1000, 0.51e-5);
    EXPECT_EQ(reopenedUnit, QString::fromUtf8("m³/min(ANR)"));
    EXPECT_EQ(reopened, m3);
    EXPECT_EQ(backUnit, QString::fromUtf8("dm³/min(ANR)"));
    EXPECT_NEAR(back, m3 * 1000, 1e-9 * back);
    QStringList boxes;
    for (const auto& b : host->boxes)
        boxes << b.text;
    EXPECT_EQ(boxes, QStringList{"The history file has been saved.\n" + file});
}

}  // namespace
}  // namespace vrx::pipesel::testing
