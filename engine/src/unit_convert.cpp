// Conversion of a value between the units of one quantity, through the
// quantity's base unit, and the range check of a unit.
//
// The factors are stored constants, each as the unit list has always carried
// it: an output factor is not 1 / input factor, and a few entries look odd
// (psi gauge and psi absolute differ in their last digit, bar and kgf/cm2
// gauge have the minimum 0). Converted values that callers compare or store
// depend on these exact numbers, so they stay as they are.
#include "tolvex/unit_convert.h"

#include <array>
#include <span>

#include "fault.h"

namespace tolvex {
namespace {

// One unit: base = value x FacIn + OffIn; value = (base + OffOut) x FacOut.
struct UnitEntry {
  double Minimum;
  double FacIn;
  double OffIn;
  double OffOut;
  double FacOut;
};

// A unit without minimum and offsets.
constexpr UnitEntry F(double facIn, double facOut) { return {0.0, facIn, 0.0, 0.0, facOut}; }

// Base unit MPa absolute.
constexpr UnitEntry kPressure[] = {
    {-0.101325, 1, 0.101325, -0.101325, 1},                 // MPa gauge
    {-101.325, 0.001, 0.101325, -0.101325, 1000},           // kPa gauge
    {-101325, 1e-06, 0.101325, -0.101325, 1000000},         // Pa gauge
    {0, 0.0980665, 0.101325, -0.101325, 10.1971621},        // kgf/cm2 gauge
    {0, 0.1, 0.101325, -0.101325, 10},                      // bar gauge
    {0, 0.101325, 0, 0, 9.8692326},                         // atm
    {-14.6959551, 0.006894754, 0.101325, -0.101325, 145.0378},  // psi gauge
    {-760, 0.000133322, 0.101325, -0.101325, 7500.6168},    // mmHg gauge
    {0, 0.000133322, 0, 0, 7500.6168},                      // Torr
    {0, 1, 0, 0, 1},                                        // MPa absolute
    {0, 0.001, 0, 0, 1000},                                 // kPa absolute
    {0, 1e-06, 0, 0, 1000000},                              // Pa absolute
    {0, 0.0980665, 0, 0, 10.1971621},                       // kgf/cm2 absolute
    {0, 0.1, 0, 0, 10},                                     // bar absolute
    {0, 0.00689475, 0, 0, 145.0378},                        // psi absolute
    {0, 0.000133322, 0, 0, 7500.6168},                      // mmHg absolute
};

// Base unit m3/min.
constexpr UnitEntry kFlow[] = {
    F(1, 1),                         // m3/min
    F(0.001, 1000),                  // l/min
    F(0.001, 1000),                  // dm3/min
    F(60, 0.016666667),              // m3/s
    F(0.016666667, 60),              // m3/h
    F(0.028316847, 35.31466672),     // ft3/min
    F(0.0004719474432, 2118.880003), // ft3/h
};

// Base unit K.
constexpr UnitEntry kTemperature[] = {
    {0, 1, 0, 0, 1},                                    // K
    {-273.15, 1, 273.15, -273.15, 1},                   // degrees C
    {0, 0.555555556, 0, 0, 1.8},                        // degrees R
    {-459.67, 0.555555556, 255.3722222, -255.3722222, 1.8},  // degrees F
};

// Base unit m.
constexpr UnitEntry kLength[] = {
    F(1, 1),                 // m
    F(0.01, 100),            // cm
    F(0.001, 1000),          // mm
    F(1000, 0.001),          // km
    F(0.0254, 39.3700787),   // in
    F(0.3048, 3.280839895),  // ft
    F(0.9144, 1.093613298),  // yd
    F(1609.344, 0.000621371),  // mile
};

// Base unit kg.
constexpr UnitEntry kMass[] = {
    F(1, 1),                  // kg
    F(0.001, 1000),           // g
    F(1000, 0.001),           // t
    F(0.453592, 2.20462442),  // lb
};

// Base unit N.
constexpr UnitEntry kForce[] = {
    F(1, 1),                         // N
    F(9.80665, 0.101971621),         // kgf
    F(4.448221799, 0.224809126),     // lbf
    F(1e-05, 100000),                // dyn
    F(0.138254841, 7.233019751),     // pdl
};

// Base unit kg/m3.
constexpr UnitEntry kDensity[] = {
    F(1, 1),                                 // kg/m3
    F(1000, 0.001),                          // g/cm3
    F(27679.88213, 3.61273214695e-05),       // lb/in3
    F(16.01845031, 0.062428011),             // lb/ft3
};

// Base unit m2.
constexpr UnitEntry kArea[] = {
    F(1, 1),                         // m2
    F(0.0001, 10000),                // cm2
    F(1e-06, 1000000),               // mm2
    F(0.00064516, 1550.0031),        // in2
    F(0.09290304, 10.76391042),      // ft2
    F(0.83612736, 1.195990046),      // yd2
    F(10000, 0.0001),                // ha
    F(1000000, 1e-06),               // km2
};

// Base unit W.
constexpr UnitEntry kPower[] = {
    F(1, 1),                              // W
    F(1000, 0.001),                       // kW
    F(735.4988, 0.001359622),             // PS
    F(9.80665, 0.101971621),              // kgf m/s
    F(1.35581684238, 0.737562751),        // ft lbf/s
    F(4186.8, 0.000238845896627),         // kcal/s
};

// Base unit J.
constexpr UnitEntry kEnergy[] = {
    F(1, 1),                              // J
    F(9.80665, 0.101971621),              // kgf m
    F(1.355816842, 0.737562751),          // ft lbf
    F(3600000, 2.77777777777e-07),        // kWh
    F(2647800, 3.77672029609e-07),        // PS h
    F(4186.8, 0.000238845896627),         // kcal
};

// Base unit m3.
constexpr UnitEntry kVolume[] = {
    F(1, 1),                          // m3
    F(0.001, 1000),                   // l
    F(0.001, 1000),                   // dm3
    F(1e-06, 1000000),                // cm3
    F(1.6387066e-05, 61023.73675),    // in3
    F(0.028316847, 35.31466672),      // ft3
    F(0.764554858, 1.307950619),      // yd3
};

// Base unit mm/s.
constexpr UnitEntry kVelocity[] = {
    F(1, 1),                      // mm/s
    F(1000, 0.001),               // m/s
    F(277.7777778, 0.0036),       // km/h
    F(25.4, 0.039370079),         // in/s
    F(304.8, 0.00328084),         // ft/s
    F(447.04, 0.002236936),       // mile/h
};

// Base unit degrees/s.
constexpr UnitEntry kAngularVelocity[] = {
    F(1, 1),                        // degrees/s
    F(57.29577951, 0.017453293),    // rad/s
    F(6, 0.166666667),              // rpm
};

// Base unit degree.
constexpr UnitEntry kAngle[] = {
    F(1, 1),                        // degree
    F(57.29577951, 0.017453293),    // rad
};

// Base unit m/s2.
constexpr UnitEntry kAcceleration[] = {
    F(1, 1),                      // m/s2
    F(9.80665, 0.101971621),      // G
    F(0.3048, 3.280839895),       // ft/s2
    F(0.01, 100),                 // cm/s2
};

// Base unit N m.
constexpr UnitEntry kTorque[] = {
    F(1, 1),                          // N m
    F(9.80665, 0.101971621),          // kgf m
    F(9.80665e-05, 10197.16213),      // gf cm
    F(1.355816842, 0.737562751),      // ft lbf
    F(0.112984737, 8.850753011),      // in lbf
};

// Base unit m2/s.
constexpr UnitEntry kKinematicViscosity[] = {
    F(1, 1),              // m2/s
    F(0.0001, 10000),     // St
    F(1e-06, 1000000),    // cSt
};

// Base unit Pa s.
constexpr UnitEntry kViscosity[] = {
    F(1, 1),                              // Pa s
    F(0.1, 10),                           // P
    F(0.001, 1000),                       // cP
    F(98066.5, 1.01971621298e-05),        // kgf s/cm2
    F(47.88021992, 0.020885451),          // lbf s/ft2
};

constexpr std::array<std::span<const UnitEntry>, 18> kKinds = {
    kPressure, kFlow,     kTemperature, kLength,          kMass,  kForce,
    kDensity,  kArea,     kPower,       kEnergy,          kVolume, kVelocity,
    kAngularVelocity, kAngle, kAcceleration, kTorque, kKinematicViscosity, kViscosity,
};

// The maximum is one list indexed by the unit number alone, whatever the
// kind; it holds the same value for every unit.
constexpr double kMaximum[16] = {
    999999999.0, 999999999.0, 999999999.0, 999999999.0, 999999999.0, 999999999.0,
    999999999.0, 999999999.0, 999999999.0, 999999999.0, 999999999.0, 999999999.0,
    999999999.0, 999999999.0, 999999999.0, 999999999.0,
};

static_assert(kKinds[0].size() == 16 && kKinds[1].size() == 7 && kKinds[2].size() == 4 &&
              kKinds[3].size() == 8 && kKinds[4].size() == 4 && kKinds[5].size() == 5 &&
              kKinds[6].size() == 4 && kKinds[7].size() == 8 && kKinds[8].size() == 6 &&
              kKinds[9].size() == 6 && kKinds[10].size() == 7 && kKinds[11].size() == 6 &&
              kKinds[12].size() == 3 && kKinds[13].size() == 2 && kKinds[14].size() == 4 &&
              kKinds[15].size() == 5 && kKinds[16].size() == 3 && kKinds[17].size() == 5);

// The kind's units, or an empty list for an unknown kind.
std::span<const UnitEntry> KindUnits(int32_t kind) {
  if (kind < 0 || kind >= static_cast<int32_t>(kKinds.size())) return {};
  return kKinds[static_cast<std::size_t>(kind)];
}

// The unit of a kind's list, or null when the number lies outside it (or
// outside the maximum list).
const UnitEntry* FindUnit(std::span<const UnitEntry> units, int32_t unitNo) {
  if (unitNo < 0 || static_cast<std::size_t>(unitNo) >= units.size() ||
      static_cast<std::size_t>(unitNo) >= std::size(kMaximum))
    return nullptr;
  return &units[static_cast<std::size_t>(unitNo)];
}

}  // namespace
}  // namespace tolvex

TOLVEX_API int32_t GET_UNITCONVERT(const TUnitConvertRec* Src, TUnitConvertRec* Dst, int32_t Kind) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!Src || !Dst) return -1;
    const std::span<const UnitEntry> units = KindUnits(Kind);
    if (units.empty()) return -1;

    // Table lookup: a fault here leaves Dst untouched.
    const UnitEntry* from = nullptr;
    const UnitEntry* to = nullptr;
    const int32_t lookup = guarded(-2, [&]() -> int32_t {
      from = FindUnit(units, Src->UnitNo);
      if (!from) return -1;
      // A NaN value is an invalid comparison, not a value in range.
      if (Ord(Src->Value) < from->Minimum) return -4;
      to = FindUnit(units, Dst->UnitNo);
      if (!to) return -1;
      return 0;
    });
    if (lookup != 0) return lookup;

    // Arithmetic: a fault here may leave Dst.BaseValue written.
    return guarded(-3, [&]() -> int32_t {
      if (Src->UnitNo == Dst->UnitNo) {
        // Copied bit for bit: the source's base value is not recomputed.
        // A value that is not finite is no result.
        const double base = Fin(Src->BaseValue), value = Fin(Src->Value);
        Dst->BaseValue = base;
        Dst->Value = value;
        return 0;
      }
      const double base = Fin(Src->Value * from->FacIn + from->OffIn);
      Dst->BaseValue = base;
      Dst->Value = Fin((base + to->OffOut) * to->FacOut);
      return 0;
    });
  });
}

TOLVEX_API bool CHECK_CONVERTRANGE(TUnitConvertRec* Rec, int32_t Kind) noexcept {
  using namespace tolvex;
  if (!Rec) return false;
  const std::span<const UnitEntry> units = KindUnits(Kind);
  if (units.empty()) {
    Rec->RangeMin = 0.0;
    Rec->RangeMax = 0.0;
    return false;
  }
  const UnitEntry* unit = FindUnit(units, Rec->UnitNo);
  if (!unit) return false;
  Rec->RangeMin = 0.0;
  Rec->RangeMax = 0.0;
  const double maximum = kMaximum[Rec->UnitNo];
  // A NaN value is in no range.
  if (Rec->Value >= unit->Minimum && Rec->Value <= maximum) return true;
  Rec->RangeMin = unit->Minimum;
  Rec->RangeMax = maximum;
  return false;
}
