// GET_RYURYOCOND through the loaded library, against values worked by hand
// from the flow formulas (gas through C and b: Q = 600 C P1a phi TF / sqrt G;
// through S: 240 S sqrt(P2a (P1 - P2)) or 120 S P1a; liquid 1.9e6 Av
// sqrt(dP / G); steam 8.3e6 Av sqrt((P1 - P2) P2a)). Pressure searches were
// stepped by hand in 0.00001 MPa increments, accumulated, as the engine does.
// The bounded searches are also checked white-box for their step counts.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "debug_log.h"
#include "engine_library.h"
#include "flow_characteristic.h"
#include "placed_record.h"
#include "simple_calc.h"

namespace {

using tolvex::TDynArrayF64;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kUntouched = -12345.0;  // marker for cells that must stay

// A record with its own curve arrays, both pre-filled with the marker.
struct Element {
  TRyuryoCondInRec rec{};
  TDynArrayF64 q, p;

  explicit Element(int32_t points = 4, int32_t arrayLen = -1) {
    if (arrayLen < 0) arrayLen = points;
    q.SetLength(arrayLen);
    p.SetLength(arrayLen);
    for (int32_t i = 0; i < arrayLen; ++i) q[i] = p[i] = kUntouched;
    rec.Points = points;
    rec.CurveQ = q.data();
    rec.CurveP = p.data();
    rec.T = 20;
    rec.GasG = 1;
    rec.LiquidG = 1;
  }
  Element(const Element&) = delete;

  bool CurveUntouched() const {
    for (int32_t i = 0; i < q.Length(); ++i)
      if (q[i] != kUntouched || p[i] != kUntouched) return false;
    return true;
  }
};

int32_t Call(TRyuryoCondInRec& in, double& out) {
  static auto* f = TOLVEX_EXPORT(GET_RYURYOCOND);
  return f(&in, &out);
}

Element& Gas(Element& e, int32_t fluid, int32_t kind, int32_t target) {
  e.rec.Fluid = fluid;
  e.rec.Kind = kind;
  e.rec.Target = target;
  return e;
}

double Tol(double v) { return 1e-12 * std::max(1.0, std::fabs(v)); }

struct SolveCase {
  const char* name;
  int32_t fluid, kind, target;
  double C, b, S, P1, P2, T, Q, Av, dP, LiquidG, GasG;
  double expected;
};

// TF = 1 at 20 degrees; sqrt(293/333) at 60, sqrt(293/263) at -10 ...
const SolveCase kSolveCases[] = {
    // name                          fl kd tg  C    b     S   P1   P2    T    Q    Av    dP   LG   GG
    // r = 0.4/0.6, phi = sqrt(1 - ((r - 0.3)/0.7)^2): 600 x 2 x 0.6 x phi.
    {"air C,b subsonic", 0, 0, 0, 2, 0.3, 0, 0.5, 0.3, 20, 0, 0, 0, 1, 1, 613.3215023999423},
    {"air C,b choked", 0, 0, 0, 2, 0.3, 0, 0.5, 0.05, 20, 0, 0, 0, 1, 1, 720.0},
    // r = 0.2/0.4 = b exactly still counts as choked: 600 x 2 x 0.4.
    {"air C,b at r = b", 0, 0, 0, 2, 0.5, 0, 0.3, 0.1, 20, 0, 0, 0, 1, 1, 480.0},
    {"air C,b no drop", 0, 0, 0, 2, 0.3, 0, 0.5, 0.5, 20, 0, 0, 0, 1, 1, 0.0},
    // r above 1: phi cannot be evaluated and counts as 0.
    {"air C,b reverse flow", 0, 0, 0, 2, 0.3, 0, 0.5, 0.6, 20, 0, 0, 0, 1, 1, 0.0},
    // The gas gravity of a Fluid 0 record is not read.
    {"air ignores GasG", 0, 0, 0, 2, 0.3, 0, 0.5, 0.05, 20, 0, 0, 0, 1, 9, 720.0},
    {"gas C,b", 3, 0, 0, 1.2, 0.25, 0, 0.7, 0.4, 60, 0, 0, 0, 1, 1.5, 382.04909830218617},
    {"air C from Q", 0, 0, 1, 1, 0.3, 0, 0.5, 0.3, 20, 500, 0, 0, 1, 1, 1.6304662335935967},
    {"gas C from Q choked", 3, 0, 1, 1, 0.4, 0, 0.6, 0.1, -10, 300, 0, 0, 1, 0.7, 0.5661937204771458},
    // 240 x 10 x sqrt(0.4 x 0.2).
    {"air S subsonic", 0, 1, 0, 0, 0.3, 10, 0.5, 0.3, 20, 0, 0, 0, 1, 1, 678.8225099390858},
    {"air S choked", 0, 1, 0, 0, 0.3, 10, 0.5, 0.1, 20, 0, 0, 0, 1, 1, 720.0},
    {"air S at ratio 0.5", 0, 1, 0, 0, 0.3, 10, 0.3, 0.1, 20, 0, 0, 0, 1, 1, 480.0},
    {"gas S from Q", 3, 1, 2, 0, 0.3, 1, 0.5, 0.35, 40, 400, 0, 0, 1, 0.8, 5.930348495066644},
    {"air S from Q choked", 0, 1, 2, 0, 0.3, 1, 0.5, 0.1, 20, 400, 0, 0, 1, 1, 5.555555555555555},
    // 1.9e6 x 2e-6 x sqrt(0.3 / 1.2).
    {"liquid Q", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2e-6, 0.3, 1.2, 1, 1.9},
    {"liquid Av", 1, 1, 5, 0, 0, 0, 0, 0, 0, 10, 0, 0.2, 0.9, 1, 1.1164843913471802e-05},
    {"liquid dP", 1, 1, 6, 0, 0, 0, 0, 0, 0, 10, 5e-6, 0, 0.9, 1, 0.9972299168975068},
    // 8.3 x sqrt(0.1 x 0.5).
    {"steam Q", 2, 1, 0, 0, 0, 0, 0.5, 0.4, 0, 0, 1e-6, 0, 1, 1, 1.8559364213248248},
    {"steam Av", 2, 1, 5, 0, 0, 0, 0.6, 0.45, 0, 3, 0, 0, 1, 1, 1.258392693655647e-06},
    // Stepped searches: the first pressure whose flow reaches Q.
    {"air C,b P1 search", 0, 0, 3, 2, 0.3, 0, 0, 0.3, 20, 700, 0, 0, 1, 1, 0.552289999999962},
    {"air C,b P2 search", 0, 0, 4, 2, 0.3, 0, 0.5, 0, 20, 613, 0, 0, 1, 1, 0.3002999999998003},
    {"air S P1 search", 0, 1, 3, 0, 0, 10, 0, 0.2, 20, 500, 0, 0, 1, 1, 0.3446800000001447},
    {"air S P2 search", 0, 1, 4, 0, 0, 10, 0.6, 0, 20, 600, 0, 0, 1, 1, 0.49494000000045},
    {"gas C,b P1 search", 3, 0, 3, 1.5, 0.35, 0, 0, 0.25, 0, 400, 0, 0, 1, 2, 0.53736000000008},
    {"gas S P2 search", 3, 1, 4, 0, 0, 8, 0.45, 0, 35, 350, 0, 0, 1, 1.4, 0.33845999999988846},
    {"steam P1 search", 2, 1, 3, 0, 0, 0, 0, 0.4, 0, 3, 1e-6, 0, 1, 1, 0.661289999999366},
    {"steam P2 search", 2, 1, 4, 0, 0, 0, 0.5, 0, 0, 2, 1e-6, 0, 1, 1, 0.3786999999998787},
};

void Fill(TRyuryoCondInRec& r, const SolveCase& c) {
  r.Fluid = c.fluid;
  r.Kind = c.kind;
  r.Target = c.target;
  r.C = c.C;
  r.b = c.b;
  r.S = c.S;
  r.P1 = c.P1;
  r.P2 = c.P2;
  r.T = c.T;
  r.Q = c.Q;
  r.Av = c.Av;
  r.dP = c.dP;
  r.LiquidG = c.LiquidG;
  r.GasG = c.GasG;
}

TEST(FlowCharacteristic, SolvesEveryTargetOfEveryFluid) {
  for (const SolveCase& c : kSolveCases) {
    SCOPED_TRACE(c.name);
    Element e(5);
    Fill(e.rec, c);
    const TRyuryoCondInRec before = e.rec;
    double out = kUntouched;
    ASSERT_EQ(Call(e.rec, out), 0);
    // A search result carries the rounding of its accumulated steps: it
    // must match the stepped value, not the nearest whole step.
    if (c.target == 3 || c.target == 4)
      EXPECT_DOUBLE_EQ(out, c.expected);
    else
      EXPECT_NEAR(out, c.expected, Tol(c.expected));
    // The caller's record keeps its inputs (b of air through S aside).
    EXPECT_EQ(e.rec.P1, before.P1);
    EXPECT_EQ(e.rec.P2, before.P2);
    EXPECT_EQ(e.rec.Q, before.Q);
    EXPECT_EQ(e.rec.C, before.C);
    EXPECT_EQ(e.rec.S, before.S);
    EXPECT_EQ(e.rec.Av, before.Av);
    EXPECT_EQ(e.rec.dP, before.dP);
    // The curve's end point: no drop, no flow (liquid: twice the drop).
    if (c.fluid != 1) {
      EXPECT_EQ(e.p[4], 1.0);
      EXPECT_EQ(e.q[4], 0.0);
    }
  }
}

// A search result is the first step at which the flow reaches the target:
// one step less falls short.
// Every target, its solved field written back and its curve, wherever the
// record sits (the solved field once was written through a reference).
TEST(FlowCharacteristic, SameResultAtEveryAddress) {
  for (const SolveCase& c : kSolveCases) {
    SCOPED_TRACE(c.name);
    Element e(5);
    Fill(e.rec, c);
    tolvex_test::ExpectSameAtEveryOffset(0, [&](int offset) {
      tolvex_test::Placed<TRyuryoCondInRec> r(e.rec, offset);
      double out = kUntouched;
      const int32_t rc = Call(*r.get(), out);
      return tolvex_test::Outcome(rc, {r.Bytes(), tolvex_test::BytesOf(&out), tolvex_test::BytesOf(e.q.data(), 5),
                                       tolvex_test::BytesOf(e.p.data(), 5)});
    });
  }
}

TEST(FlowCharacteristic, SearchStopsAtTheFirstStepReachingTheFlow) {
  for (const SolveCase& c : kSolveCases) {
    if (c.target != 3 && c.target != 4) continue;
    SCOPED_TRACE(c.name);
    Element e;
    Fill(e.rec, c);
    double found = 0;
    ASSERT_EQ(Call(e.rec, found), 0);
    const double back = c.target == 3 ? -tolvex::kPressStep : tolvex::kPressStep;
    for (double press : {found, found + back}) {
      Element f;
      Fill(f.rec, c);
      f.rec.Target = 0;
      (c.target == 3 ? f.rec.P1 : f.rec.P2) = press;
      double q = 0;
      ASSERT_EQ(Call(f.rec, q), 0);
      if (press == found)
        EXPECT_GE(q, c.Q);
      else
        EXPECT_LT(q, c.Q);
    }
  }
}

struct Point {
  double p, q;
};

void ExpectCurve(const Element& e, const std::vector<Point>& want) {
  ASSERT_EQ(e.q.Length(), static_cast<int32_t>(want.size()));
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(e.p[i], want[i].p, Tol(want[i].p));
    EXPECT_NEAR(e.q[i], want[i].q, Tol(want[i].q));
  }
}

struct CurveCase {
  SolveCase in;
  std::vector<Point> curve;
};

// Gas: from P2 = -0.099999 in steps of P1a / (N - 2), the operating point at
// N - 2 and P2 = P1 at N - 1, drawn for the solved state (the solved S, the
// found P2). Liquid: drops from 0.000001 in steps of 2 dP / (N - 2), the
// operating drop, then twice it. Steam: from the absolute ratio 0.5
// (P2 = P1a / 2 - 0.1) in steps of (P1 - P2) / (N - 2).
TEST(FlowCharacteristic, CurvesOfEveryFluid) {
  const CurveCase cases[] = {
      {{"air C,b", 0, 0, 0, 2, 0.3, 0, 0.5, 0.3, 20, 0, 0, 0, 1, 1, 613.3215023999423},
       {{1.6666666666683336e-06, 720.0},
        {0.333335, 719.1831284464057},
        {0.6666683333333333, 613.3204482503083},
        {0.6666666666666667, 613.3215023999423},
        {1.0, 0.0}}},
      {{"air with S solved", 0, 1, 2, 0, 0, 1, 0.5, 0.1, 20, 400, 0, 0, 1, 1, 5.555555555555555},
       {{1.6666666666683336e-06, 399.99999999999994},
        {0.2500016666666667, 399.99999999999994},
        {0.5000016666666667, 399.99999999777776},
        {0.7500016666666667, 346.40939170999513},
        {0.33333333333333337, 399.99999999999994},
        {1.0, 0.0}}},
      {{"air with P2 found", 0, 0, 4, 2, 0.3, 0, 0.5, 0, 20, 613, 0, 0, 1, 1, 0.3002999999998003},
       {{1.6666666666683336e-06, 720.0},
        {0.5000016666666667, 689.9861790963643},
        {0.6671666666663338, 613.0049611946367},
        {1.0, 0.0}}},
      {{"liquid with dP solved", 1, 1, 6, 0, 0, 0, 0, 0, 0, 10, 5e-6, 0, 0.9, 1, 0.9972299168975068},
       {{1e-06, 0.010013879257199867},
        {0.9972309168975069, 10.00000501388763},
        {0.9972299168975068, 10.0},
        {1.9944598337950137, 14.14213562373095}}},
      {{"steam with Av solved", 2, 1, 5, 0, 0, 0, 0.6, 0.45, 0, 3, 0, 0, 1, 1, 1.258392693655647e-06},
       {{0.5, 3.6556307750696546},
        {0.6666666666666667, 3.446561747421317},
        {0.8333333333333333, 2.724746304565331},
        {0.7857142857142858, 3.0},
        {1.0, 0.0}}},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.in.name);
    Element e(static_cast<int32_t>(c.curve.size()));
    Fill(e.rec, c.in);
    double out = 0;
    ASSERT_EQ(Call(e.rec, out), 0);
    EXPECT_NEAR(out, c.in.expected, Tol(c.in.expected));
    ExpectCurve(e, c.curve);
  }
}

// A point whose flow cannot be evaluated keeps what the caller had there;
// the others are still drawn. C sought through S solves nothing, and
// P1 = -0.1 fails every point.
TEST(FlowCharacteristic, FailedCurvePointsAreSkipped) {
  Element e(4);
  Gas(e, 0, 1, 1);  // C sought through S: nothing solved, status 0
  e.rec.S = 10;
  e.rec.P1 = -0.1;
  e.rec.P2 = -0.05;
  double out = kUntouched;
  ASSERT_EQ(Call(e.rec, out), 0);
  EXPECT_EQ(out, kUntouched);
  EXPECT_TRUE(e.CurveUntouched());

  // Through S with P2 above P1 the subsonic root is negative: only the
  // operating point fails.
  Element f(4);
  Gas(f, 0, 1, 6);
  f.rec.S = 10;
  f.rec.P1 = 0.5;
  f.rec.P2 = 0.7;
  ASSERT_EQ(Call(f.rec, out), 0);
  EXPECT_EQ(out, kUntouched);
  EXPECT_EQ(f.q[2], kUntouched);
  EXPECT_EQ(f.p[2], kUntouched);
  EXPECT_NEAR(f.q[0], 720.0, 1e-9);  // choked at P2 = -0.099999
  EXPECT_EQ(f.p[3], 1.0);
}

struct StatusCase {
  const char* name;
  int32_t fluid, kind, target;
  double C, b, S, P1, P2, T, Q, Av, dP, LiquidG, GasG;
  int32_t status;
};

const StatusCase kStatusCases[] = {
    // name                                 fl kd tg  C    b    S   P1    P2    T     Q    Av    dP  LG  GG  status
    {"C = 0 with C sought", 0, 0, 1, 0, 0.5, 0, 0.5, 0.3, 20, 100, 0, 0, 1, 1, -3},
    {"C < 0, flow sought", 0, 0, 0, -1, 0.5, 0, 0.5, 0.3, 20, 0, 0, 0, 1, 1, -3},
    {"C NaN", 0, 0, 0, NAN, 0.5, 0, 0.5, 0.3, 20, 0, 0, 0, 1, 1, -3},
    {"Kind 0 C = 0 before the fluid", 7, 0, 0, 0, 0.5, 0, 0.5, 0.3, 20, 0, 0, 0, 1, 1, -3},
    {"Kind 0 C = 0 for a liquid", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e-6, 0.1, 1, 1, -3},
    {"fluid 5", 5, 1, 0, 1, 0.5, 10, 0.5, 0.3, 20, 0, 0, 0, 1, 1, -1001},
    {"fluid -1", -1, 1, 0, 1, 0.5, 10, 0.5, 0.3, 20, 0, 0, 0, 1, 1, -1001},
    {"C,b flow at P1 = -0.1", 0, 0, 0, 1, 0.5, 0, -0.1, -0.1, 20, 0, 0, 0, 1, 1, -1},
    {"S flow at P1 = -0.1", 0, 1, 0, 0, 0.5, 10, -0.1, -0.1, 20, 0, 0, 0, 1, 1, -1},
    {"C,b flow overflows", 0, 0, 0, 1e306, 0.5, 0, 0.5, 0.3, 20, 0, 0, 0, 1, 1, -2},
    {"C,b flow with G = 0", 3, 0, 0, 1, 0.5, 0, 0.5, 0.3, 20, 0, 0, 0, 1, 0, -2},
    {"C,b flow with G < 0", 3, 0, 0, 1, 0.5, 0, 0.5, 0.3, 20, 0, 0, 0, 1, -1, -2},
    {"C,b flow with b NaN", 0, 0, 0, 1, NAN, 0, 0.5, 0.3, 20, 0, 0, 0, 1, 1, -2},
    {"C from Q with P2 above P1", 0, 0, 1, 1, 0.5, 0, 0.5, 0.6, 20, 100, 0, 0, 1, 1, -1},
    {"C from Q at absolute zero", 0, 0, 1, 1, 0.5, 0, 0.5, 0.3, -273, 100, 0, 0, 1, 1, -1},
    {"S flow with P2 above P1", 0, 1, 0, 0, 0.5, 10, 0.5, 0.7, 20, 0, 0, 0, 1, 1, -1},
    {"S flow with G = 0", 3, 1, 0, 0, 0.5, 10, 0.5, 0.3, 20, 0, 0, 0, 1, 0, -1},
    {"S from Q at absolute zero", 0, 1, 2, 0, 0.5, 10, 0.5, 0.3, -273, 100, 0, 0, 1, 1, -1},
    {"liquid P1 sought", 1, 1, 3, 0, 0, 0, 0, 0, 0, 1, 1e-6, 0.1, 1, 1, -1},
    {"liquid Av at dP = 0", 1, 1, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, -1},
    {"liquid dP at Av = 0", 1, 1, 6, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, -1},
    {"liquid flow with G = 0", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1e-6, 0.1, 0, 1, -1},
    {"steam C sought", 2, 1, 1, 0, 0, 0, 0.5, 0.4, 0, 1, 1e-6, 0, 1, 1, -1},
    {"steam flow with P2 above P1", 2, 1, 0, 0, 0, 0, 0.4, 0.5, 0, 0, 1e-6, 0, 1, 1, -1},
    {"steam Av at P2 = P1", 2, 1, 5, 0, 0, 0, 0.5, 0.5, 0, 1, 0, 0, 1, 1, -1},
    // Gas targets without a formula solve nothing and still draw the curve.
    {"C,b with S sought", 0, 0, 2, 1, 0.5, 0, 0.5, 0.3, 20, 0, 0, 0, 1, 1, 0},
    {"S with C sought", 0, 1, 1, 0, 0.5, 10, 0.5, 0.3, 20, 0, 0, 0, 1, 1, 0},
    {"gas Av sought", 3, 0, 5, 1, 0.5, 0, 0.5, 0.3, 20, 0, 0, 0, 1, 1, 0},
    {"gas target 9", 3, 1, 9, 0, 0.5, 10, 0.5, 0.3, 20, 0, 0, 0, 1, 1, 0},
};

void Fill(TRyuryoCondInRec& r, const StatusCase& c) {
  const SolveCase s{c.name, c.fluid, c.kind, c.target, c.C, c.b,  c.S,       c.P1,
                    c.P2,   c.T,     c.Q,    c.Av,     c.dP, c.LiquidG, c.GasG, 0};
  Fill(r, s);
}

TEST(FlowCharacteristic, StatusCodes) {
  for (const StatusCase& c : kStatusCases) {
    SCOPED_TRACE(c.name);
    Element e;
    Fill(e.rec, c);
    double out = kUntouched;
    EXPECT_EQ(Call(e.rec, out), c.status);
    const bool solvedNothing = c.status == 0 && c.target != 1;
    if (c.status != 0 || solvedNothing) { EXPECT_EQ(out, kUntouched); }
    // A failed solve draws no curve; a gas target without formula does.
    if (c.status != 0) { EXPECT_TRUE(e.CurveUntouched()); }
    if (c.status == 0) { EXPECT_FALSE(e.CurveUntouched()); }
  }
}

// b = 1 with C sought: phi is not evaluated at or below the critical ratio
// and the choked formula gives C = Q / (600 P1a).
TEST(FlowCharacteristic, ConductanceAtBEqualOneIsChoked) {
  Element e;
  Gas(e, 0, 0, 1);
  e.rec.C = 1;
  e.rec.b = 1;
  e.rec.P1 = 0.5;
  e.rec.P2 = 0.3;
  e.rec.Q = 120;
  double out = 0;
  ASSERT_EQ(Call(e.rec, out), 0);
  EXPECT_NEAR(out, 120.0 / 360.0, 1e-15);
}

TEST(FlowCharacteristic, AirThroughSWritesBackHalfForB) {
  for (int32_t target : {0, 2, 3, 6}) {
    SCOPED_TRACE(target);
    Element e;
    Gas(e, 0, 1, target);
    e.rec.S = 10;
    e.rec.b = 0.2;
    e.rec.P1 = 0.5;
    e.rec.P2 = 0.3;
    e.rec.Q = 300;
    double out = 0;
    ASSERT_EQ(Call(e.rec, out), 0);
    EXPECT_EQ(e.rec.b, 0.5);
    // Calling again with the normalised record gives the same result.
    double again = 0;
    ASSERT_EQ(Call(e.rec, again), 0);
    EXPECT_EQ(again, out);
  }
  // Only air through S: a gas through S and air through C keep their b.
  for (auto [fluid, kind] : {std::pair{3, 1}, std::pair{0, 0}}) {
    Element e;
    Gas(e, fluid, kind, 0);
    e.rec.C = e.rec.S = 1;
    e.rec.b = 0.2;
    e.rec.P1 = 0.5;
    double out = 0;
    ASSERT_EQ(Call(e.rec, out), 0);
    EXPECT_EQ(e.rec.b, 0.2);
  }
}

TEST(FlowCharacteristic, OtherGasKindSolvesNothingAndDrawsNoCurve) {
  Element e;
  Gas(e, 3, 2, 0);
  e.rec.P1 = 0.5;
  double out = kUntouched;
  EXPECT_EQ(Call(e.rec, out), 0);
  EXPECT_EQ(out, kUntouched);
  EXPECT_TRUE(e.CurveUntouched());
}

// Points and array lengths are checked before anything is written, b's
// write-back included.
TEST(FlowCharacteristic, RefusesCurvesThatDoNotFit) {
  struct {
    const char* name;
    int32_t points, arrayLen;
  } const cases[] = {{"2 points", 2, 2},
                     {"0 points", 0, 4},
                     {"negative", -5, 4},
                     {"arrays shorter than Points", 6, 5},
                     {"largest count, short arrays", INT32_MAX, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Element e(c.points, c.arrayLen);
    Gas(e, 0, 1, 0);
    e.rec.S = 10;
    e.rec.b = 0.2;
    e.rec.P1 = 0.5;
    e.rec.P2 = 0.3;
    double out = kUntouched;
    EXPECT_EQ(Call(e.rec, out), -1);
    EXPECT_EQ(out, kUntouched);
    EXPECT_EQ(e.rec.b, 0.2);
    EXPECT_TRUE(e.CurveUntouched());
  }
  Element e(4);
  Gas(e, 0, 1, 0);
  e.rec.CurveP = nullptr;
  double out = kUntouched;
  EXPECT_EQ(Call(e.rec, out), -1);
  EXPECT_TRUE(e.CurveUntouched());
  // Longer arrays are fine; only Points values are written.
  Element longer(4, 6);
  Gas(longer, 0, 1, 0);
  longer.rec.S = 10;
  longer.rec.P1 = 0.5;
  ASSERT_EQ(Call(longer.rec, out), 0);
  EXPECT_EQ(longer.q[4], kUntouched);
  EXPECT_EQ(longer.q[5], kUntouched);
  // As many points as the arrays hold, however many: the end point P2 = P1
  // gives no flow.
  const int32_t many = 250000;
  Element most(many);
  Gas(most, 0, 1, 0);
  most.rec.S = 10;
  most.rec.P1 = 0.5;
  ASSERT_EQ(Call(most.rec, out), 0);
  EXPECT_EQ(most.p[many - 1], 1.0);
  EXPECT_EQ(most.q[many - 1], 0.0);
}

TEST(FlowCharacteristic, NullPointersFail) {
  static auto* f = TOLVEX_EXPORT(GET_RYURYOCOND);
  Element e;
  double out = 0;
  EXPECT_EQ(f(nullptr, &out), -1);
  EXPECT_EQ(f(&e.rec, nullptr), -1);
}

// A failed search leaves the last flow it evaluated in Out and no curve.
TEST(FlowCharacteristic, FailedSearchesReportTheLastFlow) {
  struct {
    const char* name;
    int32_t fluid, kind, target;
    double C, b, Av, P1, P2, Q;
    int32_t status;
    double out;
  } const cases[] = {
      {"air P2 search past vacuum: the last flow is the choked 600 x 2 x 0.6", 0, 0, 4, 2, 0.3, 0,
       0.5, 0, 1e9, -1, 720.0},
      // The gauge ratio P2/P1 reaches 0.5 at P2 = 0.25 after 25000 steps; the
      // last flow is a step before: 8.3 sqrt((0.5 - 0.25001) x 0.35001).
      {"steam P2 search down to the gauge ratio 0.5", 2, 1, 4, 0, 0, 1e-6, 0.5, 0, 1e9, -1001,
       2.455159078983014},
      // The first gauge ratio divides by P1 = 0: nothing evaluated.
      {"steam P2 search from P1 = 0", 2, 1, 4, 0, 0, 1e-6, 0, 0, 1, -1002, kUntouched},
      // Below vacuum the steam root is negative.
      {"steam P1 search below vacuum", 2, 1, 3, 0, 0, 1e-6, 0, -0.2, 1, -1002, kUntouched},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Element e;
    Gas(e, c.fluid, c.kind, c.target);
    e.rec.C = c.C;
    e.rec.b = c.b;
    e.rec.Av = c.Av;
    e.rec.P1 = c.P1;
    e.rec.P2 = c.P2;
    e.rec.Q = c.Q;
    double out = kUntouched;
    EXPECT_EQ(Call(e.rec, out), c.status);
    EXPECT_NEAR(out, c.out, 1e-9);
    EXPECT_TRUE(e.CurveUntouched());
  }
}

// Searches that could never end are bounded: the flow through S = 0, or at
// absolute zero, never grows, and the P1 search gives up once P1 passes
// kPressSearchMax. Starting from P2 = 0.500005, P1 first exceeds 100 at the
// step (100 - 0.500005) / 0.00001 rounded up = 9950000.
TEST(FlowCharacteristicSearch, UnreachableUpstreamPressureIsBounded) {
  using tolvex::GasFlow;
  using tolvex::TempFactor;
  struct {
    const char* name;
    GasFlow flow;
  } const cases[] = {
      {"S = 0", GasFlow(1, 0, 0.5, 0.0, TempFactor(20), 1)},
      {"C,b at -273 degrees", GasFlow(0, 2, 0.3, 0, TempFactor(-273), 1)},
      {"S below -273 degrees", GasFlow(1, 0, 0.5, 10, TempFactor(-300), 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = tolvex::SearchGasPressure(c.flow, 3, 0, 0.500005, 100);
    EXPECT_EQ(r.Status, -1);
    EXPECT_EQ(r.Steps, 9950000);
    EXPECT_TRUE(r.Evaluated);
    EXPECT_EQ(r.LastQ, 0.0);
  }
  // Through the export: the same -1, with the last flow (0) in Out.
  Element e;
  Gas(e, 0, 1, 3);
  e.rec.S = 0;
  e.rec.P2 = 0.500005;
  e.rec.Q = 100;
  double out = kUntouched;
  EXPECT_EQ(Call(e.rec, out), -1);
  EXPECT_EQ(out, 0.0);
  EXPECT_TRUE(e.CurveUntouched());
}

// The P2 search ends near vacuum: from P1 = 0.5 it passes -0.09999 at step
// 59999 (0.5 - 59999 x 0.00001 = -0.09999, just below once accumulated).
TEST(FlowCharacteristicSearch, DownstreamSearchEndsAtVacuum) {
  const tolvex::GasFlow flow(0, 2, 0.3, 0, 1, 1);
  const auto r = tolvex::SearchGasPressure(flow, 4, 0.5, 0, 1e9);
  EXPECT_EQ(r.Status, -1);
  EXPECT_EQ(r.Steps, 59999);
  EXPECT_NEAR(r.LastQ, 720.0, 1e-9);
}

// Inputs that would end a search at once with a meaningless pressure, or
// keep a step from moving the pressure, are refused.
TEST(FlowCharacteristicSearch, NonFiniteOrHugeInputsFailAtOnce) {
  const tolvex::GasFlow flow(0, 2, 0.3, 0, 1, 1);
  struct {
    const char* name;
    int32_t target;
    double P1, P2, Q;
    int64_t steps;
  } const cases[] = {
      {"Q = -inf", 3, 0, 0.3, -kInf, 0},       {"Q NaN", 3, 0, 0.3, NAN, 0},
      {"Q = +inf", 4, 0.5, 0, kInf, 0},         {"P2 = +inf", 3, 0, kInf, 100, 0},
      {"P1 NaN", 4, NAN, 0, 100, 0},            {"P1 huge", 4, 1e12, 0, 100, 1},
      {"P2 above the range", 3, 0, 150, 100, 1}, {"target 2", 2, 0.5, 0.3, 100, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = tolvex::SearchGasPressure(flow, c.target, c.P1, c.P2, c.Q);
    EXPECT_EQ(r.Status, -1);
    EXPECT_EQ(r.Steps, c.steps);
  }
  // Steam: the range end is the end of the search's validity (-1001).
  const auto huge = tolvex::SearchSteamPressure(1e-6, 3, 0, 1e12, 1);
  EXPECT_EQ(huge.Status, -1001);
  EXPECT_EQ(huge.Steps, 1);
  const auto deep = tolvex::SearchSteamPressure(1e-6, 4, -1e12, 0, 1);
  EXPECT_EQ(deep.Status, -1001);
  const auto nanQ = tolvex::SearchSteamPressure(1e-6, 3, 0, 0.4, NAN);
  EXPECT_EQ(nanQ.Status, -1);
  EXPECT_EQ(nanQ.Steps, 0);
  const auto lowQ = tolvex::SearchSteamPressure(1e-6, 3, 0, 0.4, -kInf);
  EXPECT_EQ(lowQ.Status, -1);
  EXPECT_EQ(lowQ.Steps, 0);
  // A non-finite Av or pressure faults in the first step as the formula does.
  EXPECT_EQ(tolvex::SearchSteamPressure(NAN, 3, 0, 0.4, 1).Status, -1002);
  EXPECT_EQ(tolvex::SearchSteamPressure(1e-6, 4, NAN, 0, 1).Status, -1002);
  EXPECT_EQ(tolvex::SearchSteamPressure(1e-6, 3, 0, kInf, 1).Status, -1001);
}

TEST(FlowCharacteristicSearch, SteamSearchStopsAtTheGaugeRatio) {
  const auto r = tolvex::SearchSteamPressure(1e-6, 4, 0.5, 0, 1e9);
  EXPECT_EQ(r.Status, -1001);
  EXPECT_EQ(r.Steps, 25000);
  // Upwards the ratio P2/P1 falls to 0.5 once P1 reaches twice P2.
  const auto up = tolvex::SearchSteamPressure(1e-6, 3, 0, 0.2, 1e9);
  EXPECT_EQ(up.Status, -1001);
  EXPECT_EQ(up.Steps, 20000);
}

// Non-finite inputs of a search through the export: -1 at once.
TEST(FlowCharacteristic, NonFiniteSearchInputsFail) {
  struct {
    const char* name;
    int32_t kind;
    double T, Q, S, b;
  } const cases[] = {
      {"Q = -inf", 0, 20, -kInf, 1, 0.3}, {"T NaN", 0, NAN, 100, 1, 0.3},
      {"T = +inf", 1, kInf, 100, 1, 0.3}, {"S = +inf", 1, 20, 100, kInf, 0.3},
      {"b NaN", 0, 20, 100, 1, NAN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Element e;
    Gas(e, 3, c.kind, 3);
    e.rec.C = 1;
    e.rec.S = c.S;
    e.rec.b = c.b;
    e.rec.T = c.T;
    e.rec.Q = c.Q;
    e.rec.P2 = 0.3;
    double out = kUntouched;
    EXPECT_EQ(Call(e.rec, out), -1);
    EXPECT_EQ(out, kUntouched);
  }
}

// A search step evaluates the same arithmetic as a direct evaluation.
TEST(FlowCharacteristicSearch, StepsMatchDirectEvaluations) {
  const tolvex::GasFlow flow(0, 2, 0.3, 0, 1, 1);
  const auto r = tolvex::SearchGasPressure(flow, 3, 0, 0.3, 700);
  ASSERT_EQ(r.Status, 0);
  EXPECT_EQ(r.Steps, 25229);
  double q, ratio;
  ASSERT_EQ(flow.Flow(r.Press, 0.3, q, ratio), 0);
  EXPECT_EQ(q, r.LastQ);
  EXPECT_NEAR(q, 700.0134059963485, 1e-9);
}

// With the log on, the curve is written point by point.
TEST(FlowCharacteristic, DebugLogListsTheCurve) {
  namespace fs = std::filesystem;
  struct {
    const char* name;
    int32_t fluid, kind, points;
    double P1, P2, C, b, Av;
    const char* log;
  } const cases[] = {
      // step 0.6 / 2; points at P2 = -0.099999 and 0.200001; 600 x 0.6 = 360 choked.
      {"air", 0, 0, 4, 0.5, 0.1, 1, 0.5, 0,
       "Step=0.3\n"
       " P= 0.00000 Q= 360.00000\n"
       " P= 0.50000 Q= 360.00000\n"
       " P= 0.33333 Q= 360.00000\n"
       " P= 1.00000 Q= 0.00000\n"
       "End Graph\n"
       "result=0\n"},
      // 8.3 sqrt(0.1 x 0.5); the curve from P2 = 0.2: 8.3 sqrt(0.3 x 0.3) = 2.49.
      {"steam", 2, 1, 3, 0.5, 0.4, 0, 0, 1e-6,
       "Result=1.85593642132482\n"
       "Step=0.3\n"
       "No: 00000 P= 0.50000 Q= 2.49000\n"
       "No: 00001 P= 0.83333 Q= 1.85594\n"
       "No: 00002 P= 1.00000 Q= 0.00000\n"
       "End Graph\n"
       "result=0\n"},
  };
  const fs::path old = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("tolvex_flow_log_" + std::to_string(::getpid()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    Element e(c.points);
    e.rec.Fluid = c.fluid;
    e.rec.Kind = c.kind;
    e.rec.P1 = c.P1;
    e.rec.P2 = c.P2;
    e.rec.C = c.C;
    e.rec.b = c.b;
    e.rec.Av = c.Av;
    double out = 0;
    tolvex::DebugLogEnabled = true;
    const int32_t rc = tolvex::RyuryoCond(&e.rec, &out);
    tolvex::DebugLogEnabled = false;
    std::ifstream f("tolvex_debug.txt");
    const std::string log{std::istreambuf_iterator<char>(f), {}};
    fs::current_path(old);
    fs::remove_all(dir);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(log, c.log);
  }
}

}  // namespace
