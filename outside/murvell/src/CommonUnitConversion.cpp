// Unit tables and the conversion export.
//
// Every unit is defined by its value in the quantity's base unit:
// base = value x factor + offset, in extended precision: an affine
// conversion (degC to degF, gauge to absolute) subtracts two offsets of
// some hundreds, which would cost a double its last digits (68 degF
// would come out as 67.99999999999993). Factors are the exact definitions of the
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
    long double factor;  // base units per unit
    long double offset;  // base value of the unit's zero
};

constexpr long double kAtm = 0.101325L;           // MPa, standard atmosphere
constexpr long double kStandardGravity = 9.80665L;  // m/s2
constexpr long double kInch = 0.0254L;            // m
constexpr long double kFoot = 0.3048L;            // m
constexpr long double kPound = 0.45359237L;       // kg
constexpr long double kPoundForce = kPound * kStandardGravity;  // N
constexpr long double kPsi = kPoundForce / (kInch * kInch) * 1e-6L;  // MPa
constexpr long double kMmHg = 133.322387415e-6L;  // MPa, conventional millimetre of mercury
constexpr long double kTorr = kAtm / 760.0L;      // MPa
constexpr long double kRankine = 5.0L / 9.0L;      // K per degree
constexpr long double kMetricHorsepower = 75.0L * kStandardGravity;  // W
constexpr long double kKilocalorie = 4186.8L;     // J, international table
constexpr long double kFootPoundForce = kFoot * kPoundForce;  // J
constexpr long double kDegreesPerRadian = 180.0L / 3.14159265358979323846L;

// Unit numbers are positions in these lists; the order is fixed by the
// unit rows of the program database and by the engine's own unit tables.
constexpr Unit kPressure[] = {       // 1000, base MPa absolute
    {1.0L, kAtm},                     // 0 MPa gauge
    {1e-3L, kAtm},                    // 1 kPa gauge
    {1e-6L, kAtm},                    // 2 Pa gauge
    {0.0980665L, kAtm},               // 3 kgf/cm2 gauge
    {0.1L, kAtm},                     // 4 bar gauge
    {kAtm, 0.0L},                     // 5 atm
    {kPsi, kAtm},                    // 6 psi gauge
    {kMmHg, kAtm},                   // 7 mmHg gauge
    {kTorr, 0.0L},                    // 8 Torr
    {1.0L, 0.0L},                      // 9 MPa absolute
    {1e-3L, 0.0L},                     // 10 kPa absolute
    {1e-6L, 0.0L},                     // 11 Pa absolute
    {0.0980665L, 0.0L},                // 12 kgf/cm2 absolute
    {0.1L, 0.0L},                      // 13 bar absolute
    {kPsi, 0.0L},                     // 14 psi absolute
    {kMmHg, 0.0L},                    // 15 mmHg absolute
};
constexpr Unit kFlow[] = {           // 1001, base m3/min
    {1.0L, 0.0L},                      // 0 m3/min
    {1e-3L, 0.0L},                     // 1 l/min
    {1e-3L, 0.0L},                     // 2 dm3/min
    {60.0L, 0.0L},                     // 3 m3/s
    {1.0L / 60.0L, 0.0L},               // 4 m3/h
    {kFoot * kFoot * kFoot, 0.0L},    // 5 ft3/min
    {kFoot * kFoot * kFoot / 60.0L, 0.0L},  // 6 ft3/h
};
constexpr Unit kTemperature[] = {    // 1002, base K
    {1.0L, 0.0L},                      // 0 K
    {1.0L, 273.15L},                   // 1 degC
    {kRankine, 0.0L},                 // 2 degR
    {kRankine, 459.67L * kRankine},   // 3 degF
};
constexpr Unit kLength[] = {         // 1003, base m
    {1.0L, 0.0L}, {0.01L, 0.0L}, {1e-3L, 0.0L}, {1e3L, 0.0L},  // m, cm, mm, km
    {kInch, 0.0L}, {kFoot, 0.0L}, {3.0L * kFoot, 0.0L},    // in, ft, yd
    {1609.344L, 0.0L},                                   // mile
};
constexpr Unit kMass[] = {           // 1004, base kg: kg, g, t, lb
    {1.0L, 0.0L}, {1e-3L, 0.0L}, {1e3L, 0.0L}, {kPound, 0.0L},
};
constexpr Unit kForce[] = {          // 1005, base N: N, kgf, lbf, dyn, pdl
    {1.0L, 0.0L}, {kStandardGravity, 0.0L}, {kPoundForce, 0.0L}, {1e-5L, 0.0L},
    {kPound * kFoot, 0.0L},
};
constexpr Unit kDensity[] = {        // 1006, base kg/m3: kg/m3, g/cm3, lb/in3, lb/ft3
    {1.0L, 0.0L}, {1e3L, 0.0L}, {kPound / (kInch * kInch * kInch), 0.0L},
    {kPound / (kFoot * kFoot * kFoot), 0.0L},
};
constexpr Unit kArea[] = {           // 1007, base m2: m2, cm2, mm2, in2, ft2, yd2, ha, km2
    {1.0L, 0.0L}, {1e-4L, 0.0L}, {1e-6L, 0.0L}, {kInch * kInch, 0.0L},
    {kFoot * kFoot, 0.0L}, {9.0L * kFoot * kFoot, 0.0L}, {1e4L, 0.0L}, {1e6L, 0.0L},
};
constexpr Unit kPower[] = {          // 1008, base W: W, kW, PS, kgf.m/s, ft.lbf/s, kcal/s
    {1.0L, 0.0L}, {1e3L, 0.0L}, {kMetricHorsepower, 0.0L}, {kStandardGravity, 0.0L},
    {kFootPoundForce, 0.0L}, {kKilocalorie, 0.0L},
};
constexpr Unit kEnergy[] = {         // 1009, base J: J, kgf.m, ft.lbf, kWh, PS.h, kcal
    {1.0L, 0.0L}, {kStandardGravity, 0.0L}, {kFootPoundForce, 0.0L}, {3.6e6L, 0.0L},
    {kMetricHorsepower * 3600.0L, 0.0L}, {kKilocalorie, 0.0L},
};
constexpr Unit kVolume[] = {         // 1010, base m3: m3, l, dm3, cm3, in3, ft3, yd3
    {1.0L, 0.0L}, {1e-3L, 0.0L}, {1e-3L, 0.0L}, {1e-6L, 0.0L},
    {kInch * kInch * kInch, 0.0L}, {kFoot * kFoot * kFoot, 0.0L},
    {27.0L * kFoot * kFoot * kFoot, 0.0L},
};
constexpr Unit kVelocity[] = {       // 1011, base mm/s: mm/s, m/s, km/h, in/s, ft/s, mile/h
    {1.0L, 0.0L}, {1e3L, 0.0L}, {1e6L / 3600.0L, 0.0L}, {kInch * 1e3L, 0.0L},
    {kFoot * 1e3L, 0.0L}, {1609.344e3L / 3600.0L, 0.0L},
};
constexpr Unit kAngularVelocity[] = {  // 1012, base deg/s: deg/s, rad/s, rpm
    {1.0L, 0.0L}, {kDegreesPerRadian, 0.0L}, {6.0L, 0.0L},
};
constexpr Unit kAngle[] = {          // 1013, base deg: deg, rad
    {1.0L, 0.0L}, {kDegreesPerRadian, 0.0L},
};
constexpr Unit kAcceleration[] = {   // 1014, base m/s2: m/s2, G, ft/s2, cm/s2
    {1.0L, 0.0L}, {kStandardGravity, 0.0L}, {kFoot, 0.0L}, {0.01L, 0.0L},
};
constexpr Unit kTorque[] = {         // 1015, base N.m: N.m, kgf.m, gf.cm, ft.lbf, in.lbf
    {1.0L, 0.0L}, {kStandardGravity, 0.0L}, {kStandardGravity * 1e-5L, 0.0L},
    {kFootPoundForce, 0.0L}, {kInch * kPoundForce, 0.0L},
};
constexpr Unit kKinematicViscosity[] = {  // 1016, base m2/s: m2/s, St, cSt
    {1.0L, 0.0L}, {1e-4L, 0.0L}, {1e-6L, 0.0L},
};
constexpr Unit kViscosity[] = {      // 1017, base Pa.s: Pa.s, P, cP, kgf.s/cm2, lbf.s/ft2
    {1.0L, 0.0L}, {0.1L, 0.0L}, {1e-3L, 0.0L}, {kStandardGravity * 1e4L, 0.0L},
    {kPoundForce / (kFoot * kFoot), 0.0L},
};

// Quantities of the calculators beyond the eighteen physical ones.
constexpr Unit kTime[] = {           // 1021, base s: s, ms, min, h
    {1.0L, 0.0L}, {1e-3L, 0.0L}, {60.0L, 0.0L}, {3600.0L, 0.0L},
};
// Free-air flow (a flow of air as its volume at the reference state,
// ANR), base m3/min(ANR): the units of the flow rate, numbered alike, so a
// value converts between two of them exactly as between the plain ones.
constexpr std::span<const Unit> kAnrFlow = kFlow;  // 1022
// Free air (ANR: the volume at the reference state), base m3(ANR):
// m3, dm3, L, cm3, ft3 (ANR). Unit 1 is the air-consumption unit.
constexpr Unit kAnrVolume[] = {      // 1023
    {1.0L, 0.0L}, {1e-3L, 0.0L}, {1e-3L, 0.0L}, {1e-6L, 0.0L}, {kFoot * kFoot * kFoot, 0.0L},
};
// Cost of free air, base (currency)/m3(ANR): per m3, per dm3, per ft3. The
// currency itself is only a name; no unit changes it.
constexpr Unit kCostPerAnrVolume[] = {  // 1024
    {1.0L, 0.0L}, {1e3L, 0.0L}, {1.0L / (kFoot * kFoot * kFoot), 0.0L},
};

// Sonic conductance, base dm3/(s.bar): dm3/(s.bar), L/(min.bar),
// m3/(h.bar), dm3/(s.MPa), ft3/(min.psi).
constexpr long double kPsiInBar = kPsi * 10.0L;
constexpr Unit kConductance[] = {    // 1025
    {1.0L, 0.0L}, {1.0L / 60.0L, 0.0L}, {1.0L / 3.6L, 0.0L}, {0.1L, 0.0L},
    {kFoot * kFoot * kFoot * 1e3L / 60.0L / kPsiInBar, 0.0L},
};

// A pressure difference, base MPa: the pressure units without a zero of
// their own (a difference is the same gauge or absolute), numbered as the
// same units of 1000: MPa, kPa, Pa, kgf/cm2, bar, atm, psi, mmHg, Torr.
constexpr Unit kPressureDifference[] = {  // 1026
    {1.0L, 0.0L}, {1e-3L, 0.0L}, {1e-6L, 0.0L}, {0.0980665L, 0.0L}, {0.1L, 0.0L},
    {kAtm, 0.0L}, {kPsi, 0.0L}, {kMmHg, 0.0L}, {kTorr, 0.0L},
};

// The cost calculator's two currency quantities, one unit each: an annual
// cost in the currency's second sign (k$/year) and an electricity rate in
// its first ($/kWh).
constexpr Unit kCostPerYear[] = {      // 1031
    {1.0L, 0.0L},
};
constexpr Unit kCostPerEnergy[] = {    // 1032
    {1.0L, 0.0L},
};

// The GLS calculator's steam flow (a mass flow), base kg/h: kg/h, kg/min,
// kg/s, t/h, lb/h.
constexpr Unit kMassFlow[] = {         // 1070
    {1.0L, 0.0L}, {60.0L, 0.0L}, {3600.0L, 0.0L}, {1000.0L, 0.0L}, {kPound, 0.0L},
};
// The flow coefficient Av of liquids and steam, base 1e-6 m2: 1e-6 m2,
// cm2, m2.
constexpr Unit kFlowCoefficient[] = {  // 1071
    {1.0L, 0.0L}, {100.0L, 0.0L}, {1e6L, 0.0L},
};

struct Quantity {
    int32_t category;
    std::span<const Unit> units;
};
constexpr Quantity kQuantities[] = {
    {1000, kPressure}, {1001, kFlow}, {1002, kTemperature}, {1003, kLength},
    {1004, kMass}, {1005, kForce}, {1006, kDensity}, {1007, kArea},
    {1008, kPower}, {1009, kEnergy}, {1010, kVolume}, {1011, kVelocity},
    {1012, kAngularVelocity}, {1013, kAngle}, {1014, kAcceleration}, {1015, kTorque},
    {1016, kKinematicViscosity}, {1017, kViscosity},
    {1021, kTime}, {1022, kAnrFlow}, {1023, kAnrVolume}, {1024, kCostPerAnrVolume}, {1025, kConductance},
    {1026, kPressureDifference},
    {1031, kCostPerYear}, {1032, kCostPerEnergy}, {1070, kMassFlow}, {1071, kFlowCoefficient},
};

// A quantity without unit choice: its unit numbers are the four item digits
// of an ITEM_UID and all name the same unit.
constexpr int kNoUnitChoice = 1020;
constexpr int kMaxUnitNumber = 9999;

const Unit* FindUnit(int32_t category, int32_t unit) {
    for (const Quantity& q : kQuantities) {
        if (q.category != category)
            continue;
        if (unit < 0 || static_cast<std::size_t>(unit) >= q.units.size())
            return nullptr;
        return &q.units[unit];
    }
    return nullptr;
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
            const long double shift = from->offset - to->offset;
            for (int i = 0; i < 4; ++i)
                out[i] = static_cast<double>((in[i] * from->factor + shift) / to->factor);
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
