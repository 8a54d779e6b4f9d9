// The short calculations through the loaded library, against values worked
// by hand from their formulas.
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "engine_library.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kMax = std::numeric_limits<double>::max();

template <class T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// ---- electricity cost and air volume -------------------------------------

TEST(Denryokuhi, IsProductOverDivisorAndZeroOnAnyFault) {
  auto* f = TOLVEX_EXPORT(GET_DENRYOKUHI);
  EXPECT_DOUBLE_EQ(f(1000, 25, 4), 6250.0);
  EXPECT_DOUBLE_EQ(f(-3, 5, 2), -7.5);
  EXPECT_EQ(f(1, 2, 0), 0.0);        // division by zero
  EXPECT_EQ(f(0, 2, 0), 0.0);        // 0 / 0
  EXPECT_EQ(f(1e200, 1e200, 1), 0.0);  // overflow
  EXPECT_EQ(f(1, 1, 1e-320), 0.0);   // overflow in the division
  EXPECT_EQ(f(kNaN, 1, 1), 0.0);
  EXPECT_EQ(f(1, 1, kNaN), 0.0);
  EXPECT_EQ(f(kInf, 1, 1), 0.0);
}

TEST(PressAir, IsFlowTimesSixtyTimesHoursAndZeroWhenNotFinite) {
  auto* f = TOLVEX_EXPORT(GET_PRESSAIR);
  EXPECT_DOUBLE_EQ(f(2.5, 8760), 1314000.0);
  EXPECT_EQ(f(0, 8760), 0.0);
  EXPECT_EQ(f(1e300, 1e10), 0.0);
  EXPECT_EQ(f(kInf, 1), 0.0);
  EXPECT_EQ(f(kInf, 0), 0.0);  // NaN
  EXPECT_EQ(f(kNaN, 1), 0.0);
}

// ---- cost of compressed air ---------------------------------------------

TAirPressCostInRec Costs(double power, double operating, double maintenance, double depreciation, double volume,
                         double currency) {
  return {power, operating, maintenance, depreciation, volume, currency};
}

TEST(AirPressCost, DividesTheCurrencyScaledCostsByTheAirVolume) {
  auto* f = TOLVEX_EXPORT(GET_AIRPRESSCOST);
  struct Case {
    const char* name;
    TAirPressCostInRec in;
    double expected;
  } cases[] = {
      {"sum 200 x 1000 over 4e6", Costs(100, 50, 30, 20, 4e6, 1000), 0.05},
      {"only depreciation", Costs(0, 0, 0, 8, 2, 0.5), 2.0},
      {"all costs 0", Costs(0, 0, 0, 0, 4e6, 1000), 0.0},
      {"costs cancel", Costs(10, -10, 0, 0, 5, 1), 0.0},
      {"currency factor 0", Costs(1, 2, 3, 4, 5, 0), 0.0},
      {"air volume 0", Costs(100, 50, 30, 20, 0, 1000), 0.0},
      {"all 0", Costs(0, 0, 0, 0, 0, 0), 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double out = -1;
    ASSERT_EQ(f(&c.in, &out), 0);
    EXPECT_DOUBLE_EQ(out, c.expected);
  }
}

TEST(AirPressCost, AFaultFailsWithoutWriting) {
  auto* f = TOLVEX_EXPORT(GET_AIRPRESSCOST);
  const TAirPressCostInRec bad[] = {
      Costs(kMax, kMax, 0, 0, 1, 1),   // sum overflows
      Costs(1e300, 0, 0, 0, 1, 1e10),  // scaled sum overflows
      Costs(1e300, 0, 0, 0, 1e-300, 1),  // quotient overflows
      Costs(1, 0, 0, 0, kNaN, 1),
      Costs(kNaN, 0, 0, 0, 1, 1),
  };
  for (const TAirPressCostInRec& in : bad) {
    double out = -1;
    EXPECT_EQ(f(&in, &out), -1);
    EXPECT_EQ(out, -1.0);
  }
  double out = 0;
  EXPECT_EQ(f(nullptr, &out), -1);
}

// ---- pipe conductance ---------------------------------------------------

TEST(PipeC, IsTheAreaOverTheRootOfTheLossTerm) {
  auto* f = TOLVEX_EXPORT(GET_PIPE_C);
  struct Case {
    double d, a, b, expected;
  } cases[] = {
      // 100 pi/4 / sqrt(0.1 / 10^1.31 + 1)
      {10, 0.02, 5, 78.34818429042801},
      // 625 pi/4 / sqrt(1.2 / 25^1.31 + 1)
      {25, 0.03, 40, 486.58736079559515},
      // no loss: the bare area
      {4, 0, 7, 4 * std::numbers::pi},
  };
  for (const Case& c : cases) {
    TPipeCRec rec{c.d, c.a, c.b, -1};
    ASSERT_EQ(f(&rec), 0);
    EXPECT_DOUBLE_EQ(rec.PipeC, c.expected);
    EXPECT_EQ(rec.PipeDia, c.d);
  }
}

TEST(PipeC, AFaultFailsWithoutWriting) {
  auto* f = TOLVEX_EXPORT(GET_PIPE_C);
  const TPipeCRec bad[] = {
      {0, 1, 1, -1},      // 1 / 0^1.31
      {0, 0, 1, -1},      // 0 / 0
      {-2, 1, 1, -1},     // negative base of a fractional power
      {10, -100, 1, -1},  // root of a negative number
      {kNaN, 1, 1, -1},
  };
  for (TPipeCRec rec : bad) {
    EXPECT_EQ(f(&rec), -1);
    EXPECT_EQ(rec.PipeC, -1.0);
  }
  // loss term exactly -1: division by zero
  TPipeCRec minusOne{1, -1, 1, -1};
  EXPECT_EQ(f(&minusOne), -1);
  EXPECT_EQ(minusOne.PipeC, -1.0);
}

// ---- main pipe: pressure drop --------------------------------------------

TEST(MainPipeDrop, IsFlowSquaredTimesLossOverDiameterPowerAndPressure) {
  auto* f = TOLVEX_EXPORT(GET_MEINPIPE_AK);
  // 3000^2 x 0.02 x 100 / (50^5.31 x 0.8)
  TMainPipeDropRec in{100, 50, 0.7, 3000, 0.02};
  double out = -1;
  ASSERT_EQ(f(&in, &out), 0);
  EXPECT_DOUBLE_EQ(out, 0.021411731812144195);

  // P = 0.5 and a drop of 0.6 (0.36 / (1 x 0.6)): -101 with the drop written.
  TMainPipeDropRec over{1, 1, 0.5, 1, 0.36};
  out = -1;
  EXPECT_EQ(f(&over, &out), -101);
  EXPECT_DOUBLE_EQ(out, 0.6);
}

TEST(MainPipeDrop, ATermThatIsNotPositiveGivesNoDrop) {
  auto* f = TOLVEX_EXPORT(GET_MEINPIPE_AK);
  const TMainPipeDropRec cases[] = {
      {100, 50, 0.7, 3000, 0},      // k = 0
      {100, 50, 0.7, 3000, -0.02},  // k < 0
      {100, 50, -0.1, 3000, 0.02},  // P + 0.1 = 0
  };
  for (const TMainPipeDropRec& in : cases) {
    double out = -1;
    const int32_t rc = f(&in, &out);
    EXPECT_EQ(out, 0.0);
    // A vacuum supply lies below even a zero drop.
    EXPECT_EQ(rc, in.SupplyPress < 0 ? -101 : 0);
  }
}

TEST(MainPipeDrop, BadInputAndFaultsFailWithoutWriting) {
  auto* f = TOLVEX_EXPORT(GET_MEINPIPE_AK);
  const TMainPipeDropRec bad[] = {
      {0, 50, 0.7, 3000, 0.02},    {100, 0, 0.7, 3000, 0.02}, {100, 50, 0.7, 0, 0.02},
      {-1, 50, 0.7, 3000, 0.02},   {kNaN, 50, 0.7, 3000, 0.02},
      {100, 50, kNaN, 3000, 0.02},  // NaN pressure cannot be compared
      {100, 50, 0.7, 3000, kNaN},
      {1e300, 50, 0.7, 1e200, 1},  // overflow
  };
  for (const TMainPipeDropRec& in : bad) {
    double out = -1;
    EXPECT_EQ(f(&in, &out), -1);
    EXPECT_EQ(out, -1.0);
  }
}

// ---- main pipe: flow ------------------------------------------------------

// Flow sqrt(d^5.31 (P + 0.1)^2 k / 75213); k by the diameter in tenths,
// rounded half to even: 65..161 -> 0.1, 162..529 -> 0.05, else -2.
TEST(MainPipeFlow, PicksTheCoefficientByTheRoundedDiameter) {
  auto* f = TOLVEX_EXPORT(GET_MEINPIPE_SR);
  struct Case {
    double d;
    int32_t rc;
    double expected;  // at P = 0.6
  } cases[] = {
      {6.4, -2, 0},
      {6.45, -2, 0},  // 64.5 rounds to the even 64
      {6.5, 0, 0.11620813894853219},
      {16.1, 0, 1.2914401526002242},
      {16.15, 0, 0.9207349837421023},  // 161.5 rounds to 162: k = 0.05
      {16.2, 0, 0.928322656676782},
      {25, 0, 2.9374285349319127},
      {52.9, 0, 21.488761989145793},
      {53, -2, 0},
      {1e300, -2, 0},  // tenths clamp to the int32 range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    TMainPipeFlowRec in{c.d, 0.6};
    double out = -1;
    ASSERT_EQ(f(&in, &out), c.rc);
    EXPECT_DOUBLE_EQ(out, c.rc == 0 ? c.expected : -1.0);
  }
}

TEST(MainPipeFlow, BadInputFailsWithoutWriting) {
  auto* f = TOLVEX_EXPORT(GET_MEINPIPE_SR);
  const TMainPipeFlowRec bad[] = {{0, 0.6}, {25, 0}, {-25, 0.6}, {25, -0.05}, {kNaN, 0.6}, {25, kNaN}, {25, 1e300}};
  for (const TMainPipeFlowRec& in : bad) {
    double out = -1;
    EXPECT_EQ(f(&in, &out), -1);
    EXPECT_EQ(out, -1.0);
  }
}

// ---- energy conversion ---------------------------------------------------

TEnergyConvertInRec Energy(int32_t dir, double total, double rate, double time) {
  return {dir, total, rate, time, 1, 2, 3};
}

TEST(EnergyConvert, ConvertsTotalAndRateOverTheTime) {
  auto* f = TOLVEX_EXPORT(GET_ENERGYCONVERT);
  // From the total: rate 120 x 60 / 30 = 240; derived F x 30 x 240 / 60.
  const TEnergyConvertInRec fromTotal = Energy(0, 120, 999, 30);  // Rate ignored
  TEnergyConvertOutRec out{};
  ASSERT_EQ(f(&fromTotal, &out), 0);
  EXPECT_DOUBLE_EQ(out.Total, 120.0);
  EXPECT_DOUBLE_EQ(out.Rate, 240.0);
  EXPECT_DOUBLE_EQ(out.Derived1, 120.0);
  EXPECT_DOUBLE_EQ(out.Derived2, 240.0);
  EXPECT_DOUBLE_EQ(out.Derived3, 360.0);
  // From the rate (any direction but 0): total 90 x 50 / 60 = 75.
  for (int32_t dir : {1, -1, 7}) {
    const TEnergyConvertInRec fromRate = Energy(dir, -5, 50, 90);  // Total ignored
    out = {};
    ASSERT_EQ(f(&fromRate, &out), 0);
    EXPECT_DOUBLE_EQ(out.Rate, 50.0);
    EXPECT_DOUBLE_EQ(out.Total, 75.0);
    EXPECT_DOUBLE_EQ(out.Derived1, 75.0);
    EXPECT_DOUBLE_EQ(out.Derived2, 150.0);
    EXPECT_DOUBLE_EQ(out.Derived3, 225.0);
  }
}

TEST(EnergyConvert, InputNotPositiveGivesMinusTwoAndLeavesTheOutputAlone) {
  auto* f = TOLVEX_EXPORT(GET_ENERGYCONVERT);
  const TEnergyConvertInRec bad[] = {
      Energy(0, 120, 50, 0), Energy(1, 120, 50, -1), Energy(0, 0, 50, 30),
      Energy(0, -1, 50, 30), Energy(1, 120, 0, 30),  Energy(1, 120, -2, 30),
  };
  for (const TEnergyConvertInRec& in : bad) {
    TEnergyConvertOutRec out{9, 9, 9, 9, 9};
    const TEnergyConvertOutRec before = out;
    EXPECT_EQ(f(&in, &out), -2);
    EXPECT_TRUE(SameBytes(out, before));
  }
}

TEST(EnergyConvert, AFaultFailsWithTheFieldsAlreadyWritten) {
  auto* f = TOLVEX_EXPORT(GET_ENERGYCONVERT);
  // A NaN time or total cannot be tested: nothing written.
  for (const TEnergyConvertInRec& in : {Energy(0, 1, 1, kNaN), Energy(0, kNaN, 1, 1), Energy(1, 1, kNaN, 1)}) {
    TEnergyConvertOutRec out{9, 9, 9, 9, 9};
    const TEnergyConvertOutRec before = out;
    EXPECT_EQ(f(&in, &out), -1);
    EXPECT_TRUE(SameBytes(out, before));
  }
  // The second derived value overflows: total, rate and the first stay.
  TEnergyConvertInRec in = Energy(0, 60, 0, 1);  // rate 3600
  in.Factor2 = 1e306;
  TEnergyConvertOutRec out{9, 9, 9, 9, 9};
  EXPECT_EQ(f(&in, &out), -1);
  EXPECT_DOUBLE_EQ(out.Total, 60.0);
  EXPECT_DOUBLE_EQ(out.Rate, 3600.0);
  EXPECT_DOUBLE_EQ(out.Derived1, 60.0);
  EXPECT_EQ(out.Derived2, 9.0);
  EXPECT_EQ(out.Derived3, 9.0);
}

// ---- compression power ---------------------------------------------------

TEST(PressEnergy, IsTheMultiStageAdiabaticPower) {
  auto* f = TOLVEX_EXPORT(GET_PRESS_ENERGY);
  struct Case {
    TPressEnergyInRec in;
    double power, shaft;
  } cases[] = {
      // 10 x 0.1/0.06 x 3.5 x (8^(0.4/1.4) - 1), over 0.8
      {{1, 1.4, 0.7, 0, 10, 0.8}, 47.33442749745576, 59.1680343718197},
      // 3.5 x 0.1/0.06 x (2.6/0.3) x ((1/0.15)^(0.3/2.6) - 1), over 0.75
      {{2, 1.3, 0.9, 0.05, 3.5, 0.75}, 12.371191291098015, 16.49492172146402},
  };
  for (const Case& c : cases) {
    TPressEnergyOutRec out{-1, -1};
    ASSERT_EQ(f(&c.in, &out), 0);
    EXPECT_DOUBLE_EQ(out.Power, c.power);
    EXPECT_DOUBLE_EQ(out.ShaftPower, c.shaft);
  }
  // No pressure rise: no power, and the efficiency is never divided by.
  TPressEnergyInRec flat{1, 1.4, 0.5, 0.5, 10, 0};
  TPressEnergyOutRec out{-1, -1};
  ASSERT_EQ(f(&flat, &out), 0);
  EXPECT_EQ(out.Power, 0.0);
  EXPECT_EQ(out.ShaftPower, 0.0);
}

TEST(PressEnergy, AFaultFailsAfterZeroingTheOutput) {
  auto* f = TOLVEX_EXPORT(GET_PRESS_ENERGY);
  const TPressEnergyInRec bad[] = {
      {1, 1, 0.7, 0, 10, 0.8},      // k = 1
      {0, 1.4, 0.7, 0, 10, 0.8},    // z = 0
      {1, 1.4, 0.7, -0.1, 10, 0.8}, // suction at absolute zero
      {1, 1.4, -0.3, 0, 10, 0.8},   // negative pressure ratio
      {1, 1.4, 0.7, 0, kNaN, 0.8},
  };
  for (const TPressEnergyInRec& in : bad) {
    TPressEnergyOutRec out{-1, -1};
    EXPECT_EQ(f(&in, &out), -1);
    EXPECT_EQ(out.Power, 0.0);
    EXPECT_EQ(out.ShaftPower, 0.0);
  }
  // Efficiency 0: the power stays written.
  TPressEnergyInRec noEff{1, 1.4, 0.7, 0, 10, 0};
  TPressEnergyOutRec out{-1, -1};
  EXPECT_EQ(f(&noEff, &out), -1);
  EXPECT_DOUBLE_EQ(out.Power, 47.33442749745576);
  EXPECT_EQ(out.ShaftPower, 0.0);
}

// ---- leakage cost -----------------------------------------------------------

TAirLostCostInRec Leak(int32_t kind, double d, double S, double C, double b, double P, double count, double unitCost,
                       double hours, double temp, double divisor, double given) {
  return {kind, d, S, C, b, P, count, unitCost, hours, temp, divisor, given};
}

// Flow Q = TempFactor x 600 x C x (P + 0.1), reduced by
// sqrt(1 - ((r - b)/(1 - b))^2) when round(r x 10000) > b x 10000, with
// r = 0.1 / (P + 0.1); volumes 60 Q n / 1000 (x hours), costs x unit cost.
TEST(AirLostCost, ComputesTheLeakageFlowAndItsCostForEveryHoleKind) {
  auto* f = TOLVEX_EXPORT(GET_AIRLOSTCOST);
  struct Case {
    const char* name;
    TAirLostCostInRec in;
    double C, b;  // the record afterwards
    TAirLostCostOutRec out;
  } cases[] = {
      // d = 1: C = 0.9 pi/4 / 5; choked (1667 <= 5000); b 0 -> 0.5.
      {"diameter, choked",
       Leak(0, 1, 99, 99, 0, 0.5, 10, 0.002, 8000, 20, 1000, 99),
       0.1413716694115407,
       0.5,
       {30.536280592892783, 244290.24474314228, 0.061072561185785565, 0.4885804894862846}},
      // S = 2: C = 0.36; r = 0.5 > b = 0.3: subsonic; T = 50.
      {"area, subsonic, warm",
       Leak(1, 99, 2, 99, 0.3, 0.1, 4, 0.01, 2000, 50, 1, 99),
       0.36,
       0.3,
       {9.463150659832625, 18926.30131966525, 0.09463150659832625, 189.2630131966525}},
      // C given; b = 0 stays 0 for kind 2, so r = 1/3 is subsonic.
      {"conductance, b 0 kept",
       Leak(2, 99, 99, 1, 0, 0.2, 1, 1, 1, 20, 1, 99),
       1,
       0,
       {10.182337649086287, 10.182337649086287, 10.182337649086287, 10.182337649086287}},
      // r = 0.500025 rounds to 5000, not above b: still choked.
      {"conductance, ratio rounds to b",
       Leak(2, 99, 99, 1, 0.5, 0.09999, 1, 1, 1, 20, 1, 99),
       1,
       0.5,
       {7.1996400000000005, 7.1996400000000005, 7.1996400000000005, 7.1996400000000005}},
      // Flow given: C left as it is, b still normalised.
      {"flow given",
       Leak(3, 99, 99, 7, 0, 0.5, 2, 0.5, 100, 20, 4, 100),
       7,
       0.5,
       {12.0, 1200.0, 6.0, 150.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAirLostCostInRec in = c.in;
    TAirLostCostOutRec out{-1, -1, -1, -1};
    ASSERT_EQ(f(&in, &out), 0);
    EXPECT_DOUBLE_EQ(in.HoleC, c.C);
    EXPECT_EQ(in.CriticalRatio, c.b);
    EXPECT_DOUBLE_EQ(out.VolumeRate, c.out.VolumeRate);
    EXPECT_DOUBLE_EQ(out.VolumeTotal, c.out.VolumeTotal);
    EXPECT_DOUBLE_EQ(out.CostRate, c.out.CostRate);
    EXPECT_DOUBLE_EQ(out.CostTotal, c.out.CostTotal);
    // Only HoleC and CriticalRatio are written back.
    TAirLostCostInRec rest = in, given = c.in;
    rest.HoleC = given.HoleC = 0;
    rest.CriticalRatio = given.CriticalRatio = 0;
    EXPECT_TRUE(SameBytes(rest, given));
  }
}

TEST(AirLostCost, ANonZeroCriticalRatioIsKept) {
  TAirLostCostInRec in = Leak(0, 1, 0, 0, 0.25, 0.5, 1, 1, 1, 20, 1, 0);
  TAirLostCostOutRec out{};
  ASSERT_EQ(TOLVEX_EXPORT(GET_AIRLOSTCOST)(&in, &out), 0);
  EXPECT_EQ(in.CriticalRatio, 0.25);
}

TEST(AirLostCost, AFaultFailsWithTheFieldsAlreadyWritten) {
  auto* f = TOLVEX_EXPORT(GET_AIRLOSTCOST);
  // Cost divisor 0: the volumes and the cost rate stay, the total cost 0.
  TAirLostCostInRec in = Leak(0, 1, 0, 0, 0, 0.5, 10, 0.002, 8000, 20, 0, 0);
  TAirLostCostOutRec out{-1, -1, -1, -1};
  EXPECT_EQ(f(&in, &out), -1);
  EXPECT_DOUBLE_EQ(in.HoleC, 0.1413716694115407);
  EXPECT_EQ(in.CriticalRatio, 0.5);
  EXPECT_DOUBLE_EQ(out.VolumeRate, 30.536280592892783);
  EXPECT_DOUBLE_EQ(out.CostRate, 0.061072561185785565);
  EXPECT_DOUBLE_EQ(out.VolumeTotal, 244290.24474314228);
  EXPECT_EQ(out.CostTotal, 0.0);

  // Faults before any result: the output is zeroed, C already written.
  const TAirLostCostInRec bad[] = {
      Leak(1, 0, 5, 0, 0.5, -0.1, 1, 1, 1, 20, 1, 0),    // r = 0.1 / 0
      Leak(3, 0, 5, 0, 0.5, -0.1, 1, 1, 1, 20, 1, 100),  // even with the flow given
      Leak(2, 0, 0, 1, 1, -0.05, 1, 1, 1, 20, 1, 0),     // b = 1 with r > 1: (r - b) / 0
      Leak(2, 0, 0, 1, 0.5, -0.05, 1, 1, 1, 20, 1, 0),   // r = 2: root of a negative number
      Leak(2, 0, 0, 1, kNaN, 0.5, 1, 1, 1, 20, 1, 0),    // b cannot be compared
      Leak(3, 0, 0, 1, 0.5, 0.5, 1, 1, 1, 20, 1, kNaN),
  };
  for (TAirLostCostInRec b : bad) {
    out = {-1, -1, -1, -1};
    EXPECT_EQ(f(&b, &out), -1);
    EXPECT_TRUE(SameBytes(out, TAirLostCostOutRec{}));
    if (b.HoleKind == 1) { EXPECT_DOUBLE_EQ(b.HoleC, 0.9); }
  }
}

TEST(AirLostCost, AtOrBelowAbsoluteZeroTheFlowIsZero) {
  TAirLostCostInRec in = Leak(2, 0, 0, 1, 0.5, 0.5, 10, 1, 1, -273, 1, 0);
  TAirLostCostOutRec out{-1, -1, -1, -1};
  ASSERT_EQ(TOLVEX_EXPORT(GET_AIRLOSTCOST)(&in, &out), 0);
  EXPECT_TRUE(SameBytes(out, TAirLostCostOutRec{}));
}

TEST(SimpleCalc, NullRecordsAreRefused) {
  double d = 0;
  TEnergyConvertOutRec eo{};
  TPressEnergyOutRec po{};
  TAirLostCostOutRec lo{};
  EXPECT_EQ(TOLVEX_EXPORT(GET_PIPE_C)(nullptr), -1);
  EXPECT_EQ(TOLVEX_EXPORT(GET_MEINPIPE_AK)(nullptr, &d), -1);
  EXPECT_EQ(TOLVEX_EXPORT(GET_MEINPIPE_SR)(nullptr, &d), -1);
  EXPECT_EQ(TOLVEX_EXPORT(GET_ENERGYCONVERT)(nullptr, &eo), -1);
  EXPECT_EQ(TOLVEX_EXPORT(GET_PRESS_ENERGY)(nullptr, &po), -1);
  EXPECT_EQ(TOLVEX_EXPORT(GET_AIRLOSTCOST)(nullptr, &lo), -1);
}

}  // namespace
