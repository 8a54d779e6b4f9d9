// The summary rows of a system by its kind and type.
#include "SystemSummary.h"

#include <gtest/gtest.h>

namespace vrx::consumption {
namespace {

// Checks SummaryRows, the label, value and unit rows shown for a system, and ResultRows for air
// and cost. Caption brackets each control name, and Filled stores each field's own name as its
// value, so every cell names the control and field it came from. A side the type turns off shows
// "-" for its values but keeps its captions and unit buttons. Only the side headers are trimmed.
QString Caption(const QString& control) { return u'[' + control + u']'; }

SystemRecord Filled(int kind) {
    SystemRecord r;
    for (int f = 0; f < fld::Count; ++f)
        r.set(f, FieldDefOf(f).name);
    r.set(fld::Type_Index, QString::number(kind));
    return r;
}

TEST(Summary, CylinderOfTypeThreeShowsNoRightTube) {
    // Cylinder type 3 turns the right side off, so rows 18 to 22 show "-".
    SystemRecord r = Filled(0);
    r.set(fld::Nt0_TypeIndex, QStringLiteral("3"));
    const auto rows = SummaryRows(r, Caption);
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_EQ(rows[0], (SummaryRow{"[LblSystemName]", "SystemName", ""}));
    EXPECT_EQ(rows[1], (SummaryRow{"[LblAmbient]", "Ambient", "[BtnAmbient]"}));
    // The cycles caption differs by kind: lblActuationg1 for the cylinder, LblActuationg for the
    // rotary actuator below.
    EXPECT_EQ(rows[3], (SummaryRow{"[lblActuationg1]", "Actuationg", ""}));
    EXPECT_EQ(rows[9], (SummaryRow{"[LblNt0_Rod]", "Nt0_Rod", "[BtnNt0_Rod]"}));
    EXPECT_EQ(rows[11], (SummaryRow{"[PlLeft]", "", ""}));
    EXPECT_EQ(rows[14], (SummaryRow{"[LblLeft_Inner]", "Left_Inner", "[BtnLeft_Inner]"}));
    EXPECT_EQ(rows[17], (SummaryRow{"[PlRight]", "", ""}));
    EXPECT_EQ(rows[18], (SummaryRow{"[LblRigth_Series]", "-", ""}));
    EXPECT_EQ(rows[19], (SummaryRow{"[LblRigth_Model]", "-", ""}));
    EXPECT_EQ(rows[20], (SummaryRow{"[LblRigth_Inner]", "-", "[BtnRigth_Inner]"}));
    EXPECT_EQ(rows[22], (SummaryRow{"[LblRigth_Supply]", "-", "[BtnRigth_Supply]"}));

    // Type 2 turns the left side off instead: left rows 12 and 16 show "-" and the right inner
    // diameter shows its value again.
    r.set(fld::Nt0_TypeIndex, QStringLiteral("2"));
    const auto two = SummaryRows(r, Caption);
    EXPECT_EQ(two[12][1], "-");
    EXPECT_EQ(two[16][1], "-");
    EXPECT_EQ(two[20][1], "Rigth_Inner");
}

TEST(Summary, RotaryAndGripperShareTheCylinderCaptions) {
    const auto rotary = SummaryRows(Filled(1), Caption);
    // Rotary and gripper have 22 rows, one fewer than the cylinder's 23. The type row takes the
    // cylinder's LblNt0_Type caption but the kind's own field.
    ASSERT_EQ(rotary.size(), 22u);
    EXPECT_EQ(rotary[3][0], "[LblActuationg]");
    EXPECT_EQ(rotary[5], (SummaryRow{"[LblNt0_Type]", "Nt1_Type", ""}));
    EXPECT_EQ(rotary[8], (SummaryRow{"[LblNt1_LeftVolume]", "Nt1_LeftVolume", "[BtnNt1_LeftVolume]"}));
    EXPECT_EQ(rotary[10][0], "[PlLeft]");
    EXPECT_EQ(rotary[21][1], "Rigth_Supply");

    SystemRecord g = Filled(2);
    g.set(fld::Nt2_TypeIndex, QStringLiteral("1"));
    const auto gripper = SummaryRows(g, Caption);
    ASSERT_EQ(gripper.size(), 22u);
    // Gripper values come from Nt2 fields under Nt1 captions. Type 1 keeps the left tube and shows
    // "-" for the right.
    EXPECT_EQ(gripper[9], (SummaryRow{"[LblNt1_RigheVolume]", "Nt2_RightVolume", "[BtnNt1_RigheVolume]"}));
    EXPECT_EQ(gripper[13][1], "Left_Inner");
    EXPECT_EQ(gripper[19], (SummaryRow{"[LblRigth_Inner]", "-", "[BtnRigth_Inner]"}));
}

TEST(Summary, AirBlowHasTenRowsAndHeadersAreTrimmed) {
    const auto rows = SummaryRows(Filled(3), Caption);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[5], (SummaryRow{"[LblNt3_Model]", "Nt3_Model", ""}));
    EXPECT_EQ(rows[7], (SummaryRow{"[LblNt3_NumberofNozzle]", "Nt3_NumberofNozzle", ""}));
    EXPECT_EQ(rows[9], (SummaryRow{"[LblNt3_BlowTime]", "Nt3_BlowTime", "[BtnNt3_BlowTime]"}));

    // With every caption padded, only the PlLeft header comes back trimmed, while the system name
    // keeps its spaces.
    const auto padded = SummaryRows(Filled(0), [](const QString& c) { return QStringLiteral("  ") + c + u' '; });
    EXPECT_EQ(padded[11][0], "PlLeft");
    EXPECT_EQ(padded[0][0], "  LblSystemName ");

    // ResultRows places each value and unit pair as given under its caption.
    const auto result = ResultRows(Caption, {"1.834", "dm³(ANR)"}, {"0.0000917", "€"});
    EXPECT_EQ(result[0], (SummaryRow{"[LblAirconsumption]", "1.834", "dm³(ANR)"}));
    EXPECT_EQ(result[1], (SummaryRow{"[LblCost]", "0.0000917", "€"}));
}

}  // namespace
}  // namespace vrx::consumption
