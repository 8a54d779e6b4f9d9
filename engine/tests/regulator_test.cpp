// GET_GENATUBEN_CHECK through the loaded library. The model's bands: inlet
// 1.0 / 0.7 / 0.5 / 0.3 / 0.1, set 0.85 / 0.8 / 0.6 / 0.4 / 0.3 / 0.2 / 0.1 /
// 0.05 (limits and table values, descending). At P = 0.6, S = 0.35 the
// brackets are Pu 0.7, Pl 0.5, Su 0.4, Sl 0.3; the corner flows are
// 11 (0.7, 0.4) 1200, 12 (0.7, 0.3) 1300, 21 (0.5, 0.4) 800, 22 (0.5, 0.3)
// 900, and each case keeps only some of them in the table. Expected maximum
// flows worked from the interpolation formulas, f(x; a, b) = (x - a)/(b - a):
//   case 1: A = 800 + f(0.6; 0.5, 0.7) 400 = 1000, B = 900 + 0.5 x 400 = 1100,
//           Qmax = B + f(0.35; 0.3, 0.4)(A - B) = 1050
//   case 2: A = 1200 x 0.6 / 0.7, B = 1100           -> 1064.2857142857144
//   case 3: A = 1200 x 0.6/0.7, B = 1300 x 0.6/0.7   -> 1071.4285714285716
//   case 4: A = 800 x 0.6/0.5, B = 900 x 0.6/0.5     -> 1020
//   case 5: A = 1000, Qmax = A x 0.35 / 0.4          -> 875
//   case 6: 1300 x 0.6/0.7 x 0.35/0.3                -> 1300.0000000000002
//   case 7: 900 x 0.6/0.5 x 0.35/0.3                 -> 1260
//   case 8: 1200 x 0.6/0.7 x 0.35/0.4                -> 900
//   case 9: 800 x 0.6/0.5 x 0.35/0.4                 -> 840
#include <cmath>
#include <vector>

#include "temp_dir.h"
#include "engine_library.h"

namespace {

constexpr int32_t kUnset = -99;

struct Point {
  double in, set, q;
};

TGenatubenCheckRec Model(double P, double S, double flowQ, const std::vector<Point>& points) {
  TGenatubenCheckRec r{};
  r.InPress = P;
  r.SetPress = S;
  r.FlowQ = flowQ;
  r.MAX_PRESS = 1.0;
  r.DATA_IN_PRESS1 = 0.7;
  r.DATA_IN_PRESS2 = 0.5;
  r.DATA_IN_PRESS3 = 0.3;
  r.MIN_PRESS = 0.1;
  r.MAX_SET_PRESS = 0.85;
  r.DATA_SET_PRESS1 = 0.8;
  r.DATA_SET_PRESS2 = 0.6;
  r.DATA_SET_PRESS3 = 0.4;
  r.DATA_SET_PRESS4 = 0.3;
  r.DATA_SET_PRESS5 = 0.2;
  r.DATA_SET_PRESS6 = 0.1;
  r.MIN_SET_PRESS = 0.05;
  r.SELECT_MIN = 0.5;
  r.SELECT_MAX = 1.2;
  for (size_t i = 0; i < points.size(); ++i) {
    r.P_IN[i] = points[i].in;
    r.P_SET[i] = points[i].set;
    r.MAX_Q[i] = points[i].q;
  }
  r.Verdict = kUnset;
  return r;
}

int32_t Check(TGenatubenCheckRec& r) {
  static auto* f = TOLVEX_EXPORT(GET_GENATUBEN_CHECK);
  return f(&r);
}

const Point k11{0.7, 0.4, 1200}, k12{0.7, 0.3, 1300}, k21{0.5, 0.4, 800}, k22{0.5, 0.3, 900};
// Points the corners never match: another inlet row, another set column.
const Point kOther1{0.3, 0.4, 5000}, kOther2{0.5, 0.6, 6000};

struct CaseRow {
  const char* name;
  std::vector<Point> points;
  double qmax;
};

// The verdict brackets Qmax: just inside the window on either side gives
// 1, just outside 0, so the interpolated Qmax is pinned to a few ulps.
TEST(GenatubenCheck, InterpolatesEachCornerCase) {
  const CaseRow rows[] = {
      {"1 all four", {kOther1, k11, k12, k21, k22}, 1050.0},
      {"2 without 21", {k22, kOther2, k12, k11}, 1064.2857142857144},
      {"3 upper row", {k11, k12}, 1071.4285714285716},
      {"4 lower row", {k21, k22, kOther1}, 1020.0},
      {"5 upper set column", {k21, k11}, 875.0},
      {"6 corner 12", {k12}, 1300.0000000000002},
      {"7 corner 22", {k22}, 1260.0},
      {"8 corner 11", {k11}, 900.0},
      {"9 corner 21", {k21}, 840.0},
  };
  for (const CaseRow& c : rows) {
    SCOPED_TRACE(c.name);
    const double lo = 0.5 * c.qmax, hi = 1.2 * c.qmax;
    const double tol = 1e-9 * c.qmax;
    struct Probe {
      double q;
      int32_t verdict;
    } probes[] = {{lo + tol, 1}, {lo - tol, 0}, {hi - tol, 1}, {hi + tol, 0}, {c.qmax, 1}};
    for (const Probe& p : probes) {
      TGenatubenCheckRec r = Model(0.6, 0.35, p.q, c.points);
      ASSERT_EQ(Check(r), 0);
      EXPECT_EQ(r.Verdict, p.verdict) << p.q;
    }
  }
}

TEST(GenatubenCheck, WindowBoundsAreInclusive) {
  // Case 8 with a round Qmax: 1200 x 0.6/0.7 x 0.35/0.4 = 900 exactly as
  // the engine computes it; the window is [450, 1080].
  for (const auto& [q, verdict] : {std::pair{1080.0, 1}, std::pair{std::nextafter(1080.0, 2000.0), 0},
                                   std::pair{450.0, 1}, std::pair{std::nextafter(450.0, 0.0), 0}}) {
    TGenatubenCheckRec r = Model(0.6, 0.35, q, {k11});
    ASSERT_EQ(Check(r), 0);
    EXPECT_EQ(r.Verdict, verdict) << q;
  }
}

TEST(GenatubenCheck, APressureOnATableValueTakesTheBandAbove) {
  // P = 0.7 lies in the top band (Pu = 0, Pl = 0.7): the points at 0.7 are
  // now the lower corners, case 4: A = 1200, B = 1300, Qmax = 1250.
  TGenatubenCheckRec r = Model(0.7, 0.35, 1250.0 * 1.2, {k11, k12});
  ASSERT_EQ(Check(r), 0);
  EXPECT_EQ(r.Verdict, 1);
  r = Model(0.7, 0.35, 1250.0 * 1.2 * (1 + 1e-9), {k11, k12});
  ASSERT_EQ(Check(r), 0);
  EXPECT_EQ(r.Verdict, 0);
}

TEST(GenatubenCheck, CornersMatchOnlyExactly) {
  // 11 one ulp off: only 12 remains (case 6, Qmax 1300): 1250 passes now,
  // but with 11 matched (case 3, 1071.43) it would exceed 1.2 x Qmax ...
  Point off = k11;
  off.in = std::nextafter(0.7, 1.0);
  TGenatubenCheckRec r = Model(0.6, 0.35, 1300.0 * 1.2, {off, k12});
  ASSERT_EQ(Check(r), 0);
  EXPECT_EQ(r.Verdict, 1);
  r = Model(0.6, 0.35, 1300.0 * 1.2, {k11, k12});
  ASSERT_EQ(Check(r), 0);
  EXPECT_EQ(r.Verdict, 0);
  // ... and the first matching point wins.
  r = Model(0.6, 0.35, 900.0, {k11, {0.7, 0.4, 9999}});
  ASSERT_EQ(Check(r), 0);
  EXPECT_EQ(r.Verdict, 1);  // 900 <= 1.2 x 900; with 9999 it would be 0.5 x 7499 > 900
}

TEST(GenatubenCheck, FailuresLeaveTheVerdict) {
  struct Row {
    const char* name;
    double P, S;
    std::vector<Point> points;
    int32_t code;
  } rows[] = {
      {"inlet above the band", 1.1, 0.35, {k11}, -2},
      {"inlet below the band", 0.05, 0.35, {k11}, -2},
      {"set above the band", 0.6, 0.9, {k11}, -3},
      {"set below the band", 0.6, 0.01, {k11}, -3},
      {"no corner", 0.6, 0.35, {kOther1, kOther2}, -4},
      {"diagonal corners only", 0.6, 0.35, {k12, k21}, -4},
      {"three without 11", 0.6, 0.35, {k12, k21, k22}, -4},
      // Bottom inlet band: Pl = 0 divides (case 4 through P / Pl).
      {"lower corner at 0", 0.2, 0.35, {{0.0, 0.4, 100}, {0.0, 0.3, 200}}, -5},
      // Top set band: Su = 0 divides (case 8 through S / Su).
      {"upper set at 0", 0.6, 0.82, {{0.7, 0.0, 500}}, -5},
      {"inlet not a number", std::nan(""), 0.35, {k11}, -1},
  };
  for (const Row& c : rows) {
    SCOPED_TRACE(c.name);
    TGenatubenCheckRec r = Model(c.P, c.S, 100, c.points);
    EXPECT_EQ(Check(r), c.code);
    EXPECT_EQ(r.Verdict, kUnset);
  }
  // Equal bracket values (a table out of order: the band 0.7..0.7 is the
  // first to hold 0.7): f(P; 0.7, 0.7) divides 0 by 0 in case 1.
  TGenatubenCheckRec r = Model(0.7, 0.35, 100, {k11, k12});
  r.MAX_PRESS = 0.6;
  r.DATA_IN_PRESS2 = 0.7;
  EXPECT_EQ(Check(r), -5);
  EXPECT_EQ(r.Verdict, kUnset);
  EXPECT_EQ(TOLVEX_EXPORT(GET_GENATUBEN_CHECK)(nullptr), -1);
}

using GenatubenLog = tolvex_test::DebugLogOn;

TEST_F(GenatubenLog, WritesTheBracketsCornersAndVerdict) {
  TGenatubenCheckRec r = Model(0.6, 0.35, 1000, {k11, k12, k21, k22});
  ASSERT_EQ(GET_GENATUBEN_CHECK(&r), 0);
  const std::vector<std::string> expected = {
      "##### GENATUBEN CALC #####", "P1=0.6", "Ps=0.35", "Q=1000", "P1_11=0.7", "P1_12=0.7", "P1_21=0.5",
      "P1_22=0.5", "Ps_11=0.4", "Ps_12=0.3", "Ps_21=0.4", "Ps_22=0.3", "Q_11=1200", "Q_12=1300", "Q_21=800",
      "Q_22=900", "in_calc_id=1", "Qmax=1050", "Select_min=0.5", "Select_max=1.2", "OK(1) or NG(0)=1"};
  EXPECT_EQ(LogLines(), expected);
  r = Model(1.1, 0.35, 1000, {k11});
  ASSERT_EQ(GET_GENATUBEN_CHECK(&r), -2);
  EXPECT_EQ(LogLines().back(), "Err=-2");
}

}  // namespace
