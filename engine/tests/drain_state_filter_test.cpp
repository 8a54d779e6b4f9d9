// GET_DORENCONVERT, GET_AIRSTATECHANGE and GET_AIRFILTER_CHECK through the
// loaded library, against the humidity, gas-law and curve formulas worked
// by hand (saturation pressure Ps(t) = 22.565 exp((1 - 647.31/T) (7.21379 +
// (1.152e-5 - 4.787e-9 T)(T - 483.16)^2)) MPa, T = t + 273).
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "engine_library.h"

namespace {

TDrainInRec Drain(int32_t inputKind, int32_t outputKind) {
  TDrainInRec r{};
  r.InputKind = inputKind, r.OutputKind = outputKind;
  r.InletPress = 0.7, r.InletTemp = 35;
  r.MixingRatio = 0.01, r.RelHumidity = 80, r.AtmDewPoint = 20, r.PressDewPoint = 30;
  r.OutletPress = 0.7, r.OutletDewPoint = 3;
  r.AirQuantity = 100;
  return r;
}

int32_t CallDrain(const TDrainInRec& in, double (&out)[2]) {
  static auto* f = TOLVEX_EXPORT(GET_DORENCONVERT);
  out[0] = out[1] = -5;
  return f(&in, out);
}

TEST(Drain, CondensateForEachWayOfGivingTheInletHumidity) {
  // x(P, t) = 0.622 / ((P + 0.1) / Ps(t) - 1); amount (xin - xout) x 1.185
  // x 1000 g per m3, times AirQuantity for output kind 0.
  TDrainInRec k0 = Drain(0, 0);  // x 0.01, out at 0.7 MPa dew point 3
  TDrainInRec k1 = Drain(1, 1);  // 80 % at 35 degrees C, 0.7 MPa
  k1.OutletDewPoint = 10;
  TDrainInRec k2 = Drain(2, 1);  // atmospheric dew point 20
  k2.OutletPress = 0.5, k2.OutletDewPoint = 2;
  TDrainInRec k3 = Drain(3, 0);  // pressure dew point 30 at 0.7 MPa
  k3.OutletPress = 0.3, k3.OutletDewPoint = -10, k3.AirQuantity = 2.5;
  const struct {
    const char* name;
    TDrainInRec in;
    int slot;
    double grams;
  } cases[] = {
      {"mixing ratio", k0, 0, 1114.5696301387597},
      {"relative humidity", k1, 1, 3.070453899996564},
      {"atmospheric dew point", k2, 1, 16.93725811349937},
      {"pressure dew point", k3, 0, 8.597439513215283},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double out[2];
    ASSERT_EQ(CallDrain(c.in, out), 0);
    EXPECT_NEAR(out[c.slot], c.grams, 1e-9 * c.grams);
    EXPECT_EQ(out[1 - c.slot], 0.0);
  }
}

TEST(Drain, AWetterOutletGivesNoCondensate) {
  TDrainInRec in = Drain(3, 0);
  in.PressDewPoint = 3, in.OutletDewPoint = 10;
  for (int32_t kind : {0, 1}) {
    in.OutputKind = kind;
    double out[2];
    EXPECT_EQ(CallDrain(in, out), 0);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
  }
}

TEST(Drain, UnknownKindsAndFaultsFail) {
  double out[2];
  EXPECT_EQ(CallDrain(Drain(4, 0), out), -1);  // nothing written
  EXPECT_EQ(out[0], -5);
  EXPECT_EQ(out[1], -5);
  EXPECT_EQ(CallDrain(Drain(-1, 0), out), -1);
  EXPECT_EQ(out[0], -5);
  EXPECT_EQ(CallDrain(Drain(0, 2), out), -1);  // both outputs already cleared
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.0);
  TDrainInRec dry = Drain(1, 0);
  dry.RelHumidity = 0;  // the inlet ratio divides by Ps x 0
  EXPECT_EQ(CallDrain(dry, out), -1);
  TDrainInRec cold = Drain(0, 0);
  cold.OutletDewPoint = -273;  // no saturation pressure at 0 K
  EXPECT_EQ(CallDrain(cold, out), -1);
}

TStateChangeInRec State(int32_t process, int32_t sought, bool poly) {
  TStateChangeInRec r{};
  r.Process = process, r.Sought = sought;
  r.Press1 = 0.5, r.Temp1 = 20, r.Volume1 = 10;  // p1 0.6, T1 293
  r.Press2 = 0.2, r.Temp2 = 80, r.Volume2 = 15;  // p2 0.3, T2 353
  r.Polytropic = poly ? 1 : 0;
  r.Exponent = 1.4;
  return r;
}

int32_t CallState(const TStateChangeInRec& in, TStateChangeOutRec& out) {
  static auto* f = TOLVEX_EXPORT(GET_AIRSTATECHANGE);
  out = {-5, -5, -5};
  return f(&in, &out);
}

TEST(StateChange, EveryAllowedCombinationByHand) {
  enum { P, T, V };
  auto withV2 = [](TStateChangeInRec r, double v2) { return r.Volume2 = v2, r; };
  auto withP2 = [](TStateChangeInRec r, double p2) { return r.Press2 = p2, r; };
  const struct {
    const char* name;
    TStateChangeInRec in;
    int which;
    double value;
  } cases[] = {
      {"p held, V ideal", State(0, 2, false), V, 10.0 * 353 / 293},
      {"p held, V polytropic", State(0, 2, true), V, 10 * std::pow(293.0 / 353, 1 / 0.4)},
      {"p held, t ideal", State(0, 1, false), T, 293 * 1.5 - 273},
      {"p held, t polytropic", State(0, 1, true), T, 293 * std::pow(10.0 / 15, 0.4) - 273},
      {"T held, V ideal", State(1, 2, false), V, 20.0},
      {"T held, V polytropic", State(1, 2, true), V, 10 * std::pow(2.0, 1 / 1.4)},
      {"T held, p ideal", withV2(State(1, 0, false), 5), P, 1.1},
      {"T held, p polytropic", withV2(State(1, 0, true), 5), P, 0.6 * std::pow(2.0, 1.4) - 0.1},
      {"T held, V2 = V1 keeps P1", withV2(State(1, 0, false), 10), P, 0.5},
      {"V held, p ideal", State(2, 0, false), P, 0.6 * 353 / 293 - 0.1},
      {"V held, p polytropic", State(2, 0, true), P, 0.6 * std::pow(353.0 / 293, 3.5) - 0.1},
      {"V held, t ideal", withP2(State(2, 1, false), 0.9), T, 293 / 0.6 - 273},
      {"V held, t polytropic", withP2(State(2, 1, true), 0.9), T, 293 * std::pow(1 / 0.6, 0.4 / 1.4) - 273},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TStateChangeOutRec out;
    ASSERT_EQ(CallState(c.in, out), 0);
    const double got[3] = {out.Press2, out.Temp2, out.Volume2};
    for (int i = 0; i < 3; ++i) {
      if (i == c.which)
        EXPECT_NEAR(got[i], c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
      else
        EXPECT_EQ(got[i], 0.0) << i;
    }
  }
}

TEST(StateChange, AFailedConditionLeavesTheResultZero) {
  TStateChangeInRec absZero = State(0, 2, false);
  absZero.Temp1 = -273;  // T1 = 0
  TStateChangeInRec nOne = State(0, 2, true);
  nOne.Exponent = 1;
  TStateChangeInRec noPressure = State(1, 2, false);
  noPressure.Press2 = -0.1;  // p2 = 0
  TStateChangeInRec nZero = State(1, 2, true);
  nZero.Exponent = 0;
  for (const TStateChangeInRec* in : {&absZero, &nOne, &noPressure, &nZero}) {
    TStateChangeOutRec out;
    EXPECT_EQ(CallState(*in, out), 0);
    EXPECT_EQ(out.Volume2, 0.0);
  }
}

TEST(StateChange, CombinationsNotAllowedGiveZerosAndFaultsWriteNothing) {
  for (auto [process, sought] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 2}, {0, 3}}) {
    TStateChangeOutRec out;
    EXPECT_EQ(CallState(State(process, sought, false), out), -1);
    EXPECT_EQ(out.Press2, 0.0);
    EXPECT_EQ(out.Temp2, 0.0);
    EXPECT_EQ(out.Volume2, 0.0);
  }
  TStateChangeInRec zeroT2 = State(0, 2, true);
  zeroT2.Temp2 = -273;  // T1 / T2 divides by zero
  TStateChangeInRec negativeBase = State(1, 2, true);
  negativeBase.Press2 = -0.2;  // (p1 / p2)^(1/n) of a negative ratio
  for (const TStateChangeInRec* in : {&zeroT2, &negativeBase}) {
    TStateChangeOutRec out;
    EXPECT_EQ(CallState(*in, out), -1);
    EXPECT_EQ(out.Volume2, -5);
  }
}

TEST(StateChange, TheExponentIsReadRightAfterTheFlagByte) {
  // The record as a caller lays it out byte by byte: 65 bytes, the exponent
  // at offset 57 without alignment.
  unsigned char raw[66] = {};
  auto put = [&](std::size_t at, auto v) { std::memcpy(raw + 1 + at, &v, sizeof v); };
  put(0, int32_t{1});   // temperature held
  put(4, 0.5);          // P1
  put(12, 20.0);        // t1
  put(20, 10.0);        // V1
  put(28, int32_t{0});  // sought: pressure
  put(48, 5.0);         // V2
  put(56, uint8_t{1});  // polytropic
  put(57, 1.4);
  TStateChangeOutRec out{};
  auto* f = TOLVEX_EXPORT(GET_AIRSTATECHANGE);
  ASSERT_EQ(f(reinterpret_cast<const TStateChangeInRec*>(raw + 1), &out), 0);
  EXPECT_NEAR(out.Press2, 0.6 * std::pow(2.0, 1.4) - 0.1, 1e-12);
}

TFilterCheckRec Filter(double value, double limit, int32_t count) {
  TFilterCheckRec r{};
  r.Value = value, r.Limit = limit, r.PointCount = count;
  const double x[4] = {10, 20, 30, 40}, y[4] = {1, 3, 4, 8};
  for (int i = 0; i < 4; ++i) r.X[i] = x[i], r.Y[i] = y[i];
  r.Verdict = 7;
  return r;
}

int32_t CallFilter(TFilterCheckRec& r) {
  static auto* f = TOLVEX_EXPORT(GET_AIRFILTER_CHECK);
  return f(&r);
}

TEST(FilterCheck, VerdictFromTheInterpolatedCurve) {
  const struct {
    const char* name;
    TFilterCheckRec rec;
    int32_t verdict;
  } cases[] = {
      {"below X[0]: 5 / 10 x 1 = 0.5", Filter(5, 0.5, 4), 1},
      {"below X[0], under the limit", Filter(5, 0.51, 4), 0},
      {"on X[2] gives Y[2] exactly", Filter(30, 4, 4), 1},
      {"on X[2], limit just above", Filter(30, 4.0000001, 4), 0},
      {"halfway X[1]..X[2]: 3.5", Filter(25, 3.5, 4), 1},
      {"at 24: 3.4", Filter(24, 3.5, 4), 0},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CallFilter(c.rec), 0);
    EXPECT_EQ(c.rec.Verdict, c.verdict);
  }
}

// A look-up's status and the Verdict after it (7, as set before the call,
// where it is not written).
struct FilterCase {
  const char* name;
  TFilterCheckRec rec;
  int32_t code;
  int32_t verdict;
};

void ExpectFilterCases(std::initializer_list<FilterCase> cases) {
  for (FilterCase c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CallFilter(c.rec), c.code);
    EXPECT_EQ(c.rec.Verdict, c.verdict);
  }
}

TEST(FilterCheck, ValuesAtOrBeyondTheLastPointAndFaults) {
  TFilterCheckRec tenPoints = Filter(95, 0, 10);
  for (int i = 0; i < 10; ++i) tenPoints.X[i] = 10.0 * (i + 1), tenPoints.Y[i] = i;
  TFilterCheckRec beyondTen = tenPoints;
  beyondTen.Value = 100;
  TFilterCheckRec zeroFirst = Filter(-1, 0, 4);
  zeroFirst.X[0] = 0;  // the line through the origin divides by X[0]
  ExpectFilterCases({
      {"on the last X", Filter(40, 0, 4), -3, 7},
      {"beyond the points used", Filter(35, 0, 3), -3, 7},
      {"no points", Filter(5, 0, 0), -3, 7},
      {"all ten points", tenPoints, 0, 1},
      {"beyond the tenth point", beyondTen, -3, 7},
      {"zero first X", zeroFirst, -1, 7},
      {"value not a number", Filter(std::nan(""), 0, 4), -1, 7},
  });
}

// "At most 10 used": a larger count looks up the record's ten points and
// reads nothing after them, a count below 1 none. The curve rises by 1 per
// point from X = 10 to 100 (between 90 and 100 from 8 to 9); its first two
// Y values, which follow X in the record, are large so that an eleventh or
// twelfth point read past X[9] would hold Value 150.
TEST(FilterCheck, CountsBeyondTheRecordUseItsTenPoints) {
  const auto curve = [](int32_t count, double value, double limit) {
    TFilterCheckRec r = Filter(value, limit, count);
    for (int i = 0; i < 10; ++i) r.X[i] = 10.0 * (i + 1), r.Y[i] = i;
    r.Y[0] = 200, r.Y[1] = 300;
    return r;
  };
  ExpectFilterCases({
      {"ten points, last segment: 8.5", curve(10, 95, 8.5), 0, 1},
      {"eleven points use the first ten", curve(11, 95, 8.5), 0, 1},
      {"twelve points use the first ten", curve(12, 95, 8.6), 0, 0},
      {"largest count uses the first ten", curve(INT32_MAX, 95, 8.5), 0, 1},
      {"twelve points, on the tenth point", curve(12, 100, 0), -3, 7},
      {"twelve points, beyond the tenth point", curve(12, 150, 0), -3, 7},
      {"largest count, beyond the tenth point", curve(INT32_MAX, 150, 0), -3, 7},
      {"twelve points, below X[0]: 200 x 5 / 10", curve(12, 5, 100), 0, 1},
      {"negative count uses no point", curve(-1, 5, 0), -3, 7},
      {"lowest count uses no point", curve(INT32_MIN, 95, 0), -3, 7},
  });
}

}  // namespace
