// The kinds' field states, the items each kind and type takes, and the
// engine record filled from calculation values.
#include "ConsumptionRules.h"
#include "os/NumberText.h"

#include <gtest/gtest.h>

#include <map>

namespace vrx::consumption {
namespace {

// Checks the consumption rules kind by kind. StatesFor gives the fields a kind and type turn on,
// UsedItems the item numbers the calculation takes, PictureId the picture, RodTooLarge the
// rod-against-bore check, and BuildRecord the engine record. The record tests feed BuildRecord a
// function from item number to value. Items the kind and type do not use must come out as 0, and a
// count that is not whole stops the build with the bad item and a message.
TEST(FieldStates, CylinderTypesSwitchRodAndSides) {
    // One row per cylinder type 0 to 6. Types 2 and 3 each turn one side off and copy with it, and
    // type 6 alone has no rod.
    struct Case { int type; bool rod, left, right, copy; };
    const Case cases[] = {
        {0, true, true, true, true},   {1, true, true, true, true},   {2, true, false, true, false},
        {3, true, true, false, false}, {4, true, true, true, true},   {5, true, true, true, true},
        {6, false, true, true, true},
    };
    for (const Case& c : cases) {
        const FieldStates s = StatesFor(Kind::Cylinder, c.type);
        EXPECT_EQ(s.rod, c.rod) << c.type;
        EXPECT_EQ(s.left, c.left) << c.type;
        EXPECT_EQ(s.right, c.right) << c.type;
        EXPECT_EQ(s.copy, c.copy) << c.type;
    }
}

// Gripper types 1 and 2 keep one side with its volume, left or right, while type 0 keeps both.
// Both rotary types keep everything, and the air blow has neither side nor copy.
TEST(FieldStates, GripperSingleActingUsesOneSideAndVolume) {
    struct Case { int type; bool left, leftVolume, right, rightVolume, copy; };
    const Case cases[] = {{0, true, true, true, true, true},
                          {1, true, true, false, false, false},
                          {2, false, false, true, true, false}};
    for (const Case& c : cases) {
        const FieldStates s = StatesFor(Kind::Gripper, c.type);
        EXPECT_EQ(s.left, c.left) << c.type;
        EXPECT_EQ(s.leftVolume, c.leftVolume) << c.type;
        EXPECT_EQ(s.right, c.right) << c.type;
        EXPECT_EQ(s.rightVolume, c.rightVolume) << c.type;
        EXPECT_EQ(s.copy, c.copy) << c.type;
    }
    for (int type : {0, 1}) {
        const FieldStates s = StatesFor(Kind::Rotary, type);
        EXPECT_TRUE(s.left && s.right && s.leftVolume && s.rightVolume && s.copy);
    }
    const FieldStates blow = StatesFor(Kind::AirBlow, 0);
    EXPECT_FALSE(blow.left || blow.right || blow.copy);
}

TEST(UsedItems, EachKindAndTypeTakesItsOwnFields) {
    using V = std::vector<int>;
    // The record tests tie the numbers to fields. 1 to 3 are ambient, count and cycles; 4, 6, 8
    // the left tube; 5, 7, 9 the right; 10 to 12 bore, rod, stroke; 13 and 14 the rotary volumes;
    // 31 and 32 the gripper volumes; 15 to 18 the nozzle. Type 2 drops the left tube and type 6
    // drops 11, the rod.
    EXPECT_EQ(UsedItems(Kind::Cylinder, 0), (V{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(UsedItems(Kind::Cylinder, 2), (V{1, 2, 3, 5, 7, 9, 10, 11, 12}));
    EXPECT_EQ(UsedItems(Kind::Cylinder, 3), (V{1, 2, 3, 4, 6, 8, 10, 11, 12}));
    EXPECT_EQ(UsedItems(Kind::Cylinder, 6), (V{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
    EXPECT_EQ(UsedItems(Kind::Rotary, 1), (V{1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14}));
    EXPECT_EQ(UsedItems(Kind::Gripper, 0), (V{1, 2, 3, 4, 5, 6, 7, 8, 9, 31, 32}));
    EXPECT_EQ(UsedItems(Kind::Gripper, 1), (V{1, 2, 3, 4, 6, 8, 31}));
    EXPECT_EQ(UsedItems(Kind::Gripper, 2), (V{1, 2, 3, 5, 7, 9, 32}));
    EXPECT_EQ(UsedItems(Kind::AirBlow, 0), (V{1, 2, 3, 15, 16, 17, 18}));
}

TEST(Pictures, ByKindAndType) {
    // In these cases a cylinder of type n gives 160001 + n and a gripper of type n gives 160009 +
    // n.
    EXPECT_EQ(PictureId(Kind::Cylinder, 0), 160001);
    EXPECT_EQ(PictureId(Kind::Cylinder, 6), 160007);
    EXPECT_EQ(PictureId(Kind::Rotary, 1), 160008);
    EXPECT_EQ(PictureId(Kind::Gripper, 0), 160009);
    EXPECT_EQ(PictureId(Kind::Gripper, 2), 160011);
    EXPECT_EQ(PictureId(Kind::AirBlow, 0), 160012);
}

TEST(RodAgainstBore, RodMustBeThinnerThanBoreWhenThereIsARod) {
    // The check applies only where a rod exists. A rod equal to the bore, 40 and 40, already
    // fails, while cylinder type 6 and the rotary actuator pass even a rod of 50.
    EXPECT_FALSE(RodTooLarge(Kind::Cylinder, 0, 40, 16));
    EXPECT_TRUE(RodTooLarge(Kind::Cylinder, 0, 40, 40));
    EXPECT_TRUE(RodTooLarge(Kind::Cylinder, 5, 40, 50));
    EXPECT_FALSE(RodTooLarge(Kind::Cylinder, 6, 40, 50));  // no rod
    EXPECT_FALSE(RodTooLarge(Kind::Rotary, 0, 40, 50));
}

// Every item holds 100 + its number, so a field that should be 0 shows.
double Stored(int i) { return 100.0 + i; }

TEST(Record, CylinderTypeTwoSendsNothingOfTheLeftTube) {
    std::map<int, double> v{{1, 20}, {2, 3}, {3, 5}};
    // Items 1 to 3 come from the map and every other item from Stored. Any nonzero 1xx in the
    // record therefore names its source item, e.g. TubeDiaRight 105 is item 5.
    auto base = [&](int i) { return v.count(i) ? v[i] : Stored(i); };
    const RecordResult r = BuildRecord(Kind::Cylinder, 2, base);
    ASSERT_TRUE(r.ok());
    const TKuukiSyouhiInRec& rec = r.record;
    // The record numbers the kinds 0 for the cylinder, 1 for the rotary actuator and 3 for the air
    // blow, and GripperType stays 0 for a cylinder.
    EXPECT_EQ(rec.Kind, 0);
    EXPECT_EQ(rec.CylinderType, 2);
    EXPECT_EQ(rec.GripperType, 0);
    EXPECT_EQ(rec.AmbientTemp, 20);
    EXPECT_EQ(rec.SystemCount, 3);
    EXPECT_EQ(rec.ActuatingCycle, 5);
    EXPECT_EQ(rec.TubeDiaLeft, 0);
    EXPECT_EQ(rec.TubeLenLeft, 0);
    EXPECT_EQ(rec.SupplyPressLeft, 0);
    EXPECT_EQ(rec.TubeDiaRight, 105);
    EXPECT_EQ(rec.TubeLenRight, 107);
    EXPECT_EQ(rec.SupplyPressRight, 109);
    EXPECT_EQ(rec.Bore, 110);
    EXPECT_EQ(rec.RodDia, 111);
    EXPECT_EQ(rec.Stroke, 112);
    EXPECT_EQ(rec.VolumeLeft, 0);
    EXPECT_EQ(rec.VolumeRight, 0);
    EXPECT_EQ(rec.NozzleDia, 0);
    EXPECT_EQ(rec.NozzleCount, 0);
}

TEST(Record, EachKindTakesItsVolumesOrNozzle) {
    // Items 2, 3 and 18 (count, cycles and nozzle count) are 2, so the blow's NozzleCount reads 2
    // directly.
    auto base = [](int i) { return i == 2 || i == 3 || i == 18 ? 2.0 : Stored(i); };
    const TKuukiSyouhiInRec rotary = BuildRecord(Kind::Rotary, 1, base).record;
    EXPECT_EQ(rotary.Kind, 1);
    EXPECT_EQ(rotary.CylinderType, 0);
    EXPECT_EQ(rotary.VolumeLeft, 113);
    EXPECT_EQ(rotary.VolumeRight, 114);
    EXPECT_EQ(rotary.Bore, 0);
    EXPECT_EQ(rotary.RodDia, 0);

    const TKuukiSyouhiInRec gripper = BuildRecord(Kind::Gripper, 1, base).record;
    EXPECT_EQ(gripper.GripperType, 1);
    // Gripper type 1 is the left side only: volume item 31 and tube item 4 come through, and the
    // right volume and tube are 0.
    EXPECT_EQ(gripper.VolumeLeft, 131);
    EXPECT_EQ(gripper.VolumeRight, 0);
    EXPECT_EQ(gripper.TubeDiaLeft, 104);
    EXPECT_EQ(gripper.TubeDiaRight, 0);

    const TKuukiSyouhiInRec blow = BuildRecord(Kind::AirBlow, 0, base).record;
    EXPECT_EQ(blow.Kind, 3);
    EXPECT_EQ(blow.NozzleDia, 115);
    EXPECT_EQ(blow.NozzlePress, 116);
    EXPECT_EQ(blow.BlowTime, 117);
    EXPECT_EQ(blow.NozzleCount, 2);
    EXPECT_EQ(blow.TubeDiaLeft, 0);
    EXPECT_EQ(blow.Stroke, 0);
}

TEST(Record, ACountThatIsNoWholeNumberStopsWithTheConversionMessage) {
    // Fixes the decimal separator first, because the message shows the value as number text and
    // 2.5 must read '2.5'.
    os::SetDecimalSeparator(u'.');
    auto base = [](int i) { return i == 2 ? 2.5 : 1.0; };
    const RecordResult r = BuildRecord(Kind::Cylinder, 0, base);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.badItem, 2);
    EXPECT_EQ(r.message, QStringLiteral("'2.5' is not a whole number."));

    // 1e20 has no fraction, yet it still stops the air blow's record at item 18.
    auto nozzles = [](int i) { return i == 18 ? 1e20 : 1.0; };
    EXPECT_EQ(BuildRecord(Kind::AirBlow, 0, nozzles).badItem, 18);
    // The count of nozzles is no count of a cylinder.
    EXPECT_TRUE(BuildRecord(Kind::Cylinder, 0, nozzles).ok());
}

}  // namespace
}  // namespace vrx::consumption
