// The upstream-piping exports through the loaded library, against values
// worked independently from the formulas: the pipe conductance
// C0 / sqrt(1000 K1 L' / d^1.31 + 1) with C0 = pi/20 d2, the nozzle group
// d2 n 0.9 pi / 20, the required and reachable conductance ratios of the
// first selection step, and, for the pressure walks, an independent model of
// the circuit (compositions of two elements in series or parallel, flows of
// air through C and b at 20 degrees, 600 C P1a phi) whose pressure searches
// were stepped in python in accumulated 0.00001 MPa steps, as the flow
// solver steps, and whose distribution search stepped the nozzle pressure
// by 0.001 MPa. Circuits and pressures are small so that every case walks
// only a few thousand steps.
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "upper_circuit.h"
#include "engine_library.h"

namespace {

constexpr double kUnset = -777.0;
constexpr double kPi = std::numbers::pi;

// Results of stepped searches are compared to the last bits: the model
// does the same arithmetic in the same order.
void ExpectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

double NozzleGroupC(double d, int32_t perEnd) { return d * d * perEnd * 0.9 * kPi / 20; }

// Every result field of the output record set to kUnset.
TUpperPipeOutRec UnsetOut() {
  TUpperPipeOutRec o;
  double* f = &o.ValveC;
  for (size_t i = 0; i < sizeof o / sizeof(double); ++i) f[i] = kUnset;
  return o;
}

// ---------------------------------------------------------------------------
// GET_UPPERPIPE_COND

TEST(UpperPipeCond, ConductanceOfEachKind) {
  static auto* cond = TOLVEX_EXPORT(GET_UPPERPIPE_COND);
  const double C0d6 = kPi / 20 * 36;  // 5.654866776461628
  struct Row {
    const char* name;
    int32_t kind;
    double L, K1, d;
    int32_t branches;
    double expected;
  } rows[] = {
      // 1000 x 0.02 x 5 / 10^1.31 = 4.8978; C0 = 15.708 / sqrt(5.8978)
      {"single pipe", 1, 5, 0.02, 10, 0, 6.468078634987338},
      {"kind 4 as kind 1, branches ignored", 4, 5, 0.02, 10, -5, 6.468078634987338},
      {"header fed at one end: L x 2", 2, 0.5, 0.025, 6, 3, 3.070893286241484},
      {"header fed in the middle: L x 2 / 2", 3, 0.5, 0.025, 6, 3, 3.8164579138454453},
      {"header over 10 segments", 2, 0.5, 0.025, 6, 11, 1.5711289767461218},
      {"one branch: the bore whatever the length", 2, 7, 0.025, 6, 1, C0d6},
      {"kind 3 with one branch", 3, 7, 0.025, 6, 1, C0d6},
      {"no length", 1, 0, 0.03, 6, 0, C0d6},
      {"kind 5", 5, 1, 0.02, 6, 1, -2},
      {"kind 0", 0, 1, 0.02, 6, 1, -2},
      {"header without branches", 2, 1, 0.02, 6, 0, -1},
      {"kind 3 with negative branches", 3, 1, 0.02, 6, -3, -1},
      {"no bore: d^1.31 = 0 divides", 1, 1, 0.02, 0, 0, -1},
      {"negative bore", 1, 1, 0.02, -6, 0, -1},
      {"negative root", 1, 10, -1, 6, 0, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ExpectClose(cond(r.kind, r.L, r.K1, r.d, r.branches), r.expected, "C");
  }
}

// ---------------------------------------------------------------------------
// GET_UPPERPIPESENTEI_1

struct Sentei1Case {
  const char* name;
  int32_t pressKind;
  double workPress, distance;
  int32_t requiredKind;
  double condRatio, pressDrop, nozzlePress;
  int32_t useRegulator;
  double supply;
  int32_t endCount, valveOnMain, symmetric;
  // Expected: NozzlePress, RES_VALVE_C, RES_MAINPIPE_C, RES_EDAKANPIPE_C,
  // RES_EDAPIPE_C, RES_VALVE_PRESS, RES_PRESS (none for a failing case).
  double P4 = 0, valveC = 0, mainC = 0, midC = 0, endC = 0, valvePress = 0, press = 0;
};

TUpperPipeInRec Sentei1Input(const Sentei1Case& c) {
  TUpperPipeInRec in{};
  in.PressKind = c.pressKind;
  in.WorkPress = c.workPress;
  in.Distance = c.distance;
  in.NozzleDia = 1.0;
  in.NozzlesPerEnd = 2;
  in.RequiredKind = c.requiredKind;
  in.CondRatio = c.condRatio;
  in.PressDrop = c.pressDrop;
  in.NozzlePress = c.nozzlePress;
  in.NozzleB = in.UpperB = 0.5;
  in.Temp = 20;
  in.UseRegulator = c.useRegulator;
  in.SupplyPress = c.supply;
  in.EndCount = c.endCount;
  in.ValveOnMain = c.valveOnMain;
  in.Symmetric = c.symmetric;
  in.RES_VALVE_Q = in.RES_VALVE_PRESS = in.RES_VALVE_C = in.RES_MAINPIPE_C = in.RES_EDAKANPIPE_C =
      in.RES_EDAPIPE_C = in.NozzleC = kUnset;
  return in;
}

// Nozzles: d = 1, 2 per end, C = 0.28274 each group. a the required ratio,
// r the reachable one; Cr = a x group C x n / 0.684 (n < 2) or / 0.609.
const Sentei1Case kSentei1Cases[] = {
    // a = 3; r1 = 0.4/0.6 > 0.5, r2 = 0.25: r = 0.5 sqrt(0.4 / 0.2).
    {"ratio given, upstream subsonic", 0, 0, 0, 0, 3.0, 0, 0.3, 0, 0.5, 1, 1, 0,
     0.3, 1.2401023632591288, 1.2401023632591288, 0, 1.2401023632591288, 0.4111111111111111, 0.5},
    // a = 0.5 sqrt(0.4 / 0.05); Pin = 0.63 - 0.1; n = 3 symmetric, valves at the ends.
    {"drop given, regulator, symmetric", 0, 0, 0, 1, 0, 0.05, 0.3, 1, 0.7, 3, 0, 1,
     0.3, 0.6565836854421231, 1.9697510563263692, 0.9848755281631846, 0.6565836854421231, 0.45, 0.53},
    // 0.1 / 0.15 > 0.5: a = sqrt(0.1 x 0.05 / (0.15 x 0.01)); r1 = 0.25: r = 2 sqrt(0.005) / 0.6.
    {"drop given, nozzle subsonic", 0, 0, 0, 1, 0, 0.01, 0.05, 0, 0.5, 2, 1, 0,
     0.05, 1.695291786072555, 1.695291786072555, 1.695291786072555, 0.8476458930362775, 0.16125, 0.5},
    // r1 = 0.75, r2 = 0.667: r = sqrt(0.005 / (0.05 x 0.15)) = 0.8165 < a = 1.
    {"both subsonic", 0, 0, 0, 0, 1.0, 0, 0.05, 0, 0.1, 2, 0, 0,
     0.05, 0.4642747763925803, 0.9285495527851606, 0.9285495527851606, 0.4642747763925803, 0.18750000000000003, 0.1},
    // r1 = 0.4 / 1.1, r2 = 0.25: r = r1.
    {"both choked", 0, 0, 0, 0, 2.0, 0, 0.3, 0, 1.0, 4, 1, 1,
     0.3, 3.7141982111406424, 3.7141982111406424, 1.8570991055703212, 0.9285495527851606, 0.42500000000000004, 1.0},
    // x = 10: P4 = 0.1 x (1.4 + 0.3)^2.
    {"work pressure given, far", 1, 0.1, 10, 0, 3.0, 0, 0, 0, 0.5, 1, 1, 0,
     0.2890000000000001, 1.2401023632591288, 1.2401023632591288, 0, 1.2401023632591288, 0.39980555555555564, 0.5},
    // x = 4.99: P4 = P5.
    {"work pressure given, 4.99 d", 1, 0.1, 4.99, 0, 3.0, 0, 0, 0, 0.5, 1, 1, 0,
     0.1, 1.2401023632591288, 1.2401023632591288, 0, 1.2401023632591288, 0.20555555555555555, 0.5},
    // x = 5: P4 = P5 x (0.7 + 0.3)^2.
    {"work pressure given, 5 d", 1, 0.1, 5, 0, 3.0, 0, 0, 0, 0.5, 1, 1, 0,
     0.1, 1.2401023632591288, 1.2401023632591288, 0, 1.2401023632591288, 0.20555555555555555, 0.5},
};

TEST(UpperPipeSentei1, RequiredConductances) {
  static auto* sentei1 = TOLVEX_EXPORT(GET_UPPERPIPESENTEI_1);
  for (const Sentei1Case& c : kSentei1Cases) {
    SCOPED_TRACE(c.name);
    TUpperPipeInRec in = Sentei1Input(c);
    TUpperPipeOutRec out = UnsetOut();
    ASSERT_EQ(sentei1(&in, &out), 0);
    ExpectClose(in.NozzlePress, c.P4, "NozzlePress");
    ExpectClose(in.RES_VALVE_C, c.valveC, "RES_VALVE_C");
    ExpectClose(in.RES_MAINPIPE_C, c.mainC, "RES_MAINPIPE_C");
    ExpectClose(in.RES_EDAKANPIPE_C, c.midC, "RES_EDAKANPIPE_C");
    ExpectClose(in.RES_EDAPIPE_C, c.endC, "RES_EDAPIPE_C");
    ExpectClose(in.RES_VALVE_PRESS, c.valvePress, "RES_VALVE_PRESS");
    ExpectClose(in.NozzleC, 0.2827433388230814, "NozzleC");
    ExpectClose(out.RES_PRESS, c.press, "RES_PRESS");
    EXPECT_EQ(in.RES_VALVE_Q, kUnset);
    TUpperPipeOutRec untouched = UnsetOut();
    untouched.RES_PRESS = out.RES_PRESS;
    EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0) << "only RES_PRESS is written";
  }
}

TEST(UpperPipeSentei1, FailuresWriteNoRequirement) {
  static auto* sentei1 = TOLVEX_EXPORT(GET_UPPERPIPESENTEI_1);
  struct Row {
    const char* name;
    Sentei1Case c;
    int32_t code;
  } rows[] = {
      // a = 0.5 below r = 0.7071.
      {"ratio below the reachable one", {"", 0, 0, 0, 0, 0.5, 0, 0.3, 0, 0.5, 1, 1, 0}, -101},
      // P4a = 0: 0.1 / P4a divides by 0.
      {"nozzle at vacuum", {"", 0, 0, 0, 1, 0, 0.01, -0.1, 0, 0.5, 1, 1, 0}, -1},
      // No end pipes: Cr = 0 and Cr / 0 faults.
      {"no end pipes", {"", 0, 0, 0, 0, 3.0, 0, 0.3, 0, 0.5, 0, 0, 0}, -1},
      // An infinite supply once passed for a reachable ratio and came back
      // as RES_PRESS with 0.
      {"supply of minus infinity", {"", 0, 0, 0, 0, 3.0, 0, 0.3, 0, -INFINITY, 1, 1, 0}, -1},
      {"infinite supply", {"", 0, 0, 0, 0, 3.0, 0, 0.3, 0, INFINITY, 1, 1, 0}, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TUpperPipeInRec in = Sentei1Input(r.c);
    TUpperPipeOutRec out = UnsetOut();
    EXPECT_EQ(sentei1(&in, &out), r.code);
    EXPECT_EQ(in.RES_VALVE_C, kUnset);
    EXPECT_EQ(in.RES_MAINPIPE_C, kUnset);
    EXPECT_EQ(in.RES_VALVE_PRESS, kUnset);
    EXPECT_EQ(in.NozzleC, kUnset);
    EXPECT_EQ(out.RES_PRESS, kUnset);
  }
}

// ---------------------------------------------------------------------------
// GET_UPPERPIPESENTEI_3

TEST(UpperPipeSentei3, PressureLossIgnoresItsFirstArgument) {
  TUpperPipeOutRec out = UnsetOut();
  out.RES_PRESS = 0.45;
  out.RES_NOZZLE_MIN = 0.3;
  EXPECT_EQ(TOLVEX_EXPORT(GET_UPPERPIPESENTEI_3)(nullptr, &out), 0);
  EXPECT_DOUBLE_EQ(out.PressLoss, 0.15);
  EXPECT_EQ(out.Consumption, kUnset);
  EXPECT_EQ(TOLVEX_EXPORT(GET_UPPERPIPESENTEI_3)(nullptr, nullptr), -1);
}

// A difference that is not finite is no pressure loss: -1, nothing written.
TEST(UpperPipeSentei3, ALossThatIsNotFiniteFails) {
  const double inf = std::numeric_limits<double>::infinity();
  const double pairs[][2] = {{1e308, -1e308}, {inf, 0.3}, {0.45, std::nan("")}};
  for (const auto& p : pairs) {
    TUpperPipeOutRec out = UnsetOut();
    out.RES_PRESS = p[0];
    out.RES_NOZZLE_MIN = p[1];
    EXPECT_EQ(TOLVEX_EXPORT(GET_UPPERPIPESENTEI_3)(nullptr, &out), -1);
    EXPECT_EQ(out.PressLoss, kUnset);
  }
}

// ---------------------------------------------------------------------------
// GET_UPPERPIPESENTEI_2

struct Chosen {
  double a, b;  // valve: C, b; pipe: inner diameter, K1
};

struct Pressures {
  double press, flow, ratio, mainOut, branchMin, branchMax, nozzleMin, nozzleMax, workMin, workMax;
};

struct Sentei2Case {
  const char* name;
  int32_t n, symmetric, valveOnMain;
  Chosen valve, main, mid, end;
  double lengths[3];  // A, B, C
  double nozzleDia;
  int32_t perEnd;
  double nozzlePress, supply, distance;
  Pressures expected;
};

// b of every pipe and nozzle 0.5; 20 degrees.
const Sentei2Case kSentei2Cases[] = {
    {"n1 valve on main", 1, 0, 1, {0.8, 0.4}, {4, 0.02}, {4, 0.02}, {3, 0.03},
     {3, 1, 1}, 1.0, 2, 0.05, 0.5, 0,
     {0.06958000000000109, 23.991567866055178, 1.4534259129678353, 0.060820000000003316, 0.060820000000003316, 0.060820000000003316, 0.05, 0.05, 0.05, 0.05}},
    {"n1 symmetric valve at end", 1, 1, 0, {0.8, 0.4}, {4, 0.02}, {4, 0.02}, {3, 0.03},
     {3, 1, 1}, 1.0, 2, 0.05, 0.5, 0,
     {0.06949000000000112, 23.991567866055178, 1.5491335884902027, 0.06537000000000272, 0.06537000000000272, 0.06537000000000272, 0.05, 0.05, 0.05, 0.05}},
    {"n2 valve at end", 2, 0, 0, {0.6, 0.35}, {5, 0.02}, {3, 0.025}, {3, 0.03},
     {4, 0.5, 1.5}, 1.0, 2, 0.06, 0.5, 0,
     {0.09908999999998658, 53.58971028048359, 1.2195717082794857, 0.09199999999998933, 0.0869099999999913, 0.09199999999998933, 0.06, 0.06477999999999988, 0.06, 0.06477999999999988}},
    {"n3 symmetric valve on main far work", 3, 1, 1, {1.5, 0.4}, {6, 0.02}, {3, 0.025}, {3, 0.03},
     {4, 0.5, 1.5}, 1.0, 2, 0.05, 0.5, 8,
     {0.08722999999999424, 72.98736829387943, 1.1007720652652098, 0.07036000000000078, 0.06557000000000264, 0.07036000000000078, 0.05, 0.05431000000000132, 0.024796667327911127, 0.02693414005157772}},
    {"n3 valve on main", 3, 0, 1, {1.5, 0.4}, {6, 0.02}, {3, 0.025}, {3, 0.03},
     {4, 0.5, 1.5}, 1.0, 2, 0.05, 0.5, 4.99,
     {0.10656999999998674, 77.50238712315618, 1.0027480305204823, 0.08953999999999335, 0.06557000000000264, 0.08953999999999335, 0.05, 0.0705900000000007, 0.05, 0.0705900000000007}},
    {"n4 symmetric valve at end", 4, 1, 0, {0.6, 0.35}, {6, 0.02}, {3, 0.025}, {3, 0.03},
     {4, 0.5, 1.5}, 1.0, 3, 0.04, 0.5, 5,
     {0.1266399999999843, 133.47934437484324, 0.6822998275200413, 0.11129999999998796, 0.08416999999999848, 0.09191999999999548, 0.04, 0.04609000000000186, 0.04, 0.04609000000000186}},
    {"n2 supply limits", 2, 0, 1, {0.5, 0.3}, {4, 0.03}, {4, 0.03}, {4, 0.03},
     {5, 1, 1}, 1.0, 2, 0.05, 0.08, 0,
     {0.08, 48.54984112339229, 0.7066059550430109, 0.054940000000001515, 0.052490000000000765, 0.054940000000001515, 0.05, 0.052390000000000735, 0.05, 0.052390000000000735}},
};

void Sentei2Records(const Sentei2Case& c, TUpperPipeInRec& in, TUpperPipeOutRec& out) {
  in = TUpperPipeInRec{};
  in.NozzlePress = c.nozzlePress;
  in.Distance = c.distance;
  in.NozzleDia = c.nozzleDia;
  in.NozzleB = in.UpperB = 0.5;
  in.Temp = 20;
  in.ValveOnMain = c.valveOnMain;
  in.Symmetric = c.symmetric;
  in.EndCount = c.n;
  in.NozzlesPerEnd = c.perEnd;
  in.SupplyPress = c.supply;
  in.LengthA = c.lengths[0];
  in.LengthB = c.lengths[1];
  in.LengthC = c.lengths[2];
  in.NozzleC = NozzleGroupC(c.nozzleDia, c.perEnd);  // as the first step leaves it
  out = UnsetOut();
  out.ValveC = c.valve.a;
  out.ValveB = c.valve.b;
  out.MainDia = c.main.a;
  out.MainK1 = c.main.b;
  out.MidDia = c.mid.a;
  out.MidK1 = c.mid.b;
  out.EndDia = c.end.a;
  out.EndK1 = c.end.b;
  out.MainB = out.MidB = out.EndB = 0.5;
}

void ExpectPressures(const TUpperPipeOutRec& out, const Pressures& e) {
  ExpectClose(out.RES_PRESS, e.press, "RES_PRESS");
  ExpectClose(out.Consumption, e.flow, "Consumption");
  ExpectClose(out.ConductanceRatio, e.ratio, "ConductanceRatio");
  ExpectClose(out.RES_MAIN_P, e.mainOut, "RES_MAIN_P");
  ExpectClose(out.RES_EDA_MIN, e.branchMin, "RES_EDA_MIN");
  ExpectClose(out.RES_EDA_MAX, e.branchMax, "RES_EDA_MAX");
  ExpectClose(out.RES_NOZZLE_MIN, e.nozzleMin, "RES_NOZZLE_MIN");
  ExpectClose(out.RES_NOZZLE_MAX, e.nozzleMax, "RES_NOZZLE_MAX");
  ExpectClose(out.RES_WORKP_MIN, e.workMin, "RES_WORKP_MIN");
  ExpectClose(out.RES_WORKP_MAX, e.workMax, "RES_WORKP_MAX");
}

int32_t Sentei2(TUpperPipeInRec& in, TUpperPipeOutRec& out) {
  static auto* f = TOLVEX_EXPORT(GET_UPPERPIPESENTEI_2);
  return f(&in, &out);
}

// One walk of each shape: a single end pipe (with the Symmetric flag set
// it walks the same), two branches, three fed in the middle (the outer
// pair counted twice), three from one end, four fed in the middle (a half
// segment joins the halves), and a supply pressure below what the circuit
// needs, to which the result is limited.
TEST(UpperPipeSentei2, PressuresAlongTheChosenCircuit) {
  for (const Sentei2Case& c : kSentei2Cases) {
    SCOPED_TRACE(c.name);
    TUpperPipeInRec in;
    TUpperPipeOutRec out;
    Sentei2Records(c, in, out);
    const TUpperPipeInRec before = in;
    ASSERT_EQ(Sentei2(in, out), 0);
    ExpectPressures(out, c.expected);
    EXPECT_EQ(out.PressLoss, kUnset);
    EXPECT_EQ(out.Spare, kUnset);
    EXPECT_EQ(std::memcmp(&in, &before, sizeof in), 0) << "the input record stays as it was";
  }
}

TEST(UpperPipeSentei2, FailuresReturnMinusOneWithNoResult) {
  struct Row {
    const char* name;
    void (*spoil)(TUpperPipeInRec&, TUpperPipeOutRec&);
  } rows[] = {
      // series(main, valve) divides by C2 b1 = 0.
      {"valve of no conductance", [](TUpperPipeInRec&, TUpperPipeOutRec& o) { o.ValveC = 0; }},
      // d^1.31 = 0 divides.
      {"end pipe without bore", [](TUpperPipeInRec&, TUpperPipeOutRec& o) { o.EndDia = 0; }},
      // The composition leaves the nozzles out; the walk's first flow fails.
      {"nozzles of no conductance", [](TUpperPipeInRec& i, TUpperPipeOutRec&) { i.NozzleC = 0; }},
      // After the walk: the conductance of all nozzles is 0 and the ratio
      // divides by it.
      {"no nozzle diameter", [](TUpperPipeInRec& i, TUpperPipeOutRec&) { i.NozzleDia = 0; }},
      // The trunk passes the flow only far above 100 MPa: the search gives
      // up there.
      {"valve far too small", [](TUpperPipeInRec&, TUpperPipeOutRec& o) { o.ValveC = 1e-7; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TUpperPipeInRec in;
    TUpperPipeOutRec out;
    Sentei2Records(kSentei2Cases[0], in, out);
    r.spoil(in, out);
    EXPECT_EQ(Sentei2(in, out), -1);
    EXPECT_EQ(out.RES_MAIN_P, kUnset);
    EXPECT_EQ(out.RES_WORKP_MIN, kUnset);
  }
  TUpperPipeOutRec out = UnsetOut();
  EXPECT_EQ(TOLVEX_EXPORT(GET_UPPERPIPESENTEI_2)(nullptr, &out), -1);
}

// ---------------------------------------------------------------------------
// GET_UPPERPIPE_SPCALC

struct Distribution {
  double nozzlePress, press, flow, mainOut, branchMin, branchMax, nozzleMin, nozzleMax, loss, ratio, workMin,
      workMax, nozzleC;
};

struct SpCalcCase {
  const char* name;
  int32_t n, symmetric;
  double cMain, cMid, cEnd, nozzleDia;
  int32_t perEnd;
  double supply, distance;
  Distribution expected;
};

// Pipes given by C, b 0.5; half middle segment C / 0.8; nozzle b 0.5.
const SpCalcCase kSpCalcCases[] = {
    {"n1", 1, 0, 0.6, 0.0, 0.4, 1.0, 2, 0.05, 0,
     {0.03300000000000002, 0.05, 19.490841873126232, 0.04540000000000382, 0.04540000000000382, 0.04540000000000382, 0.03300000000000002, 0.03300000000000002, 0.01699999999999998, 1.2732395447351625, 0.0, 0.0, 0.2827433388230814}},
    {"n1 symmetric", 1, 1, 0.6, 0.0, 0.4, 1.0, 2, 0.05, 0,
     {0.03300000000000002, 0.05, 19.490841873126232, 0.04540000000000382, 0.04540000000000382, 0.04540000000000382, 0.03300000000000002, 0.03300000000000002, 0.01699999999999998, 1.2732395447351625, 0.0, 0.0, 0.2827433388230814}},
    {"n2 far work", 2, 0, 0.8, 0.5, 0.4, 1.0, 2, 0.05, 6,
     {0.025000000000000015, 0.05, 35.467683896558896, 0.04093000000000272, 0.035000000000000905, 0.04093000000000272, 0.025000000000000015, 0.029739999999999822, 0.024999999999999988, 1.082549136496058, 0.01923668821175747, 0.022883964296706538, 0.2827433388230814}},
    {"n3 symmetric", 3, 1, 1.0, 0.5, 0.4, 1.0, 2, 0.05, 5,
     {0.023000000000000013, 0.05, 50.303989260756715, 0.03791000000000171, 0.03235000000000001, 0.03791000000000171, 0.023000000000000013, 0.027399999999999834, 0.02699999999999999, 0.9905810645289675, 0.023000000000000013, 0.027399999999999834, 0.2827433388230814}},
    {"n3", 3, 0, 1.0, 0.5, 0.4, 1.0, 2, 0.05, 4.99,
     {0.015000000000000006, 0.05, 46.31569856380869, 0.04209000000000266, 0.02151999999999974, 0.04209000000000266, 0.015000000000000006, 0.03064999999999937, 0.034999999999999996, 0.8685535209094203, 0.015000000000000006, 0.03064999999999937, 0.2827433388230814}},
    {"n4 symmetric", 4, 1, 1.2, 0.5, 0.4, 1.5, 1, 0.05, 4,
     {0.014000000000000005, 0.05, 60.29830863789152, 0.0390900000000017, 0.02176999999999969, 0.0264299999999995, 0.014000000000000005, 0.017279999999999872, 0.036, 0.714177086861266, 0.014000000000000005, 0.017279999999999872, 0.31808625617596653}},
};

void SpCalcRecords(const SpCalcCase& c, TUpperPipeInRec& in, TUpperPipeOutRec& out) {
  in = TUpperPipeInRec{};
  in.Distance = c.distance;
  in.NozzleDia = c.nozzleDia;
  in.PressKind2 = 1;
  in.NozzleB = in.UpperB = 0.5;
  in.Temp = -300;  // replaced by 20
  in.Symmetric = c.symmetric;
  in.EndCount = c.n;
  in.NozzlesPerEnd = c.perEnd;
  in.SupplyPress = c.supply;
  in.RES_MAINPIPE_C = c.cMain;
  in.RES_EDAKANPIPE_C = c.cMid;
  in.RES_EDAPIPE_C = c.cEnd;
  in.NozzleC = kUnset;
  out = UnsetOut();
  out.MainB = out.MidB = out.EndB = 0.5;
}

int32_t SpCalc(TUpperPipeInRec& in, TUpperPipeOutRec& out) {
  static auto* f = TOLVEX_EXPORT(GET_UPPERPIPE_SPCALC);
  return f(&in, &out);
}

// The nozzle pressure is stepped from 0.001 until the walk needs the supply
// pressure (14 to 33 walks here).
TEST(UpperPipeSpCalc, PressureDistributionOfEachShape) {
  for (const SpCalcCase& c : kSpCalcCases) {
    SCOPED_TRACE(c.name);
    TUpperPipeInRec in;
    TUpperPipeOutRec out;
    SpCalcRecords(c, in, out);
    ASSERT_EQ(SpCalc(in, out), 0);
    const Distribution& e = c.expected;
    ExpectClose(in.NozzlePress, e.nozzlePress, "NozzlePress");
    ExpectClose(in.NozzleC, e.nozzleC, "NozzleC");
    EXPECT_EQ(in.Temp, 20.0);
    ExpectPressures(out, {e.press, e.flow, e.ratio, e.mainOut, e.branchMin, e.branchMax, e.nozzleMin,
                          e.nozzleMax, e.workMin, e.workMax});
    ExpectClose(out.PressLoss, e.loss, "PressLoss");
    EXPECT_EQ(out.ValveC, kUnset);
    EXPECT_EQ(out.MainDia, kUnset);
  }
}

TEST(UpperPipeSpCalc, FailureCodesAndWhatIsLeft) {
  TUpperPipeInRec in;
  TUpperPipeOutRec out;

  // The first nozzle pressure, 0.001, is above the supply: -101 with the
  // preliminary consumption 600 C (0.1005) phi of the whole circuit.
  SpCalcRecords(kSpCalcCases[0], in, out);
  in.SupplyPress = 0.0005;
  EXPECT_EQ(SpCalc(in, out), -101);
  ExpectClose(out.Consumption, 2.0402182764803576, "Consumption");
  EXPECT_EQ(in.NozzlePress, 0.001);
  EXPECT_EQ(out.RES_PRESS, kUnset);

  // No walk reaches a supply above the flow solver's range: -101 without
  // walking there.
  SpCalcRecords(kSpCalcCases[0], in, out);
  in.SupplyPress = 1e6;
  EXPECT_EQ(SpCalc(in, out), -101);
  EXPECT_EQ(out.RES_PRESS, kUnset);

  // A main pipe far too small: the first walk's supply search gives up at
  // 100 MPa.
  SpCalcRecords(kSpCalcCases[0], in, out);
  in.RES_MAINPIPE_C = 1e-7;
  EXPECT_EQ(SpCalc(in, out), -101);
  EXPECT_EQ(out.RES_PRESS, kUnset);

  // Nozzles of no conductance: the circuit cannot be composed.
  SpCalcRecords(kSpCalcCases[0], in, out);
  in.NozzleDia = 0;
  EXPECT_EQ(SpCalc(in, out), -1);
  EXPECT_EQ(out.Consumption, kUnset);

  // End pipes with b = 1.5 walk (b above every pressure ratio: the full
  // flow), and compose with the nozzles, but alone in parallel take the
  // root of 1 - 1.5: -102 after the pressures are stored. Walked in python:
  // the nozzle pressure 0.027 needs the whole supply of 0.05.
  SpCalcRecords(kSpCalcCases[2], in, out);
  out.EndB = 1.5;
  EXPECT_EQ(SpCalc(in, out), -102);
  ExpectClose(out.RES_PRESS, 0.05, "RES_PRESS");
  ExpectClose(out.RES_NOZZLE_MIN, 0.027000000000000017, "RES_NOZZLE_MIN");
  ExpectClose(out.RES_NOZZLE_MAX, 0.03380000000000062, "RES_NOZZLE_MAX");
  ExpectClose(out.RES_EDA_MIN, 0.027010000000000017, "RES_EDA_MIN");
  ExpectClose(out.Consumption, 37.355809585119154, "Consumption");
  ExpectClose(out.PressLoss, 0.05 - 0.027000000000000017, "PressLoss");
  EXPECT_EQ(out.ConductanceRatio, kUnset);
  EXPECT_EQ(out.RES_WORKP_MIN, kUnset);

  // A supply pressure that is not a number.
  SpCalcRecords(kSpCalcCases[0], in, out);
  in.SupplyPress = std::nan("");
  EXPECT_EQ(SpCalc(in, out), -1);
  EXPECT_EQ(TOLVEX_EXPORT(GET_UPPERPIPE_SPCALC)(&in, nullptr), -1);
}

// ---------------------------------------------------------------------------
// Debug log (the engine core linked into the test program)

using UpperPipeLog = tolvex_test::DebugLogOn;

std::string Line(const char* text, double v) { return text + tolvex::DebugNum(v); }

TEST_F(UpperPipeLog, FirstStepLogsItsRatiosAndResults) {
  TUpperPipeInRec in = Sentei1Input(kSentei1Cases[0]);
  TUpperPipeOutRec out = UnsetOut();
  ASSERT_EQ(GET_UPPERPIPESENTEI_1(&in, &out), 0);
  const std::vector<std::string> expected = {
      "** Tolvex engine DLL Debug Log File.",
      "GET_UPPERPIPESENTEI_1",
      "dt = 1",
      "BaseConductanceHi = 3",
      "InConductanceHi = 0.707106781186548",
      "Cs = 0.848230016469244",
      "Cr = 1.24010236325913",
      "RES_VALVE_C = 1.24010236325913",
      "RES_MAINPIPE_C = 1.24010236325913",
      "RES_EDAKANPIPE_C = 0",
      "RES_EDAPIPE_C = 1.24010236325913",
      "RES_VALVE_PRESS = 0.411111111111111",
      "RES_PRESS = 0.5",
  };
  EXPECT_EQ(LogLines(), expected);
}

TEST_F(UpperPipeLog, SecondStepLogsPartsWalkAndResultsWithoutChangingThem) {
  const Sentei2Case& c = kSentei2Cases[0];
  TUpperPipeInRec in, quietIn;
  TUpperPipeOutRec out, quietOut;
  Sentei2Records(c, quietIn, quietOut);
  tolvex::DebugLogEnabled = false;
  ASSERT_EQ(GET_UPPERPIPESENTEI_2(&quietIn, &quietOut), 0);
  tolvex::DebugLogEnabled = true;
  Sentei2Records(c, in, out);
  ASSERT_EQ(GET_UPPERPIPESENTEI_2(&in, &out), 0);
  EXPECT_TRUE(tolvex::DebugLogEnabled);
  EXPECT_EQ(std::memcmp(&out, &quietOut, sizeof out), 0);

  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 2u + 4 + 1 + 4 + 2 + 8);
  EXPECT_EQ(lines[1], "GET_UPPERPIPESENTEI_2");
  EXPECT_EQ(lines[2], "電磁弁 : C=0.8 b=0.4");
  EXPECT_EQ(lines[3].rfind("枝配管 : 内径=3 摩擦係数=0.03 C=", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind("主配管 : 内径=4 摩擦係数=0.02 C=", 0), 0u) << lines[4];
  EXPECT_EQ(lines[5], "枝間配管 : 内径=4 摩擦係数=0.02 C=0 b=0.5");  // one end pipe: no middle segment
  EXPECT_EQ(lines[6].rfind("上流合成コンダクタンス : C=", 0), 0u) << lines[6];
  // The walk's own lines (the composition's stay muted).
  EXPECT_EQ(lines[7], "Pn1 : 0.05");
  EXPECT_EQ(lines[8].rfind("Q : 23.99156786605", 0), 0u) << lines[8];
  EXPECT_NE(lines[8].find(" ZC : 0.282743338823081 ZR : 0.5 XC : "), std::string::npos) << lines[8];
  EXPECT_EQ(lines[9].rfind("Pb1 : 0.06082", 0), 0u) << lines[9];
  EXPECT_EQ(lines[10].rfind("PRESS2 : 0.06082", 0), 0u) << lines[10];
  EXPECT_NE(lines[10].find(" YC : "), std::string::npos);
  EXPECT_EQ(lines[11], Line("消費流量 : ", out.Consumption));
  EXPECT_EQ(lines[12], Line("コンダクタンス比 : ", out.ConductanceRatio));
  EXPECT_EQ(lines[13], Line("減圧弁２次側圧力 or 供給圧力 : ", out.RES_PRESS));
  EXPECT_EQ(lines[20], Line("ワーク衝突圧（最大） : ", out.RES_WORKP_MAX));
}

TEST_F(UpperPipeLog, DistributionLogsEachNozzlePressureTried) {
  const SpCalcCase& c = kSpCalcCases[0];  // 33 walks
  TUpperPipeInRec in, quietIn;
  TUpperPipeOutRec out, quietOut;
  SpCalcRecords(c, quietIn, quietOut);
  tolvex::DebugLogEnabled = false;
  ASSERT_EQ(GET_UPPERPIPE_SPCALC(&quietIn, &quietOut), 0);
  tolvex::DebugLogEnabled = true;
  SpCalcRecords(c, in, out);
  ASSERT_EQ(GET_UPPERPIPE_SPCALC(&in, &out), 0);
  EXPECT_TRUE(tolvex::DebugLogEnabled);
  EXPECT_EQ(std::memcmp(&out, &quietOut, sizeof out), 0);

  const std::vector<std::string> lines = LogLines();
  const size_t walks = 33, perWalk = 4 + 2;
  ASSERT_EQ(lines.size(), 2u + 4 + walks * perWalk + 3 + 8);
  EXPECT_EQ(lines[1], "GET_UPPERPIPE_SPCALC");
  EXPECT_EQ(lines[2], Line("ノズルコンダクタンス : ", c.expected.nozzleC));
  EXPECT_EQ(lines[3].rfind("回路合成コンダクタンス : ", 0), 0u);
  EXPECT_EQ(lines[4].rfind("消費流量(20-28) : ", 0), 0u);
  EXPECT_EQ(lines[5], "**圧力分布計算**");
  EXPECT_EQ(lines[6], "Pn1 : 0.001");
  EXPECT_EQ(lines[10], "NozzlePress : 0.001");
  EXPECT_EQ(lines[11].rfind("Pm0 : ", 0), 0u);
  const size_t tail = 6 + walks * perWalk;
  EXPECT_EQ(lines[tail - 1], "Pm0 : 0.05");
  EXPECT_EQ(lines[tail], Line("圧力降下 : ", out.PressLoss));
  EXPECT_EQ(lines[tail + 1].rfind("上流合成コンダクタンス : ", 0), 0u);
  EXPECT_EQ(lines[tail + 2], Line("コンダクタンス比 : ", out.ConductanceRatio));
  EXPECT_EQ(lines[tail + 5], Line("枝配管入口圧力（最小） : ", out.RES_EDA_MIN));
}

// The evaluations the internal entry points report to the benchmarks: every
// search step, direct flow and curve point of the walks, counted by hand as
// each search's steps + 4 curve points, and 1 + 4 per flow.
TEST(UpperPipeEvaluations, CountsEveryFlowEvaluation) {
  TUpperPipeInRec in;
  TUpperPipeOutRec out;
  Sentei2Records(kSentei2Cases[3], in, out);
  int64_t evaluations = 0;
  ASSERT_EQ(tolvex::UpperPipeSentei2(&in, &out, &evaluations), 0);
  EXPECT_EQ(evaluations, 5359);
  SpCalcRecords(kSpCalcCases[2], in, out);  // 25 walks
  evaluations = 0;
  ASSERT_EQ(tolvex::UpperPipeSpCalc(&in, &out, &evaluations), 0);
  EXPECT_EQ(evaluations, 52892);
}

// A call stops at the first solve once it has spent its evaluations (an
// absurd circuit once walked for hours): the counts above suffice, a
// budget spent before the walk's last solve fails.
TEST(UpperPipeEvaluations, ACallStopsAtItsBudget) {
  TUpperPipeInRec in;
  TUpperPipeOutRec out;
  int64_t evaluations = 0;
  Sentei2Records(kSentei2Cases[3], in, out);
  EXPECT_EQ(tolvex::UpperPipeSentei2(&in, &out, &evaluations, 5359), 0);
  Sentei2Records(kSentei2Cases[3], in, out);
  EXPECT_EQ(tolvex::UpperPipeSentei2(&in, &out, &evaluations, 100), -1);
  EXPECT_LT(evaluations, 5359);
  EXPECT_EQ(out.RES_PRESS, kUnset);
  SpCalcRecords(kSpCalcCases[2], in, out);
  EXPECT_EQ(tolvex::UpperPipeSpCalc(&in, &out, &evaluations, 52892), 0);
  SpCalcRecords(kSpCalcCases[2], in, out);
  EXPECT_EQ(tolvex::UpperPipeSpCalc(&in, &out, &evaluations, 40000), -101);
  EXPECT_EQ(out.RES_PRESS, kUnset);
}

// ---------------------------------------------------------------------------
// Counts: EndCount and NozzlesPerEnd as the circuit formulas take them,
// from one end pipe of one nozzle up

// A wide circuit of tiny nozzles (d = 0.3, one per end pipe) that the
// walks can take through many end pipes at low pressure.
void WideCircuit(int32_t n, TUpperPipeInRec& in, TUpperPipeOutRec& out) {
  in = TUpperPipeInRec{};
  in.NozzleDia = 0.3;
  in.NozzlesPerEnd = 1;
  in.EndCount = n;
  in.CondRatio = 3;
  in.NozzleB = in.UpperB = 0.5;
  in.Temp = 20;
  in.ValveOnMain = 1;
  in.SupplyPress = 0.05;
  in.NozzlePress = 0.02;
  in.LengthA = 1;
  in.LengthB = in.LengthC = 0.1;
  in.NozzleC = NozzleGroupC(0.3, 1);
  in.RES_MAINPIPE_C = 50;
  in.RES_EDAKANPIPE_C = 30;
  in.RES_EDAPIPE_C = 5;
  out = UnsetOut();
  out.ValveC = 50;
  out.ValveB = 0.5;
  out.MainDia = 40;
  out.MidDia = 30;
  out.EndDia = 10;
  out.MainK1 = out.MidK1 = out.EndK1 = 0.02;
  out.MainB = out.MidB = out.EndB = 0.5;
}

using CircuitExport = int32_t(TUpperPipeInRec*, TUpperPipeOutRec*);

struct NamedExport {
  const char* name;
  CircuitExport* call;
};

std::vector<NamedExport> CircuitExports() {
  return {{"GET_UPPERPIPESENTEI_1", TOLVEX_EXPORT(GET_UPPERPIPESENTEI_1)},
          {"GET_UPPERPIPESENTEI_2", TOLVEX_EXPORT(GET_UPPERPIPESENTEI_2)},
          {"GET_UPPERPIPE_SPCALC", TOLVEX_EXPORT(GET_UPPERPIPE_SPCALC)}};
}

TEST(UpperPipeCounts, ManyEndPipesAndNozzlesAreCalculated) {
  constexpr int32_t n = 150;
  // 5000 nozzles on each of two end pipes, of a bore that keeps the group's
  // C of 1000 nozzles of 0.01 mm (a main pipe of C 0.02 for the
  // distribution to need the whole supply).
  const double d = 0.01 * std::sqrt(0.2);
  TUpperPipeInRec in;
  TUpperPipeOutRec out;
  for (const NamedExport& e : CircuitExports()) {
    SCOPED_TRACE(e.name);
    WideCircuit(2, in, out);
    in.NozzleDia = d;
    in.NozzlesPerEnd = 5000;
    in.NozzleC = NozzleGroupC(d, 5000);
    in.RES_MAINPIPE_C = 0.02;
    EXPECT_EQ(e.call(&in, &out), 0);
  }
  // Step 1 divides the required C among the n end pipes.
  WideCircuit(n, in, out);
  ASSERT_EQ(TOLVEX_EXPORT(GET_UPPERPIPESENTEI_1)(&in, &out), 0);
  ExpectClose(in.RES_EDAPIPE_C * n, in.RES_MAINPIPE_C, "RES_EDAPIPE_C x n");
  // The walks reach every end pipe: the nozzles at the given 0.02 MPa and
  // the nearer ones above it, the supply just above them.
  WideCircuit(n, in, out);
  ASSERT_EQ(TOLVEX_EXPORT(GET_UPPERPIPESENTEI_2)(&in, &out), 0);
  EXPECT_EQ(out.RES_NOZZLE_MIN, 0.02);
  EXPECT_GT(out.RES_NOZZLE_MAX, 0.02);
  EXPECT_GT(out.RES_PRESS, out.RES_NOZZLE_MAX);
  WideCircuit(n, in, out);
  ASSERT_EQ(TOLVEX_EXPORT(GET_UPPERPIPE_SPCALC)(&in, &out), 0);
  ExpectClose(in.NozzleC, NozzleGroupC(0.3, 1), "NozzleC");
  ExpectClose(out.RES_PRESS, 0.05, "RES_PRESS");
}

// An EndCount of 1 is the circuit of one end pipe (composition and walk
// for n <= 1), fed the same with the Symmetric flag set.
TEST(UpperPipeCounts, AnEndCountOfOneIsOneEndPipe) {
  static auto* sentei2 = TOLVEX_EXPORT(GET_UPPERPIPESENTEI_2);
  static auto* spcalc = TOLVEX_EXPORT(GET_UPPERPIPE_SPCALC);
  for (CircuitExport* call : {sentei2, spcalc}) {
    SCOPED_TRACE(call == spcalc ? "GET_UPPERPIPE_SPCALC" : "GET_UPPERPIPESENTEI_2");
    TUpperPipeInRec in;
    TUpperPipeOutRec one, symmetric;
    // A main pipe of C 0.02 for the distribution to need the whole supply.
    WideCircuit(1, in, one);
    in.RES_MAINPIPE_C = 0.02;
    ASSERT_EQ(call(&in, &one), 0);
    WideCircuit(1, in, symmetric);
    in.RES_MAINPIPE_C = 0.02;
    in.Symmetric = 1;  // no header to feed in the middle
    ASSERT_EQ(call(&in, &symmetric), 0);
    EXPECT_EQ(std::memcmp(&one, &symmetric, sizeof one), 0);
    // The ratio is that of the one group of nozzles.
    EXPECT_GT(one.ConductanceRatio, 0.0);
    EXPECT_GT(one.Consumption, 0.0);
  }
}

// No end pipe or no nozzle on it (negative counts too) is no circuit: the
// conductance of all nozzles, which the ratios divide by, would be 0 or
// negative. Each circuit export refuses it with -1 before writing
// anything (0 end pipes once came back from the walks with their
// pressures, and -3 with a negative conductance ratio, as a success).
TEST(UpperPipeCounts, NoEndPipeOrNozzleIsRefusedBeforeAnyWrite) {
  const struct {
    int32_t ends, nozzles;
  } counts[] = {{0, 1}, {-1, 1}, {-3, 1}, {INT32_MIN, 1}, {1, 0}, {2, -1}, {2, INT32_MIN}, {0, 0}};
  for (const NamedExport& e : CircuitExports()) {
    SCOPED_TRACE(e.name);
    for (const auto& c : counts) {
      SCOPED_TRACE(testing::Message() << c.ends << " end pipes of " << c.nozzles << " nozzles");
      TUpperPipeInRec in;
      TUpperPipeOutRec out;
      WideCircuit(2, in, out);
      in.RES_MAINPIPE_C = 0.02;
      in.EndCount = c.ends;
      in.NozzlesPerEnd = c.nozzles;
      in.PressKind = 1;  // the first step would derive the nozzle pressure first
      in.WorkPress = 0.02;
      in.Distance = 10;
      const TUpperPipeInRec inBefore = in;
      const TUpperPipeOutRec outBefore = out;
      EXPECT_EQ(e.call(&in, &out), -1);
      EXPECT_EQ(std::memcmp(&in, &inBefore, sizeof in), 0) << "the input record stays as it was";
      EXPECT_EQ(std::memcmp(&out, &outBefore, sizeof out), 0) << "nothing is written";
    }
  }
}

// Step 1 with the required ratio 3 of WideCircuit: Cs = 3 x group C x
// EndCount, Cr = Cs / 0.684 for one end pipe, else / 0.609, the valve on
// the main pipe taking Cr and each end pipe Cr / EndCount; NozzlesPerEnd
// scales the group's C.
TEST(UpperPipeCounts, FirstStepTakesTheCountsAsItsFormulas) {
  static auto* sentei1 = TOLVEX_EXPORT(GET_UPPERPIPESENTEI_1);
  const double group = NozzleGroupC(0.3, 1);
  const struct {
    const char* name;
    int32_t ends, nozzles;
    int32_t code;
    double mainC, endC, groupC;
  } cases[] = {
      {"one end pipe", 1, 1, 0, 3 * group / 0.684, 3 * group / 0.684, group},
      {"300 end pipes", 300, 1, 0, 900 * group / 0.609, 3 * group / 0.609, group},
      {"largest count", INT32_MAX, 1, 0, 3 * group * INT32_MAX / 0.609, 3 * group / 0.609, group},
      {"5000 nozzles each", 1, 5000, 0, 15000 * group / 0.684, 15000 * group / 0.684, 5000 * group},
      {"negative end pipes", -1, 1, -1, kUnset, kUnset, kUnset},
      {"no nozzles", 2, 0, -1, kUnset, kUnset, kUnset},
      {"no end pipe", 0, 1, -1, kUnset, kUnset, kUnset},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TUpperPipeInRec in;
    TUpperPipeOutRec out;
    WideCircuit(2, in, out);
    in.EndCount = c.ends;
    in.NozzlesPerEnd = c.nozzles;
    in.RES_MAINPIPE_C = in.RES_EDAPIPE_C = in.NozzleC = kUnset;
    EXPECT_EQ(sentei1(&in, &out), c.code);
    ExpectClose(in.RES_MAINPIPE_C, c.mainC, "RES_MAINPIPE_C");
    ExpectClose(in.RES_EDAPIPE_C, c.endC, "RES_EDAPIPE_C");
    ExpectClose(in.NozzleC, c.groupC, "NozzleC");
  }
}

// A header of more end pipes than the compositions one call may make
// (two per end pipe) fails instead of composing for minutes; step 1, which
// only divides by the count, still gives its conductances.
TEST(UpperPipeCounts, AHeaderBeyondTheCompositionsFails) {
  TUpperPipeInRec in;
  TUpperPipeOutRec out;
  WideCircuit(INT32_MAX, in, out);
  ASSERT_EQ(TOLVEX_EXPORT(GET_UPPERPIPESENTEI_1)(&in, &out), 0);
  ExpectClose(in.RES_EDAPIPE_C * INT32_MAX, in.RES_MAINPIPE_C, "RES_EDAPIPE_C x n");
  WideCircuit(INT32_MAX, in, out);
  EXPECT_EQ(TOLVEX_EXPORT(GET_UPPERPIPESENTEI_2)(&in, &out), -1);
  EXPECT_EQ(out.RES_PRESS, kUnset);
  WideCircuit(INT32_MAX, in, out);
  EXPECT_EQ(TOLVEX_EXPORT(GET_UPPERPIPE_SPCALC)(&in, &out), -1);
  EXPECT_EQ(out.RES_PRESS, kUnset);
}

// A header of one branch or more: kind 2 over L x (n - 1), kind 3 over
// half that; a header without a branch (negative counts too) is refused
// with -1, where its length would turn negative; kinds 1 and 4 do not read
// the count.
TEST(UpperPipeCounts, HeaderBranchesAsTheFormulaTakesThem) {
  static auto* cond = TOLVEX_EXPORT(GET_UPPERPIPE_COND);
  const double C0 = kPi / 20 * 100, d131 = std::pow(10.0, 1.31);
  const auto header = [&](double length) { return C0 / std::sqrt(1000 * 0.02 * length / d131 + 1); };
  const struct {
    const char* name;
    int32_t kind, branches;
    double expected;
  } cases[] = {
      // 1000 x 0.02 x 0.1 x 99 / 10^1.31 = 9.6976.
      {"100 branches", 2, 100, 4.802598500626555},
      {"100 branches fed in the middle", 3, 100, 6.49510398991624},
      {"150 branches", 2, 150, header(0.1 * 149)},
      {"largest count", 2, INT32_MAX, header(0.1 * (INT32_MAX - 1.0))},
      {"largest count fed in the middle", 3, INT32_MAX, header(0.1 * (INT32_MAX - 1.0) / 2)},
      {"one branch", 3, 1, C0},
      {"no branch", 2, 0, -1},
      {"no branch fed in the middle", 3, 0, -1},
      {"negative count", 2, -1, -1},
      {"lowest count", 2, INT32_MIN, -1},
      {"kind 1 ignores the count", 1, INT32_MIN, header(0.1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectClose(cond(c.kind, 0.1, 0.02, 10, c.branches), c.expected, "C");
  }
}

}  // namespace
