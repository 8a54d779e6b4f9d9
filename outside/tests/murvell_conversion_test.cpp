// CommonUnitConversion through the loaded library: exact factors for every
// unit, the affine pressures and temperatures, round trips, the four
// numbers of a record, and refusals that leave the destination alone.
#include "murvell_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using murvell_test::Convert;
using murvell_test::kUnitCounts;

TCommonUnitConvRec Rec(int category, int unit, double value = 0.0) {
    return {category, unit, 0.0, value, 0.0, 0.0};
}

// Value converted from one unit to another; fails the test when refused.
double ConvertOne(int category, int from, int to, double value) {
    TCommonUnitConvRec src = Rec(category, from, value);
    TCommonUnitConvRec dst = Rec(category, to);
    EXPECT_TRUE(Convert()(&src, &dst)) << category << ": " << from << " -> " << to;
    return dst.Value;
}

void ExpectRelative(double actual, double expected, double tolerance, const std::string& what) {
    EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected))
        << what << ": got " << actual << ", expected " << expected;
}

struct OneUnit {
    int category, unit, base;
    double inBase;  // one of the unit expressed in the category's base unit
};

// Worked from the unit definitions: inch 0.0254 m, foot 0.3048 m, pound
// 0.45359237 kg, standard gravity 9.80665 m/s2, standard atmosphere
// 101325 Pa (gauge units add it), conventional mmHg 133.322387415 Pa,
// Torr 101325/760 Pa, metric horsepower 75 kgf.m/s, IT kcal 4186.8 J.
const OneUnit kOneUnit[] = {
    {1000, 0, 9, 1.101325},                  // MPa gauge
    {1000, 1, 9, 0.102325},                  // kPa gauge
    {1000, 2, 9, 0.101326},                  // Pa gauge
    {1000, 3, 9, 0.1993915},                 // kgf/cm2 gauge
    {1000, 4, 9, 0.201325},                  // bar gauge
    {1000, 5, 9, 0.101325},                  // atm
    {1000, 6, 9, 0.10821975729316836},       // psi gauge
    {1000, 7, 9, 0.101458322387415},         // mmHg gauge
    {1000, 8, 9, 0.00013332236842105263},    // Torr
    {1000, 9, 9, 1},                         // MPa abs
    {1000, 10, 9, 0.001},                    // kPa abs
    {1000, 11, 9, 0.000001},                 // Pa abs
    {1000, 12, 9, 0.0980665},                // kgf/cm2 abs
    {1000, 13, 9, 0.1},                      // bar abs
    {1000, 14, 9, 0.0068947572931683613},    // psi abs
    {1000, 15, 9, 0.000133322387415},        // mmHg abs
    {1001, 0, 0, 1},                         // m3/min
    {1001, 1, 0, 0.001},                     // l/min
    {1001, 2, 0, 0.001},                     // dm3/min
    {1001, 3, 0, 60},                        // m3/s
    {1001, 4, 0, 0.016666666666666667},      // m3/h
    {1001, 5, 0, 0.028316846592},            // ft3/min
    {1001, 6, 0, 0.0004719474432},           // ft3/h
    {1002, 0, 0, 1},                         // K
    {1002, 1, 0, 274.15},                    // degC
    {1002, 2, 0, 0.55555555555555556},       // degR
    {1002, 3, 0, 255.92777777777778},        // degF
    {1003, 0, 0, 1},                         // m
    {1003, 1, 0, 0.01},                      // cm
    {1003, 2, 0, 0.001},                     // mm
    {1003, 3, 0, 1000},                      // km
    {1003, 4, 0, 0.0254},                    // in
    {1003, 5, 0, 0.3048},                    // ft
    {1003, 6, 0, 0.9144},                    // yd
    {1003, 7, 0, 1609.344},                  // mile
    {1004, 0, 0, 1},                         // kg
    {1004, 1, 0, 0.001},                     // g
    {1004, 2, 0, 1000},                      // t
    {1004, 3, 0, 0.45359237},                // lb
    {1005, 0, 0, 1},                         // N
    {1005, 1, 0, 9.80665},                   // kgf
    {1005, 2, 0, 4.4482216152605},           // lbf
    {1005, 3, 0, 0.00001},                   // dyn
    {1005, 4, 0, 0.138254954376},            // pdl
    {1006, 0, 0, 1},                         // kg/m3
    {1006, 1, 0, 1000},                      // g/cm3
    {1006, 2, 0, 27679.904710203121},        // lb/in3
    {1006, 3, 0, 16.018463373960140},        // lb/ft3
    {1007, 0, 0, 1},                         // m2
    {1007, 1, 0, 0.0001},                    // cm2
    {1007, 2, 0, 0.000001},                  // mm2
    {1007, 3, 0, 0.00064516},                // in2
    {1007, 4, 0, 0.09290304},                // ft2
    {1007, 5, 0, 0.83612736},                // yd2
    {1007, 6, 0, 10000},                     // ha
    {1007, 7, 0, 1000000},                   // km2
    {1008, 0, 0, 1},                         // W
    {1008, 1, 0, 1000},                      // kW
    {1008, 2, 0, 735.49875},                 // PS
    {1008, 3, 0, 9.80665},                   // kgf.m/s
    {1008, 4, 0, 1.3558179483314004},        // ft.lbf/s
    {1008, 5, 0, 4186.8},                    // kcal/s
    {1009, 0, 0, 1},                         // J
    {1009, 1, 0, 9.80665},                   // kgf.m
    {1009, 2, 0, 1.3558179483314004},        // ft.lbf
    {1009, 3, 0, 3600000},                   // kWh
    {1009, 4, 0, 2647795.5},                 // PS.h
    {1009, 5, 0, 4186.8},                    // kcal
    {1010, 0, 0, 1},                         // m3
    {1010, 1, 0, 0.001},                     // l
    {1010, 2, 0, 0.001},                     // dm3
    {1010, 3, 0, 0.000001},                  // cm3
    {1010, 4, 0, 0.000016387064},            // in3
    {1010, 5, 0, 0.028316846592},            // ft3
    {1010, 6, 0, 0.764554857984},            // yd3
    {1011, 0, 0, 1},                         // mm/s
    {1011, 1, 0, 1000},                      // m/s
    {1011, 2, 0, 277.77777777777778},        // km/h
    {1011, 3, 0, 25.4},                      // in/s
    {1011, 4, 0, 304.8},                     // ft/s
    {1011, 5, 0, 447.04},                    // mile/h
    {1012, 0, 0, 1},                         // deg/s
    {1012, 1, 0, 57.295779513082321},        // rad/s
    {1012, 2, 0, 6},                         // rpm
    {1013, 0, 0, 1},                         // deg
    {1013, 1, 0, 57.295779513082321},        // rad
    {1014, 0, 0, 1},                         // m/s2
    {1014, 1, 0, 9.80665},                   // G
    {1014, 2, 0, 0.3048},                    // ft/s2
    {1014, 3, 0, 0.01},                      // cm/s2
    {1015, 0, 0, 1},                         // N.m
    {1015, 1, 0, 9.80665},                   // kgf.m
    {1015, 2, 0, 0.0000980665},              // gf.cm
    {1015, 3, 0, 1.3558179483314004},        // ft.lbf
    {1015, 4, 0, 0.11298482902761670},       // in.lbf
    {1016, 0, 0, 1},                         // m2/s
    {1016, 1, 0, 0.0001},                    // St
    {1016, 2, 0, 0.000001},                  // cSt
    {1017, 0, 0, 1},                         // Pa.s
    {1017, 1, 0, 0.1},                       // P
    {1017, 2, 0, 0.001},                     // cP
    {1017, 3, 0, 98066.5},                   // kgf.s/cm2
    {1017, 4, 0, 47.880258980335843},        // lbf.s/ft2
};

TEST(MurvellConversion, OneOfEveryUnitInItsBaseUnit) {
    int perCategory[18] = {};
    for (const OneUnit& c : kOneUnit) {
        ++perCategory[c.category - 1000];
        const std::string what = std::to_string(c.category) + "/" + std::to_string(c.unit);
        ExpectRelative(ConvertOne(c.category, c.unit, c.base, 1.0), c.inBase, 1e-14, what + " to base");
        // Back from the base, rounding of the absolute value allows an error
        // relative to the distance from absolute zero (101325 for Pa gauge).
        const double baseZeroInUnit = ConvertOne(c.category, c.base, c.unit, 0.0);
        EXPECT_LE(std::fabs(ConvertOne(c.category, c.base, c.unit, c.inBase) - 1.0),
                  1e-12 * std::max(1.0, std::fabs(baseZeroInUnit)))
            << what << " from base";
    }
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(perCategory[k], kUnitCounts[k]) << "the table above covers category " << 1000 + k;
}

// Each unit to every unit of its quantity (its base among them) and back.
// Where the two units have different zeros (gauge and absolute, degC and
// K), the round trip is exact relative to the value's distance from the
// other unit's zero, which is what rounding in the absolute scale allows.
TEST(MurvellConversion, EveryUnitToEveryOtherAndBackAgrees) {
    const double values[] = {1.0, 0.75, 20.0, 123.456, 98765.4321, -3.25};
    for (int k = 0; k < 18; ++k) {
        const int category = 1000 + k;
        for (int a = 0; a < kUnitCounts[k]; ++a) {
            for (int b = 0; b < kUnitCounts[k]; ++b) {
                const double otherZeroInA = ConvertOne(category, b, a, 0.0);
                for (double v : values) {
                    const double there = ConvertOne(category, a, b, v);
                    const double back = ConvertOne(category, b, a, there);
                    const double scale = std::max(std::fabs(v), std::fabs(otherZeroInA));
                    EXPECT_LE(std::fabs(back - v), 1e-12 * scale)
                        << category << ": " << v << " in unit " << a << " via unit " << b << " gave " << back;
                }
            }
        }
    }
}

// The calculators' own quantities, worked from the definitions: 1 min =
// 60 s, 1 ft3 = 0.028316846592 m3, costs per volume inversely, 1 psi =
// 0.45359237 x 9.80665 / 0.0254^2 Pa, 1 lb = 0.45359237 kg.
TEST(MurvellConversion, CalculatorQuantitiesInTheirBaseUnitAndBack) {
    const OneUnit units[] = {
        {1021, 0, 0, 1},      {1021, 1, 0, 0.001},           {1021, 2, 0, 60},
        {1021, 3, 0, 3600},
        // Free-air flow in m3/min(ANR): the factors of the flow rate.
        {1022, 0, 0, 1},      {1022, 1, 0, 0.001},           {1022, 2, 0, 0.001},
        {1022, 3, 0, 60},     {1022, 4, 0, 1.0 / 60},        {1022, 5, 0, 0.028316846592},
        {1022, 6, 0, 0.028316846592 / 60},
        {1023, 0, 0, 1},      {1023, 1, 0, 0.001},
        {1023, 2, 0, 0.001},  {1023, 3, 0, 0.000001},        {1023, 4, 0, 0.028316846592},
        {1024, 0, 0, 1},      {1024, 1, 0, 1000},            {1024, 2, 0, 35.314666721488590},
        // 1 ft3/min per psi: 28.316846592 dm3 / 60 s per 0.06894757293168361 bar.
        {1025, 0, 0, 1},      {1025, 1, 0, 1.0 / 60},        {1025, 2, 0, 1.0 / 3.6},
        {1025, 3, 0, 0.1},    {1025, 4, 0, 6.845018948928443},
        // A pressure difference in MPa, no atmosphere anywhere: 1 atm of
        // difference is 0.101325 MPa, 1 psi 0.00689475729316836 MPa.
        {1026, 0, 0, 1},      {1026, 1, 0, 0.001},           {1026, 2, 0, 1e-6},
        {1026, 3, 0, 0.0980665}, {1026, 4, 0, 0.1},          {1026, 5, 0, 0.101325},
        {1026, 6, 0, 0.006894757293168361}, {1026, 7, 0, 0.000133322387415},
        {1026, 8, 0, 0.101325 / 760},
        {1031, 0, 0, 1},      {1032, 0, 0, 1},
        // Mass flow in kg/h: 1 kg/min = 60 kg/h, 1 lb/h = 0.45359237 kg/h.
        {1070, 0, 0, 1},      {1070, 1, 0, 60},              {1070, 2, 0, 3600},
        {1070, 3, 0, 1000},   {1070, 4, 0, 0.45359237},
        // Av in 1e-6 m2: 1 cm2 = 100e-6 m2.
        {1071, 0, 0, 1},      {1071, 1, 0, 100},             {1071, 2, 0, 1e6},
    };
    int counted = 0;
    for (const OneUnit& c : units) {
        const std::string what = std::to_string(c.category) + "/" + std::to_string(c.unit);
        ExpectRelative(ConvertOne(c.category, c.unit, c.base, 1.0), c.inBase, 1e-14, what + " to base");
        ExpectRelative(ConvertOne(c.category, c.base, c.unit, c.inBase), 1.0, 1e-14, what + " from base");
        ++counted;
    }
    int expected = 0;
    for (const auto& q : murvell_test::kCalculatorQuantities) {
        expected += q.units;
        for (int a = 0; a < q.units; ++a)
            for (int b = 0; b < q.units; ++b)
                for (double v : {0.75, 123.456, -3.25}) {
                    const double back = ConvertOne(q.category, b, a, ConvertOne(q.category, a, b, v));
                    EXPECT_LE(std::fabs(back - v), 1e-12 * std::fabs(v)) << q.category << ": " << a << " via " << b;
                }
        TCommonUnitConvRec src = Rec(q.category, q.units, 1.0);
        TCommonUnitConvRec dst = Rec(q.category, 0);
        EXPECT_FALSE(Convert()(&src, &dst)) << "one past the last unit of " << q.category;
    }
    EXPECT_EQ(counted, expected) << "the table above covers every unit";
    // Between two of these quantities, between a free-air flow and a plain
    // one (the same factors, another quantity), or to the missing 1027:
    // refused.
    TCommonUnitConvRec src = Rec(1023, 1, 1.0);
    TCommonUnitConvRec dst = Rec(1024, 0);
    EXPECT_FALSE(Convert()(&src, &dst));
    src = Rec(1022, 2, 1.0);
    dst = Rec(1001, 2);
    EXPECT_FALSE(Convert()(&src, &dst));
    src = Rec(1027, 0, 1.0);
    dst = Rec(1027, 0);
    EXPECT_FALSE(Convert()(&src, &dst));
}

// A free-air flow converts between two of its units to the same number,
// bit for bit, as the plain flow between the same two units.
TEST(MurvellConversion, FreeAirFlowConvertsAsThePlainFlow) {
    for (int a = 0; a < kUnitCounts[1]; ++a)
        for (int b = 0; b < kUnitCounts[1]; ++b)
            for (double v : {0.001, 1.0, 306.66075, 123456.789}) {
                const double plain = ConvertOne(1001, a, b, v);
                EXPECT_EQ(ConvertOne(1022, a, b, v), plain) << a << " -> " << b << ": " << v;
            }
}

// Affine conversions keep their last digits: 20 degC is 68 degF exactly,
// and so on, as typed values and limits are shown with 15 digits.
TEST(MurvellConversion, AffineConversionsComeOutExactWhereTheDecimalsAre) {
    const struct {
        int category, from, to;
        double value, expected;
        const char* what;
    } exact[] = {
        {1002, 1, 3, 20.0, 68.0, "20 degC in degF"},
        {1002, 1, 3, -5.0, 23.0, "-5 degC in degF"},
        {1002, 3, 1, 140.0, 60.0, "140 degF in degC"},
        {1002, 1, 0, 20.0, 293.15, "20 degC in K"},
        {1000, 0, 9, 0.5, 0.601325, "0.5 MPa gauge in MPa abs"},
        {1000, 13, 4, 7.01325, 6.0, "7.01325 bar abs in bar gauge"},
    };
    for (const auto& w : exact)
        EXPECT_EQ(ConvertOne(w.category, w.from, w.to, w.value), w.expected) << w.what;
}

TEST(MurvellConversion, GaugeToGaugeAndAbsoluteToAbsoluteNeedNoAtmosphere) {
    // Units sharing a zero convert by factors alone: a tiny gauge pressure
    // keeps its full precision.
    ExpectRelative(ConvertOne(1000, 2, 0, 1.0), 1e-6, 1e-14, "1 Pa gauge in MPa gauge");
    ExpectRelative(ConvertOne(1000, 0, 2, 1e-6), 1.0, 1e-14, "1e-6 MPa gauge in Pa gauge");
    ExpectRelative(ConvertOne(1000, 11, 9, 1.0), 1e-6, 1e-14, "1 Pa abs in MPa abs");
}

struct Worked {
    int category, from, to;
    double value, expected;
    const char* what;
};

// Worked by hand from the definitions (psi = 6894.757293168361 Pa).
const Worked kWorked[] = {
    {1000, 0, 9, 0.5, 0.601325, "0.5 MPa gauge in MPa abs"},
    {1000, 0, 6, 0.5, 72.518868865104608, "0.5 MPa gauge in psi gauge"},
    {1000, 0, 14, 0.5, 87.214817640618056, "0.5 MPa gauge in psi abs"},
    {1000, 9, 14, 0.601325, 87.214817640618056, "0.601325 MPa abs in psi abs"},
    {1000, 14, 0, 87.214817640618056, 0.5, "87.2 psi abs in MPa gauge"},
    {1000, 6, 4, 100.0, 6.8947572931683613, "100 psi gauge in bar gauge"},
    {1000, 4, 1, -0.2, -20.0, "-0.2 bar gauge in kPa gauge"},
    {1000, 1, 10, -0.2, 101.125, "-0.2 kPa gauge in kPa abs"},
    {1000, 0, 10, 1.0, 1101.325, "1 MPa gauge in kPa abs"},
    {1000, 1, 0, 100.0, 0.1, "100 kPa gauge in MPa gauge"},
    {1000, 3, 9, 5.0, 0.5916575, "5 kgf/cm2 gauge in MPa abs"},
    {1000, 5, 14, 1.0, 14.695948775513449, "1 atm in psi abs"},
    {1000, 0, 8, 0.0, 760.0, "0 MPa gauge in Torr"},
    {1000, 0, 15, 0.0, 759.99989172561128, "0 MPa gauge in mmHg abs"},
    {1000, 7, 1, -1.0, -0.133322387415, "-1 mmHg gauge in kPa gauge"},
    {1000, 13, 4, 1.01325, 0.0, "1.01325 bar abs in bar gauge"},
    {1002, 1, 3, 20.0, 68.0, "20 degC in degF"},
    {1002, 1, 0, 20.0, 293.15, "20 degC in K"},
    {1002, 3, 0, 68.0, 293.15, "68 degF in K"},
    {1002, 1, 2, 20.0, 527.67, "20 degC in degR"},
    {1002, 3, 1, -40.0, -40.0, "-40 degF in degC"},
    {1002, 0, 3, 0.0, -459.67, "0 K in degF"},
    {1002, 3, 1, 212.0, 100.0, "212 degF in degC"},
    {1001, 0, 1, 1.0, 1000.0, "1 m3/min in l/min"},
    {1001, 0, 5, 1.0, 35.314666721488590, "1 m3/min in ft3/min"},
    {1001, 3, 4, 1.0, 3600.0, "1 m3/s in m3/h"},
    {1001, 5, 6, 1.0, 60.0, "1 ft3/min in ft3/h"},
    {1011, 1, 0, 1.0, 1000.0, "1 m/s in mm/s"},
    {1011, 1, 2, 1.0, 3.6, "1 m/s in km/h"},
    {1011, 5, 2, 1.0, 1.609344, "1 mile/h in km/h"},
    {1007, 7, 1, 1.0, 1e10, "1 km2 in cm2"},
    {1003, 7, 6, 1.0, 1760.0, "1 mile in yd"},
    {1003, 6, 4, 1.0, 36.0, "1 yd in in"},
    {1009, 3, 5, 1.0, 859.84522785898251, "1 kWh in kcal"},
    {1008, 2, 4, 1.0, 542.47603884074208, "1 PS in ft.lbf/s"},
    {1012, 2, 1, 60.0, 6.2831853071795865, "60 rpm in rad/s"},
    {1013, 1, 0, 3.1415926535897932, 180.0, "pi rad in deg"},
    {1015, 3, 4, 1.0, 12.0, "1 ft.lbf in in.lbf"},
    {1015, 1, 2, 1.0, 100000.0, "1 kgf.m in gf.cm"},
    {1016, 1, 2, 1.0, 100.0, "1 St in cSt"},
    {1017, 1, 2, 1.0, 100.0, "1 P in cP"},
    {1006, 3, 2, 1728.0, 1.0, "1728 lb/ft3 in lb/in3"},
    {1005, 2, 4, 1.0, 32.174048556430446, "1 lbf in pdl"},
    {1004, 3, 1, 1.0, 453.59237, "1 lb in g"},
    {1010, 6, 5, 1.0, 27.0, "1 yd3 in ft3"},
    {1014, 1, 2, 1.0, 32.174048556430446, "1 G in ft/s2"},
};

TEST(MurvellConversion, HandWorkedConversions) {
    for (const Worked& w : kWorked) {
        const double got = ConvertOne(w.category, w.from, w.to, w.value);
        if (w.expected == 0.0)
            EXPECT_LE(std::fabs(got), 1e-15) << w.what;
        else
            ExpectRelative(got, w.expected, 1e-13, w.what);
    }
}

TEST(MurvellConversion, AllFourNumbersAreConvertedAndTheUnitFieldsKept) {
    // bar gauge -> kPa abs: x bar(G) = 100 x + 101.325 kPa(abs).
    TCommonUnitConvRec src = {1000, 4, 1.0, 2.0, 3.0, 4.0};
    TCommonUnitConvRec dst = {1000, 10, 0.0, 0.0, 0.0, 0.0};
    ASSERT_TRUE(Convert()(&src, &dst));
    EXPECT_EQ(dst.Category, 1000);
    EXPECT_EQ(dst.Unit, 10);
    ExpectRelative(dst.CompanionA, 201.325, 1e-14, "A");
    ExpectRelative(dst.Value, 301.325, 1e-14, "value");
    ExpectRelative(dst.CompanionB, 401.325, 1e-14, "B");
    ExpectRelative(dst.CompanionC, 501.325, 1e-14, "C");
    // The source is only read.
    EXPECT_EQ(src.Unit, 4);
    EXPECT_EQ(src.CompanionA, 1.0);
    EXPECT_EQ(src.CompanionC, 4.0);

    // degF -> degC, each field on its own: default 68, value 32, minimum
    // -459.67, maximum 212.
    TCommonUnitConvRec f = {1002, 3, 68.0, 32.0, -459.67, 212.0};
    TCommonUnitConvRec c = {1002, 1, 0.0, 0.0, 0.0, 0.0};
    ASSERT_TRUE(Convert()(&f, &c));
    ExpectRelative(c.CompanionA, 20.0, 1e-13, "A");
    EXPECT_LE(std::fabs(c.Value), 1e-13);
    ExpectRelative(c.CompanionB, -273.15, 1e-13, "B");
    ExpectRelative(c.CompanionC, 100.0, 1e-13, "C");
}

TEST(MurvellConversion, SameUnitAndNoUnitChoiceCopyBitForBit) {
    const double odd = 0.1 + 0.2;  // not a short decimal
    struct Case {
        int category, from, to;
    } cases[] = {
        {1000, 6, 6}, {1002, 3, 3}, {1017, 4, 4},
        {1001, 1, 2}, {1010, 1, 2},  // litre and dm3 are one unit under two names
        {1020, 0, 0}, {1020, 3, 17}, {1020, 9999, 0},
    };
    for (const Case& c : cases) {
        TCommonUnitConvRec src = {c.category, c.from, -odd, odd, 1e300, -7.0};
        TCommonUnitConvRec dst = Rec(c.category, c.to);
        ASSERT_TRUE(Convert()(&src, &dst)) << c.category << ": " << c.from << " -> " << c.to;
        EXPECT_EQ(dst.CompanionA, -odd);
        EXPECT_EQ(dst.Value, odd);
        EXPECT_EQ(dst.CompanionB, 1e300);
        EXPECT_EQ(dst.CompanionC, -7.0);
    }
}

TEST(MurvellConversion, RefusalsLeaveTheDestinationUntouched) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        TCommonUnitConvRec src;
        int dstCategory, dstUnit;
        const char* what;
    } cases[] = {
        {{999, 0, 1, 1, 1, 1}, 999, 0, "category below the quantities"},
        {{1018, 0, 1, 1, 1, 1}, 1018, 0, "category after the quantities"},
        {{1019, 0, 1, 1, 1, 1}, 1019, 0, "unknown category 1019"},
        {{0, 0, 1, 1, 1, 1}, 0, 0, "category 0 of an empty item"},
        {{1000, 0, 1, 1, 1, 1}, 1001, 0, "pressure to flow"},
        {{1020, 0, 1, 1, 1, 1}, 1000, 0, "no unit choice to pressure"},
        {{1000, 9, 1, 1, 1, 1}, 1020, 0, "pressure to no unit choice"},
        {{1000, -1, 1, 1, 1, 1}, 1000, 0, "negative source unit"},
        {{1000, 0, 1, 1, 1, 1}, 1000, -1, "negative destination unit"},
        {{1020, 10000, 1, 1, 1, 1}, 1020, 0, "no unit choice beyond four digits"},
        {{1007, 7, 1, 1e308, 1, 1}, 1007, 1, "km2 to cm2 overflows"},
        {{1007, 0, 1e308, 1, 1, 1}, 1007, 2, "overflow in a companion"},
        {{1003, 0, 1, nan, 1, 1}, 1003, 2, "not a number"},
        {{1003, 0, 1, 1, 1, inf}, 1003, 2, "infinite companion"},
        {{1020, 0, 1, nan, 1, 1}, 1020, 0, "not a number without unit choice"},
    };
    for (const Case& c : cases) {
        TCommonUnitConvRec dst = {c.dstCategory, c.dstUnit, 11.0, 12.0, 13.0, 14.0};
        TCommonUnitConvRec before = dst;
        EXPECT_FALSE(Convert()(&c.src, &dst)) << c.what;
        EXPECT_EQ(std::memcmp(&dst, &before, sizeof dst), 0) << c.what;
    }
    // One past the last unit of every quantity is unknown, either way.
    for (int k = 0; k < 18; ++k) {
        TCommonUnitConvRec src = Rec(1000 + k, kUnitCounts[k], 1.0);
        TCommonUnitConvRec dst = Rec(1000 + k, 0);
        dst.Value = 12.0;
        EXPECT_FALSE(Convert()(&src, &dst)) << 1000 + k;
        EXPECT_EQ(dst.Value, 12.0);
        src.Unit = 0;
        dst.Unit = kUnitCounts[k];
        EXPECT_FALSE(Convert()(&src, &dst)) << 1000 + k;
        EXPECT_EQ(dst.Value, 12.0);
        dst.Unit = kUnitCounts[k] - 1;
        EXPECT_TRUE(Convert()(&src, &dst)) << 1000 + k;
    }
    TCommonUnitConvRec rec = Rec(1000, 0, 1.0);
    EXPECT_FALSE(Convert()(nullptr, &rec));
    EXPECT_FALSE(Convert()(&rec, nullptr));
}

}  // namespace
