// GET_AIRBLOW_USECOUNT, GET_AIRBLOW_CALC and GET_AIRBLOW_SENTEI through the
// loaded library, against the jet formulas worked by hand: hole flow
// 84.823 d2 (P + 0.1) sqrt(293/(T + 273)) F; pipe C = pi/20 d2 /
// sqrt(0.0197 x / d^1.31 + 1), flow 540 C (P + 0.1) F; centre pressure P0 /
// (0.14 L/d + 0.3)^2 from L/d = 5 on; exit velocity 331 k choked, else 740 k
// sqrt(1 - r^0.286); jet radius d/2 (near) or 0.12278 L + d/2; profile
// P0 ((1 - (y/R)^1.5)^2 / (0.14 L/d + 0.3))^2 with R = 0.152 L + d/2.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine_library.h"
#include "temp_dir.h"
#include "guarded_array.h"
#include "placed_record.h"

namespace {

using tolvex_test::GuardedArray;

constexpr double kUnset = -999.0;

int32_t UseCount(double d, double L) {
  static auto* f = TOLVEX_EXPORT(GET_AIRBLOW_USECOUNT);
  return f(d, L);
}

TAirblowSenteiInRec Nozzle(int32_t type, double P0, double d, double x, double L, double T, double b) {
  TAirblowSenteiInRec r{};
  r.NozzleType = type;
  r.InletPress = P0;
  r.Diameter = d;
  r.PipeLength = x;
  r.Distance = L;
  r.AirTemp = T;
  r.CriticalRatio = b;
  r.TargetPress = 12345;  // not used by the jet calculation
  return r;
}

// An output record with its ten arrays, sized as the calculator sizes them.
struct JetOut {
  TAirblowSenteiOutRec out{};
  GuardedArray px, py, vx, vy, pp, ppy, pps, vp, vpy, vps;

  JetOut(int32_t curve, int32_t profile)
      : px(curve), py(curve), vx(curve), vy(curve), pp(profile), ppy(profile), pps(profile), vp(profile),
        vpy(profile), vps(profile) {
    out.AirConsumption = out.SolvedValue = kUnset;
    for (int k = 0; k < 3; ++k) out.SectionDist[k] = out.SectionPress[k] = out.SectionVel[k] = kUnset;
    out.CurvePoints = out.VelCurvePoints = curve;
    out.ProfilePoints = out.ProfileCapacity = profile;
    out.PressCurveX = px.data();
    out.PressCurveY = py.data();
    out.VelCurveX = vx.data();
    out.VelCurveY = vy.data();
    out.PressProfile = pp.data();
    out.PressProfileY = ppy.data();
    out.PressProfileSection = pps.data();
    out.VelProfile = vp.data();
    out.VelProfileY = vpy.data();
    out.VelProfileSection = vps.data();
  }
  int32_t Calc(const TAirblowSenteiInRec& in) {
    static auto* f = TOLVEX_EXPORT(GET_AIRBLOW_CALC);
    return f(&in, &out);
  }
  std::vector<const GuardedArray*> Arrays() const { return {&px, &py, &vx, &vy, &pp, &ppy, &pps, &vp, &vpy, &vps}; }
};

void ExpectNear(double actual, double expected, const char* what, int i = -1) {
  EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what << " [" << i << "]";
}

TEST(AirblowUseCount, CountsThreeSectionsOfTheJetRadiusInSteps) {
  struct Case {
    double d, L;
    int32_t count;
  } const cases[] = {
      {2, 8, 153},   // near: 1 / 0.02 in extended precision lies just below 50
      {3, 10, 156},  // near: 1.5 / 0.03 lies just above 50
      {2, 10, 303},  // L/d exactly 5 is far: 2.2278 / 0.022278 just below 100
      {1, 20, 306},  // far: 2.9556 / 0.029556 just above 100
      {0.5, 10, 306},
      {-2, 8, 0},                // near with a negative radius
      {0, 10, 0},                // L/d divides by zero
      {std::nan(""), 10, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(UseCount(c.d, c.L), c.count) << c.d << " " << c.L;
}

struct ProfileSample {
  int index;
  double press, y;
  int section;
  double vel;
};

struct CalcCase {
  const char* name;
  TAirblowSenteiInRec in;
  int32_t curvePoints;
  double Q;
  double dist[3], press[3], vel[3];
  std::vector<double> cx, cp, cv;
  int32_t profilePoints;
  std::vector<ProfileSample> profile;
};

const double kV20 = 342.9102606899462;  // 331 x sqrt(293/273), choked at 20 degrees C

const CalcCase kCalcs[] = {
    // L/d = 4: near field everywhere, flat profiles of 51 points from y = 0
    // to the radius 1 in steps of 0.02.
    {"near field, d 2 L 8", Nozzle(0, 0.5, 2, 0, 8, 20, 0.5), 4, 203.57520395261858,
     {8.0 / 3, 16.0 / 3, 8}, {0.5, 0.5, 0.5}, {kV20, kV20, kV20},
     {1e-05, 2.00001, 4.00001, 6.00001}, {0.5, 0.5, 0.5, 0.5}, {kV20, kV20, kV20, kV20}, 153,
     {{0, 0.5, 0, 1, kV20}, {1, 0.5, 0.02, 1, kV20}, {50, 0.5, 1.0000000000000004, 1, kV20},
      {51, 0.5, 0, 2, kV20}, {152, 0.5, 1.0000000000000004, 3, kV20}}},
    {"far field", Nozzle(0, 0.4, 1, 0, 100, 25, 0.3), 5, 42.05419453398497,
     {33.333333333333336, 66.66666666666667, 100},
     {0.01621548578892842, 0.0043102932196693025, 0.0019560858721697875},
     {69.62894078253751, 35.89865805051242, 24.183478267128415},
     {1e-05, 20.00001, 40.00001, 60.00001, 80.00001},
     {0.4, 0.041623271457848304, 0.011490945422854325, 0.005284712264029578, 0.0030245739327690985},
     {345.8237392199364, 111.55599452953035, 58.61417917967551, 39.74984868622393, 30.071625836492185}, 303,
     {{0, 0.01621548578892842, 0, 1, 69.62894078253751},
      {1, 0.016166933880146683, 0.04592666666666667, 1, 69.52462222074404},
      {37, 0.0077454862288806985, 1.6992866666666668, 1, 48.122607317264844},
      {100, 6.39680887088683e-05, 4.592666666666655, 1, 4.3732720445033735},
      {101, 0.0043102932196693025, 0, 2, 35.89865805051242},
      {201, 2.0247335033040933e-05, 8.685333333333327, 2, 2.4604171255086476},
      {302, 9.755985636797184e-06, 12.77799999999997, 3, 1.7078919155105365}}},
    // r = 0.1/0.15 above b: subsonic flow and 740 k sqrt(1 - r^0.286).
    {"subsonic nozzle", Nozzle(0, 0.05, 1.5, 0, 30, 20, 0.5), 3, 26.990513849312077, {10, 20, 30},
     {0.03287070854638422, 0.010650887573964495, 0.005202913631633715},
     {205.68121459466573, 117.08007600004049, 81.8301606451896}, {1e-05, 10.00001, 20.00001},
     {0.05, 0.03287065879617911, 0.01065087839782113}, {253.67349800008776, 205.68105894413466, 117.08002556556794},
     303,
     {{1, 0.03276390787173382, 0.019778, 1, 205.3468018951244},
      {37, 0.0146426603407534, 0.7317859999999997, 1, 137.27773014571437},
      {201, 2.5932267091536464e-05, 3.205599999999997, 2, 5.777106030044954},
      {302, 1.6444648131768612e-05, 4.433400000000007, 3, 4.600471960552939}}},
    // Pipe 500 mm: the hole's pressure rises in 0.001 MPa steps until its
    // flow reaches the pipe's (170 steps); that pressure feeds the jet.
    {"pipe", Nozzle(1, 0.5, 2, 500, 50, 20, 0.5), 4, 91.60884177867841,
     {16.666666666666668, 33.333333333333336, 50},
     {0.07902892561983474, 0.02451530203493031, 0.011772853185595575},
     {233.8024504704178, 130.21908633795425, 90.23954228682794}, {1e-05, 12.50001, 25.00001, 37.50001},
     {0.17000000000000012, 0.12313249249216089, 0.04045208421237326, 0.019869959077508412},
     {kV20, 291.8383458749822, 167.27324077984275, 117.23424910289633}, 303,
     {{0, 0.07902892561983473, 0, 1, 233.8024504704178},
      {100, 0.00012505760262611929, 3.046333333333337, 1, 9.300602196361888},
      {201, 6.966289750643691e-05, 5.092666666666663, 2, 6.941555284488669},
      {302, 4.150748042443818e-05, 7.139000000000006, 3, 5.358203523459778}}},
    // d 2, L 10: L/d exactly 5 at L is far, yet (0.14 x 5 + 0.3)^2 = 1 keeps
    // the centre at P0; the two nearer sections give 51 points, L gives 101.
    {"L/d exactly 5", Nozzle(0, 0.3, 2, 0, 10, 20, 0.5), 3, 135.71680263507906,
     {10.0 / 3, 20.0 / 3, 10}, {0.3, 0.3, 0.3}, {kV20, kV20, kV20},
     {1e-05, 3.3333433333333335, 6.6666766666666675}, {0.3, 0.3, 0.3}, {kV20, kV20, kV20}, 203,
     {{50, 0.3, 1.0000000000000004, 1, kV20},
      {101, 0.3, 1.0000000000000004, 2, kV20},
      {102, 0.3, 0, 3, kV20},
      {202, 0.00024347498850876796, 2.2278000000000016, 3, 9.768930729520848}}},
};

TEST(AirblowCalc, MatchesHandWorkedJets) {
  for (const CalcCase& c : kCalcs) {
    SCOPED_TRACE(c.name);
    const int32_t alloc = UseCount(c.in.Diameter, c.in.Distance);
    ASSERT_GE(alloc, c.profilePoints);  // the count covers what the jet produces
    JetOut j(c.curvePoints, alloc);
    const TAirblowSenteiInRec in = c.in;
    ASSERT_EQ(j.Calc(in), 0);
    EXPECT_EQ(std::memcmp(&in, &c.in, sizeof in), 0);  // the caller's record is not changed
    ExpectNear(j.out.AirConsumption, c.Q, "AirConsumption");
    EXPECT_EQ(j.out.SolvedValue, kUnset);
    for (int k = 0; k < 3; ++k) {
      ExpectNear(j.out.SectionDist[k], c.dist[k], "SectionDist", k);
      ExpectNear(j.out.SectionPress[k], c.press[k], "SectionPress", k);
      ExpectNear(j.out.SectionVel[k], c.vel[k], "SectionVel", k);
    }
    for (int i = 0; i < c.curvePoints; ++i) {
      ExpectNear(j.px[i], c.cx[i], "PressCurveX", i);
      ExpectNear(j.vx[i], c.cx[i], "VelCurveX", i);
      ExpectNear(j.py[i], c.cp[i], "PressCurveY", i);
      ExpectNear(j.vy[i], c.cv[i], "VelCurveY", i);
    }
    EXPECT_EQ(j.out.ProfilePoints, c.profilePoints);
    for (const ProfileSample& s : c.profile) {
      ExpectNear(j.pp[s.index], s.press, "PressProfile", s.index);
      ExpectNear(j.ppy[s.index], s.y, "PressProfileY", s.index);
      ExpectNear(j.vpy[s.index], s.y, "VelProfileY", s.index);
      EXPECT_EQ(j.pps[s.index], s.section) << s.index;
      EXPECT_EQ(j.vps[s.index], s.section) << s.index;
      ExpectNear(j.vp[s.index], s.vel, "VelProfile", s.index);
    }
    // Sections are numbered in order and the offsets restart at each.
    for (int i = 1; i < c.profilePoints; ++i) {
      EXPECT_TRUE(j.pps[i] == j.pps[i - 1] ? j.ppy[i] > j.ppy[i - 1] : j.ppy[i] == 0 && j.pps[i] == j.pps[i - 1] + 1)
          << i;
    }
    for (const GuardedArray* a : {&j.pp, &j.ppy, &j.pps, &j.vp, &j.vpy, &j.vps})
      EXPECT_TRUE(a->FromUntouched(c.profilePoints));
    for (const GuardedArray* a : {&j.px, &j.py, &j.vx, &j.vy}) EXPECT_TRUE(a->GuardIntact());
  }
}

TEST(AirblowCalc, AtOneTenthMegapascalTheCriticalRatioStillChokes) {
  // r = 0.1/0.2 = 0.5 is not above b = 0.5: flow 84.823 x 0.2, velocity 331 k.
  JetOut j(2, 153);
  ASSERT_EQ(j.Calc(Nozzle(0, 0.1, 1, 0, 4, 20, 0.5)), 0);
  ExpectNear(j.out.AirConsumption, 16.964600329384883, "AirConsumption");
  ExpectNear(j.out.SectionVel[0], kV20, "SectionVel");
}

TEST(AirblowCalc, UnknownNozzleTypeLeavesTheConsumptionAndUsesTheInletPressure) {
  JetOut j(5, 303);
  ASSERT_EQ(j.Calc(Nozzle(7, 0.4, 1, 0, 100, 25, 0.3)), 0);
  EXPECT_EQ(j.out.AirConsumption, kUnset);
  ExpectNear(j.out.SectionPress[2], 0.0019560858721697875, "SectionPress");
  EXPECT_EQ(j.out.ProfilePoints, 303);
}

// Refused calls write nothing: neither the output record nor any array.
TEST(AirblowCalc, RefusedCallsWriteNothing) {
  struct Refused {
    const char* name;
    TAirblowSenteiInRec in;
    int32_t curve, velCurve, profile, capacity;
    int32_t code;
  } const cases[] = {
      {"velocity curve arrays shorter", Nozzle(0, 0.5, 2, 0, 8, 20, 0.5), 4, 3, 153, 153, -1},
      {"profile arrays one point short", Nozzle(0, 0.5, 2, 0, 8, 20, 0.5), 4, 4, 153, 152, -1},
      {"far profile arrays one point short", Nozzle(0, 0.4, 1, 0, 100, 25, 0.3), 4, 4, 303, 302, -1},
      {"pipe of length 0", Nozzle(1, 0.5, 2, 0, 50, 20, 0.5), 4, 4, 303, 303, -2},
      {"pipe of diameter 0", Nozzle(1, 0.5, 0, 500, 50, 20, 0.5), 4, 4, 303, 303, -2},
      // Below absolute vacuum the hole flow turns negative: 84.823 x (-0.1).
      {"negative flow", Nozzle(0, -0.2, 1, 0, 4, 20, 0.5), 4, 4, 153, 153, -8},
      {"negative flow above -1", Nozzle(0, -0.2, 0.1, 0, 0.4, 20, 0.5), 4, 4, 153, 153, -1},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    JetOut j(c.velCurve, c.capacity);  // arrays as long as the counts say
    j.out.CurvePoints = c.curve;
    j.out.ProfilePoints = c.profile;
    const TAirblowSenteiOutRec before = j.out;
    EXPECT_EQ(j.Calc(c.in), c.code);
    EXPECT_EQ(std::memcmp(&before, &j.out, sizeof before), 0);
    for (const GuardedArray* a : j.Arrays()) EXPECT_TRUE(a->AllUntouched());
  }
}

// CurvePoints is held against the stored length of all four curve arrays
// and the points the sections give (153 here) against all six profile
// arrays; what does not fit is refused before any write (arrays of 4 with
// counts of 100 000 once wrote far past them). The counts the caller
// declares beside them are not read; CurvePoints needs one point at least.
TEST(AirblowCalc, CountsAreHeldAgainstTheArraysTheyFill) {
  struct Counts {
    const char* name;
    int32_t curveLen, profileLen;                // stored lengths of the arrays
    int32_t curve, velCurve, profile, capacity;  // the counts in the record
    int32_t code;
  } const cases[] = {
      {"counts as allocated", 4, 153, 4, 4, 153, 153, 0},
      {"arrays of 4, counts of 100000", 4, 4, 100000, 100000, 100000, 100000, -1},
      {"curves one short", 4, 153, 5, 5, 153, 153, -1},
      {"curves one short, velocity count fits", 4, 153, 5, 4, 153, 153, -1},
      {"profile arrays one short", 4, 152, 4, 4, 153, 153, -1},
      {"velocity curve count not read", 4, 153, 4, 9, 153, 153, 0},
      {"velocity curve count below", 4, 153, 4, INT32_MIN, 153, 153, 0},
      {"profile count not read", 4, 153, 4, 4, 0, 153, 0},
      {"profile count beyond the arrays", 4, 153, 4, 4, INT32_MAX, 153, 0},
      {"profile capacity not read", 4, 153, 4, 4, 153, INT32_MIN, 0},
      {"many curve points", 250000, 153, 250000, 250000, 153, 153, 0},
      {"many profile points allocated", 4, 250000, 4, 4, 250000, 250000, 0},
      {"one curve point", 1, 153, 1, 1, 153, 153, 0},
      {"no curve point", 4, 153, 0, 0, 153, 153, -1},
      {"negative curve count", 4, 153, -4, -4, 153, 153, -1},
      {"lowest curve count", 0, 153, INT32_MIN, 0, 153, 153, -1},
  };
  for (const Counts& c : cases) {
    SCOPED_TRACE(c.name);
    JetOut j(c.curveLen, c.profileLen);
    j.out.CurvePoints = c.curve;
    j.out.VelCurvePoints = c.velCurve;
    j.out.ProfilePoints = c.profile;
    j.out.ProfileCapacity = c.capacity;
    const TAirblowSenteiOutRec before = j.out;
    ASSERT_EQ(j.Calc(Nozzle(0, 0.5, 2, 0, 8, 20, 0.5)), c.code);
    if (c.code == 0) {
      // The near field: P0 all along and flat across the jet.
      EXPECT_EQ(j.out.ProfilePoints, 153);
      EXPECT_EQ(j.out.SectionPress[2], 0.5);
      EXPECT_EQ(j.pp[152], 0.5);
      const int32_t written = std::max(c.curve, 0);
      if (written > 0) { EXPECT_EQ(j.py[written - 1], 0.5); }
      for (const GuardedArray* a : {&j.px, &j.py, &j.vx, &j.vy}) EXPECT_TRUE(a->FromUntouched(written));
      for (const GuardedArray* a : {&j.pp, &j.ppy, &j.pps, &j.vp, &j.vpy, &j.vps}) EXPECT_TRUE(a->FromUntouched(153));
    } else {
      EXPECT_EQ(std::memcmp(&before, &j.out, sizeof before), 0);
      for (const GuardedArray* a : j.Arrays()) EXPECT_TRUE(a->AllUntouched());
    }
  }
}

// No curve point: the curve's step divides by the count. Refused before
// anything is written (it once faulted only after the consumption and the
// sections were written, and a negative count gave no curve with 0).
TEST(AirblowCalc, NoCurvePointIsRefusedBeforeAnyWrite) {
  for (int32_t count : {0, -1, INT32_MIN}) {
    SCOPED_TRACE(count);
    JetOut j(4, 153);
    j.out.CurvePoints = count;
    j.out.ProfilePoints = 999;
    const TAirblowSenteiOutRec before = j.out;
    EXPECT_EQ(j.Calc(Nozzle(0, 0.5, 2, 0, 8, 20, 0.5)), -1);
    EXPECT_EQ(std::memcmp(&before, &j.out, sizeof before), 0);
    for (const GuardedArray* a : j.Arrays()) EXPECT_TRUE(a->AllUntouched());
  }
}

TEST(AirblowCalc, FaultsReturnMinusOneWithinTheArrays) {
  JetOut j(4, 153);
  EXPECT_EQ(j.Calc(Nozzle(0, 0.5, 0, 0, 8, 20, 0.5)), -1);  // L/d divides by zero
  EXPECT_EQ(j.Calc(Nozzle(0, 0.5, 2, 0, 8, -300, 0.5)), -1);
  // An unknown nozzle type with an inlet pressure that is not finite (which
  // once came back as the section pressures with 0).
  EXPECT_EQ(j.Calc(Nozzle(7, std::nan(""), 2, 0, 8, 20, 0.5)), -1);
  EXPECT_EQ(j.Calc(Nozzle(-2, INFINITY, 2, 0, 8, 20, 0.5)), -1);
  for (const GuardedArray* a : j.Arrays()) EXPECT_TRUE(a->GuardIntact());
}

int32_t Sentei(TAirblowSenteiInRec& in, TAirblowSenteiOutRec& out) {
  static auto* f = TOLVEX_EXPORT(GET_AIRBLOW_SENTEI);
  return f(&in, &out);
}

TAirblowSenteiInRec Select(int32_t type, int32_t solveFor, double P0, double Pt, double L, double d, double x) {
  TAirblowSenteiInRec r = Nozzle(type, P0, d, x, L, 20, 0.5);
  r.SolveFor = solveFor;
  r.TargetPress = Pt;
  return r;
}

double TAirblowSenteiInRec::*const kSolvedField[4] = {&TAirblowSenteiInRec::Diameter,
                                                      &TAirblowSenteiInRec::InletPress,
                                                      &TAirblowSenteiInRec::Distance,
                                                      &TAirblowSenteiInRec::TargetPress};

TEST(AirblowSentei, SolvesEachQuantity) {
  struct Case {
    const char* name;
    TAirblowSenteiInRec in;
    double solved, Q;
  } const cases[] = {
      // s = sqrt(0.5/0.02) - 0.3 = 4.7: d = 14 / 4.7, L = 4.7 x 2 / 0.14.
      {"hole: diameter", Select(0, 0, 0.5, 0.02, 100, 0, 0), 2.9787234042553195, 451.57016721042606},
      // (0.14 x 50 + 0.3)^2 x 0.02 = 1.0658.
      {"hole: inlet pressure", Select(0, 1, 0, 0.02, 100, 2, 0), 1.0658000000000003, 395.54662127993805},
      {"hole: inlet pressure, near field", Select(0, 1, 0, 0.02, 8, 2, 0), 0.02, 30.347199638095944},
      {"hole: distance", Select(0, 2, 0.5, 0.02, 0, 2, 0), 67.14285714285714, 203.57520395261858},
      {"hole: pressure at the distance", Select(0, 3, 0.5, 0, 100, 2, 0), 0.5 / 53.29, 203.57520395261858},
      // Pipe of 1 m: diameter in 0.01 mm steps (469), supply pressure in
      // 0.001 MPa steps (3387), equivalent pressure in 0.0001 MPa steps
      // (1007) for distance and pressure at the distance.
      {"pipe: diameter", Select(1, 0, 0.5, 0.02, 100, 0, 1000), 4.689999999999944, 589.2758239739211},
      {"pipe: inlet pressure", Select(1, 1, 0, 0.02, 100, 2, 1000), 3.386999999999738, 395.54662127993805},
      {"pipe: distance", Select(1, 2, 0.5, 0.02, 0, 2, 1000), 27.7697223890244, 68.09590572215156},
      {"pipe: pressure at the distance", Select(1, 3, 0.5, 0, 100, 2, 1000), 0.001889660349033624,
       68.09590572215156},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAirblowSenteiInRec in = c.in;
    TAirblowSenteiOutRec out{};
    out.SectionDist[0] = kUnset;
    ASSERT_EQ(Sentei(in, out), 0);
    ExpectNear(out.SolvedValue, c.solved, "SolvedValue");
    ExpectNear(out.AirConsumption, c.Q, "AirConsumption");
    ExpectNear(in.*kSolvedField[c.in.SolveFor], c.solved, "caller's field");
    EXPECT_EQ(out.SectionDist[0], kUnset);
    // Only the solved field of the caller's record changes.
    TAirblowSenteiInRec expect = c.in;
    expect.*kSolvedField[c.in.SolveFor] = in.*kSolvedField[c.in.SolveFor];
    EXPECT_EQ(std::memcmp(&expect, &in, sizeof in), 0);
  }
}

TEST(AirblowSentei, FailuresReturnTheirCodes) {
  struct Case {
    const char* name;
    TAirblowSenteiInRec in;
    int32_t code;
    bool solvedWritten;
  } const cases[] = {
      {"nozzle type 2", Select(2, 0, 0.5, 0.02, 100, 2, 0), -2, false},
      {"hole, SolveFor 4", Select(0, 4, 0.5, 0.02, 100, 2, 0), -2, false},
      {"pipe, SolveFor 4", Select(1, 4, 0.5, 0.02, 100, 2, 1000), -2, false},
      {"pipe, SolveFor -1", Select(1, -1, 0.5, 0.02, 100, 2, 1000), -2, false},
      // s = sqrt(0.05) - 0.3 < 0: d = 14 / s = -183.26.
      {"hole: no diameter reaches Pt", Select(0, 0, 0.05, 1, 100, 0, 0), -183, false},
      {"hole: s = 0", Select(0, 0, 0.09, 1, 100, 0, 0), -2, false},
      // L = (sqrt(0.08) - 0.3) x 0.1 / 0.14 = -0.0123 would truncate to 0.
      {"hole: distance just below 0", Select(0, 2, 0.08, 1, 0, 0.1, 0), -1, false},
      {"hole: pressure with d 0", Select(0, 3, 0.5, 0, 100, 0, 0), -2, false},
      {"hole: Pt 0 divides by zero", Select(0, 0, 0.5, 0, 100, 0, 0), -1, false},
      // Diameter solved (2.98 from Pa = -0.4 / -0.02), then the flow at P0
      // = -0.5 is 84.823 x 8.87 x (-0.4) = -301.05.
      {"hole: negative flow", Select(0, 0, -0.5, -0.02, 100, 0, 0), -301, true},
      {"pipe of length 0, diameter", Select(1, 0, 0.5, 0.02, 100, 0, 0), -2, false},
      {"pipe of length 0, inlet pressure", Select(1, 1, 0.5, 0.02, 100, 2, 0), -2, false},
      {"pipe of length 0, distance", Select(1, 2, 0.5, 0.02, 100, 2, 0), -2, false},
      {"pipe of diameter 0, pressure", Select(1, 3, 0.5, 0.02, 100, 0, 1000), -2, false},
      // Pt 5 needs at least 0.45 MPa at the hole, the 0.1 MPa supply never
      // gives it: all 100 001 diameters fail.
      {"pipe: no diameter", Select(1, 0, 0.1, 5, 100, 0, 1000), -5, false},
      // About 2e6 MPa at the hole: the supply search ends at its bound.
      {"pipe: supply pressure beyond the search", Select(1, 1, 0.5, 100, 1000, 1, 1000), -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAirblowSenteiInRec in = c.in;
    TAirblowSenteiOutRec out{};
    out.AirConsumption = out.SolvedValue = kUnset;
    EXPECT_EQ(Sentei(in, out), c.code);
    EXPECT_EQ(out.AirConsumption, kUnset);
    if (!c.solvedWritten) {
      EXPECT_EQ(out.SolvedValue, kUnset);
      EXPECT_EQ(std::memcmp(&in, &c.in, sizeof in), 0);
    }
  }
}

// Both records wherever they sit: the sections of the jet (once written
// through references) and each solved quantity of a single hole (once
// written through a member pointer).
TEST(AirblowCalc, SameResultAtEveryAddress) {
  JetOut j(5, 303);
  const TAirblowSenteiInRec in = Nozzle(0, 0.4, 1, 0, 100, 25, 0.3);
  tolvex_test::ExpectSameAtEveryOffset(0, [&](int offset) {
    tolvex_test::Placed<TAirblowSenteiInRec> r(in, offset);
    tolvex_test::Placed<TAirblowSenteiOutRec> o(j.out, 7 - offset);
    static auto* f = TOLVEX_EXPORT(GET_AIRBLOW_CALC);
    const int32_t rc = f(r.get(), o.get());
    return tolvex_test::Outcome(rc, {r.Bytes(), o.Bytes(), tolvex_test::BytesOf(j.vy.data(), 5),
                                     tolvex_test::BytesOf(j.vp.data(), 303)});
  });
  static auto* sentei = TOLVEX_EXPORT(GET_AIRBLOW_SENTEI);
  for (int32_t solveFor : {0, 1, 2, 3}) {
    SCOPED_TRACE(solveFor);
    TAirblowSenteiInRec hole = Nozzle(0, 0.5, 2, 0, 40, 20, 0.5);
    hole.SolveFor = solveFor;
    hole.TargetPress = 0.05;
    tolvex_test::ExpectSameAtEveryOffset(0, [&](int offset) {
      tolvex_test::Placed<TAirblowSenteiInRec> r(hole, offset);
      tolvex_test::Placed<TAirblowSenteiOutRec> o(j.out, offset);
      return tolvex_test::Outcome(sentei(r.get(), o.get()), {r.Bytes(), o.Bytes()});
    });
  }
}

}  // namespace

namespace {

using AirblowLog = tolvex_test::DebugLogOn;

TEST_F(AirblowLog, LogsEachCallAfreshWithoutChangingResults) {
  const CalcCase& c = kCalcs[3];  // the pipe: consumption search, far-field profiles
  JetOut quiet(c.curvePoints, 303), logged(c.curvePoints, 303);
  tolvex::DebugLogEnabled = false;
  ASSERT_EQ(GET_AIRBLOW_CALC(&c.in, &quiet.out), 0);
  tolvex::DebugLogEnabled = true;
  ASSERT_EQ(GET_AIRBLOW_CALC(&c.in, &logged.out), 0);
  EXPECT_EQ(quiet.out.AirConsumption, logged.out.AirConsumption);
  for (int i = 0; i < 303; ++i) EXPECT_EQ(quiet.vp[i], logged.vp[i]);
  std::vector<std::string> lines = LogLines();
  // Header, name, 4 curve points, 3 sections of 101 points with their step lines.
  ASSERT_EQ(lines.size(), 2u + 4 + 3 + 303);
  EXPECT_EQ(lines[1], "GET_AIRBLOW_CALC");
  EXPECT_EQ(lines[2].rfind("L= 0.0000 P= 0.1700 V= 342.9103", 0), 0u) << lines[2];
  EXPECT_EQ(lines.back().rfind("NO= 0303 X= 0.0000 Y= 7.1390 VY= 7.1390", 0), 0u) << lines.back();

  TAirblowSenteiInRec in = Select(1, 0, 0.5, 0.02, 100, 0, 1000);
  TAirblowSenteiOutRec out{};
  ASSERT_EQ(GET_AIRBLOW_SENTEI(&in, &out), 0);
  lines = LogLines();
  ASSERT_EQ(lines.size(), 2u + 469);  // one line per diameter tried
  EXPECT_EQ(lines[1], "GET_AIRBLOW_SENTEI");
  EXPECT_EQ(lines.back().rfind("dn=4.69 P=", 0), 0u) << lines.back();
}

}  // namespace
