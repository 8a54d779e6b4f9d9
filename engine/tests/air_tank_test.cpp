// GET_AIRTANK_VOLRANGE and GET_AIRTANK_RESULT through the loaded library,
// against the receiver formulas worked by hand: V = (Qu - Qs) x 0.1 / (P1 -
// P2) x t / 60, V2 = 0.1 / (P1 - P2) x Qs x t2 / 60; dP = |(Qs - Qu) t 0.1 /
// V / 60|, refill time dP x 60 x V / (0.1 Qs).
#include <cmath>

#include "engine_library.h"

namespace {

// Sentinel preset into every result field, so each test can tell a field the library wrote from
// one it left alone.
constexpr double kUnset = -999.0;

// Builds a receiver record with ConsumptionGiven = 1, so the library takes Consumption as given;
// the second time t2 defaults to 0, which mode 0 of VolRange refuses with -1.
TAirtankRec Rec(int32_t mode, double p1, double p2, double qs, double qu, double t, double t2 = 0) {
  TAirtankRec r{};
  r.Mode = mode;
  r.ConsumptionGiven = 1;
  r.PressHigh = p1;
  r.PressLow = p2;
  r.Supply = qs;
  r.Consumption = qu;
  r.Time = t;
  r.SupplyTime = t2;
  r.ResVolume = r.ResVolume2 = r.ResPress = r.ResTime = kUnset;
  return r;
}

// The export is looked up once, on the first call, and the pointer is kept in the static for every
// later call.
int32_t VolRange(TAirtankRec& r) {
  static auto* f = TOLVEX_EXPORT(GET_AIRTANK_VOLRANGE);
  return f(&r);
}

int32_t Result(TAirtankRec& r) {
  static auto* f = TOLVEX_EXPORT(GET_AIRTANK_RESULT);
  return f(&r);
}

TEST(AirTankVolRange, MatchesHandWorkedVolumes) {
  struct Case {
    const char* name;
    TAirtankRec in;
    double vol, vol2;
  } const cases[] = {
      // k = 0.1/0.2 = 0.5: 300 x 0.5 x 30/60 = 75; 0.5 x 200 x 60/60 = 100.
      {"mode 0", Rec(0, 0.7, 0.5, 200, 500, 30, 60), 75, 100},
      // 600 x 0.1/0.3 x 10/60; no second volume.
      {"mode 1, no supply", Rec(1, 0.7, 0.4, 0, 600, 10), 100.0 / 3.0, kUnset},
      {"mode 2", Rec(2, 0.6, 0.5, 100, 250, 120), 300, kUnset},
  };
  // Each case is copied first, because the call writes its results back into the record it is
  // given.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAirtankRec r = c.in;
    ASSERT_EQ(VolRange(r), 0);
    EXPECT_NEAR(r.ResVolume, c.vol, 1e-12 * c.vol);
    // Only mode 0 writes a second volume; modes 1 and 2 leave ResVolume2 at the sentinel.
    if (c.vol2 == kUnset) EXPECT_EQ(r.ResVolume2, kUnset);
    else EXPECT_NEAR(r.ResVolume2, c.vol2, 1e-12 * c.vol2);
    // VolRange writes volumes only, so the pressure and time results keep the sentinel.
    EXPECT_EQ(r.ResPress, kUnset);
    EXPECT_EQ(r.ResTime, kUnset);
  }
}

TEST(AirTankVolRange, ConsumptionFromCycleVolumeIsWrittenBack) {
  // 30 dm3 in 60 s = 30 dm3/min; then 20 x 0.1/0.1 x 60/60 = 20.
  TAirtankRec r = Rec(1, 0.6, 0.5, 10, 999, 60);
  // With ConsumptionGiven = 0 the library replaces Consumption by CycleVolume x 60 / Time (30 x 60
  // / 60 = 30 here), so the 999 passed in is discarded.
  r.ConsumptionGiven = 0;
  r.CycleVolume = 30;
  ASSERT_EQ(VolRange(r), 0);
  EXPECT_DOUBLE_EQ(r.Consumption, 30);
  EXPECT_DOUBLE_EQ(r.ResVolume, 20);
  // Written before the checks: equal to the supply it is refused afterwards.
  TAirtankRec eq = Rec(0, 0.6, 0.5, 30, 999, 60, 60);
  eq.ConsumptionGiven = 0;
  eq.CycleVolume = 30;
  EXPECT_EQ(VolRange(eq), -3);
  EXPECT_DOUBLE_EQ(eq.Consumption, 30);
}

// -3 marks consumption not above supply, or P1 below P2; in mode 0, equal pressures instead fail
// with -1 on the division by zero, and mode 0 also needs a supply, a second time and a P2 above
// zero.
TEST(AirTankVolRange, RefusedInputsLeaveTheResultsUnwritten) {
  struct Case {
    const char* name;
    TAirtankRec in;
    int32_t code;
  } const cases[] = {
      {"mode 0, consumption equal to supply", Rec(0, 0.7, 0.5, 300, 300, 30, 60), -3},
      {"mode 1, consumption equal to supply", Rec(1, 0.7, 0.5, 300, 300, 30), -3},
      {"mode 0, consumption below supply beats a bad pressure", Rec(0, -1, 0.5, 300, 100, 30, 60), -3},
      {"mode 0, P1 below P2", Rec(0, 0.5, 0.7, 200, 500, 30, 60), -3},
      {"mode 1, P1 equal to P2", Rec(1, 0.5, 0.5, 200, 500, 30), -3},
      {"mode 1, P1 below P2", Rec(1, 0.4, 0.7, 200, 500, 30), -3},
      {"mode 0, P1 equal to P2 divides by zero", Rec(0, 0.5, 0.5, 200, 500, 30, 60), -1},
      {"mode 0, no supply", Rec(0, 0.7, 0.5, 0, 500, 30, 60), -1},
      {"mode 0, no second time", Rec(0, 0.7, 0.5, 200, 500, 30, 0), -1},
      {"mode 0, P2 zero", Rec(0, 0.7, 0, 200, 500, 30, 60), -1},
      {"mode 1, negative supply", Rec(1, 0.7, 0.5, -1, 500, 30), -1},
      {"mode 1, time zero", Rec(1, 0.7, 0.5, 0, 500, 0), -1},
      {"mode 1, P2 negative", Rec(1, 0.7, -0.05, 0, 500, 30), -1},
      {"NaN consumption", Rec(1, 0.7, 0.5, 0, std::nan(""), 30), -1},
  };
  // Whatever the code, a refused call writes neither volume.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAirtankRec r = c.in;
    EXPECT_EQ(VolRange(r), c.code);
    EXPECT_EQ(r.ResVolume, kUnset);
    EXPECT_EQ(r.ResVolume2, kUnset);
  }
  // Deriving Consumption would divide by the zero time, so the call fails before writing it and
  // the given 500 remains.
  TAirtankRec noTime = Rec(1, 0.7, 0.5, 0, 500, 0);
  noTime.ConsumptionGiven = 0;
  noTime.CycleVolume = 30;
  EXPECT_EQ(VolRange(noTime), -1);  // CycleVolume x 60 / 0
  EXPECT_EQ(noTime.Consumption, 500);
}

TEST(AirTankResult, MatchesHandWorkedPressureAndRefillTime) {
  struct Case {
    const char* name;
    TAirtankRec in;
    double press, time;
  } const cases[] = {
      // dP = |(6000 - 15000) x 0.1 / 75 / 60| = 0.2; refill 0.2 x 60 x 75 / 20 = 45.
      {"mode 0", Rec(0, 0.7, 0, 200, 500, 30), 0.5, 45},
      {"supply above consumption still lowers the pressure", Rec(0, 0.7, 0, 500, 200, 30), 0.5, 18},
      {"mode 1 leaves the time", Rec(1, 0.7, 0, 200, 500, 30), 0.5, kUnset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAirtankRec r = c.in;
    // ResPress is PressHigh minus dP, 0.7 - 0.2 = 0.5 in each case, since dP is taken as an
    // absolute value whichever flow is larger; only the refill time changes with the supply, 45
    // against 18.
    r.TankVolume = 75;
    ASSERT_EQ(Result(r), 0);
    EXPECT_NEAR(r.ResPress, c.press, 1e-15);
    // Mode 1 gives no refill time, so ResTime keeps the sentinel.
    if (c.time == kUnset) EXPECT_EQ(r.ResTime, kUnset);
    else EXPECT_NEAR(r.ResTime, c.time, 1e-12);
    // Result writes no volume.
    EXPECT_EQ(r.ResVolume, kUnset);
  }
}

TEST(AirTankResult, FaultsReturnMinusOne) {
  TAirtankRec noTank = Rec(0, 0.7, 0, 200, 500, 30);
  // A zero tank volume would divide dP by zero: the call returns -1 and writes neither result.
  noTank.TankVolume = 0;
  EXPECT_EQ(Result(noTank), -1);
  EXPECT_EQ(noTank.ResPress, kUnset);
  EXPECT_EQ(noTank.ResTime, kUnset);
  // Mode 0 without supply cannot give a refill time.
  TAirtankRec noSupply = Rec(0, 0.7, 0, 0, 500, 30);
  noSupply.TankVolume = 75;
  EXPECT_EQ(Result(noSupply), -1);
  EXPECT_EQ(noSupply.ResTime, kUnset);
}

}  // namespace
