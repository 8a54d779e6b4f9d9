// GET_CONDMIX through the loaded library, against compositions worked by
// hand from the formulas: parallel C = C1 + C2, b = 1 - ((C1 + C2) /
// (C1/sqrt(1 - b1) + C2/sqrt(1 - b2)))^2; series x = C1/(C2 b1), C = C1 for
// x <= 1, else C2 x ((1 - b1) sqrt(x^2 + a^2 - 1) + x b1)/(x^2 + a^2) with
// a = (1 - b1)/b1, and b = 1 - C^2 ((1 - b1)/C1^2 + (1 - b2)/C2^2).
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine_library.h"

namespace {

constexpr double kMarker = -777.0;

TCondMixInRec Mix(int32_t pattern, int32_t mode, std::initializer_list<std::pair<double, double>> cb) {
  TCondMixInRec in{};
  in.Pattern = pattern;
  in.Mode = mode;
  in.Count = static_cast<int32_t>(cb.size());
  int32_t k = 0;
  for (auto [C, b] : cb) {
    in.Elements[k].C = C;
    in.Elements[k].b = b;
    in.Elements[k].S = 1000 + k;  // must not matter unless Mode is 1
    in.Elements[k].Spare1 = in.Elements[k].Spare2 = NAN;  // never read
    ++k;
  }
  return in;
}

int32_t Call(TCondMixInRec& in, TCondMixOutRec& out) {
  static auto* f = TOLVEX_EXPORT(GET_CONDMIX);
  return f(&in, &out);
}

struct Case {
  const char* name;
  TCondMixInRec in;
  double C, b;
};

TEST(CondMix, ComposesSeriesAndParallelAsARunningPair) {
  const Case cases[] = {
      {"two equal in parallel: C doubles, b stays", Mix(1, 0, {{2, 0.3}, {2, 0.3}}), 4, 0.3},
      {"parallel", Mix(5, 0, {{1.5, 0.2}, {3, 0.45}}), 4.5, 0.3815688623490078},
      {"three in parallel", Mix(1, 0, {{1, 0.5}, {2, 0.3}, {0.5, 0.1}}), 3.5, 0.3471462153927932},
      // x = 1/(3 x 0.4) <= 1: C stays C1 and b drops below b1.
      {"series, large element downstream", Mix(0, 0, {{1, 0.4}, {3, 0.5}}), 1, 0.34444444444444444},
      {"series, x above 1", Mix(0, 0, {{2, 0.4}, {1.5, 0.3}}), 1.2883792431915215, 0.2345919490788838},
      {"three in series", Mix(0, 0, {{4, 0.5}, {3, 0.35}, {2.5, 0.45}}), 1.9278289428370967,
       0.28838880790086485},
      // Count 1: element 1 as it is, S from its C.
      {"one element", Mix(0, 0, {{2.5, 0.35}}), 2.5, 0.35},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    TCondMixOutRec out{kMarker, kMarker, kMarker};
    ASSERT_EQ(Call(c.in, out), 0);
    EXPECT_NEAR(out.C, c.C, 1e-13);
    EXPECT_NEAR(out.b, c.b, 1e-13);
    EXPECT_NEAR(out.S, 5 * c.C, 5e-13);
  }
}

// Count 1 gives element 1 and no element follows it; Mode 1 derives its C.
TEST(CondMix, CountOneGivesElementOne) {
  TCondMixInRec in = Mix(0, 0, {{2.5, 0.35}, {0.1, 0.9}});
  in.Count = 1;
  TCondMixOutRec out{};
  ASSERT_EQ(Call(in, out), 0);
  EXPECT_EQ(out.C, 2.5);
  EXPECT_EQ(out.b, 0.35);
  EXPECT_EQ(out.S, 12.5);

  TCondMixInRec derived = Mix(0, 1, {{2.5, 0.35}, {0.1, 0.9}});
  derived.Count = 1;
  derived.Elements[0].S = 50;
  ASSERT_EQ(Call(derived, out), 0);
  EXPECT_EQ(out.C, 10);
  EXPECT_EQ(derived.Elements[0].C, 10);
  EXPECT_EQ(derived.Elements[1].C, 0.1);  // past the count
}

// All 21 elements are composed; a count past them, or of no element
// (negative counts too, which once came back as element 1 with 0, its C
// not derived under Mode 1), is refused before anything is written.
TEST(CondMix, CountIsLimitedToTheRecord) {
  TCondMixInRec in{};
  in.Count = 21;
  for (int32_t k = 0; k < 21; ++k) {
    in.Elements[k].C = 3.0 - 0.1 * k;
    in.Elements[k].b = 0.3 + 0.01 * k;
  }
  TCondMixOutRec out{};
  ASSERT_EQ(Call(in, out), 0);
  EXPECT_NEAR(out.C, 0.45607513694687146, 1e-13);
  EXPECT_NEAR(out.b, 0.15522821850273938, 1e-13);

  for (int32_t mode : {1, 0}) {
    for (int32_t count : {22, 23, INT32_MAX, 0, -1, -4, INT32_MIN}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", count " << count);
      TCondMixInRec over = Mix(0, mode, {{0, 0}, {0, 0}});
      over.Count = count;
      over.Elements[0].S = 10;
      TCondMixOutRec untouched{kMarker, kMarker, kMarker};
      EXPECT_EQ(Call(over, untouched), -1);
      EXPECT_EQ(untouched.C, kMarker);
      EXPECT_EQ(untouched.b, kMarker);
      EXPECT_EQ(untouched.S, kMarker);
      EXPECT_EQ(over.Elements[0].C, 0);  // no Mode 1 write-back either
      EXPECT_EQ(over.Elements[0].b, 0);
    }
  }
}

// Mode 1 takes C = S / 5 and b = 0.5 where b is not above 0, into the
// caller's elements too; elements past Count stay as they were.
TEST(CondMix, ModeOneDerivesCFromSAndWritesItBack) {
  TCondMixInRec in = Mix(0, 1, {{99, 0}, {99, 0.3}, {99, -1}});
  in.Count = 2;
  in.Elements[0].S = 10;
  in.Elements[1].S = 25;
  TCondMixOutRec out{};
  ASSERT_EQ(Call(in, out), 0);
  EXPECT_EQ(in.Elements[0].C, 2);
  EXPECT_EQ(in.Elements[0].b, 0.5);
  EXPECT_EQ(in.Elements[1].C, 5);
  EXPECT_EQ(in.Elements[1].b, 0.3);
  EXPECT_EQ(in.Elements[2].C, 99);
  EXPECT_EQ(in.Elements[2].b, -1);
  // x = 2 / (5 x 0.5) <= 1: C = 2, b = 1 - 4 (0.5/4 + 0.7/25).
  EXPECT_NEAR(out.C, 2, 1e-15);
  EXPECT_NEAR(out.b, 0.388, 1e-15);
  EXPECT_NEAR(out.S, 10, 1e-14);
  // Normalised once, a second call gives the same composition.
  TCondMixOutRec again{};
  ASSERT_EQ(Call(in, again), 0);
  EXPECT_EQ(again.C, out.C);
  EXPECT_EQ(again.b, out.b);
}

// A fault leaves the composition reached so far (S not yet set).
TEST(CondMix, FaultsReturnMinusOneWithThePairReachedSoFar) {
  struct {
    const char* name;
    TCondMixInRec in;
    double C, b;  // Out after the failure
  } cases[] = {
      {"series with b1 = 0 (x = C1/0)", Mix(0, 0, {{2, 0}, {1, 0.5}}), 2, 0},
      {"series with C2 = 0", Mix(0, 0, {{2, 0.4}, {0, 0.5}}), 2, 0.4},
      {"parallel with b = 1", Mix(1, 0, {{2, 1}, {1, 0.5}}), 2, 1},
      {"parallel with b above 1", Mix(1, 0, {{2, 0.3}, {1, 1.5}}), 2, 0.3},
      {"third element faults", Mix(1, 0, {{2, 0.3}, {2, 0.3}, {1, 1}}), 4, 0.29999999999999993},
      {"b NaN in Mode 1", Mix(0, 1, {{1, NAN}}), 0, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCondMixOutRec out{kMarker, kMarker, kMarker};
    EXPECT_EQ(Call(c.in, out), -1);
    EXPECT_NEAR(out.C, c.C, 1e-15);
    EXPECT_NEAR(out.b, c.b, 1e-15);
    EXPECT_EQ(out.S, 0);
  }
}

// Element 1 alone comes back as given, but a b that is not finite is no
// result (it once came back with 0).
TEST(CondMix, ElementOneAloneWithABThatIsNotFiniteFails) {
  for (double b : {-INFINITY, INFINITY, NAN}) {
    SCOPED_TRACE(b);
    TCondMixInRec in = Mix(0, 0, {{2, b}});
    TCondMixOutRec out{kMarker, kMarker, kMarker};
    EXPECT_EQ(Call(in, out), -1);
    EXPECT_EQ(out.C, 2);
    EXPECT_EQ(out.S, 0);
  }
}

TEST(CondMix, NullPointersFail) {
  static auto* f = TOLVEX_EXPORT(GET_CONDMIX);
  TCondMixInRec in = Mix(0, 0, {{1, 0.5}});
  TCondMixOutRec out{};
  EXPECT_EQ(f(nullptr, &out), -1);
  EXPECT_EQ(f(&in, nullptr), -1);
}

}  // namespace
