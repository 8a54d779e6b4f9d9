// Unit conversion: GET_UNITCONVERT, CHECK_CONVERTRANGE.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// One value of a quantity ("kind") in one of the kind's units. The caller
// holds one for the source and one for the destination of a conversion.
struct TUnitConvertRec {
  double BaseValue;  // value in the kind's base unit (written into the destination)
  double Value;      // value in unit UnitNo
  int32_t UnitNo;    // 0-based index into the kind's unit list
  double RangeMin;   // lower limit of the unit (written by CHECK_CONVERTRANGE when out of range)
  double RangeMax;   // upper limit of the unit (likewise)
};

#pragma pack(pop)

static_assert(sizeof(TUnitConvertRec) == 36);
static_assert(offsetof(TUnitConvertRec, Value) == 8);
static_assert(offsetof(TUnitConvertRec, UnitNo) == 16);
static_assert(offsetof(TUnitConvertRec, RangeMin) == 20);
static_assert(offsetof(TUnitConvertRec, RangeMax) == 28);

// Kinds (quantities) 0..17: pressure, flow, temperature, length, mass,
// force, density, area, power, energy, volume, velocity, angular velocity,
// angle, acceleration, torque, kinematic viscosity, viscosity.

// Converts Src.Value from unit Src.UnitNo into unit Dst.UnitNo of Kind
// through the base unit; writes Dst.BaseValue and Dst.Value. With the same
// unit on both sides Src.BaseValue and Src.Value are copied unchanged (-3,
// nothing written, when either is not finite).
// 0 done; -1 Kind outside 0..17, a unit number outside the kind's list or a
// null record; -4 Src.Value below the source unit's minimum; -2 a fault
// while looking up the table; -3 a fault while computing (Dst.BaseValue may
// already be written). Dst is untouched on -1, -2 and -4.
TOLVEX_API int32_t GET_UNITCONVERT(const TUnitConvertRec* Src, TUnitConvertRec* Dst, int32_t Kind) noexcept;

// True when the unit's minimum <= Rec.Value <= its maximum. Sets RangeMin
// and RangeMax to 0 first, and to the unit's limits when the value is out of
// range. Kind outside 0..17: false with both fields 0. A unit number outside
// the kind's list (or a null record): false, nothing written.
TOLVEX_API bool CHECK_CONVERTRANGE(TUnitConvertRec* Rec, int32_t Kind) noexcept;
