// The cost as worked out, whatever unit it is shown in: the suite-wide
// default is stored from the result itself, Print and Save follow whether
// the stored cost is the result, and every unit shows the digits rule.
#include "CostHost.h"

#include "units/ResultValues.h"

namespace vrx::air_cost::testing {
namespace {

// 20 + 1 + 2 + 3 thousand a year over 3 000 000 m3(ANR) a year:
// 26 000 / 3 000 000 = 0.0086666... per m3(ANR); one ft3 is 0.028316846592
// m3, so 0.000245412670464 per ft3(ANR); one dm3 is 0.001 m3.
constexpr double kPerM3 = 26000.0 / 3000000.0;
constexpr double kFt3 = 0.028316846592;

class ResultDigits : public CostWindow {
protected:
    void CalculateTheCase() { Calculate({"20", "1", "2", "3"}, "3000000"); }
    bool PrintAndSave() { return host->enabled("skbtnPrint") && host->enabled("skbtnSave"); }
    void ExpectStored(double value) {
        const QList<double> stored = StoredDefaults();
        ASSERT_EQ(stored.size(), 2);
        for (double d : stored)
            EXPECT_NEAR(d, value, value * 1e-12);
    }
};

TEST_F(ResultDigits, TheDefaultIsTheResultItselfNotTheDigitsItIsShownWith) {
    QString m3, ft3, dialog, afterStore, back;
    bool validAfterStore = false, validBack = false;
    Run([&] {
        CalculateTheCase();
        m3 = host->text("edtValueM3");
        host->chooseUnit("lblUnitM3", "n_2");  // per ft3(ANR)
        ft3 = host->text("edtValueM3");
        StoreCost(&dialog);
        afterStore = host->text("edtValueM3");
        validAfterStore = PrintAndSave();
        host->chooseUnit("lblUnitM3", "n_0");
        back = host->text("edtValueM3");
        validBack = PrintAndSave();
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(m3, "0.008667");
    EXPECT_EQ(ft3, "0.0002454");
    // The dialog offers every digit of the result in the unit shown.
    EXPECT_EQ(dialog, QString::fromUtf8("0.000245412670464 $/ft³(ANR)"));
    EXPECT_EQ(afterStore, "0.0002454");
    EXPECT_TRUE(validAfterStore);
    EXPECT_EQ(back, "0.008667");
    EXPECT_TRUE(validBack);
    ExpectStored(kPerM3);
    EXPECT_EQ(ConsumptionCost(), "0.008667");
}

// The digits shown, typed back into the dialog, are another cost than the
// result: stored as typed, and Print and Save wait for a calculation.
TEST_F(ResultDigits, ACostTypedAsShownIsNotTheResult) {
    QString afterStore, back, recalculated;
    bool validAfterStore = true, validRecalculated = false;
    Run([&] {
        CalculateTheCase();
        host->chooseUnit("lblUnitM3", "n_2");
        StoreCost(nullptr, "0.0002454");
        afterStore = host->text("edtValueM3");
        validAfterStore = PrintAndSave();
        host->chooseUnit("lblUnitM3", "n_0");
        back = host->text("edtValueM3");
        host->click("sbtnCalc");
        recalculated = host->text("edtValueM3");
        validRecalculated = PrintAndSave();
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(afterStore, "0.0002454");
    EXPECT_FALSE(validAfterStore);
    // 0.0002454 / 0.028316846592 = 0.0086662... per m3.
    EXPECT_EQ(back, "0.008666");
    EXPECT_EQ(recalculated, "0.008667");
    EXPECT_TRUE(validRecalculated);
    ExpectStored(0.0002454 / kFt3);
}

// The result and an input switched between their units many times: each
// unit shows the same digits every time, converted from the value worked
// out, and the result stays the inputs' own.
TEST_F(ResultDigits, UnitsSwitchedBackAndForthNeverDriftNorStaleTheResult) {
    const struct {
        const char* entry;
        double perM3;  // one of the unit in $/m3
    } units[] = {{"n_1", 1000.0}, {"n_2", 1.0 / kFt3}, {"n_0", 1.0}};
    std::vector<QString> shown;
    bool valid = true;
    QString air, recalculated;
    Run([&] {
        CalculateTheCase();
        for (int round = 0; round < 10; ++round) {
            for (const auto& u : units) {
                host->chooseUnit("lblUnitM3", u.entry);
                shown.push_back(host->text("edtValueM3"));
                valid = valid && PrintAndSave();
            }
            // The yearly air in ft3(ANR) and back: the same air, the same result.
            host->chooseUnit("lblUnitAm3", "n_4");
            valid = valid && PrintAndSave();
            host->chooseUnit("lblUnitAm3", "n_0");
            valid = valid && PrintAndSave();
        }
        air = host->text("ComboBox5");
        host->click("sbtnCalc");
        recalculated = host->text("edtValueM3");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_TRUE(valid);
    ASSERT_EQ(shown.size(), 30u);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], frame::ShownNumber(kPerM3 / units[i % 3].perM3, 4)) << i;
    EXPECT_EQ(shown[0], "0.000008667");  // not 8.66666666666667E-6, nor 8.667E-6
    EXPECT_EQ(air, "3000000");
    EXPECT_EQ(recalculated, "0.008667");
}

// A saved case keeps the result it was worked out as: reopened, it is
// offered and stored with every digit, in any unit.
TEST_F(ResultDigits, AReopenedCaseStoresTheResultItWasWorkedOutAs) {
    const QString file = path("digits.H31");
    QString reopened, dialog;
    bool valid = false;
    Run([&] {
        CalculateTheCase();
        host->chooseUnit("lblUnitM3", "n_1");  // per dm3(ANR)
        host->fileAnswers.push_back(file);
        host->click("skbtnSave");
        host->type("ComboBox1", "40");
        host->fileAnswers.push_back(file);
        host->click("skbtnDispay");
        reopened = host->text("edtValueM3");
        host->chooseUnit("lblUnitM3", "n_2");
        StoreCost(&dialog);
        valid = PrintAndSave();
    });
    ASSERT_EQ(host->boxes.size(), 1u);  // the history file was saved
    EXPECT_EQ(reopened, "0.000008667");
    EXPECT_EQ(dialog, QString::fromUtf8("0.000245412670464 $/ft³(ANR)"));
    EXPECT_TRUE(valid);
    ExpectStored(kPerM3);
}

}  // namespace
}  // namespace vrx::air_cost::testing
