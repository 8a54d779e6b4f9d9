/*
 * Works out, from an actuator kind and type, which fields the air-consumption window switches on,
 * which items go into the calculation, which picture is shown and how the engine record is filled.
 * StatesFor decides the tube, rod and volume states. UsedItems builds on those states, and
 * ItemOnForType and BuildRecord both read its list, so any item StatesFor leaves off reaches the
 * engine as 0. StoredInputs and TypeListName name the list fields and type-list controls the rest
 * of the window saves and reads. The only state is the one static table of StoredInputs.
 */
#include "ConsumptionRules.h"

#include "SystemList.h"

#include "locale/TextHelpers.h"
#include "os/NumberText.h"

#include <algorithm>

namespace vrx::consumption {

// These counts bound the valid type indices: setType rejects an index at or above them, and the
// history case keys use count − 1 as their upper bound. The return after the switch only runs for
// a value outside the four enumerators.
int TypeCount(Kind kind) {
    switch (kind) {
    case Kind::Cylinder: return 7;
    case Kind::Rotary: return 2;
    case Kind::Gripper: return 3;
    case Kind::AirBlow: return 0;
    }
    return 0;
}

// The states start all false, so the air blow keeps everything off. The cylinder never turns a
// volume on. For example, cylinder type 2 gives left off and right on, so copy is off, because
// copy needs both sides.
FieldStates StatesFor(Kind kind, int type) {
    FieldStates s;
    switch (kind) {
    case Kind::Cylinder:
        // Type 2 has no rod-side supply, type 3 no head-side supply, type 6 no rod.
        s.rod = type != 6;
        s.left = type != 2;
        s.right = type != 3;
        s.copy = s.left && s.right;
        break;
    case Kind::Rotary:
        // The rotary actuator turns every field on, whatever its type.
        s.left = s.right = s.leftVolume = s.rightVolume = s.copy = true;
        break;
    case Kind::Gripper:
        // 1: single acting, normally open (left only); 2: normally closed (right only).
        s.left = s.leftVolume = type != 2;
        s.right = s.rightVolume = type != 1;
        s.copy = s.left && s.right;
        break;
    case Kind::AirBlow:
        break;
    }
    return s;
}

// For example, cylinder type 6 yields 1, 2, 3, then 4, 6, 8 and 5, 7, 9, then Bore 10 and Stroke
// 12, without the rod.
std::vector<int> UsedItems(Kind kind, int type) {
    std::vector<int> items{item::Ambient, item::Number, item::Actuating};
    // The air blow returns before sorting because its items 1, 2, 3, 15, 16, 17 and 18 are already
    // in ascending order.
    if (kind == Kind::AirBlow) {
        items.insert(items.end(), {item::NozzleDiameter, item::NozzlePressure, item::BlowTime, item::NozzleCount});
        return items;
    }
    const FieldStates s = StatesFor(kind, type);
    if (s.left)
        items.insert(items.end(), {item::LeftInner, item::LeftLength, item::LeftSupply});
    if (s.right)
        items.insert(items.end(), {item::RightInner, item::RightLength, item::RightSupply});
    switch (kind) {
    case Kind::Cylinder:
        items.push_back(item::Bore);
        if (s.rod)
            items.push_back(item::Rod);
        items.push_back(item::Stroke);
        break;
    case Kind::Rotary:
        items.insert(items.end(), {item::RotaryLeftVolume, item::RotaryRightVolume});
        break;
    case Kind::Gripper:
        if (s.leftVolume)
            items.push_back(item::GripperLeftVolume);
        if (s.rightVolume)
            items.push_back(item::GripperRightVolume);
        break;
    case Kind::AirBlow:
        break;
    }
    // The sort is needed because the left and right tube items interleave (4, 6, 8 then 5, 7, 9),
    // which would otherwise break the item order the header promises.
    std::sort(items.begin(), items.end());
    return items;
}

// The cast holds only because Picker's first four values equal Kind's values.
Picker KindPicker(Kind kind) { return static_cast<Picker>(kind); }

// The order of each list is the order in which a model's values are matched to items. A value
// outside the enumerators gets an empty list.
std::vector<int> ModelItems(Picker picker) {
    switch (picker) {
    case Picker::Cylinder: return {item::Bore, item::Rod};
    case Picker::Rotary: return {item::RotaryLeftVolume, item::RotaryRightVolume};
    case Picker::Gripper: return {item::GripperLeftVolume, item::GripperRightVolume};
    case Picker::Nozzle: return {item::NozzleDiameter};
    case Picker::LeftTube: return {item::LeftInner};
    case Picker::RightTube: return {item::RightInner};
    }
    return {};
}

// The used list is rebuilt and searched on every call.
bool ItemOnForType(Kind kind, int type, int item) {
    const std::vector<int> used = UsedItems(kind, type);
    return std::find(used.begin(), used.end(), item) != used.end();
}

// Each kind owns a consecutive range: cylinder 160001–160007, rotary 160008, gripper
// 160009–160011, air blow 160012. The clamp keeps an out-of-range type on the kind's first or last
// picture; for example, gripper type 5 gives 160011.
int PictureId(Kind kind, int type) {
    switch (kind) {
    case Kind::Cylinder: return 160001 + std::clamp(type, 0, 6);
    case Kind::Rotary: return 160008;
    case Kind::Gripper: return 160009 + std::clamp(type, 0, 2);
    case Kind::AirBlow: return 160012;
    }
    return 160001;
}

bool RodTooLarge(Kind kind, int type, double bore, double rod) {
    // Equal diameters count as too large. Type 6 and every other kind are never refused, so bore
    // is not read for them.
    return kind == Kind::Cylinder && type != 6 && rod >= bore;
}

// Unused items read as 0.0 through `value`, so the fields of other kinds and switched-off sides
// stay 0. For example, a rotary actuator sends Bore, Rod and Stroke as 0.
RecordResult BuildRecord(Kind kind, int type, const std::function<double(int)>& base) {
    RecordResult r;
    TKuukiSyouhiInRec& rec = r.record;
    const std::vector<int> used = UsedItems(kind, type);
    auto value = [&](int i) {
        return std::find(used.begin(), used.end(), i) != used.end() ? base(i) : 0.0;
    };
    // Only the first count that ReadWholeNumber refuses is recorded. After that, later counts are
    // skipped and keep their zero-initialised field. The checks run in the order Number,
    // Actuating, NozzleCount.
    auto count = [&](int i, int32_t& out) {
        if (r.badItem == 0 && !frame::ReadWholeNumber(value(i), out, r.message))
            r.badItem = i;
    };

    rec.Kind = static_cast<int32_t>(kind);
    // The two type fields hold the type only for their own kind, else 0.
    rec.CylinderType = kind == Kind::Cylinder ? type : 0;
    rec.GripperType = kind == Kind::Gripper ? type : 0;
    rec.AmbientTemp = value(item::Ambient);
    count(item::Number, rec.SystemCount);
    count(item::Actuating, rec.ActuatingCycle);
    if (kind == Kind::AirBlow) {
        rec.NozzleDia = value(item::NozzleDiameter);
        rec.NozzlePress = value(item::NozzlePressure);
        rec.BlowTime = value(item::BlowTime);
        count(item::NozzleCount, rec.NozzleCount);
    } else {
        rec.TubeDiaLeft = value(item::LeftInner);
        rec.TubeDiaRight = value(item::RightInner);
        rec.TubeLenLeft = value(item::LeftLength);
        rec.TubeLenRight = value(item::RightLength);
        rec.SupplyPressLeft = value(item::LeftSupply);
        rec.SupplyPressRight = value(item::RightSupply);
        rec.Bore = value(item::Bore);
        rec.RodDia = value(item::Rod);
        rec.Stroke = value(item::Stroke);
        if (kind == Kind::Rotary) {
            rec.VolumeLeft = value(item::RotaryLeftVolume);
            rec.VolumeRight = value(item::RotaryRightVolume);
        } else if (kind == Kind::Gripper) {
            rec.VolumeLeft = value(item::GripperLeftVolume);
            rec.VolumeRight = value(item::GripperRightVolume);
        }
    }
    return r;
}

// The table is built once. Its kind numbers equal the Kind values, and -1 marks the inputs shared
// by every kind.
const std::vector<StoredInput>& StoredInputs() {
    constexpr int cyl = 0, rot = 1, grip = 2, blow = 3, all = -1;
    static const std::vector<StoredInput> inputs{
        {fld::Nt0_Cylinder, item::Bore, cyl, false},
        {fld::Nt0_Rod, item::Rod, cyl, false},
        {fld::Nt0_Stroke, item::Stroke, cyl, false},
        {fld::Nt1_LeftVolume, item::RotaryLeftVolume, rot, false},
        {fld::Nt1_RightVolume, item::RotaryRightVolume, rot, false},
        {fld::Nt2_LeftVolume, item::GripperLeftVolume, grip, false},
        {fld::Nt2_RightVolume, item::GripperRightVolume, grip, false},
        {fld::Nt3_NozzleDiameter, item::NozzleDiameter, blow, false},
        {fld::Nt3_NumberofNozzle, item::NozzleCount, blow, false},
        {fld::Nt3_Nozzleinletpress, item::NozzlePressure, blow, false},
        {fld::Nt3_BlowTime, item::BlowTime, blow, false},
        {fld::Ambient, item::Ambient, all, false},
        {fld::Number, item::Number, all, false},
        {fld::Actuationg, item::Actuating, all, false},
        {fld::Left_Inner, item::LeftInner, all, true},
        {fld::Left_Length, item::LeftLength, all, true},
        {fld::Left_Supply, item::LeftSupply, all, true},
        {fld::Rigth_Inner, item::RightInner, all, true},
        {fld::Rigth_Length, item::RightLength, all, true},
        {fld::Rigth_Supply, item::RightSupply, all, true},
    };
    return inputs;
}

// For example, Kind::Gripper gives "CmbNt2_Type".
QString TypeListName(Kind kind) { return QStringLiteral("CmbNt%1_Type").arg(static_cast<int>(kind)); }

}  // namespace vrx::consumption
