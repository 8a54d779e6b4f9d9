// GET_ZOUATUBEN_CYLQ and GET_ZOUATUBEN_CHECK through the loaded library;
// the booster characteristics white-box. Expected flows come from the
// parabola p(Q) = d + m Q + o Q2 through the characteristic points, worked
// by hand from the tables' pairs for each case.
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "booster.h"
#include "debug_log.h"
#include "engine_library.h"
#include "placed_record.h"

namespace {

constexpr double kPi = std::numbers::pi;

TZouatubenRec Cylinder(int32_t type, int32_t side) {
  TZouatubenRec r{};
  r.CylType = type, r.Side = side;
  r.Bore = 50, r.RodDia = 20, r.Stroke = 200;
  r.Press = 0.5;  // absolute ratio 6
  return r;
}

TEST(Booster, StrokeVolumeByCylinderTypeAndSide) {
  const double full = 1e-6 * 2500 * kPi / 4 * 200 * 6;     // 2.35619
  const double annulus = 1e-6 * 2100 * kPi / 4 * 200 * 6;  // 1.97920
  const struct {
    int32_t type, side;
    double v;
  } cases[] = {
      {0, 0, full},        {0, 1, annulus},     {0, 2, annulus}, {1, 0, annulus}, {2, 1, full},
      {3, 0, annulus},     {4, 0, 2 * full},    {4, 1, 2 * annulus}, {5, 0, 2 * annulus},
      {6, 1, full},
  };
  auto* f = TOLVEX_EXPORT(GET_ZOUATUBEN_CYLQ);
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " side " + std::to_string(c.side));
    const TZouatubenRec r = Cylinder(c.type, c.side);
    double v = -1;
    ASSERT_EQ(f(&r, &v), 0);
    EXPECT_NEAR(v, c.v, 1e-13);
  }
  for (int32_t type : {-1, 7}) {
    const TZouatubenRec r = Cylinder(type, 0);
    double v = -1;
    EXPECT_EQ(f(&r, &v), -1);
    EXPECT_EQ(v, -1);
  }
}

TEST(BoosterCharacteristic, PressuresAndFlowsFollowTheTables) {
  using namespace tolvex::booster;
  // Model 0 at x = 0.5 by the first branch (4x) and just above by the second.
  EXPECT_EQ(P0(0, 0.5), 2.0);
  EXPECT_EQ(P0(0, 0.5000001), 2.0);
  EXPECT_DOUBLE_EQ(P0(4, 0.8), 1.6);
  EXPECT_EQ(P0(4, 0.9), 1.6);
  EXPECT_DOUBLE_EQ(P1(2, 0.5), 0.75);
  EXPECT_DOUBLE_EQ(P1(3, 0.6), 0.8);  // 0.6 + 0.4 x 0.5
  EXPECT_DOUBLE_EQ(P1(1, 0.6), 0.9);
  // Segment ends belong to the lower segment; the first is closed at 0.1.
  EXPECT_DOUBLE_EQ(Qf(0, 0.1), 98.65721186 * 0.1 + 4.35957436);
  EXPECT_DOUBLE_EQ(Qf(0, 0.2), 98.65721186 * 0.2 + 4.35957436);
  EXPECT_DOUBLE_EQ(Qg(0, 0.75), 133.34640211 * 0.75 + 1.82673436);
  EXPECT_DOUBLE_EQ(Qg(0, 0.76), 201.81261215 * 0.76 - 49.52292317);
  EXPECT_DOUBLE_EQ(Qf(1, 0.72), 358.15422583 * 0.72 - 58.35552708);
  EXPECT_DOUBLE_EQ(Qf(2, 0.45), 1314.2894947 * 0.45 + 11.99712737);
  EXPECT_DOUBLE_EQ(Qg(3, 0.95), -12964.82567432 * 0.95 + 12964.82567432);
  EXPECT_DOUBLE_EQ(Qg(4, 1.0), 403.24419907 + 1951.49741104);
  // Zero outside 0.1 .. 1.0 and for an unknown model.
  for (double x : {0.0999, 1.0000001, 1.05})
    EXPECT_EQ(P0(0, x) + P1(0, x) + Qf(0, x) + Qg(0, x), 0.0) << x;
  EXPECT_EQ(P0(5, 0.5) + P1(-1, 0.5) + Qf(5, 0.5) + Qg(5, 0.5), 0.0);
}

// A record for the check: model 0 fed at 0.5 MPa, 0.9 MPa required.
TZouatubenRec Check(int32_t checkMode, int32_t optionA, int32_t optionB, double q, int32_t n) {
  TZouatubenRec r{};
  r.CheckMode = checkMode, r.OptionA = optionA, r.OptionB = optionB;
  r.FIRST_PRESS = 0.5, r.Press = 0.9, r.USE_RYURYO_Q = q, r.MAX_DAISU = n;
  r.BoosterModel = 0;
  r.Side = 0, r.CylType = 0;
  r.Bore = 50, r.RodDia = 20, r.Stroke = 200, r.CylCount = 2;
  r.PushTime = 1, r.PushLimit = 3, r.PullTime = 1.2, r.PullLimit = 2;
  r.MaxTankPress = 0.95, r.MAX_SET_PRESS = 0.95, r.Z_MAX_B_R = 2;
  const double rr[5] = {1.0, 1.5, 2.0, 2.5, 3.0}, krr[5] = {0, 10, 25, 45, 70};
  for (int i = 0; i < 5; ++i) r.RR[i] = rr[i], r.KRR[i] = krr[i];
  r.RES_VALUE = r.RES_DAISU = -7;
  r.RES_1ST_USE_Q = r.RES_TANK_MIN_V = -7;
  return r;
}

void Table(TZouatubenRec& r, std::initializer_list<double> rr) {
  for (int i = 0; i < 5; ++i) r.RR[i] = rr.begin()[i];
}

int32_t Call(TZouatubenRec& r) {
  static auto* f = TOLVEX_EXPORT(GET_ZOUATUBEN_CHECK);
  return f(&r);
}

// Largest flow of one booster, by the verdict of the check without tank
// on either side of it.
TEST(Booster, FlowAtTheRequiredPressureMatchesTheParabola) {
  const struct {
    const char* name;
    int32_t model;
    double x, p, qmax;
  } cases[] = {
      // d 2, e 1, f = Qf, g = Qg of the 0.4..0.5 rows.
      {"model 0", 0, 0.5, 0.9, 49.38006273820181},
      {"model 2 above 0.5", 2, 0.6, 0.7, 894.0569837108552},
      {"model 4 at the 0.75 break", 4, 0.75, 1.0, 1678.0888713731206},
      // m > 0 there: the fall-back parabola with t = 2 x 45.
      {"model 1 rising at zero flow", 1, 0.1, 0.12, 48.53393005365425},
      {"model 3", 3, 0.35, 0.6, 633.3460467519266},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (double scale : {1 - 1e-9, 1 + 1e-9}) {
      TZouatubenRec r = Check(1, 0, 0, c.qmax * 3 * scale, 3);
      r.BoosterModel = c.model, r.FIRST_PRESS = c.x, r.Press = c.p;
      ASSERT_EQ(Call(r), 0);
      EXPECT_EQ(r.RES_VALUE, scale < 1 ? 1 : 0);
    }
  }
}

TEST(Booster, CheckWithoutTank) {
  // n Qmax = 98.76; the inlet draws q x 0.95 / 0.5 x 1.1 (Z x P1 = 1.0 is
  // above the set pressure 0.95).
  const struct {
    const char* name;
    TZouatubenRec rec;
    int32_t value, daisu;
    double inlet;
  } cases[] = {
      {"mode 1 fits", Check(1, 1, 0, 90, 2), 1, 2, 188.1},
      {"mode 0 option A 0 fits", Check(0, 0, 0, 98.76, 2), 1, 2, 98.76 * 2.09},
      {"mode 0 options 1 1 too little", Check(0, 1, 1, 98.77, 2), 0, -7, -7},
      {"tank mode, enough without", Check(0, 1, 0, 90, 2), 9, -7, 188.1},
      {"other mode, enough without", Check(2, 0, 0, 90, 2), 9, -7, 188.1},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Call(c.rec), 0);
    EXPECT_EQ(c.rec.RES_VALUE, c.value);
    EXPECT_EQ(c.rec.RES_DAISU, c.daisu);
    EXPECT_NEAR(c.rec.RES_1ST_USE_Q, c.inlet, 1e-9);
    EXPECT_EQ(c.rec.RES_TANK_MIN_V, -7);
  }
  TZouatubenRec belowSet = Check(1, 0, 0, 90, 2);
  belowSet.Z_MAX_B_R = 1.8;  // 0.9 <= 0.95: q x Z x 1.1
  EXPECT_EQ(Call(belowSet), 0);
  EXPECT_NEAR(belowSet.RES_1ST_USE_Q, 178.2, 1e-9);
}

TEST(Booster, TankVolumeCoversTheStrokeAndRefillsInTime) {
  // Qmax 49.38, n 2, Pb = min(2 x 0.5, 0.95) = 0.95. Push: V 3.92699 at
  // ratio 10, Qa = 471.24; V = (Qa - Qmax) / 60 / (0.05 x 9.9) = 14.2040.
  // Pull: annulus, Qb = 329.87 over 1.2 s: V = 11.3328. Refill table at
  // Rz 1.8 and Rpz 1.9: 19 and 22, so TCC = 3 / 2 x V / 10.
  const double vPush = 14.204001188561204, vPull = 11.3328147833829;
  const struct {
    const char* name;
    int32_t side;
    double pushLimit, pullLimit;
    int32_t code;
    double volume;
  } cases[] = {
      {"push", 0, 2.14, 0, 0, vPush},           // TCC 2.1306
      {"push refills too slowly", 0, 2.13, 0, -201, 0},
      {"pull", 1, 0, 1.7, 0, vPull},            // TCC 1.6999
      {"pull refills too slowly", 1, 0, 1.69, -202, 0},
      {"both: the smaller volume", 2, 2.14, 1.7, 0, vPull},
      {"both, push too slow", 2, 2.13, 1.7, -203, 0},
      {"both, pull too slow", 2, 2.14, 1.69, -203, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TZouatubenRec r = Check(0, 1, 0, 200, 2);
    r.Side = c.side, r.PushLimit = c.pushLimit, r.PullLimit = c.pullLimit;
    EXPECT_EQ(Call(r), c.code);
    EXPECT_EQ(r.Side, c.side);
    if (c.code == 0) {
      EXPECT_EQ(r.RES_VALUE, 1);
      EXPECT_EQ(r.RES_DAISU, 2);
      EXPECT_NEAR(r.RES_TANK_MIN_V, c.volume, 1e-12);
      EXPECT_NEAR(r.RES_1ST_USE_Q, 49.38006273820181 * 2.09, 1e-9);  // of Qmax
    } else {
      EXPECT_EQ(r.RES_VALUE, 0);
      EXPECT_EQ(r.RES_DAISU, -7);
      EXPECT_EQ(r.RES_TANK_MIN_V, -7);
    }
  }
}

TEST(Booster, FailuresReturnTheirCodes) {
  auto spoiled = [](void (*spoil)(TZouatubenRec&)) {
    TZouatubenRec r = Check(0, 1, 0, 200, 2);
    spoil(r);
    return r;
  };
  const struct {
    const char* name;
    TZouatubenRec rec;
    int32_t code;
  } cases[] = {
      {"pressure above the characteristic", spoiled([](TZouatubenRec& r) { r.Press = 2.5; }), 102},
      {"pressure above the reach of the parabola", spoiled([](TZouatubenRec& r) { r.Press = 5; }), 102},
      // The set pressure 0.9 does not exceed the required 0.9: no tank helps.
      {"set pressure not above the required", spoiled([](TZouatubenRec& r) { r.MAX_SET_PRESS = 0.9; }), 102},
      // Rz = 1.8, Rpz = 1.9.
      {"push ratio outside RR", spoiled([](TZouatubenRec& r) { Table(r, {1.85, 1.9, 2, 2.5, 3}); }), -301},
      {"both sides, push ratio outside RR",
       spoiled([](TZouatubenRec& r) { r.Side = 2, Table(r, {1.85, 1.9, 2, 2.5, 3}); }), -301},
      {"tank ratio outside RR", spoiled([](TZouatubenRec& r) { Table(r, {1, 1.2, 1.4, 1.6, 1.85}); }), -302},
      {"no boosters", spoiled([](TZouatubenRec& r) { r.MAX_DAISU = 0; }), -1},
      {"zero push time", spoiled([](TZouatubenRec& r) { r.PushTime = 0; }), -1},
      {"inlet above the characteristic", spoiled([](TZouatubenRec& r) { r.FIRST_PRESS = 1.05; }), -1},
      {"model 3 at 1.0: no parabola", spoiled([](TZouatubenRec& r) { r.BoosterModel = 3, r.FIRST_PRESS = 1.0; }), -1},
      {"unknown model", spoiled([](TZouatubenRec& r) { r.BoosterModel = 5; }), -1},
      {"unknown cylinder type", spoiled([](TZouatubenRec& r) { r.CylType = 7; }), -1},
      {"unknown side", spoiled([](TZouatubenRec& r) { r.Side = 3; }), -1},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Call(c.rec), c.code);
    EXPECT_NE(c.rec.RES_VALUE, 1);
    EXPECT_EQ(c.rec.RES_TANK_MIN_V, -7);
  }
}

// MAX_DAISU boosters of 49.380... dm3/min each at 0.9 MPa: the count
// multiplies that flow and divides the refill time, so any count of one
// booster or more is checked; none (negative counts too) is refused before
// anything is written (it once came back as "does not fit" with 0).
TEST(BoosterCheck, AnyBoosterCountIsChecked) {
  constexpr int32_t kUnset = -7;
  const struct {
    const char* name;
    int32_t checkMode, optionA, n;
    double q;
    int32_t code, value, count;
  } cases[] = {
      {"150 boosters: 7407.0 >= 7400", 1, 0, 150, 7400, 0, 1, 150},
      {"149 boosters: 7357.6 < 7400", 1, 0, 149, 7400, 0, 0, kUnset},
      {"largest count", 1, 0, INT32_MAX, 7400, 0, 1, INT32_MAX},
      {"one booster: 49.380 < 90", 1, 0, 1, 90, 0, 0, kUnset},
      {"no booster", 1, 0, 0, 90, -1, kUnset, kUnset},
      {"no booster for no flow", 1, 0, 0, 0, -1, kUnset, kUnset},
      {"negative count", 1, 0, -1, 90, -1, kUnset, kUnset},
      {"lowest count", 1, 0, INT32_MIN, 90, -1, kUnset, kUnset},
      {"with tank, 150 boosters need none", 0, 1, 150, 7400, 0, 9, kUnset},
      {"with tank, no booster", 0, 1, 0, 200, -1, kUnset, kUnset},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TZouatubenRec r = Check(c.checkMode, c.optionA, 0, c.q, c.n);
    EXPECT_EQ(Call(r), c.code);
    EXPECT_EQ(r.RES_VALUE, c.value);
    EXPECT_EQ(r.RES_DAISU, c.count);
    EXPECT_EQ(r.RES_TANK_MIN_V, kUnset);
    // 0.5 x 2 above the set pressure 0.95: Q x 0.95 / 0.5 x 1.1.
    if (c.value == 1 || c.value == 9) { EXPECT_NEAR(r.RES_1ST_USE_Q, c.q * 0.95 / 0.5 * 1.1, 1e-9); }
    if (c.code != 0) { EXPECT_EQ(r.RES_1ST_USE_Q, kUnset); }
  }
}

// The refill table is read wherever the record sits: the tank of both
// strokes.
TEST(BoosterCheck, SameResultAtEveryAddress) {
  TZouatubenRec rec = Check(0, 1, 0, 200, 2);
  rec.Side = 2;
  tolvex_test::ExpectSameAtEveryOffset(0, [&](int offset) {
    tolvex_test::Placed<TZouatubenRec> r(rec, offset);
    return tolvex_test::Outcome(Call(*r.get()), {r.Bytes()});
  });
}

// The trace goes to the hidden debug window of the engine (here the copy
// linked into the test program).
TEST(BoosterTrace, EachCheckAppendsItsLinesToTheDebugWindow) {
  TZouatubenRec r = Check(1, 0, 0, 90, 2);
  const std::size_t before = tolvex::Form2().Lines().size();
  ASSERT_EQ(GET_ZOUATUBEN_CHECK(&r), 0);
  const auto& lines = tolvex::Form2().Lines();
  ASSERT_EQ(lines.size(), before + 12);
  EXPECT_EQ(lines[before], std::string(79, '-'));
  EXPECT_EQ(lines[before + 1], "---GET_ZOUATUBEN_CHECK---");
  EXPECT_EQ(lines[before + 2].rfind("Q2nd =49.380062738", 0), 0u) << lines[before + 2];
  EXPECT_EQ(lines[before + 8], "InRec.RES_VALUE  =1");
  EXPECT_EQ(lines.back(), "InRec.RES_TANK_MIN_V  =-7");
}

}  // namespace
