#pragma once
// What the air-consumption window knows without any window: its items, the
// actuator kinds and types, which fields each kind and type uses, and how
// the engine record is filled from the items' calculation values.
#include "tolvex/air_consumption.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace vrx::consumption {

// Calculator number: unit-item category, history extension, "Index.ini" prefix.
constexpr int kCalculatorNumber = 16;

enum class Kind : uint8_t { Cylinder = 0, Rotary = 1, Gripper = 2, AirBlow = 3 };
constexpr int kKindCount = 4;
// Number of types in the kind's type list (the air blow has none).
int TypeCount(Kind kind);
// The kinds with a type list, and the list's control name ("CmbNt0_Type" ...).
constexpr int kTypedKinds = 3;
QString TypeListName(Kind kind);

// Item numbers of calculator 16 (the tags of the inputs and unit labels).
namespace item {
enum : int {
    Ambient = 1,
    Number = 2,
    Actuating = 3,
    LeftInner = 4,
    RightInner = 5,
    LeftLength = 6,
    RightLength = 7,
    LeftSupply = 8,
    RightSupply = 9,
    Bore = 10,
    Rod = 11,
    Stroke = 12,
    RotaryLeftVolume = 13,
    RotaryRightVolume = 14,
    NozzleDiameter = 15,
    NozzlePressure = 16,
    BlowTime = 17,
    NozzleCount = 18,
    Cost = 19,
    Air = 30,
    GripperLeftVolume = 31,
    GripperRightVolume = 32,
};
}  // namespace item

// Category and unit of the extra unit item that the list's air column and
// total are shown in (free-air volume, dm3(ANR) as calculated).
constexpr int kAirVolumeCategory = 1023;
constexpr int kAirCalculationUnit = 1;

// On/off state of the fields that a type switch changes: the rod for the
// cylinder, the volumes for the rotary actuator and the gripper, the tube
// sides for all three. The air blow has no tubes: everything off.
struct FieldStates {
    bool rod = false;
    bool left = false;          // inner diameter, length, supply (and pickers) of the left tube
    bool right = false;
    bool leftVolume = false;    // rotary actuator or gripper volume A / left
    bool rightVolume = false;
    bool copy = false;          // the copy button between the tubes
};
FieldStates StatesFor(Kind kind, int type);

// Items the kind and type take into the calculation, in item order. Every
// one of them must hold a valid value; the others are sent as 0.
std::vector<int> UsedItems(Kind kind, int type);

// The product pickers: one per kind, one per supply tube.
enum class Picker : uint8_t { Cylinder = 0, Rotary = 1, Gripper = 2, Nozzle = 3, LeftTube = 4, RightTube = 5 };
constexpr int kPickerCount = 6;
// The picker on the kind's page.
Picker KindPicker(Kind kind);
// The items a chosen model fills and locks, in the order of the model's
// values: bore and rod, volumes A and B (left and right), the nozzle
// diameter, a tube's inner diameter.
std::vector<int> ModelItems(Picker picker);
// Whether the kind's type switches the item's field on (a field the type
// leaves off stays off and empty, whatever model is chosen).
bool ItemOnForType(Kind kind, int type, int item);

// An input a system keeps: its field of the list, the item whose input
// shows it, the kind whose page holds it (-1: every kind) and whether it
// is a tube's (every kind but the air blow).
struct StoredInput {
    int field;
    int item;
    int kind;
    bool tube;
};
// Every such input, the kinds' own first, then the common ones and the tubes'.
const std::vector<StoredInput>& StoredInputs();

// Picture number of a kind and type (cylinder and gripper by type).
int PictureId(Kind kind, int type);

// The rod must be thinner than the bore for every cylinder type that has a rod.
bool RodTooLarge(Kind kind, int type, double bore, double rod);

// A count is the whole number written by the shortest text of its value;
// anything else cannot be read as one.
struct RecordResult {
    TKuukiSyouhiInRec record{};
    int badItem = 0;      // a count that is not a whole number, else 0
    QString message;      // the platform's conversion message for it
    bool ok() const { return badItem == 0; }
};
// Fills a fresh record: the kind's used items from `base` (calculation
// values), every other field 0.
RecordResult BuildRecord(Kind kind, int type, const std::function<double(int item)>& base);

}  // namespace vrx::consumption
