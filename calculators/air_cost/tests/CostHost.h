#pragma once
// The cost window as a user works it, entered through the library's export
// on the shared calculator host (and the air-consumption window through
// its own, to see the suite-wide cost it stores).
#include "db/Database.h"
#include "testhost/CalcHostTest.h"

#include <QAction>
#include <QLabel>

extern "C" void ShowCompressedAirCostForm(uintptr_t host) noexcept;
extern "C" void ShowAirConsumptionCaclForm(uintptr_t host) noexcept;

namespace vrx::air_cost::testing {

using vrx::testing::FindAnywhere;
using vrx::testing::FindByName;

class CostWindow : public vrx::testing::CalcHostTest {
protected:
    void SetUp() override {
        CalcHostTest::SetUp();
        host->closeButton = QStringLiteral("skbtnMain");
    }
    void Run(const std::function<void()>& user) {
        host->run(ShowCompressedAirCostForm, QStringLiteral("frmCompressedAirCost"), user);
    }
    // The four yearly costs and the yearly air, then Calculation Start.
    void Calculate(const QStringList& costs, const QString& air) {
        for (int i = 0; i < 4; ++i)
            host->type(QStringLiteral("ComboBox%1").arg(i + 1), costs.value(i));
        host->type("ComboBox5", air);
        host->click("sbtnCalc");
    }
    void Popup(const char* button, const std::function<void()>& work) {
        host->answerEachShowing("frmNewGetValue", [work](QWidget*) { work(); });
        host->click(QString::fromLatin1(button));
    }
    // Pop-up E with the power consumption and the rate typed (empty: as
    // shown), then OK.
    void WorkOutPowerCost(const QString& powerUse, const QString& rate) {
        Popup("SpeedButton1", [=, this] {
            if (!powerUse.isEmpty())
                host->type("ComboBox8", powerUse);
            if (!rate.isEmpty())
                host->type("ComboBox9", rate);
            host->click("sbtnOk_E");
        });
    }
    // Makes the shown cost the suite-wide default, typing `typed` when given.
    void StoreCost(QString* shownInDialog = nullptr, const QString& typed = {}) {
        host->dialogs["frmAirCompressed"] = [=](QWidget* d) {
            auto* e = qobject_cast<QLineEdit*>(FindByName(d, "edt1"));
            if (shownInDialog)
                *shownInDialog = e->text() + u' ' + FindByName(d, "lbl2")->property("text").toString();
            if (!typed.isEmpty())
                e->setText(typed);
            QMetaObject::invokeMethod(FindByName(d, "btnOk"), "click");
        };
        host->click("btn1");
    }
    db::Connection Database(const char* file = "data/Vrx.mdb") {
        return db::Connection(db::Connection::MakeConnectionString(path(file), path("data/Database.ini")));
    }
    // The suite-wide default in every row that holds it.
    QList<double> StoredDefaults(const char* file = "data/Vrx.mdb") {
        db::Connection c = Database(file);
        c.open();
        db::Query q(&c);
        q.setSql("SELECT DefNum FROM FactorDefVrx WHERE UseUnitItemID = '10240000' ORDER BY FactCtgID");
        q.open();
        QList<double> out;
        for (; !q.eof(); q.next())
            out << q.field("DefNum").asFloat();
        return out;
    }
    // The cost field of the air-consumption window as it opens.
    QString ConsumptionCost(QString* unit = nullptr) {
        QString cost;
        host->closeButton = QStringLiteral("BtnMain");
        host->run(ShowAirConsumptionCaclForm, QStringLiteral("AirConsumptionForm"), [&] {
            cost = host->text("EdtCompressedcost");
            if (unit)
                *unit = host->find<QLabel>("BtnCompressedcost")->text();
        });
        host->closeButton = QStringLiteral("skbtnMain");
        return cost;
    }
};

}  // namespace vrx::air_cost::testing
