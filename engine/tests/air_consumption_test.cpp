// GET_KUUKISYOUHI through the loaded library, against values worked from
// the consumption formulas by hand (tube d2 pi/4 L P/0.1 1e-3; chambers at
// absolute pressure ratio (P + 0.1)/0.1; nozzle 120 S Pa, S = 0.9 pi/4 d2).
#include <cmath>
#include <limits>

#include "engine_library.h"

namespace {

TKuukiSyouhiInRec Actuator(int32_t kind, int32_t cylType, int32_t gripType) {
  TKuukiSyouhiInRec r{};
  r.Kind = kind;
  r.CylinderType = cylType;
  r.GripperType = gripType;
  r.AmbientTemp = 20;
  r.SystemCount = 2;
  r.ActuatingCycle = 3;
  r.TubeDiaLeft = 4;
  r.TubeLenLeft = 1;
  r.TubeDiaRight = 6;
  r.TubeLenRight = 2;
  r.SupplyPressLeft = 0.5;
  r.SupplyPressRight = 0.4;
  r.Bore = 40;
  r.RodDia = 16;
  r.Stroke = 100;
  r.VolumeLeft = 50;
  r.VolumeRight = 40;
  // Nozzle fields set to values that must not matter for kinds 0 to 2.
  r.NozzleDia = 9;
  r.NozzlePress = 0.7;
  r.BlowTime = 9;
  r.NozzleCount = 9;
  return r;
}

TKuukiSyouhiInRec Nozzle(double dia, double press, double temp, double blow, int32_t count) {
  TKuukiSyouhiInRec r = Actuator(3, 0, 0);
  r.NozzleDia = dia;
  r.NozzlePress = press;
  r.AmbientTemp = temp;
  r.BlowTime = blow;
  r.NozzleCount = count;
  return r;
}

int32_t Call(const TKuukiSyouhiInRec& in, double& out) {
  static auto* f = TOLVEX_EXPORT(GET_KUUKISYOUHI);
  return f(&in, &out);
}

struct Case {
  const char* name;
  TKuukiSyouhiInRec in;
  double expected;
};

// Per cycle with T = 20 (factor 1): left tube 16 pi/4 x 5 x 1e-3 =
// 0.0628319, right tube 36 pi/4 x 2 x 4 x 1e-3 = 0.2261947; rL = 6, rR = 5,
// D2 = 1600, D2 - d2 = 1344; cylinder term 1e-6 A pi/4 x 100; x 3 cycles x 2.
TEST(AirConsumption, MatchesHandWorkedValuesForEveryKindAndType) {
  const Case cases[] = {
      {"cyl0 double acting", Actuator(0, 0, 0), 9.30414080287153},
      {"cyl1 double rod", Actuator(0, 1, 0), 8.700955013382291},
      {"cyl2 right side only", Actuator(0, 2, 0), 5.127079210658542},
      {"cyl3 left side only", Actuator(0, 3, 0), 4.177061592212988},
      {"cyl4 twice type 0", Actuator(0, 4, 0), 16.874122460961495},
      {"cyl5 twice type 1", Actuator(0, 5, 0), 15.667750881983018},
      {"cyl6 full bore both sides", Actuator(0, 6, 0), 10.02796375025862},
      {"cyl7 unknown type: tubes only", Actuator(0, 7, 0), 1.7341591447815659},
      {"rotary", Actuator(1, 3, 2), 4.734159144781566},
      {"gripper double acting", Actuator(2, 0, 0), 4.734159144781566},
      {"gripper normally open", Actuator(2, 0, 1), 2.1769911184307755},
      {"gripper normally closed", Actuator(2, 0, 2), 2.5571680263507908},
      {"gripper unknown type", Actuator(2, 0, 3), 0.0},
      // Choked: Pa = 0.6, r = 1/6; pi/4 x 0.9 x 120 x 0.6 x 2/60 x 3 x 2 x 3.
      {"nozzle choked", Nozzle(1, 0.5, 20, 2, 3), 30.536280592892787},
      // r = 0.1/0.2 = 0.5 exactly still counts as choked: term = Pa = 0.2.
      {"nozzle at r = 0.5", Nozzle(1, 0.1, 20, 2, 3), 10.17876019763093},
      // r = 2/3: term 0.15 x sqrt(1 - (1/3)^2).
      {"nozzle subsonic", Nozzle(1, 0.05, 20, 2, 3), 7.197470359816554},
      // T = -50: factor sqrt(293/223).
      {"nozzle cold", Nozzle(2, 0.5, -50, 1.5, 1), 35.002375236971076},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double out = -999;
    ASSERT_EQ(Call(c.in, out), 0);
    EXPECT_NEAR(out, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected)));
  }
}

TEST(AirConsumption, TemperatureScalesActuatorTerms) {
  TKuukiSyouhiInRec in = Actuator(0, 0, 0);
  in.AmbientTemp = 30;  // factor 293/303 on every term
  double out = 0;
  ASSERT_EQ(Call(in, out), 0);
  EXPECT_NEAR(out, 8.997073449641448, 1e-12);
}

TEST(AirConsumption, TypeTwoIgnoresTheLeftTube) {
  TKuukiSyouhiInRec a = Actuator(0, 2, 0), b = a;
  b.TubeDiaLeft = 12;
  b.TubeLenLeft = 30;
  b.SupplyPressLeft = 0.9;  // only rL changes too, which type 2 does not use
  double ra = 0, rb = 1;
  ASSERT_EQ(Call(a, ra), 0);
  ASSERT_EQ(Call(b, rb), 0);
  EXPECT_EQ(ra, rb);
}

TEST(AirConsumption, TypeFourDoublesTheActuatorTermOnly) {
  TKuukiSyouhiInRec t0 = Actuator(0, 0, 0), t4 = Actuator(0, 4, 0), tubes = Actuator(0, 7, 0);
  double r0 = 0, r4 = 0, rt = 0;
  ASSERT_EQ(Call(t0, r0), 0);
  ASSERT_EQ(Call(t4, r4), 0);
  ASSERT_EQ(Call(tubes, rt), 0);
  EXPECT_NEAR(r4 - rt, 2 * (r0 - rt), 1e-12);
}

TEST(AirConsumption, AbsoluteZeroGivesZeroForActuatorsAndFailsForNozzles) {
  for (int32_t kind : {0, 1, 2}) {
    TKuukiSyouhiInRec in = Actuator(kind, 0, 0);
    in.AmbientTemp = -273;
    double out = -1;
    EXPECT_EQ(Call(in, out), 0) << kind;
    EXPECT_EQ(out, 0.0) << kind;
  }
  double out = 123;
  EXPECT_EQ(Call(Nozzle(1, 0.5, -273, 1, 1), out), -1);
  EXPECT_EQ(Call(Nozzle(1, 0.5, -300, 1, 1), out), -1);
  EXPECT_EQ(out, 123);
}

TEST(AirConsumption, ZeroCountsGiveZero) {
  for (int32_t kind : {0, 1, 2, 3}) {
    for (bool systems : {true, false}) {
      TKuukiSyouhiInRec in = kind == 3 ? Nozzle(1, 0.5, 20, 1, 1) : Actuator(kind, 0, 0);
      (systems ? in.SystemCount : in.ActuatingCycle) = 0;
      double out = -1;
      EXPECT_EQ(Call(in, out), 0);
      EXPECT_EQ(out, 0.0);
    }
  }
}

TEST(AirConsumption, FailuresLeaveTheResultUnwritten) {
  const double inf = std::numeric_limits<double>::infinity();
  TKuukiSyouhiInRec unknownKind = Actuator(4, 0, 0);
  TKuukiSyouhiInRec negativeKind = Actuator(-1, 0, 0);
  // Below atmospheric the subsonic root turns negative: 0.1/0.05 = 2.
  TKuukiSyouhiInRec vacuum = Nozzle(1, -0.05, 20, 1, 1);
  TKuukiSyouhiInRec overflow = Actuator(0, 0, 0);
  overflow.Bore = 1e200;
  TKuukiSyouhiInRec infinite = Nozzle(inf, 0.5, 20, 1, 1);
  TKuukiSyouhiInRec nan = Actuator(1, 0, 0);
  nan.VolumeLeft = std::nan("");
  for (const TKuukiSyouhiInRec* in : {&unknownKind, &negativeKind, &vacuum, &overflow, &infinite, &nan}) {
    double out = 42;
    EXPECT_EQ(Call(*in, out), -1);
    EXPECT_EQ(out, 42);
  }
}

// The counts are multipliers the engine takes as they come (the window
// validates them): any count multiplies the consumption, and a negative one
// gives a negative consumption, as the formula does. Per system and cycle
// the cases of the table above give 9.304.../6 (cylinder type 0) and, per
// nozzle, 30.536.../18 (3 nozzles, 2 systems, 3 cycles).
TEST(AirConsumption, CountsMultiplyWhateverTheyAre) {
  const double actuator = 9.30414080287153 / 6, nozzle = 30.536280592892787 / 18;
  struct Counted {
    const char* name;
    TKuukiSyouhiInRec in;
    int32_t systems, cycles, nozzles;
    double expected;
  } const cases[] = {
      {"many systems", Actuator(0, 0, 0), 20000, 1, 9, actuator * 20000},
      {"many cycles", Actuator(0, 0, 0), 2, 2000000, 9, actuator * 4000000},
      {"many nozzles", Nozzle(1, 0.5, 20, 2, 3), 2, 3, 5000, nozzle * 30000},
      {"largest counts", Actuator(0, 0, 0), INT32_MAX, INT32_MAX, 9, actuator * INT32_MAX * INT32_MAX},
      {"largest nozzle counts", Nozzle(1, 0.5, 20, 2, 3), INT32_MAX, 3, INT32_MAX, nozzle * INT32_MAX * 3 * INT32_MAX},
      {"negative systems", Actuator(0, 0, 0), -1, 3, 9, actuator * -3},
      {"negative cycles", Actuator(0, 0, 0), 2, -3, 9, actuator * -6},
      {"lowest count", Actuator(0, 0, 0), INT32_MIN, 3, 9, actuator * 3 * INT32_MIN},
      {"negative nozzles", Nozzle(1, 0.5, 20, 2, 3), 2, 3, -3, nozzle * -18},
      // Kinds 0 to 2 do not read the nozzle count.
      {"actuator ignores the nozzle count", Actuator(0, 0, 0), 2, 3, -5, actuator * 6},
  };
  for (Counted c : cases) {
    SCOPED_TRACE(c.name);
    c.in.SystemCount = c.systems;
    c.in.ActuatingCycle = c.cycles;
    c.in.NozzleCount = c.nozzles;
    double out = 42;
    ASSERT_EQ(Call(c.in, out), 0);
    EXPECT_NEAR(out, c.expected, 1e-12 * std::fabs(c.expected));
  }
}

TEST(AirConsumption, NozzleAtExactlyMinusPointOneIsNotADivisionByZero) {
  // r is taken as 0 (choked) and the flow pressure term is Pa = 0.
  double out = 1;
  EXPECT_EQ(Call(Nozzle(1, -0.1, 20, 1, 1), out), 0);
  EXPECT_EQ(out, 0.0);
}

TEST(AirConsumption, RepeatedCallsGiveTheSameResult) {
  const TKuukiSyouhiInRec in = Actuator(0, 5, 0);
  double a = 0, b = 0;
  ASSERT_EQ(Call(in, a), 0);
  ASSERT_EQ(Call(in, b), 0);
  EXPECT_EQ(a, b);
}

}  // namespace
