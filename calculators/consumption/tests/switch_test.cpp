// A number typed into a field is never lost by a switch of type or kind:
// the field typed last (not left) keeps it through the switch away and
// back, and the calculation uses it.
#include "FormHost.h"

#include <cmath>

namespace vrx::consumption::testing {
namespace {

// The gripper of type 0 (double acting, both sides) with its tubes' inner
// diameters `li`, `ri` (mm; 1 m at 0.5 MPa(G), gauge ratio 5) and its
// volumes `lv`, `rv` (cm3, absolute ratio (0.5 + 0.1) / 0.1 = 6), in dm3.
double Gripper(double li, double ri, double lv, double rv) {
    const double tubes = (li * li + ri * ri) * M_PI / 4 * 1 * 5 * 1e-3;
    return tubes + 1e-3 * 6 * (lv + rv);
}

class TypedThroughSwitches : public ConsumptionWindow {
protected:
    // Chooses the gripper's type as the user does.
    void GripperType(int type) { host->choose("CmbNt2_Type", type); }
};

TEST_F(TypedThroughSwitches, ATypedGripperVolumeOrTubeSurvivesTypeAndKindSwitches) {
    struct Case {
        const char* name;
        const char* last;  // typed last, not left before the switch
        const char* text;
        std::function<void()> away;
    };
    const auto type = [this](int t) { return [this, t] { GripperType(t); }; };
    const auto kind = [this](const char* button) { return [this, button] { host->click(button); }; };
    const Case cases[] = {
        {"left volume, type 1 (left side only)", "EdtNt2_LeftVolume", "0.3", type(1)},
        {"right volume, type 1 (its field off)", "EdtNt2_RightVolume", "0.4", type(1)},
        {"left volume, type 2 (its field off)", "EdtNt2_LeftVolume", "0.3", type(2)},
        {"left tube, type 2 (its side off)", "EdtLeft_Inner", "3", type(2)},
        {"right tube, the rotary actuator", "EdtRigth_Inner", "3", kind("BtnRotary")},
        {"right volume, the air blow", "EdtNt2_RightVolume", "0.4", kind("BtnAirblow")},
    };
    // The other fields of every case: typed (and left) first.
    const std::vector<std::pair<const char*, const char*>> others = {
        {"EdtNt2_LeftVolume", "0.5"}, {"EdtNt2_RightVolume", "0.6"}, {"EdtLeft_Inner", "4"}, {"EdtRigth_Inner", "4"}};
    std::vector<double> got, expected;
    std::vector<QString> shown;
    Run([&] {
        for (const Case& c : cases) {
            host->click("BtnAirgripper");
            GripperType(0);
            std::map<QString, QString> values(others.begin(), others.end());
            values[c.last] = c.text;
            TypeLast(others, c.last, c.text);
            c.away();
            host->click("BtnAirgripper");
            GripperType(0);
            shown.push_back(host->text(c.last));
            host->click("BtnCalculation");
            got.push_back(LastAir());
            host->click("BtnReturn");
            expected.push_back(Gripper(values["EdtLeft_Inner"].toDouble(), values["EdtRigth_Inner"].toDouble(),
                                       values["EdtNt2_LeftVolume"].toDouble(),
                                       values["EdtNt2_RightVolume"].toDouble()));
        }
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(shown[i], cases[i].text) << cases[i].name;
        // The list shows four significant digits at least.
        EXPECT_NEAR(got[i], expected[i], 5e-5) << cases[i].name;
    }
}

// The case of the report: right 0.4, then left 0.3 typed last; type 1 and
// back: 2 x 4^2 x pi/4 x 1 x 5 x 1e-3 + 1e-3 x (6 x 0.3 + 6 x 0.4).
TEST_F(TypedThroughSwitches, TheGripperOfTheReportUsesBothTypedVolumes) {
    double air = 0;
    Run([&] {
        host->click("BtnAirgripper");
        host->type("EdtNt2_RightVolume", "0.4");
        host->type("EdtNt2_LeftVolume", "0.3");
        GripperType(1);
        GripperType(0);
        host->click("BtnCalculation");
        air = LastAir();
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_NEAR(air, 0.125664 + 1e-3 * (6 * 0.3 + 6 * 0.4), 5e-5);
}

}  // namespace
}  // namespace vrx::consumption::testing
