// GET_AFTERCOOLER_SENTEI through the loaded library: outlet temperature
// Tro = T0 / K from the model's tables, worked by hand for a model with
// columns at 1000, 2000 and 3000 dm3/min.
#include <cmath>

#include "engine_library.h"
#include "placed_record.h"

namespace {

TAftercoolerColumn Column(std::initializer_list<double> t0, std::initializer_list<double> k) {
  TAftercoolerColumn c{};
  const double inTemp[4] = {40, 60, 80, 100};
  const double temp[5] = {20, 30, 35, 40, 45};
  for (int i = 0; i < 4; ++i) c.InTemp[i] = inTemp[i], c.T0[i] = t0.begin()[i];
  for (int i = 0; i < 5; ++i) c.Temp[i] = temp[i], c.K[i] = k.begin()[i];
  return c;
}

TAftercoolerRec Model(double q, double inTemp, double temp, double maxOut) {
  TAftercoolerRec r{};
  r.AIR_Q = q;
  r.IN_TEMP = inTemp;
  r.TEMP = temp;
  r.MaxOutTemp = maxOut;
  r.AQ = 1000, r.BQ = 2000, r.CQ = 3000;
  r.ColA = Column({30, 40, 50, 60}, {1.2, 1.0, 0.9, 0.8, 0.7});
  r.ColB = Column({35, 46, 57, 68}, {1.1, 0.95, 0.85, 0.75, 0.65});
  r.ColC = Column({40, 52, 64, 76}, {1.0, 0.9, 0.8, 0.7, 0.6});
  r.Verdict = 7;  // must be cleared
  r.Tro = -999;
  return r;
}

int32_t Call(TAftercoolerRec& r) {
  static auto* f = TOLVEX_EXPORT(GET_AFTERCOOLER_SENTEI);
  return f(&r);
}

struct Case {
  const char* name;
  TAftercoolerRec rec;
  double tro;
};

TEST(Aftercooler, SelectsWithTheOutletTemperatureWorkedByHand) {
  const Case cases[] = {
      // Column A alone, both values straight from the table: 40 / 1.0.
      {"on AQ, on breakpoints", Model(1000, 60, 30, 45), 40.0},
      // A value off in the sixth decimal counts as equal: no interpolation.
      {"AIR_Q 1000.000004 is AQ", Model(1000.000004, 60, 30, 45), 40.0},
      {"IN_TEMP 60.000004 is #2", Model(1000, 60.000004, 30, 45), 40.0},
      // Halfway A..B, IN_TEMP halfway #2..#3, TEMP 3/5 below #3:
      // A: T0 45, K 0.9 + 0.6 x 0.1 = 0.96; B: T0 51.5, K 0.91;
      // T0 = 48.25, K = 0.935.
      {"between AQ and BQ", Model(1500, 70, 32, 60), 48.25 / 0.935},
      // B..C on the last breakpoints: T0 (68 + 76) / 2 = 72, K 0.625.
      {"between BQ and CQ", Model(2500, 100, 45, 120), 115.2},
      // Column C alone: T0 40 + 0.5 x 12 = 46; K 0.6 + 0.6 x 0.1 = 0.66.
      {"on CQ, interpolated", Model(3000, 50, 42, 70), 46 / 0.66},
      // Tro equal to the limit selects.
      {"Tro equal to MaxOutTemp", Model(1000, 60, 30, 40), 40.0},
      // 51.6042780749 and 51.604278 agree to five decimals: equal.
      {"Tro equal to five decimals", Model(1500, 70, 32, 51.604278), 48.25 / 0.935},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Call(c.rec), 0);
    EXPECT_EQ(c.rec.Verdict, 1);
    EXPECT_NEAR(c.rec.Tro, c.tro, 1e-12 * c.tro);
  }
}

TEST(Aftercooler, HalfwayBetweenColumnsIsHalfwayBetweenTheirValues) {
  // Through Tro = T0 / K with K from one column: the A and B values at the
  // breakpoints IN_TEMP 80, TEMP 40 are T0 50 / 57 and K 0.8 / 0.75.
  TAftercoolerRec r = Model(1500, 80, 40, 100);
  ASSERT_EQ(Call(r), 0);
  EXPECT_NEAR(r.Tro, 53.5 / 0.775, 1e-12);
}

TEST(Aftercooler, OutletAboveTheLimitIsNotSelected) {
  TAftercoolerRec r = Model(1000, 60, 30, 39.99);
  EXPECT_EQ(Call(r), -1001);
  EXPECT_EQ(r.Verdict, 0);
  EXPECT_EQ(r.Tro, -999);  // written only when selected
}

TEST(Aftercooler, FailuresReturnTheirStepCodeAndClearTheVerdict) {
  auto t0NotAscending = Model(1000, 70, 30, 100);
  t0NotAscending.ColA.T0[1] = 55;  // 55 > 50 between #2 and #3
  auto t0FallsWithFlow = Model(1500, 60, 30, 100);
  t0FallsWithFlow.ColB.T0[1] = 35;  // 40 at AQ, 35 at BQ
  auto kRising = Model(1000, 60, 32, 100);
  kRising.ColA.K[2] = 1.05;  // rises from #2 to #3
  auto kZero = Model(1000, 60, 30, 100);
  kZero.ColA.K[1] = 0;
  auto nanFlow = Model(std::nan(""), 60, 30, 100);
  const struct {
    const char* name;
    TAftercoolerRec rec;
    int32_t code;
  } cases[] = {
      {"AIR_Q below AQ", Model(999, 60, 30, 100), -2},
      {"AIR_Q above CQ", Model(3001, 60, 30, 100), -2},
      {"IN_TEMP below the table", Model(1000, 39, 30, 100), -3},
      {"IN_TEMP above the table", Model(2500, 101, 30, 100), -3},
      {"T0 not ascending", t0NotAscending, -3},
      {"T0 not ascending with flow", t0FallsWithFlow, -4},
      {"TEMP above the table", Model(1000, 60, 46, 100), -5},
      {"TEMP below the table", Model(1500, 60, 19, 100), -5},
      {"K not descending", kRising, -5},
      {"K = 0", kZero, -1},
      {"AIR_Q not a number", nanFlow, -1},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Call(c.rec), c.code);
    EXPECT_EQ(c.rec.Verdict, 0);
    EXPECT_EQ(c.rec.Tro, -999);
  }
}

TEST(Aftercooler, RepeatedCallsGiveTheSameResult) {
  TAftercoolerRec a = Model(1500, 70, 32, 60), b = a;
  ASSERT_EQ(Call(a), 0);
  ASSERT_EQ(Call(a), 0);
  ASSERT_EQ(Call(b), 0);
  EXPECT_EQ(a.Tro, b.Tro);
}

// The column tables are read wherever the record sits (they once were read
// through double pointers, misaligned at most addresses).
TEST(Aftercooler, SameResultAtEveryAddress) {
  for (const TAftercoolerRec& rec : {Model(1500, 70, 32, 60), Model(2500, 100, 45, 120), Model(3000, 50, 42, 70)}) {
    tolvex_test::ExpectSameAtEveryOffset(0, [&](int offset) {
      tolvex_test::Placed<TAftercoolerRec> r(rec, offset);
      return tolvex_test::Outcome(Call(*r.get()), {r.Bytes()});
    });
  }
}

}  // namespace
