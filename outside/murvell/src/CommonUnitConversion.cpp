// Unit tables and the conversion export.
//
// Every unit is defined by its value in the quantity's base unit:
// base = value x factor + offset. Factors are the exact definitions of the
// units (international inch, foot and pound, standard gravity, IT calorie,
// metric horsepower = 75 kgf.m/s); the offset is non-zero only for the
// affine units: gauge pressures (base MPa absolute, standard atmosphere
// 0.101325 MPa) and temperatures (base K). Converting back divides by the
// factor, so a conversion and its inverse agree to rounding.
#include "murvell/CommonUnitConversion.h"

#include <cmath>
#include <span>

namespace {

struct Unit {
    double factor;  // base units per unit
    double offset;  // base value of the unit's zero
};

constexpr double kAtm = 0.101325;           // MPa, standard atmosphere
constexpr double kStandardGravity = 9.80665;  // m/s2
constexpr double kInch = 0.0254;            // m
constexpr double kFoot = 0.3048;            // m
constexpr double kPound = 0.45359237;       // kg
constexpr double kPoundForce = kPound * kStandardGravity;  // N
constexpr double kPsi = kPoundForce / (kInch * kInch) * 1e-6;  // MPa
constexpr double kMmHg = 133.322387415e-6;  // MPa, conventional millimetre of mercury
constexpr double kTorr = kAtm / 760.0;      // MPa
constexpr double kRankine = 5.0 / 9.0;      // K per degree
constexpr double kMetricHorsepower = 75.0 * kStandardGravity;  // W
constexpr double kKilocalorie = 4186.8;     // J, international table
constexpr double kFootPoundForce = kFoot * kPoundForce;  // J
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// Unit numbers are positions in these lists; the order is fixed by the
// unit rows of the program database and by the engine's own unit tables.
constexpr Unit kPressure[] = {       // 1000, base MPa absolute
    {1.0, kAtm},                     // 0 MPa gauge
    {1e-3, kAtm},                    // 1 kPa gauge
    {1e-6, kAtm},                    // 2 Pa gauge
    {0.0980665, kAtm},               // 3 kgf/cm2 gauge
    {0.1, kAtm},                     // 4 bar gauge
    {kAtm, 0.0},                     // 5 atm
    {kPsi, kAtm},                    // 6 psi gauge
    {kMmHg, kAtm},                   // 7 mmHg gauge
    {kTorr, 0.0},                    // 8 Torr
    {1.0, 0.0},                      // 9 MPa absolute
    {1e-3, 0.0},                     // 10 kPa absolute
    {1e-6, 0.0},                     // 11 Pa absolute
    {0.0980665, 0.0},                // 12 kgf/cm2 absolute
    {0.1, 0.0},                      // 13 bar absolute
    {kPsi, 0.0},                     // 14 psi absolute
    {kMmHg, 0.0},                    // 15 mmHg absolute
};
constexpr Unit kFlow[] = {           // 1001, base m3/min
    {1.0, 0.0},                      // 0 m3/min
    {1e-3, 0.0},                     // 1 l/min
    {1e-3, 0.0},                     // 2 dm3/min
    {60.0, 0.0},                     // 3 m3/s
    {1.0 / 60.0, 0.0},               // 4 m3/h
    {kFoot * kFoot * kFoot, 0.0},    // 5 ft3/min
    {kFoot * kFoot * kFoot / 60.0, 0.0},  // 6 ft3/h
};
constexpr Unit kTemperature[] = {    // 1002, base K
    {1.0, 0.0},                      // 0 K
    {1.0, 273.15},                   // 1 degC
    {kRankine, 0.0},                 // 2 degR
    {kRankine, 459.67 * kRankine},   // 3 degF
};
constexpr Unit kLength[] = {         // 1003, base m
    {1.0, 0.0}, {0.01, 0.0}, {1e-3, 0.0}, {1e3, 0.0},  // m, cm, mm, km
    {kInch, 0.0}, {kFoot, 0.0}, {3.0 * kFoot, 0.0},    // in, ft, yd
    {1609.344, 0.0},                                   // mile
};
constexpr Unit kMass[] = {           // 1004, base kg: kg, g, t, lb
    {1.0, 0.0}, {1e-3, 0.0}, {1e3, 0.0}, {kPound, 0.0},
};
constexpr Unit kForce[] = {          // 1005, base N: N, kgf, lbf, dyn, pdl
    {1.0, 0.0}, {kStandardGravity, 0.0}, {kPoundForce, 0.0}, {1e-5, 0.0},
    {kPound * kFoot, 0.0},
};
constexpr Unit kDensity[] = {        // 1006, base kg/m3: kg/m3, g/cm3, lb/in3, lb/ft3
    {1.0, 0.0}, {1e3, 0.0}, {kPound / (kInch * kInch * kInch), 0.0},
    {kPound / (kFoot * kFoot * kFoot), 0.0},
};
constexpr Unit kArea[] = {           // 1007, base m2: m2, cm2, mm2, in2, ft2, yd2, ha, km2
    {1.0, 0.0}, {1e-4, 0.0}, {1e-6, 0.0}, {kInch * kInch, 0.0},
    {kFoot * kFoot, 0.0}, {9.0 * kFoot * kFoot, 0.0}, {1e4, 0.0}, {1e6, 0.0},
};
constexpr Unit kPower[] = {          // 1008, base W: W, kW, PS, kgf.m/s, ft.lbf/s, kcal/s
    {1.0, 0.0}, {1e3, 0.0}, {kMetricHorsepower, 0.0}, {kStandardGravity, 0.0},
    {kFootPoundForce, 0.0}, {kKilocalorie, 0.0},
};
constexpr Unit kEnergy[] = {         // 1009, base J: J, kgf.m, ft.lbf, kWh, PS.h, kcal
    {1.0, 0.0}, {kStandardGravity, 0.0}, {kFootPoundForce, 0.0}, {3.6e6, 0.0},
    {kMetricHorsepower * 3600.0, 0.0}, {kKilocalorie, 0.0},
};
constexpr Unit kVolume[] = {         // 1010, base m3: m3, l, dm3, cm3, in3, ft3, yd3
    {1.0, 0.0}, {1e-3, 0.0}, {1e-3, 0.0}, {1e-6, 0.0},
    {kInch * kInch * kInch, 0.0}, {kFoot * kFoot * kFoot, 0.0},
    {27.0 * kFoot * kFoot * kFoot, 0.0},
};
constexpr Unit kVelocity[] = {       // 1011, base mm/s: mm/s, m/s, km/h, in/s, ft/s, mile/h
    {1.0, 0.0}, {1e3, 0.0}, {1e6 / 3600.0, 0.0}, {kInch * 1e3, 0.0},
    {kFoot * 1e3, 0.0}, {1609.344e3 / 3600.0, 0.0},
};
constexpr Unit kAngularVelocity[] = {  // 1012, base deg/s: deg/s, rad/s, rpm
    {1.0, 0.0}, {kDegreesPerRadian, 0.0}, {6.0, 0.0},
};
constexpr Unit kAngle[] = {          // 1013, base deg: deg, rad
    {1.0, 0.0}, {kDegreesPerRadian, 0.0},
};
constexpr Unit kAcceleration[] = {   // 1014, base m/s2: m/s2, G, ft/s2, cm/s2
    {1.0, 0.0}, {kStandardGravity, 0.0}, {kFoot, 0.0}, {0.01, 0.0},
};
constexpr Unit kTorque[] = {         // 1015, base N.m: N.m, kgf.m, gf.cm, ft.lbf, in.lbf
    {1.0, 0.0}, {kStandardGravity, 0.0}, {kStandardGravity * 1e-5, 0.0},
    {kFootPoundForce, 0.0}, {kInch * kPoundForce, 0.0},
};
constexpr Unit kKinematicViscosity[] = {  // 1016, base m2/s: m2/s, St, cSt
    {1.0, 0.0}, {1e-4, 0.0}, {1e-6, 0.0},
};
constexpr Unit kViscosity[] = {      // 1017, base Pa.s: Pa.s, P, cP, kgf.s/cm2, lbf.s/ft2
    {1.0, 0.0}, {0.1, 0.0}, {1e-3, 0.0}, {kStandardGravity * 1e4, 0.0},
    {kPoundForce / (kFoot * kFoot), 0.0},
};

constexpr int kFirstCategory = 1000;
constexpr std::span<const Unit> kCategories[] = {
    kPressure, kFlow, kTemperature, kLength, kMass, kForce,
    kDensity, kArea, kPower, kEnergy, kVolume, kVelocity,
    kAngularVelocity, kAngle, kAcceleration, kTorque, kKinematicViscosity, kViscosity,
};
constexpr int kCategoryCount = static_cast<int>(std::size(kCategories));
static_assert(kCategoryCount == 18);

// A quantity without unit choice: its unit numbers are the four item digits
// of an ITEM_UID and all name the same unit.
constexpr int kNoUnitChoice = 1020;
constexpr int kMaxUnitNumber = 9999;

const Unit* FindUnit(int32_t category, int32_t unit) {
    const int index = category - kFirstCategory;
    if (index < 0 || index >= kCategoryCount)
        return nullptr;
    const std::span<const Unit> units = kCategories[index];
    if (unit < 0 || static_cast<std::size_t>(unit) >= units.size())
        return nullptr;
    return &units[unit];
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool CommonUnitConversion(
    const TCommonUnitConvRec* source, TCommonUnitConvRec* destination) noexcept {
    if (!source || !destination || source->Category != destination->Category)
        return false;
    const double in[4] = {source->CompanionA, source->Value, source->CompanionB, source->CompanionC};
    double out[4];

    if (source->Category == kNoUnitChoice) {
        if (source->Unit < 0 || source->Unit > kMaxUnitNumber || destination->Unit < 0 ||
            destination->Unit > kMaxUnitNumber)
            return false;
        for (int i = 0; i < 4; ++i)
            out[i] = in[i];
    } else {
        const Unit* from = FindUnit(source->Category, source->Unit);
        const Unit* to = FindUnit(destination->Category, destination->Unit);
        if (!from || !to)
            return false;
        if (from->factor == to->factor && from->offset == to->offset) {
            // The same unit (or two names of it): numbers pass unchanged.
            for (int i = 0; i < 4; ++i)
                out[i] = in[i];
        } else {
            // Offsets are subtracted first so that units sharing a zero
            // (gauge to gauge) convert by factors alone, without cancellation.
            const double shift = from->offset - to->offset;
            for (int i = 0; i < 4; ++i)
                out[i] = (in[i] * from->factor + shift) / to->factor;
        }
    }

    for (double v : out)
        if (!std::isfinite(v))
            return false;
    destination->CompanionA = out[0];
    destination->Value = out[1];
    destination->CompanionB = out[2];
    destination->CompanionC = out[3];
    return true;
}
