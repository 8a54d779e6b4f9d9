// GET_AIRDRYER_CHECK through the loaded library. The refrigerated model's
// factors are the linear function f(i, j, k) = 2 - 0.1 i - 0.05 j + 0.02 k
// of the table indices, so the interpolated factor is f at the fractional
// indices; the dew-point curves and the purge line are simple lines.
#include <cmath>

#include "engine_library.h"
#include "placed_record.h"

namespace {

double F(int i, int j, int k) { return 2 - 0.1 * i - 0.05 * j + 0.02 * k; }

TAirdryerRec Dryer(int32_t type) {
  TAirdryerRec r{};
  r.DryerType = type;
  const double ti[8] = {10, 20, 30, 40, 50, 60, 70, 80};
  const double te[5] = {20, 25, 30, 35, 40};
  const double to[3] = {5, 10, 15};
  for (int n = 0; n < 8; ++n) r.TiTable[n] = ti[n];
  for (int n = 0; n < 5; ++n) r.TeTable[n] = te[n];
  for (int n = 0; n < 3; ++n) r.ToTable[n] = to[n];
  int n = 0;
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 5; ++j)
      for (int k = 1; k <= 3; ++k, ++n) {
        r.FactorCode[n] = i * 100 + j * 10 + k + 0.9;  // the fraction is cut off
        r.FactorValue[n] = F(i, j, k);
      }
  for (int p = 0; p < 10; ++p) {
    r.KpPress[p] = 0.1 * (p + 1);
    r.KpValue[p] = 0.4 + r.KpPress[p];
  }
  // Dew-point curves T(x) = K1 x2 + K2 x + K3 at 0.3, 0.5 and 0.7 MPa.
  r.Band[0] = {0.3, 1e-6, 0.01, -40};
  r.Band[1] = {0.5, 2e-6, 0.01, -35};
  r.Band[2] = {0.7, 0, 0.02, -30};
  r.PurgePress1 = 0.5, r.PurgeFlow1 = 100;
  r.PurgePress2 = 0.9, r.PurgeFlow2 = 180;
  for (int m = 0; m < 9; ++m) {
    r.MemTemp[m] = 10 * m;
    r.MemFactor[m] = 0.5 + 0.1 * m;
  }
  r.Verdict = 7;
  r.TotalFlow = -1;
  return r;
}

TAirdryerRec Refrigerated(double ti, double te, double to, double p, double flow, double rated) {
  TAirdryerRec r = Dryer(1);
  r.InletTemp = ti, r.AmbientTemp = te, r.OutTemp = to, r.Press = p, r.Flow = flow, r.RatedFlow = rated;
  return r;
}

TAirdryerRec DewPointDryer(int32_t type, double ti, double p, double flow, double limit) {
  TAirdryerRec r = Dryer(type);
  r.InletTemp = ti, r.Press = p, r.Flow = flow, r.DewLimit = limit;
  return r;
}

int32_t Call(TAirdryerRec& r) {
  static auto* f = TOLVEX_EXPORT(GET_AIRDRYER_CHECK);
  return f(&r);
}

TEST(AirDryer, RefrigeratedCapacityWithTheCorrectionFactors) {
  // TI 25, TE 27, TO 12: indices 2.5, 2.4, 2.4, factor 1.678; P 0.65: Kp
  // 1.05. Needed capacity 1000 / (1.05 x 1.678) = 567.569.
  const struct {
    const char* name;
    TAirdryerRec rec;
    int32_t verdict;
  } cases[] = {
      {"capacity above", Refrigerated(25, 27, 12, 0.65, 1000, 567.57), 1},
      {"capacity below", Refrigerated(25, 27, 12, 0.65, 1000, 567.56), 0},
      // Last breakpoints accepted: indices 8, 5, 3: f = 1.01; Kp at 1.0 = 1.4;
      // 1000 / 1.414 = 707.21.
      {"upper ends of every table", Refrigerated(80, 40, 15, 1.0, 1000, 707.22), 1},
      {"upper ends, capacity short", Refrigerated(80, 40, 15, 1.0, 1000, 707.2), 0},
      // First breakpoints: f(1,1,1) = 1.87; Kp 0.5: 1000 / 0.935 = 1069.52.
      {"lower ends", Refrigerated(10, 20, 5, 0.1, 1000, 1069.53), 1},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Call(c.rec), 0);
    EXPECT_EQ(c.rec.Verdict, c.verdict);
    EXPECT_EQ(c.rec.TotalFlow, -1);  // refrigerated dryers have no purge
  }
}

TEST(AirDryer, AMissingFactorKeyCountsAsZero) {
  // Key 222 is the corner KB1, weight 0.5 x 0.6 x 0.6 = 0.18: the factor
  // drops by 0.18 x 1.74 to 1.3648; needed 1000 / (1.05 x 1.3648) = 697.817.
  for (bool missing : {false, true}) {
    TAirdryerRec r = Refrigerated(25, 27, 12, 0.65, 1000, 697.82);
    if (missing)
      for (double& code : r.FactorCode)
        if (code == 222.9) code = 0;
    EXPECT_EQ(Call(r), 0);
    EXPECT_EQ(r.Verdict, 1);
    r.RatedFlow = 697.81;
    EXPECT_EQ(Call(r), 0);
    EXPECT_EQ(r.Verdict, missing ? 0 : 1);
  }
}

struct DewCase {
  const char* name;
  TAirdryerRec rec;
  int32_t verdict;
  double totalFlow;
};

TEST(AirDryer, HeatlessAndMembraneDewPointAndPurge) {
  // At x = 1000 the curves give -29, -23 and -10 degrees C. Purge flow
  // 100 + (P - 0.5) / 0.4 x 80.
  const DewCase cases[] = {
      // Between bands 1 and 2: -29 + 0.5 x 6 = -26; purge 80.
      {"heatless band 1..2 fits", DewPointDryer(2, 20, 0.4, 1000, -20), 1, 1080},
      {"heatless at the limit fits", DewPointDryer(2, 20, 0.4, 1000, -26), 1, 1080},
      // Between bands 2 and 3: -23 + 0.5 x 13 = -16.5, above the limit.
      {"heatless band 2..3 too wet", DewPointDryer(2, 20, 0.6, 1000, -20), 0, -1},
      // Above the third band: -10 + (0.84 - 0.7) / 0.7 x -10 = -12; purge 168.
      {"heatless above band 3", DewPointDryer(2, 20, 0.84, 1000, -11.99), 1, 1168},
      {"heatless above band 3 too wet", DewPointDryer(2, 20, 0.84, 1000, -12.01), 0, -1},
      // Membrane: TI 25 gives factor 0.75; Qr = 750 / 0.75 = 1000 -> -26;
      // total flow 750 + 80.
      {"membrane fits", DewPointDryer(3, 25, 0.4, 750, -25), 1, 830},
      {"membrane too wet", DewPointDryer(3, 25, 0.4, 750, -27), 0, -1},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Call(c.rec), 0);
    EXPECT_EQ(c.rec.Verdict, c.verdict);
    EXPECT_NEAR(c.rec.TotalFlow, c.totalFlow, 1e-9);
  }
}

TEST(AirDryer, APurgeLineThatCannotBeEvaluatedGivesNoTotalFlow) {
  TAirdryerRec r = DewPointDryer(2, 20, 0.4, 1000, -20);
  r.PurgePress2 = r.PurgePress1;
  EXPECT_EQ(Call(r), 0);
  EXPECT_EQ(r.Verdict, 1);
  EXPECT_EQ(r.TotalFlow, 0);
}

TEST(AirDryer, FailuresReturnTheirCodesAndLeaveTheVerdict) {
  auto kpZero = Refrigerated(25, 27, 12, 0.65, 1000, 600);
  for (double& v : kpZero.KpValue) v = 0;
  auto tiDuplicate = Refrigerated(80, 27, 12, 0.65, 1000, 600);
  tiDuplicate.TiTable[6] = 80;  // the last band has no width
  auto bandsAtZero = DewPointDryer(2, 20, 0.4, 1000, -20);
  bandsAtZero.Band[0].P = bandsAtZero.Band[1].P = bandsAtZero.Band[2].P = 0;
  auto curveOverflow = DewPointDryer(2, 20, 0.4, 1000, -20);
  curveOverflow.Band[0].K1 = 1e305;
  auto memFactorZero = DewPointDryer(3, 25, 0.4, 750, -20);
  memFactorZero.MemFactor[2] = memFactorZero.MemFactor[3] = 0;
  const struct {
    const char* name;
    TAirdryerRec rec;
    int32_t code;
  } cases[] = {
      {"TI above the last breakpoint", Refrigerated(80.001, 27, 12, 0.65, 1000, 600), -101},
      {"TI below the table", Refrigerated(9, 27, 12, 0.65, 1000, 600), -101},
      {"TE outside", Refrigerated(25, 41, 12, 0.65, 1000, 600), -102},
      {"TO outside", Refrigerated(25, 27, 4, 0.65, 1000, 600), -103},
      {"factor interpolation faults", tiDuplicate, -104},
      {"P above KpPress", Refrigerated(25, 27, 12, 1.01, 1000, 600), -201},
      {"zero pressure factor", kpZero, -202},
      {"heatless P below the first band", DewPointDryer(2, 20, 0.29, 1000, -20), -301},
      {"heatless curve 3 at zero pressure", bandsAtZero, -302},
      {"heatless curve overflows", curveOverflow, -302},
      {"membrane TI outside", DewPointDryer(3, 81, 0.4, 750, -20), -401},
      {"membrane factor zero", memFactorZero, -402},
      {"membrane P below the first band", DewPointDryer(3, 25, 0.2, 750, -20), -301},
      {"dryer type 4", DewPointDryer(4, 25, 0.4, 750, -20), -1},
      {"dryer type 0", DewPointDryer(0, 25, 0.4, 750, -20), -1},
      {"TI not a number", Refrigerated(std::nan(""), 27, 12, 0.65, 1000, 600), -1},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Call(c.rec), c.code);
    EXPECT_EQ(c.rec.Verdict, 7);
    EXPECT_EQ(c.rec.TotalFlow, -1);
  }
}

// The breakpoint tables are read wherever the record sits.
TEST(AirDryer, SameResultAtEveryAddress) {
  for (const TAirdryerRec& rec : {Refrigerated(25, 27, 12, 0.65, 1000, 567.57),
                                  DewPointDryer(2, 20, 0.84, 1000, -11.99), DewPointDryer(3, 25, 0.4, 750, -25)}) {
    tolvex_test::ExpectSameAtEveryOffset(0, [&](int offset) {
      tolvex_test::Placed<TAirdryerRec> r(rec, offset);
      return tolvex_test::Outcome(Call(*r.get()), {r.Bytes()});
    });
  }
}

}  // namespace
