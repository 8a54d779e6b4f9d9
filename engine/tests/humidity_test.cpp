// GET_HUMIDITYCONVERT through the loaded library, and the dew-point search
// white-box. Expected values were worked from the formulas:
// Ps(t) = 22.565 exp((1 - 647.31/T)(7.21379 + (1.152e-5 - 4.787e-9 T)(T - 483.16)^2)),
// T = t + 273; x from the given statement; RH = Pa 100 / (Ps(Temp)(0.622/x + 1));
// dew point: the first t of -100, -100 + 0.01, ... (accumulated) with
// Ps(t) >= pw, pw = p / (0.622/x + 1) for p = 0.1 and p = Pa.
#include <cmath>
#include <cstring>
#include <limits>

#include "engine_library.h"
#include "humidity.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

THumidityInRec In(int32_t mode, double x, double rh, double dpAtm, double dpPress, double press, double temp) {
  return {mode, x, rh, dpAtm, dpPress, press, temp};
}

int32_t Call(const THumidityInRec& in, THumidityOutRec& out) {
  static auto* f = TOLVEX_EXPORT(GET_HUMIDITYCONVERT);
  return f(&in, &out);
}

bool SameBytes(const THumidityOutRec& a, const THumidityOutRec& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

constexpr THumidityOutRec kUntouched{-11, -22, -33, -44};

struct Case {
  const char* name;
  THumidityInRec in;
  THumidityOutRec out;
};

TEST(Humidity, ConvertsEachStatementIntoAllFour) {
  const Case cases[] = {
      // x = 0.01 at 0.7 MPa, 30 C: saturated (RH clamped from above 100).
      {"mixing ratio", In(0, 0.01, 0, 0, 0, 0.7, 30),
       {0.01, 100.0, 13.720000000014002, 50.29000000001282}},
      {"relative humidity 60 %", In(1, 0, 60, 0, 0, 0.5, 25),
       {0.0019957998032185875, 60.0, -8.66999999998561, 16.720000000014068}},
      {"atmospheric dew point -20", In(2, 0, 0, -20, 0, 0.7, 35),
       {0.0007859274701778222, 17.76424314729001, -19.999999999986077, 7.000000000014145}},
      {"pressure dew point 10", In(3, 0, 0, 0, 10, 0.7, 35),
       {0.0009640054579848193, 21.783094199184692, -17.609999999985703, 10.000000000014081}},
      {"below freezing at atmospheric pressure", In(0, 0.001, 0, 0, 0, 0, -10),
       {0.001, 55.67811838137234, -17.169999999985635, -17.169999999985635}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    THumidityOutRec out = kUntouched;
    ASSERT_EQ(Call(c.in, out), 0);
    EXPECT_DOUBLE_EQ(out.MixRatio, c.out.MixRatio);
    EXPECT_DOUBLE_EQ(out.RelHum, c.out.RelHum);
    // Dew points carry the error accumulated by the 0.01 steps.
    EXPECT_NEAR(out.DewPointAtm, c.out.DewPointAtm, 1e-9);
    EXPECT_NEAR(out.DewPointPress, c.out.DewPointPress, 1e-9);
  }
}

TEST(Humidity, SaturatedAirHasItsTemperatureAsPressureDewPoint) {
  for (double temp : {-20.0, 0.0, 20.0, 45.5, 80.0}) {
    SCOPED_TRACE(temp);
    THumidityOutRec out = kUntouched;
    ASSERT_EQ(Call(In(1, 0, 100, 0, 0, 0.6, temp), out), 0);
    EXPECT_NEAR(out.RelHum, 100.0, 1e-9);
    EXPECT_GE(out.DewPointPress, temp - 1e-9);
    EXPECT_LT(out.DewPointPress, temp + 0.01 + 1e-9);
  }
}

TEST(Humidity, RelativeHumidityIsHeldBetweenZeroAndHundred) {
  // 150 % at atmospheric pressure: x = 0.622 / (10 / (1.5 Ps(20) x 100/100) - 1).
  THumidityOutRec out = kUntouched;
  ASSERT_EQ(Call(In(1, 0, 150, 0, 0, 0, 20), out), 0);
  EXPECT_DOUBLE_EQ(out.MixRatio, 0.022822513125269603);
  EXPECT_EQ(out.RelHum, 100.0);
  EXPECT_NEAR(out.DewPointAtm, 26.71000000001563, 1e-9);
  EXPECT_NEAR(out.DewPointPress, 26.71000000001563, 1e-9);

  // A negative mixing ratio gives a negative humidity: 0, and dew points at
  // the bottom of the search.
  out = kUntouched;
  ASSERT_EQ(Call(In(0, -0.1, 0, 0, 0, 0.5, 20), out), 0);
  EXPECT_EQ(out.RelHum, 0.0);
  EXPECT_EQ(out.DewPointAtm, -100.0);
  EXPECT_EQ(out.DewPointPress, -100.0);
}

TEST(Humidity, AnUnknownModeWritesNothing) {
  for (int32_t mode : {4, -1, 1000}) {
    THumidityOutRec out = kUntouched;
    EXPECT_EQ(Call(In(mode, 0.01, 50, 0, 0, 0.5, 20), out), -1);
    EXPECT_TRUE(SameBytes(out, kUntouched));
  }
  THumidityOutRec out = kUntouched;
  EXPECT_EQ(TOLVEX_EXPORT(GET_HUMIDITYCONVERT)(nullptr, &out), -1);
}

TEST(Humidity, AFaultKeepsTheFieldsWrittenBeforeIt) {
  // x = 0: the mixing ratio is written, then 0.622 / 0 fails.
  THumidityOutRec out = kUntouched;
  EXPECT_EQ(Call(In(0, 0, 0, 0, 0, 0.5, 20), out), -1);
  EXPECT_EQ(out.MixRatio, 0.0);
  EXPECT_EQ(out.RelHum, -22.0);
  EXPECT_EQ(out.DewPointAtm, -33.0);

  // Faults while finding x: nothing written. A mixing ratio that is not
  // finite is no result either (an infinite one once came back with 0).
  const double inf = std::numeric_limits<double>::infinity();
  const THumidityInRec early[] = {
      In(0, -inf, 0, 0, 0, 0.5, 20),
      In(0, inf, 0, 0, 0, 0.5, 20),
      In(0, kNaN, 0, 0, 0, 0.5, 20),
      In(1, 0, 0, 0, 0, 0.5, 20),      // RH 0: division by zero
      In(1, 0, 50, 0, 0, 0.5, kNaN),   // Ps(NaN) falls back to 0
      In(2, 0, 0, kNaN, 0, 0.5, 20),
      In(3, 0, 0, 0, -273, 0.5, 20),   // Ps at 0 K faults: 0
      In(1, 0, 50, 0, 0, kNaN, 20),
  };
  for (const THumidityInRec& in : early) {
    out = kUntouched;
    EXPECT_EQ(Call(in, out), -1);
    EXPECT_TRUE(SameBytes(out, kUntouched));
  }

  // Mode 0 at a NaN pressure: the mixing ratio is written, the humidity fails.
  out = kUntouched;
  EXPECT_EQ(Call(In(0, 0.01, 0, 0, 0, kNaN, 20), out), -1);
  EXPECT_EQ(out.MixRatio, 0.01);
  EXPECT_EQ(out.RelHum, -22.0);
}

TEST(Humidity, RepeatedCallsGiveTheSameResult) {
  const THumidityInRec in = In(1, 0, 42, 0, 0, 0.45, 27);
  THumidityOutRec a{}, b{};
  ASSERT_EQ(Call(in, a), 0);
  ASSERT_EQ(Call(in, b), 0);
  EXPECT_TRUE(SameBytes(a, b));
}

// ---- the dew-point search ---------------------------------------------------

TEST(DewPointSearch, StepsFromMinusHundredAccumulatingTheStep) {
  const tolvex::DewPointSearch s = tolvex::FindDewPoint(tolvex::SaturationPressure(20.0));
  ASSERT_TRUE(s.Found);
  EXPECT_EQ(s.Steps, 12000);
  // 12000 additions of 0.01 to -100, not -100 + 12000 x 0.01 = 20.
  EXPECT_EQ(s.T, 20.00000000001458);

  const tolvex::DewPointSearch low = tolvex::FindDewPoint(0.0);
  EXPECT_TRUE(low.Found);
  EXPECT_EQ(low.T, -100.0);
  EXPECT_EQ(low.Steps, 0);
}

// The formula's saturation pressure peaks at 65203.09 MPa on the step near
// 1646.8 C and falls beyond: every pressure up to the peak is still found;
// one above it used to make the search run for ever and now fails after the
// step that passes 1650 C.
TEST(DewPointSearch, GivesUpPastTheLargestSaturationPressure) {
  const tolvex::DewPointSearch peak = tolvex::FindDewPoint(65203.093642985375);
  ASSERT_TRUE(peak.Found);
  EXPECT_EQ(peak.Steps, 174680);
  EXPECT_NEAR(peak.T, 1646.8, 1e-8);

  for (double pw : {65203.1, 1e6, 1e300}) {
    SCOPED_TRACE(pw);
    const tolvex::DewPointSearch s = tolvex::FindDewPoint(pw);
    EXPECT_FALSE(s.Found);
    EXPECT_EQ(s.Steps, 175001);
    EXPECT_NEAR(s.T, 1650.01, 1e-8);
  }

  // Not finite: NaN would stop at -100 at once, infinity never.
  for (double pw : {kNaN, std::numeric_limits<double>::infinity()}) {
    const tolvex::DewPointSearch s = tolvex::FindDewPoint(pw);
    EXPECT_FALSE(s.Found);
    EXPECT_EQ(s.Steps, 0);
  }
}

// Inputs whose dew-point search never ended fail with -1, keeping what was
// written before the search.
TEST(Humidity, AVapourPressureNoTemperatureReachesFails) {
  // x just below -0.622: 0.622/x + 1 = 1.6e-8, pw at atmosphere 6.2e6 MPa.
  THumidityOutRec out = kUntouched;
  EXPECT_EQ(Call(In(0, -0.62200001, 0, 0, 0, 0.5, 20), out), -1);
  EXPECT_EQ(out.MixRatio, -0.62200001);
  EXPECT_EQ(out.RelHum, 100.0);
  EXPECT_EQ(out.DewPointAtm, -33.0);
  EXPECT_EQ(out.DewPointPress, -44.0);

  // A relative humidity typed as 1e12 %: x close to -0.622 the same way.
  out = kUntouched;
  EXPECT_EQ(Call(In(1, 0, 1e12, 0, 0, 0.7, 20), out), -1);
  EXPECT_EQ(out.DewPointAtm, -33.0);

  // 1e7 MPa: the atmospheric dew point is found, the pressure one is not.
  out = kUntouched;
  EXPECT_EQ(Call(In(0, 0.01, 0, 0, 0, 1e7, 20), out), -1);
  EXPECT_NEAR(out.DewPointAtm, 13.720000000014002, 1e-9);
  EXPECT_EQ(out.DewPointPress, -44.0);
}

}  // namespace
