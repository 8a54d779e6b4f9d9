// The numbers of the list of systems as the window, the summary and the
// report show them: from the values kept in calculation units, in every
// unit, by the digits rule; a cost typed stays as typed and is the one used.
#include "FormHost.h"

#include "units/ResultValues.h"

#include <QLabel>
#include <QRegularExpression>

namespace vrx::consumption::testing {
namespace {

// The three systems of ThreeSystems, worked by hand (dm3(ANR)): cylinder
// 9.077946131813063, rotary actuator 1.8339822368615504, air blow
// 0.9 x pi/4 x 1 mm2 x 120 x 0.6 MPa / 60 s x 2 x 2 x 3 = 10.178760197630929.
const double kAir[] = {9.077946131813063, 1.8339822368615504, 10.178760197630929};
constexpr double kFt3 = 28.316846592;  // dm3

class ListDigits : public ConsumptionWindow {
protected:
    // Print, the page saved as `folder`/page.html under the test's "out".
    void SaveThePage(const QString& folder) {
        host->answerSaveFolder(path("out"), folder, "page", true);
        host->dialogs["frmPrint1_7"] = [&](QWidget* d) {
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnSave"), "click");
            QApplication::processEvents();
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnClose"), "click");
        };
        host->click("BtnPrint");
    }
    QStringList Shown(double perUnit, int decimals, bool cost = false) {
        QStringList out;
        for (double air : kAir)
            out << frame::ShownNumber(cost ? 0.05 * air / 1000 : air / perUnit, decimals);
        return out;
    }
};

// A cost of 0.00005 per dm3(ANR) is 0.05 per m3(ANR): each system costs
// 0.05 x air / 1000, shown with its digits, not as 0.0000 or 0.0001.
TEST_F(ListDigits, ColumnsAndTotalsFollowTheListsUnitBackAndForthFromTheKeptValues) {
    const struct {
        const char* entry;
        double perUnit;  // dm3 in one of the unit
        const char* name;
    } units[] = {{"n_0", 1000, "m³(ANR)"}, {"n_4", kFt3, "ft³(ANR)"}, {"n_3", 0.001, "cm³(ANR)"},
                 {"n_1", 1, "dm³(ANR)"}};
    QString cost, costTotal, resultAir, resultCost, renamedColumn;
    QStringList costs;
    std::vector<std::pair<QStringList, QString>> shown;
    std::vector<QString> labels;
    Run([&] {
        ThreeSystems();
        host->chooseUnit("BtnCompressedcost", "n_1");  // per dm3(ANR)
        host->type("EdtCompressedcost", "0.00005");
        host->click("BtnModifyCost");
        cost = host->text("EdtCompressedcost");
        costs = Column(5);
        costTotal = host->text("EdtCostTotal");
        for (int round = 0; round < 10; ++round)
            for (const auto& u : units) {
                host->chooseUnit("lblNew1", u.entry);
                shown.push_back({Column(4), host->text("EdtAirconsumptionTotal")});
                labels.push_back(host->find<QLabel>("lblNew1")->text());
            }
        // The summary's hidden result of the selected system (the air blow).
        resultAir = host->cell("StringGridResult", 1, 0);
        resultCost = host->cell("StringGridResult", 1, 1);
        // Renaming keeps the unit chosen.
        host->chooseUnit("lblNew1", "n_4");
        Select(1);
        host->type("EdtSysName", "Press");
        QTest::keyClick(host->widget("EdtSysName"), Qt::Key_S);
        host->type("EdtSysName", "Press");
        host->click("BtnOk");
        renamedColumn = Cell("StringGridList", 4, 1);
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(cost, "0.00005");
    EXPECT_EQ(costs, Shown(1, 4, true));
    EXPECT_EQ(costs, (QStringList{"0.0004539", "0.0000917", "0.0005089"}));
    EXPECT_EQ(costTotal, frame::ShownNumber(0.05 * (kAir[0] + kAir[1] + kAir[2]) / 1000, 4));
    ASSERT_EQ(shown.size(), 40u);
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& u = units[i % 4];
        EXPECT_EQ(shown[i].first, Shown(u.perUnit, 3)) << u.name;
        EXPECT_EQ(shown[i].second, frame::ShownNumber((kAir[0] + kAir[1] + kAir[2]) / u.perUnit, 3)) << u.name;
        EXPECT_EQ(labels[i], QString::fromUtf8(u.name));
    }
    EXPECT_EQ(shown[0].first, (QStringList{"0.009078", "0.001834", "0.01018"}));
    EXPECT_EQ(shown[1].second, "0.7448");
    EXPECT_EQ(resultAir, "10.179");
    EXPECT_EQ(resultCost, "0.0005089");
    EXPECT_EQ(renamedColumn, "0.3206");
}

// The report prints every number with its unit and as many digits as used.
TEST_F(ListDigits, TheReportPrintsTheCostAsUsedAndEveryNumberWithItsUnit) {
    QDir().mkpath(path("out"));
    Run([&] {
        ThreeSystems();
        host->chooseUnit("BtnCompressedcost", "n_1");
        host->type("EdtCompressedcost", "0.00005");
        host->click("BtnModifyCost");
        host->chooseUnit("lblNew1", "n_0");
        SaveThePage("digits");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    QFile f(path("out/digits/page.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(f.readAll());
    for (const char* s : {"Compressed-air cost   0.00005 $/dm³(ANR)", ">0.009078 m³(ANR)<", ">0.0004539 $<",
                          ">0.001834 m³(ANR)<", ">0.0000917 $<", ">0.01018 m³(ANR)<", ">0.0005089 $<",
                          ">0.02109m³(ANR)<", ">0.001055$<"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(s))) << s;
}

// A tiny cost is a real cost: 0.0000005 per dm3(ANR) (0.0005 per m3) makes
// the systems cost 0.0005 x air / 1000, from 4.539e-6 down to 9.170e-7,
// each read in the list, the totals and the page with its four
// significant digits and no exponent.
TEST_F(ListDigits, TinyCostsShowTheirDigitsWithoutAnExponentInTheListAndThePage) {
    QDir().mkpath(path("out"));
    QStringList costs;
    QString total, cost;
    Run([&] {
        ThreeSystems();
        host->chooseUnit("BtnCompressedcost", "n_1");
        host->type("EdtCompressedcost", "0.0000005");
        host->click("BtnModifyCost");
        cost = host->text("EdtCompressedcost");
        costs = Column(5);
        total = host->text("EdtCostTotal");
        SaveThePage("tiny");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(cost, "0.0000005");
    // 0.0005 x 9.0779461 / 1000 = 4.5389731e-6; x 1.8339822 = 9.1699112e-7;
    // x 10.1787602 = 5.0893801e-6; the sum 1.0545344e-5.
    EXPECT_EQ(costs, (QStringList{"0.000004539", "0.000000917", "0.000005089"}));
    EXPECT_EQ(total, "0.00001055");
    QFile f(path("out/tiny/page.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(f.readAll());
    for (const char* s : {">0.000004539 $<", ">0.000000917 $<", ">0.000005089 $<", ">0.00001055$<"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("[0-9]E-?[0-9]"))));
}

// The suite-wide default, set per m3(ANR), shows in the cost field's unit
// by the digits rule, and a reset brings it back the same way.
TEST_F(ListDigits, TheDefaultCostShowsInTheFieldsUnitByTheDigitsRule) {
    QString dialog, shown, afterReset, costs;
    Run([&] {
        ThreeSystems();
        host->chooseUnit("BtnCompressedcost", "n_1");  // per dm3(ANR)
        host->dialogs["frmAirCompressed"] = [&](QWidget* d) {
            auto* e = qobject_cast<QLineEdit*>(vrx::testing::FindByName(d, "edt1"));
            dialog = e->text();
            e->setText("0.0123456");
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnOk"), "click");
        };
        host->click("btn1");
        shown = host->text("EdtCompressedcost");
        host->click("BtnModifyCost");
        costs = Cell("StringGridList", 5, 1);
        host->answers = {QMessageBox::Yes};
        host->click("BtnReturn");
        host->click("BtnReset");
        host->click("BtnCalculation");
        afterReset = host->text("EdtCompressedcost");
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "Set every input back to its default value?");
    EXPECT_EQ(dialog, "0.02");  // per m3(ANR), its calculation unit
    EXPECT_EQ(shown, "0.00001235");  // 0.0123456 / 1000, four significant digits
    // Priced with the value behind the text: 0.0123456 x 9.0779... / 1000.
    EXPECT_EQ(costs, frame::ShownNumber(0.0123456 * kAir[0] / 1000, 4));
    EXPECT_EQ(afterReset, "0.00001235");
}

// The unit picked for the list's air column comes back when the window
// reopens, for the system kept from before and a new one alike.
TEST_F(ListDigits, TheListsAirUnitComesBackWhenTheWindowReopens) {
    QString picked, label;
    std::vector<double> column;
    double total = 0;
    Run([&] {
        Cylinder(0);
        host->click("BtnCalculation");
        host->chooseUnit("lblNew1", "n_0");  // m3(ANR)
        picked = Label("lblNew1");
    });
    Run([&] {
        label = Label("lblNew1");
        Cylinder(0);
        host->click("BtnCalculation");
        for (const QString& t : Column(4))
            column.push_back(Number(t));
        total = FieldNumber("EdtAirconsumptionTotal");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(picked, QString::fromUtf8("m³(ANR)"));
    EXPECT_EQ(label, picked);
    ASSERT_EQ(column.size(), 2u);
    for (double v : column)
        EXPECT_NEAR(v, kAir[0] / 1000, 5e-7);
    EXPECT_NEAR(total, 2 * kAir[0] / 1000, 5e-6);
}

}  // namespace
}  // namespace vrx::consumption::testing
