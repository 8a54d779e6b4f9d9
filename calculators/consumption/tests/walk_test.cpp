// Walks through the window as a user does -- kinds, types, values typed in
// one unit or another, unit switches, Edit of a stored system, Reset, a
// history file saved and opened, the window closed and opened again --
// and after every Calculate compares the window with the engine called
// directly on what the user entered, in calculation units.
#include "FormHost.h"

#include "units/ResultValues.h"
#include "db/Database.h"
#include "tolvex/air_consumption.h"

#include <QToolButton>
#include <algorithm>
#include <map>

namespace vrx::consumption::testing {
namespace {

// The field and the unit label of each item.
struct ItemControls {
    const char* field;
    const char* unit;
};
const std::map<int, ItemControls> kControls = {
    {1, {"EdtAmbient", "BtnAmbient"}},
    {2, {"EdtNumber", ""}},
    {3, {"EdtActuationg", ""}},
    {4, {"EdtLeft_Inner", "BtnLeft_Inner"}},
    {5, {"EdtRigth_Inner", "BtnRigth_Inner"}},
    {6, {"EdtLeft_Length", "BtnLeft_Length"}},
    {7, {"EdtRigth_Length", "BtnRigth_Length"}},
    {8, {"EdtLeft_Supply", "BtnLeft_Supply"}},
    {9, {"EdtRigth_Supply", "BtnRigth_Supply"}},
    {10, {"EdtNt0_Cylinder", "BtnNt0_Cylinder"}},
    {11, {"EdtNt0_Rod", "BtnNt0_Rod"}},
    {12, {"EdtNt0_Stroke", "BtnNt0_Stroke"}},
    {13, {"EdtNt1_LeftVolume", "BtnNt1_LeftVolume"}},
    {14, {"EdtNt1_RigheVolume", "BtnNt1_RigheVolume"}},
    {15, {"EdtNt3_NozzleDiameter", "BtnNt3_NozzleDiameter"}},
    {16, {"EdtNt3_Nozzleinletpress", "BtnNt3_Nozzleinletpress"}},
    {17, {"EdtNt3_BlowTime", "BtnNt3_BlowTime"}},
    {18, {"EdtNt3_NumberofNozzle", ""}},
    {31, {"EdtNt2_LeftVolume", "BtnNt2_LeftVolume"}},
    {32, {"EdtNt2_RightVolume", "BtnNt2_RightVolume"}},
};
const char* const kKindButtons[] = {"BtnCylinder", "BtnRotary", "BtnAirgripper", "BtnAirblow"};

// A value typed in unit `unit` of the item's quantity, in its calculation
// unit (by the units' definitions); the units the walks use.
double ToBase(int item, double v, int unit) {
    switch (item) {
    case 1:  // degC (1), degF (3)
        return unit == 3 ? (v - 32) * 5 / 9 : v;
    case 4: case 5: case 10: case 11: case 12: case 15:  // mm (2), in (4)
        return unit == 4 ? v * 25.4 : v;
    case 6: case 7:  // m (0), ft (5)
        return unit == 5 ? v * 0.3048 : v;
    case 8: case 9: case 16:  // MPa (0), bar (4), both gauge
        return unit == 4 ? v / 10 : v;
    case 13: case 14: case 31: case 32:  // cm3 (3), in3 (4)
        return unit == 4 ? v * 16.387064 : v;
    default:
        return v;
    }
}
// dm3(ANR) in one of the list's units: m3 (0), dm3 (1), ft3 (4).
double ListUnitInDm3(int unit) { return unit == 0 ? 1000 : unit == 4 ? 28.316846592 : 1; }

// The items a kind and type take into the calculation (the design's tables).
std::vector<int> Used(int kind, int type) {
    std::vector<int> used{1, 2, 3};
    const bool left = !(kind == 0 && type == 2) && !(kind == 2 && type == 2) && kind != 3;
    const bool right = !(kind == 0 && type == 3) && !(kind == 2 && type == 1) && kind != 3;
    if (left)
        used.insert(used.end(), {4, 6, 8});
    if (right)
        used.insert(used.end(), {5, 7, 9});
    if (kind == 0)
        used.insert(used.end(), type == 6 ? std::initializer_list<int>{10, 12} : std::initializer_list<int>{10, 11, 12});
    if (kind == 1)
        used.insert(used.end(), {13, 14});
    if (kind == 2 && type != 2)
        used.push_back(31);
    if (kind == 2 && type != 1)
        used.push_back(32);
    if (kind == 3)
        used.insert(used.end(), {15, 16, 17, 18});
    return used;
}

// What the window holds, as the user entered it.
struct Model {
    int kind = 0;
    std::array<int, 3> types{0, 0, 0};
    std::map<int, double> base;  // calculation units
    std::map<int, int> units;    // unit shown, where switched
    int type() const { return kind < 3 ? types[static_cast<size_t>(kind)] : 0; }
};

// The engine on the model's values.
double Engine(const Model& m) {
    TKuukiSyouhiInRec r{};
    auto b = [&](int item) { return m.base.at(item); };
    r.Kind = m.kind;
    r.CylinderType = m.kind == 0 ? m.type() : 0;
    r.GripperType = m.kind == 2 ? m.type() : 0;
    r.AmbientTemp = b(1);
    r.SystemCount = static_cast<int32_t>(b(2));
    r.ActuatingCycle = static_cast<int32_t>(b(3));
    if (m.kind == 3) {
        r.NozzleDia = b(15);
        r.NozzlePress = b(16);
        r.BlowTime = b(17);
        r.NozzleCount = static_cast<int32_t>(b(18));
    } else {
        r.TubeDiaLeft = b(4), r.TubeDiaRight = b(5), r.TubeLenLeft = b(6), r.TubeLenRight = b(7);
        r.SupplyPressLeft = b(8), r.SupplyPressRight = b(9);
        r.Bore = b(10), r.RodDia = b(11), r.Stroke = b(12);
        r.VolumeLeft = b(m.kind == 1 ? 13 : 31);
        r.VolumeRight = b(m.kind == 1 ? 14 : 32);
    }
    double out = 0;
    EXPECT_EQ(GET_KUUKISYOUHI(&r, &out), 0);
    return out;
}

enum class Act {
    Kind,         // a: the kind button
    Type,         // a: the type of the kind shown
    Set,          // a: item, v: the value typed, in the unit shown
    Unit,         // a: item, v: the unit chosen on its label
    ListUnit,     // a: the unit of the list's air column and total
    Calc,         // Calculate, then the checks
    Edit,         // a: the list row loaded back into the inputs
    Copy,         // the left tube copied to the right
    Reset,        // Reset, answered Yes
    SaveHistory,  // the case saved as a .H16 file
    OpenHistory,  // the file opened again
    Reopen,       // the window closed and opened again
};
struct Step {
    Act act;
    int a = 0;
    double v = 0;
};

struct Saved {
    Model model;
    std::vector<std::pair<double, Model>> rows;
};

class Walk : public ConsumptionWindow {
protected:
    std::map<int, double> defaults;
    Model model;
    std::vector<std::pair<double, Model>> rows;  // each system's air and inputs
    Saved saved;
    int editing = 0;
    int listUnit = 1;
    bool resultPage = false;
    int calculations = 0;

    void SetUp() override {
        ConsumptionWindow::SetUp();
        db::Connection c(db::Connection::MakeConnectionString(path("data/Vrx.mdb"), path("data/Database.ini")));
        c.open();
        db::Query q(&c);
        q.setSql("SELECT FactItemID, DefNum FROM FactorDefVrx WHERE FactCtgID = 16 AND StandardID = 1");
        q.open();
        for (; !q.eof(); q.next())
            defaults[q.field("FactItemID").asInteger()] = q.field("DefNum").asFloat();
        // The gripper's volumes are the rotary actuator's quantities.
        defaults[31] = defaults.at(13);
        defaults[32] = defaults.at(14);
        for (const auto& [item, controls] : kControls)
            model.base[item] = defaults.at(item);
    }

    void ToInputPage() {
        if (resultPage)
            host->click("BtnReturn");
        resultPage = false;
    }
    QString Typed(double v) { return QString::number(v, 'g', 15); }

    void CheckCalculated(int row, double air) {
        SCOPED_TRACE(QStringLiteral("calculation %1, row %2").arg(calculations).arg(row).toStdString());
        EXPECT_EQ(host->text("EdtAirconsumption"), frame::ShownNumber(air, 3));
        EXPECT_EQ(Cell("StringGridList", 4, row), frame::ShownNumber(air / ListUnitInDm3(listUnit), 3));
        // At the default of 0.02 per m3(ANR).
        EXPECT_EQ(Cell("StringGridList", 5, row), frame::ShownNumber(0.02 * air / 1000, 4));
        CheckList();
    }
    void CheckList() {
        double sum = 0;
        QStringList expected;
        for (const auto& r : rows) {
            sum += r.first;
            expected << frame::ShownNumber(r.first / ListUnitInDm3(listUnit), 3);
        }
        EXPECT_EQ(Column(4), expected);
        EXPECT_EQ(host->text("EdtAirconsumptionTotal"), frame::ShownNumber(sum / ListUnitInDm3(listUnit), 3));
        // Exactly one kind is down, the model's.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(host->find<QToolButton>(kKindButtons[k])->isChecked(), k == model.kind) << k;
    }

    void Do(const Step& s) {
        switch (s.act) {
        case Act::Kind:
            ToInputPage();
            host->click(kKindButtons[s.a]);
            model.kind = s.a;
            break;
        case Act::Type:
            ToInputPage();
            host->choose(QStringLiteral("CmbNt%1_Type").arg(model.kind), s.a);
            model.types[static_cast<size_t>(model.kind)] = s.a;
            break;
        case Act::Set: {
            ToInputPage();
            host->type(kControls.at(s.a).field, Typed(s.v));
            const auto unit = model.units.find(s.a);
            model.base[s.a] = ToBase(s.a, s.v, unit == model.units.end() ? -1 : unit->second);
            break;
        }
        case Act::Unit:
            ToInputPage();
            host->chooseUnit(kControls.at(s.a).unit, QStringLiteral("n_%1").arg(static_cast<int>(s.v)));
            model.units[s.a] = static_cast<int>(s.v);
            break;
        case Act::ListUnit:
            EXPECT_TRUE(resultPage) << "the list's unit is on the result page";
            host->chooseUnit("lblNew1", QStringLiteral("n_%1").arg(s.a));
            listUnit = s.a;
            CheckList();
            break;
        case Act::Calc: {
            ToInputPage();
            host->click("BtnCalculation");
            resultPage = true;
            ++calculations;
            const double air = Engine(model);
            if (editing > 0) {
                rows[static_cast<size_t>(editing - 1)] = {air, model};
                CheckCalculated(editing, air);
            } else {
                rows.push_back({air, model});
                CheckCalculated(static_cast<int>(rows.size()), air);
            }
            editing = 0;
            break;
        }
        case Act::Edit: {
            EXPECT_TRUE(resultPage) << "Edit is on the result page";
            Select(s.a);
            host->click("BtnEdit");
            resultPage = false;
            const Model& stored = rows.at(static_cast<size_t>(s.a - 1)).second;
            for (int item : Used(stored.kind, stored.type()))
                model.base[item] = stored.base.at(item);
            model.kind = stored.kind;
            if (stored.kind < 3)
                model.types[static_cast<size_t>(stored.kind)] = stored.type();
            editing = s.a;
            break;
        }
        case Act::Copy:
            ToInputPage();
            host->click("BtnCopy");
            for (int left : {4, 6, 8})
                model.base[left + 1] = model.base.at(left);
            break;
        case Act::Reset:
            ToInputPage();
            host->answers = {QMessageBox::Yes};
            host->click("BtnReset");
            for (auto& [item, value] : model.base)
                value = defaults.at(item);
            model.types = {0, 0, 0};
            break;
        case Act::SaveHistory:
            EXPECT_TRUE(resultPage) << "Save is on the result page";
            host->fileAnswers = {path("walk.H16")};
            host->click("BtnSave");
            saved = {model, rows};
            break;
        case Act::OpenHistory:
            host->fileAnswers = {path("walk.H16")};
            host->click(resultPage ? "SkinButton1" : "BtnDispay");
            model = saved.model;
            rows = saved.rows;
            editing = 0;
            resultPage = true;
            // The case is calculated again, adding nothing to its list.
            EXPECT_EQ(host->text("EdtAirconsumption"), frame::ShownNumber(Engine(model), 3));
            CheckList();
            break;
        case Act::Reopen:
            break;
        }
    }

    // Each walk in sessions of the window: Reopen ends one and starts the next.
    void Go(const std::vector<Step>& steps) {
        size_t next = 0;
        while (next < steps.size()) {
            std::map<int, bool> off;
            Run([&] {
                for (; next < steps.size(); ++next) {
                    if (steps[next].act == Act::Reopen) {
                        ++next;
                        break;
                    }
                    Do(steps[next]);
                }
                ToInputPage();
                for (const auto& [item, controls] : kControls)
                    off[item] = !host->enabled(controls.field);
            });
            // Opened again: the first kind and the first type of each; a
            // field that was off (empty) takes its default, the list keeps
            // the unit it was shown in.
            model.kind = 0;
            model.types = {0, 0, 0};
            for (const auto& [item, wasOff] : off)
                if (wasOff)
                    model.base[item] = defaults.at(item);
            editing = 0;
            resultPage = false;
        }
        // No message but a reset's question and "saved" for each history file.
        const auto asked = std::count_if(steps.begin(), steps.end(), [](const Step& s) {
            return s.act == Act::SaveHistory || s.act == Act::Reset;
        });
        EXPECT_EQ(host->boxes.size(), static_cast<size_t>(asked)) << host->lastBox().toStdString();
    }
};

using A = Act;

TEST_F(Walk, EveryCylinderTypeWithValuesInOtherUnitsAndTheListsUnit) {
    Go({{A::Set, 10, 50}, {A::Calc}, {A::Type, 1}, {A::Calc}, {A::Type, 2}, {A::Calc}, {A::Type, 3},
          {A::Calc}, {A::Type, 4}, {A::Calc}, {A::Type, 5}, {A::Calc}, {A::Type, 6}, {A::Calc},
          {A::Type, 0}, {A::Unit, 10, 4}, {A::Set, 10, 2.5}, {A::Calc}, {A::Unit, 10, 2}, {A::Calc},
          {A::Unit, 8, 4}, {A::Set, 8, 6.5}, {A::Unit, 8, 0}, {A::Unit, 8, 4}, {A::Calc}, {A::Copy}, {A::Calc},
          {A::Set, 4, 6}, {A::Unit, 9, 4}, {A::Copy}, {A::Calc}, {A::ListUnit, 0},
          {A::ListUnit, 4}, {A::ListUnit, 1}, {A::ListUnit, 0}, {A::Unit, 7, 5}, {A::Set, 7, 3},
          {A::Type, 3}, {A::Type, 0}, {A::Calc}, {A::ListUnit, 4}, {A::Unit, 1, 3}, {A::Set, 1, 104},
          {A::Calc}});
}

TEST_F(Walk, RotaryActuatorsAndGrippersEditedBackAndOverwritten) {
    Go({{A::Kind, 1}, {A::Set, 13, 10}, {A::Set, 14, 20}, {A::Calc}, {A::Type, 1}, {A::Calc},
          {A::Kind, 2}, {A::Set, 31, 5}, {A::Set, 32, 6}, {A::Calc}, {A::Type, 1}, {A::Set, 31, 7},
          {A::Calc}, {A::Type, 2}, {A::Calc}, {A::Edit, 2}, {A::Set, 13, 30}, {A::Calc},
          {A::Edit, 4}, {A::Calc}, {A::Kind, 3}, {A::Calc}, {A::Edit, 1}, {A::Unit, 13, 4},
          {A::Calc}, {A::Edit, 5}, {A::Kind, 0}, {A::Calc}});
}

TEST_F(Walk, AirBlowInFahrenheitResetAndAHistoryFileWithItsList) {
    Go({{A::Kind, 3}, {A::Set, 15, 1.5}, {A::Set, 16, 0.4}, {A::Set, 17, 2}, {A::Set, 18, 3},
          {A::Unit, 1, 3}, {A::Set, 1, 104}, {A::Calc}, {A::Kind, 0}, {A::Type, 4}, {A::Calc},
          {A::SaveHistory}, {A::Reset}, {A::Calc}, {A::Kind, 3}, {A::Unit, 16, 4}, {A::Calc},
          {A::OpenHistory}, {A::Calc}, {A::Edit, 1}, {A::Calc}, {A::Reset}, {A::Kind, 2},
          {A::Calc}});
}

TEST_F(Walk, TheWindowOpenedAgainCalculatesWhatItShows) {
    Go({{A::Type, 3}, {A::Set, 10, 63}, {A::Set, 11, 20}, {A::Unit, 12, 4}, {A::Set, 12, 4}, {A::Calc},
          {A::Kind, 2}, {A::Type, 2}, {A::Set, 32, 8}, {A::Calc}, {A::Kind, 0}, {A::Type, 0},
          {A::Reopen}, {A::Calc}, {A::Kind, 2}, {A::Calc}, {A::Edit, 2}, {A::Calc}, {A::Reopen},
          {A::Calc}, {A::ListUnit, 0}, {A::SaveHistory}, {A::Reopen}, {A::OpenHistory}, {A::Calc}});
}

}  // namespace
}  // namespace vrx::consumption::testing
