// Walks through the cost window as a user does -- costs and air typed in
// one unit or another, both pop-ups, unit switches of the air and of the
// result, Reset, a history file saved and opened, the window closed and
// opened again -- and after every Calculate compares the result with the
// engine called directly on what the user entered, in calculation units.
// Print and Save follow whether the result shown is the inputs' own.
#include "CostHost.h"

#include "units/ResultValues.h"
#include "tolvex/simple_calc.h"

#include <algorithm>
#include <array>

namespace vrx::air_cost::testing {
namespace {

// The air per year in m3(ANR) of one of its units: m3 (0), dm3 (1), L (2),
// ft3 (4); the result per m3(ANR) of one of its units: per m3 (0), per
// dm3 (1), per ft3 (2).
double AirUnit(int unit) { return unit == 1 || unit == 2 ? 0.001 : unit == 4 ? 0.028316846592 : 1; }
double CostUnit(int unit) { return unit == 1 ? 0.001 : unit == 2 ? 0.028316846592 : 1; }

// What the window holds, as the user entered it (calculation units), the
// units shown and whether the result shown is the inputs' own.
struct Model {
    std::array<double, 4> costs{15, 1, 2, 3};  // thousands a year
    double air = 1320000;                      // m3(ANR) a year
    int airUnit = 0, resultUnit = 0;
    bool valid = false;
};

double Engine(const Model& m) {
    TAirPressCostInRec in{};
    in.PowerCost = m.costs[0];
    in.OperatingCost = m.costs[1];
    in.MaintenanceCost = m.costs[2];
    in.Depreciation = m.costs[3];
    in.AirVolume = m.air;
    in.CurrencyFactor = 1000;
    double out = 0;
    EXPECT_EQ(GET_AIRPRESSCOST(&in, &out), 0);
    return out;
}

enum class Act {
    Cost,         // a: the annual cost 1 to 4, v: thousands a year
    Air,          // v: the air per year, in the unit shown
    AirUnit,      // a: the unit of the air per year
    ResultUnit,   // a: the unit of the result
    PowerCost,    // pop-up E: v kWh a year at w per kWh
    AirFromFlow,  // pop-up Q: v m3/min for w hours a year
    Calc,
    Reset,
    SaveHistory,
    OpenHistory,
    Reopen,
};
struct Step {
    Act act;
    int a = 0;
    double v = 0, w = 0;
};

class CostWalk : public CostWindow {
protected:
    Model model, saved;
    int calculations = 0;

    QString Typed(double v) { return QString::number(v, 'g', 15); }
    void Check(const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(host->enabled("skbtnPrint"), model.valid);
        EXPECT_EQ(host->enabled("skbtnSave"), model.valid);
        if (model.valid) {
            EXPECT_EQ(host->text("edtValueM3"), frame::ShownNumber(Engine(model) * CostUnit(model.resultUnit), 4));
        }
    }
    void Pop(const char* button, const char* first, double v, const char* second, double w, const char* ok) {
        host->answerEachShowing("frmNewGetValue", [=, this](QWidget*) {
            host->type(first, Typed(v));
            host->type(second, Typed(w));
            host->click(ok);
        });
        host->click(button);
    }

    void Do(const Step& s) {
        switch (s.act) {
        case Act::Cost:
            host->type(QStringLiteral("ComboBox%1").arg(s.a), Typed(s.v));
            model.costs[static_cast<size_t>(s.a - 1)] = s.v;
            model.valid = false;  // a typed change, whatever it types
            break;
        case Act::Air:
            host->type("ComboBox5", Typed(s.v));
            model.air = s.v * AirUnit(model.airUnit);
            model.valid = false;
            break;
        case Act::AirUnit:
            host->chooseUnit("lblUnitAm3", QStringLiteral("n_%1").arg(s.a));
            model.airUnit = s.a;
            break;
        case Act::ResultUnit:
            host->chooseUnit("lblUnitM3", QStringLiteral("n_%1").arg(s.a));
            model.resultUnit = s.a;
            break;
        case Act::PowerCost: {
            Pop("SpeedButton1", "ComboBox8", s.v, "ComboBox9", s.w, "sbtnOk_E");
            const double cost = s.v * s.w / 1000;
            model.valid = model.valid && cost == model.costs[0];
            model.costs[0] = cost;
            break;
        }
        case Act::AirFromFlow: {
            Pop("SpeedButton2", "ComboBox6", s.v, "ComboBox7", s.w, "sbtnOk_Q");
            const double air = s.v * 60 * s.w;
            model.valid = model.valid && air == model.air;
            model.air = air;
            break;
        }
        case Act::Calc:
            host->click("sbtnCalc");
            ++calculations;
            model.valid = true;
            break;
        case Act::Reset:
            host->answers = {QMessageBox::Yes};
            host->click("sbtnReset");
            model.costs = {15, 1, 2, 3};
            model.air = 1320000;
            model.valid = false;
            break;
        case Act::SaveHistory:
            host->fileAnswers.push_back(path("walk.H31"));
            host->click("skbtnSave");
            saved = model;
            break;
        case Act::OpenHistory:
            host->fileAnswers.push_back(path("walk.H31"));
            host->click("skbtnDispay");
            model = saved;
            break;
        case Act::Reopen:
            break;
        }
        Check(QStringLiteral("step %1 after %2 calculations").arg(static_cast<int>(s.act)).arg(calculations)
                  .toUtf8()
                  .constData());
    }

    void Go(const std::vector<Step>& steps) {
        size_t next = 0;
        while (next < steps.size()) {
            Run([&] {
                Check("opened");
                for (; next < steps.size(); ++next) {
                    if (steps[next].act == Act::Reopen) {
                        ++next;
                        break;
                    }
                    Do(steps[next]);
                }
            });
            // Opened again: the inputs and units as they were, no result.
            model.valid = false;
        }
        // No message but a reset's question and "saved" for each history file.
        const auto asked = std::count_if(steps.begin(), steps.end(), [](const Step& s) {
            return s.act == Act::SaveHistory || s.act == Act::Reset;
        });
        EXPECT_EQ(host->boxes.size(), static_cast<size_t>(asked)) << host->lastBox().toStdString();
    }
};

using A = Act;

TEST_F(CostWalk, CostsAndAirInOtherUnitsWithTheResultInEveryUnit) {
    Go({{A::Calc}, {A::ResultUnit, 1}, {A::ResultUnit, 2}, {A::Cost, 1, 20}, {A::Cost, 2, 1}, {A::Cost, 3, 2},
        {A::Cost, 4, 3}, {A::Air, 0, 3000000}, {A::Calc}, {A::AirUnit, 4}, {A::ResultUnit, 0}, {A::AirUnit, 1},
        {A::ResultUnit, 2}, {A::Calc}, {A::Air, 0, 2500000000}, {A::Calc}, {A::ResultUnit, 1}, {A::AirUnit, 4},
        {A::Air, 0, 98000000}, {A::Calc}, {A::AirUnit, 0}, {A::ResultUnit, 0}, {A::Calc}});
}

TEST_F(CostWalk, BothPopUpsThenResetAndTheSameValuesAgain) {
    Go({{A::PowerCost, 0, 200000, 0.12}, {A::Calc}, {A::PowerCost, 0, 200000, 0.12}, {A::AirFromFlow, 0, 12, 6000},
        {A::Calc}, {A::AirFromFlow, 0, 12, 6000}, {A::AirUnit, 4}, {A::ResultUnit, 2}, {A::AirFromFlow, 0, 3.5, 8000},
        {A::Calc}, {A::Reset}, {A::Calc}, {A::PowerCost, 0, 150000, 0.1}, {A::Calc}});
}

TEST_F(CostWalk, AHistoryFileAndTheWindowOpenedAgain) {
    Go({{A::Cost, 1, 40}, {A::AirUnit, 4}, {A::Air, 0, 50000000}, {A::ResultUnit, 2}, {A::Calc}, {A::SaveHistory},
        {A::Reset}, {A::ResultUnit, 1}, {A::Calc}, {A::OpenHistory}, {A::ResultUnit, 0}, {A::ResultUnit, 2},
        {A::Calc}, {A::Reopen}, {A::Calc}, {A::Cost, 3, 9.5}, {A::Reopen}, {A::OpenHistory}, {A::AirUnit, 0},
        {A::Calc}, {A::Reset}, {A::Reopen}, {A::Calc}});
}

}  // namespace
}  // namespace vrx::air_cost::testing
