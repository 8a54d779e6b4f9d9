// The rules of the air-blow nozzle calculator that need no window: the
// limit on L/d, the rounding of the engine's output and the engine call
// with its arrays.
#include "BlowNozzleRules.h"
#include "JetCalculation.h"
#include "JetFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vrx::blow;
using namespace vrx::blow::testing;

namespace {

TEST(BlowRules, TheDistanceMayBeUpTo500Diameters) {
    EXPECT_TRUE(DistanceRatioAllowed(1000, 2));
    EXPECT_FALSE(DistanceRatioAllowed(1000.0002, 2));
    EXPECT_TRUE(DistanceRatioAllowed(1, 20));
    // No diameter: the ratio is no number (or infinite), and refused.
    EXPECT_FALSE(DistanceRatioAllowed(100, 0));
    EXPECT_FALSE(DistanceRatioAllowed(0, 0));
    EXPECT_FALSE(DistanceRatioAllowed(std::nan(""), 2));
}

TEST(BlowRules, OutputIsRoundedToFiveDecimalsHalfToEven) {
    const struct {
        double value, rounded;
    } cases[] = {{1.5e-5, 2e-5},       {2.5e-5, 2e-5},   {4.5e-5, 4e-5},     {-2.5e-5, -2e-5},
                 {12.345675, 12.34568}, {0.123456, 0.12346}, {5e-6, 0}, {342.914, 342.914}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Round5(c.value), c.rounded) << c.value;
}

TEST(JetCalculationTest, KeepsTheSectionsUnroundedAndRoundsTheOutput) {
    JetCalculation jet;
    ASSERT_EQ(jet.run(SingleHole(0.5, 2, 100)), 0);
    const TResData& r = jet.res();
    EXPECT_NEAR(r.consumption, HoleFlow(2, 0.5), 1e-9);
    for (int s = 0; s < 3; ++s) {
        const double l = 100.0 * (s + 1) / 3;
        const double p = CentrePressure(0.5, l, 2);
        EXPECT_NEAR(r.dist[s], l, 1e-12);
        EXPECT_NEAR(r.press[s], p, 1e-12);
        EXPECT_NEAR(r.vel[s], CentreVelocity(0.5, l, 2), 1e-9);
        // The output record holds them to five decimals.
        EXPECT_DOUBLE_EQ(jet.out().SectionDist[s], Round5(r.dist[s]));
        EXPECT_DOUBLE_EQ(jet.out().SectionPress[s], Round5(r.press[s]));
    }
    const TAirblowSenteiOutRec& out = jet.out();
    EXPECT_EQ(out.CurvePoints, kCurvePoints);
    EXPECT_EQ(tolvex::DynArrayLength(out.PressCurveX), kCurvePoints);
    EXPECT_EQ(tolvex::DynArrayLength(out.VelProfile), out.ProfileCapacity);
    // Far field: 101 points a section.
    EXPECT_EQ(out.ProfilePoints, 3 * 101);
    for (int i = 0; i < out.ProfilePoints; ++i) {
        EXPECT_DOUBLE_EQ(out.PressProfile[i], Round5(out.PressProfile[i]));
        EXPECT_DOUBLE_EQ(out.VelProfileY[i], Round5(out.VelProfileY[i]));
    }
    EXPECT_DOUBLE_EQ(out.PressCurveY[0], 0.5);  // the near field at the nozzle
}

TEST(JetCalculationTest, APipeUsesTheEquivalentPressureAtItsEnd) {
    // A 2 mm pipe of 1 m at 0.5 MPa: its conductance limits the flow, and
    // the hole at its end blows at the pressure that lets the same through.
    TAirblowSenteiInRec in = SingleHole(0.5, 2, 100);
    in.NozzleType = 1;
    const double pe = PipeEndPressure(0.5, 2, 1000);
    JetCalculation jet;
    ASSERT_EQ(jet.run(in), 0);
    EXPECT_NEAR(jet.res().consumption, HoleFlow(2, pe), 1e-6);
    EXPECT_NEAR(jet.res().press[2], CentrePressure(pe, 100, 2), 1e-9);
    EXPECT_NEAR(jet.res().vel[2], CentreVelocity(pe, 100, 2), 1e-9);
}

TEST(JetCalculationTest, AFailedCallLeavesTheLastResult) {
    JetCalculation jet;
    ASSERT_EQ(jet.run(SingleHole(0.5, 2, 100)), 0);
    const double before = jet.res().consumption;
    TAirblowSenteiInRec pipe = SingleHole(0.5, 2, 100);
    pipe.NozzleType = 1;
    pipe.PipeLength = 0;  // no conductance
    EXPECT_NE(jet.run(pipe), 0);
    EXPECT_DOUBLE_EQ(jet.res().consumption, before);
}

}  // namespace
