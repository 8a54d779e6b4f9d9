// GET_UNITCONVERT and CHECK_CONVERTRANGE through the loaded library. The
// expected values are the stored factors applied by hand:
// base = value x FacIn + OffIn, result = (base + OffOut) x FacOut.
#include <cmath>
#include <cstring>
#include <limits>

#include "engine_library.h"

namespace {

enum Kind : int32_t { kPressure = 0, kFlow = 1, kTemperature = 2, kLength = 3 };

TUnitConvertRec Rec(double value, int32_t unit, double base = 0.0) {
  TUnitConvertRec r{};
  r.BaseValue = base;
  r.Value = value;
  r.UnitNo = unit;
  r.RangeMin = -7.0;  // markers: must survive GET_UNITCONVERT
  r.RangeMax = -8.0;
  return r;
}

int32_t Convert(const TUnitConvertRec& src, TUnitConvertRec& dst, int32_t kind) {
  static auto* f = TOLVEX_EXPORT(GET_UNITCONVERT);
  return f(&src, &dst, kind);
}

bool Check(TUnitConvertRec& rec, int32_t kind) {
  static auto* f = TOLVEX_EXPORT(CHECK_CONVERTRANGE);
  return f(&rec, kind);
}

bool SameBytes(const TUnitConvertRec& a, const TUnitConvertRec& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct ConvertCase {
  const char* name;
  int32_t kind, from;
  double value;
  int32_t to;
  double base, expected;
};

TEST(UnitConvert, ConvertsThroughTheBaseUnitWithTheStoredFactors) {
  const ConvertCase cases[] = {
      {"0 C to F", kTemperature, 1, 0.0, 3, 273.15, 32.00000003999994},
      {"212 F to C", kTemperature, 3, 212.0, 1, 212 * 0.555555556 + 255.3722222, 100.00000007200003},
      {"1 MPa gauge to kPa abs", kPressure, 0, 1.0, 10, 1.101325, 1101.325},
      {"100 kPa gauge to MPa gauge", kPressure, 1, 100.0, 0, 0.201325, 0.1},
      // psi gauge and psi absolute carry different input factors.
      {"100 psi gauge to psi abs", kPressure, 6, 100.0, 14, 100 * 0.006894754 + 0.101325, 114.69595025512001},
      {"100 psi abs to psi gauge", kPressure, 14, 100.0, 6, 100 * 0.00689475, 85.30398206999999},
      {"1 atm to mmHg gauge", kPressure, 5, 1.0, 7, 0.101325, 0.0},
      {"2 bar gauge to kgf/cm2 gauge", kPressure, 4, 2.0, 3, 0.301325, 2.0394324200000002},
      {"1000 ft3/h to m3/min", kFlow, 6, 1000.0, 0, 0.4719474432, 0.4719474432},
      // 2.5 in unit 1 to the kind's last unit, one row per remaining kind.
      {"flow", 1, 1, 2.5, 6, 0.0025, 5.297200007500001},
      {"length", 3, 1, 2.5, 7, 0.025, 1.5534275e-05},
      {"mass", 4, 1, 2.5, 3, 0.0025, 0.0055115610500000006},
      {"force", 5, 1, 2.5, 4, 24.516624999999998, 177.32923285286034},
      {"density", 6, 1, 2.5, 3, 2500.0, 156.0700275},
      {"area", 7, 1, 2.5, 7, 0.00025, 2.5e-10},
      {"power", 8, 1, 2.5, 5, 2500.0, 0.5971147415675},
      {"energy", 9, 1, 2.5, 5, 24.516624999999998, 0.0058556952803929235},
      {"volume", 10, 1, 2.5, 6, 0.0025, 0.0032698765475000003},
      {"velocity", 11, 1, 2.5, 5, 2500.0, 5.59234},
      {"angular velocity", 12, 1, 2.5, 2, 143.239448775, 23.87324151024648},
      {"angle, rad to rad through degrees", 13, 1, 2.5, 0, 143.239448775, 143.239448775},
      {"acceleration", 14, 1, 2.5, 3, 24.516624999999998, 2451.6625},
      {"torque", 15, 1, 2.5, 4, 24.516624999999998, 216.99059253830785},
      {"kinematic viscosity", 16, 1, 2.5, 2, 0.00025, 250.0},
      {"viscosity", 17, 1, 2.5, 4, 0.25, 0.00522136275},
  };
  for (const ConvertCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TUnitConvertRec src = Rec(c.value, c.from, 123.0);
    TUnitConvertRec dst = Rec(-1, c.to, -1);
    ASSERT_EQ(Convert(src, dst, c.kind), 0);
    EXPECT_DOUBLE_EQ(dst.BaseValue, c.base);
    EXPECT_DOUBLE_EQ(dst.Value, c.expected);
    EXPECT_EQ(dst.UnitNo, c.to);
    EXPECT_EQ(dst.RangeMin, -7.0);
    EXPECT_EQ(dst.RangeMax, -8.0);
  }
}

TEST(UnitConvert, TheOutputFactorIsStoredNotTheInverseOfTheInput) {
  // rad to degrees and back: 57.29577951 x 0.017453293 is not 1.
  TUnitConvertRec deg = Rec(0, 0), rad = Rec(0, 1);
  ASSERT_EQ(Convert(Rec(1.0, 1), deg, 13), 0);
  ASSERT_EQ(Convert(Rec(deg.Value, 0), rad, 13), 0);
  EXPECT_DOUBLE_EQ(rad.Value, 57.29577951 * 0.017453293);
  EXPECT_NE(rad.Value, 1.0);
}

TEST(UnitConvert, SameUnitCopiesTheSourceBitForBit) {
  const double values[] = {0.1 + 0.2, -0.101325, 1e300, 12345.678901234567};
  for (double v : values) {
    const TUnitConvertRec src = Rec(v, 0, 42.0);  // a base value that does not match
    TUnitConvertRec dst = Rec(9, 0, 9);
    ASSERT_EQ(Convert(src, dst, kPressure), 0);
    EXPECT_EQ(std::memcmp(&dst.Value, &src.Value, sizeof(double)), 0);
    EXPECT_EQ(dst.BaseValue, 42.0);  // not recomputed
  }
  TUnitConvertRec dst = Rec(9, 3, 9);
  ASSERT_EQ(Convert(Rec(5.0, 3, 0.0), dst, kLength), 0);
  EXPECT_EQ(dst.BaseValue, 0.0);  // a caller passing 0 gets 0 back
  EXPECT_EQ(dst.Value, 5.0);
}

// Each unit's output factor is stored to about seven digits as the inverse
// of its input factor, and the offsets of one unit cancel: a trip to the
// base unit and back returns the value to within that precision, which
// catches a mistyped digit anywhere in the table.
TEST(UnitConvert, EveryUnitRoundTripsThroughItsBaseUnit) {
  const int32_t unitCount[18] = {16, 7, 4, 8, 4, 5, 4, 8, 6, 6, 7, 6, 3, 2, 4, 5, 3, 5};
  for (int32_t kind = 0; kind < 18; ++kind) {
    const int32_t baseUnit = kind == kPressure ? 9 : 0;
    for (int32_t unit = 0; unit < unitCount[kind]; ++unit) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " unit " << unit);
      TUnitConvertRec base = Rec(0, baseUnit), back = Rec(0, unit);
      ASSERT_EQ(Convert(Rec(10.0, unit), base, kind), 0);
      if (unit != baseUnit) { EXPECT_EQ(base.Value, base.BaseValue); }
      ASSERT_EQ(Convert(Rec(base.Value, baseUnit), back, kind), 0);
      EXPECT_NEAR(back.Value, 10.0, 10.0 * 3e-6);
    }
  }
}

struct MinimumCase {
  const char* name;
  int32_t kind, unit;
  double minimum;
  double base;  // the minimum in the base unit
};

// Exactly at the minimum passes both calls; the next double below fails
// both, with the unit's limits reported by the range check. The minimum is
// absolute zero except for bar and kgf/cm2 gauge, which stop at 0 gauge.
TEST(UnitConvert, TheMinimumIsInclusiveAndChecked) {
  const MinimumCase cases[] = {
      {"MPa gauge", kPressure, 0, -0.101325, 0},
      {"Pa gauge", kPressure, 2, -101325, 0},
      {"psi gauge", kPressure, 6, -14.6959551, 0},
      {"mmHg gauge", kPressure, 7, -760, 0},
      {"bar gauge", kPressure, 4, 0, 0.101325},
      {"kgf/cm2 gauge", kPressure, 3, 0, 0.101325},
      {"MPa abs", kPressure, 9, 0, 0},
      {"C", kTemperature, 1, -273.15, 0},
      {"F", kTemperature, 3, -459.67, 0},
      {"K", kTemperature, 0, 0, 0},
      {"m3/min", kFlow, 0, 0, 0},
      {"Pa s", 17, 4, 0, 0},
  };
  for (const MinimumCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t other = c.unit == 0 ? 1 : 0;
    TUnitConvertRec at = Rec(c.minimum, c.unit), dst = Rec(77, other, 77);
    EXPECT_TRUE(Check(at, c.kind));
    EXPECT_EQ(at.RangeMin, 0.0);
    EXPECT_EQ(at.RangeMax, 0.0);
    EXPECT_EQ(Convert(at, dst, c.kind), 0);
    EXPECT_NEAR(dst.BaseValue, c.base, 3e-6);

    TUnitConvertRec below = Rec(std::nextafter(c.minimum, -INFINITY), c.unit);
    const TUnitConvertRec untouched = dst = Rec(77, other, 77);
    EXPECT_EQ(Convert(below, dst, c.kind), -4);
    EXPECT_TRUE(SameBytes(dst, untouched));
    EXPECT_FALSE(Check(below, c.kind));
    EXPECT_EQ(below.RangeMin, c.minimum);
    EXPECT_EQ(below.RangeMax, 999999999.0);
  }
}

TEST(UnitConvert, BarGaugeBelowZeroFailsAlthoughItsAbsolutePressureIsPositive) {
  TUnitConvertRec v = Rec(-0.2, 4), dst = Rec(0, 13);
  EXPECT_EQ(Convert(v, dst, kPressure), -4);
  EXPECT_FALSE(Check(v, kPressure));
  EXPECT_EQ(v.RangeMin, 0.0);
  EXPECT_EQ(v.RangeMax, 999999999.0);
}

TEST(UnitConvert, TheMaximumIsCheckedOnlyByTheRangeCheck) {
  TUnitConvertRec big = Rec(1e9, 1), dst = Rec(0, 2);
  EXPECT_EQ(Convert(big, dst, kTemperature), 0);
  EXPECT_DOUBLE_EQ(dst.Value, (1e9 + 273.15) * 1.8);  // degrees R
  EXPECT_FALSE(Check(big, kTemperature));
  EXPECT_EQ(big.RangeMin, -273.15);
  EXPECT_EQ(big.RangeMax, 999999999.0);

  // Every unit of every kind has the same maximum, inclusive.
  const int32_t lastUnit[18] = {15, 6, 3, 7, 3, 4, 3, 7, 5, 5, 6, 5, 2, 1, 3, 4, 2, 4};
  for (int32_t kind = 0; kind < 18; ++kind) {
    TUnitConvertRec top = Rec(999999999.0, lastUnit[kind]);
    top.RangeMin = top.RangeMax = 5;
    EXPECT_TRUE(Check(top, kind)) << kind;
    EXPECT_EQ(top.RangeMin, 0.0);  // cleared even when in range
    EXPECT_EQ(top.RangeMax, 0.0);
    TUnitConvertRec over = Rec(std::nextafter(999999999.0, INFINITY), lastUnit[kind]);
    EXPECT_FALSE(Check(over, kind)) << kind;
    EXPECT_EQ(over.RangeMax, 999999999.0);
  }
}

TEST(UnitConvert, AKindOutsideTheTableFails) {
  for (int32_t kind : {18, -1, 1000}) {
    SCOPED_TRACE(kind);
    TUnitConvertRec src = Rec(1, 0), dst = Rec(2, 1, 3);
    const TUnitConvertRec before = dst;
    EXPECT_EQ(Convert(src, dst, kind), -1);
    EXPECT_TRUE(SameBytes(dst, before));
    src.RangeMin = src.RangeMax = 5;
    EXPECT_FALSE(Check(src, kind));
    EXPECT_EQ(src.RangeMin, 0.0);
    EXPECT_EQ(src.RangeMax, 0.0);
  }
}

// A unit number the kind does not have is refused before anything is
// written, by both calls.
TEST(UnitConvert, AUnitNumberOutsideTheKindsListFailsAndWritesNothing) {
  struct Bad {
    int32_t kind, from, to;
  };
  const Bad cases[] = {{kPressure, 16, 0}, {kPressure, 0, 16}, {kTemperature, 4, 1},
                       {kTemperature, 1, 4}, {13, 2, 0},       {kFlow, -1, 0},
                       {kFlow, 0, -1},       {17, 0, 1 << 30}};
  for (const Bad& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << ": " << c.from << " -> " << c.to);
    TUnitConvertRec src = Rec(1, c.from), dst = Rec(2, c.to, 3);
    const TUnitConvertRec before = dst;
    EXPECT_EQ(Convert(src, dst, c.kind), -1);
    EXPECT_TRUE(SameBytes(dst, before));
  }
  for (int32_t unit : {16, -1, 4}) {
    TUnitConvertRec rec = Rec(-1e12, unit);  // would be out of range too
    const TUnitConvertRec before = rec;
    EXPECT_FALSE(Check(rec, kTemperature));
    EXPECT_TRUE(SameBytes(rec, before));
  }
}

TEST(UnitConvert, TheMinimumIsTestedBeforeTheDestinationUnit) {
  TUnitConvertRec dst = Rec(2, 99, 3);
  EXPECT_EQ(Convert(Rec(-300, 1), dst, kTemperature), -4);
}

TEST(UnitConvert, FaultsAreReportedByStage) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN value cannot be compared with the minimum: a lookup fault.
  TUnitConvertRec dst = Rec(2, 1, 3);
  const TUnitConvertRec before = dst;
  EXPECT_EQ(Convert(Rec(nan, 0), dst, kPressure), -2);
  EXPECT_TRUE(SameBytes(dst, before));

  // Overflow in the second product: -3 with the base value already written.
  dst = Rec(2, 11, 3);
  EXPECT_EQ(Convert(Rec(1e305, 9), dst, kPressure), -3);
  EXPECT_EQ(dst.BaseValue, 1e305);
  EXPECT_EQ(dst.Value, 2.0);

  // Overflow in the first product (m/s to mm/s): -3 with nothing written.
  dst = Rec(2, 0, 3);
  EXPECT_EQ(Convert(Rec(std::numeric_limits<double>::max(), 1), dst, 11), -3);
  EXPECT_EQ(dst.BaseValue, 3.0);
  EXPECT_EQ(dst.Value, 2.0);
  EXPECT_EQ(Convert(Rec(INFINITY, 2), dst, kLength), -3);
  EXPECT_EQ(dst.BaseValue, 3.0);
  EXPECT_EQ(dst.Value, 2.0);

  // The same unit copies, but a copy that is not finite is no result (an
  // infinite value or base value once came back with 0): -3, nothing written.
  for (const TUnitConvertRec& src : {Rec(INFINITY, 2), Rec(5, 2, -INFINITY), Rec(5, 2, nan)}) {
    dst = Rec(2, 2, 3);
    EXPECT_EQ(Convert(src, dst, kLength), -3);
    EXPECT_EQ(dst.BaseValue, 3.0);
    EXPECT_EQ(dst.Value, 2.0);
  }

  // The range check traps nothing: NaN is simply out of range.
  TUnitConvertRec n = Rec(nan, 0);
  EXPECT_FALSE(Check(n, kPressure));
  EXPECT_EQ(n.RangeMin, -0.101325);
}

TEST(UnitConvert, NullRecordsAreRefused) {
  TUnitConvertRec r = Rec(1, 0);
  EXPECT_EQ(TOLVEX_EXPORT(GET_UNITCONVERT)(nullptr, &r, 0), -1);
  EXPECT_EQ(TOLVEX_EXPORT(GET_UNITCONVERT)(&r, nullptr, 0), -1);
  EXPECT_FALSE(TOLVEX_EXPORT(CHECK_CONVERTRANGE)(nullptr, 0));
}

TEST(UnitConvert, RepeatedCallsGiveTheSameResult) {
  const TUnitConvertRec src = Rec(37.5, 1);
  TUnitConvertRec a = Rec(0, 3), b = Rec(0, 3);
  ASSERT_EQ(Convert(src, a, kTemperature), 0);
  ASSERT_EQ(Convert(src, b, kTemperature), 0);
  EXPECT_TRUE(SameBytes(a, b));
}

}  // namespace
