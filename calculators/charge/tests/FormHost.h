#pragma once
// The tank charge window as a user works it, entered through the library's
// export on the shared calculator host.
#include "testhost/CalcHostTest.h"
#include "tolvex/DynArray.h"
#include "tolvex/tank_charge.h"

#include <QAction>
#include <QLabel>
#include <QTableWidget>

extern "C" void ShowChargeCaclForm(uintptr_t host) noexcept;

namespace vrx::charge::testing {

using vrx::testing::FindByName;

class ChargeHost : public vrx::testing::CalcHostTest {
protected:
    void Run(const std::function<void()>& user) { host->run(ShowChargeCaclForm, QStringLiteral("ChargeCaclForm"), user); }
    // The result rows as shown: isothermal, adiabatic, unit.
    std::vector<QStringList> Rows() const {
        std::vector<QStringList> out;
        auto* g = host->find<QTableWidget>("StringGridResult");
        for (int r = 0; g && r < g->rowCount(); ++r)
            out.push_back({Cell("StringGridResult", 1, r), Cell("StringGridResult", 2, r),
                           Cell("StringGridResult", 3, r)});
        return out;
    }
    // The view-point dialog answered with `text` (OK).
    void AnswerView(const QString& text) {
        host->dialogs[QStringLiteral("ParamInputForm1_6")] = [text](QWidget* d) {
            qobject_cast<QLineEdit*>(FindByName(d, "EdtParamValue"))->setText(text);
            QMetaObject::invokeMethod(FindByName(d, "BtnOk"), "click");
            d->setProperty("vrxAnswered", false);
        };
    }
};

// The engine's own run of a record, with the curves it needs.
struct EngineRun {
    TTankInOutInRec r{};
    tolvex::TDynArrayF64 curves[5];
    int32_t run() {
        r.StepCount = 1000;
        for (auto& c : curves)
            c.SetLength(1000);
        r.CurveTime = curves[0].data(), r.CurveIso = curves[1].data(), r.CurveAdia = curves[2].data();
        r.CurveIsoB = curves[3].data(), r.CurveAdiaB = curves[4].data();
        return GET_TANKINOUT(&r);
    }
};

// The engine's results of a run as the result grid lists them: per row the
// isothermal and the adiabatic value (times in s, pressures in MPa).
inline std::vector<std::pair<double, double>> ResultPairs(const TTankInOutInRec& e) {
    switch (e.TYPEID) {
    case 0: return {{e.ResIsoTimeCharge, e.ResAdiaTimeCharge}, {e.ResIsoPress, e.ResAdiaPress}};
    case 1: return {{e.ResIsoTimeDischarge, e.ResAdiaTimeDischarge}, {e.ResIsoPress, e.ResAdiaPress}};
    case 2: return {{e.ResIsoTimeTank, e.ResAdiaTimeTank}, {e.ResIsoPress, e.ResAdiaPress}};
    default: break;
    }
    std::vector<std::pair<double, double>> rows = {{e.ResIsoOff1, e.ResAdiaOff1}, {e.ResIsoOff2, e.ResAdiaOff2}};
    if (e.ExhaustByC)
        rows.insert(rows.end(), {{e.ResIsoOn1C, e.ResAdiaOn1C}, {e.ResIsoOn2C, e.ResAdiaOn2C}});
    else
        rows.insert(rows.end(), {{e.ResIsoOn1Q, e.ResAdiaOn1Q}, {e.ResIsoOn2Q, e.ResAdiaOn2Q}});
    return rows;
}

// A pressure in a unit of category 1000 from MPa gauge: kPa(G), bar(G),
// kPa(abs) with the standard atmosphere, MPa(G).
inline double PressureIn(int unit, double mpaGauge) {
    switch (unit) {
    case 1: return mpaGauge * 1000;
    case 4: return mpaGauge * 10;
    case 10: return (mpaGauge + 0.101325) * 1000;
    default: return mpaGauge;
    }
}

}  // namespace vrx::charge::testing
