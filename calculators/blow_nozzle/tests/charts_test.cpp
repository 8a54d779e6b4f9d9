// What the four charts show, and the jet diameters taken from them.
#include "JetCalculation.h"
#include "JetCharts.h"
#include "JetFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vrx::blow;
using namespace vrx::blow::testing;

namespace {

// 0.5 MPa, 2 mm, L 90. The highest pressure is P0 itself, because the near field keeps the inlet
// pressure. The third section lies at L.
TEST(JetChartsTest, AlongTheAxisTheCurvesTheSectionsAndTheirAxes) {
    JetCalculation jet;
    ASSERT_EQ(jet.run(SingleHole(0.5, 2, 90)), 0);
    const AxialChart p = BuildAxialChart(jet.out(), false);
    ASSERT_EQ(p.curve.size(), kCurvePoints);
    for (qsizetype i = 1; i < p.curve.size(); ++i)
        EXPECT_GE(p.curve[i].x(), p.curve[i - 1].x());
    EXPECT_DOUBLE_EQ(p.maxValue, 0.5);
    ASSERT_EQ(p.sections.size(), 3);
    EXPECT_DOUBLE_EQ(p.sections[2].x(), 90);
    EXPECT_DOUBLE_EQ(p.sections[2].y(), jet.out().SectionPress[2]);
    // 0 to 1.1 Pmax with a tick at Pmax; 0 to 4 L/3 with a tick every L/3.
    EXPECT_DOUBLE_EQ(p.left.max, 1.1 * 0.5);
    EXPECT_DOUBLE_EQ(p.left.step, 0.5);
    EXPECT_DOUBLE_EQ(p.bottom.max, 120);
    EXPECT_DOUBLE_EQ(p.bottom.step, 30);

    const AxialChart v = BuildAxialChart(jet.out(), true);
    // At 0.5 MPa, r = 0.1 / 0.6 ≈ 0.167, below 0.5, so the flow is choked and the velocity peak is
    // 331 √(293/273) ≈ 342.9 m/s.
    EXPECT_NEAR(v.maxValue, ChokedVelocity(), 1e-5);
    EXPECT_DOUBLE_EQ(v.sections[0].y(), jet.out().SectionVel[0]);
}

// L 100 and d 2 put every section at 16.7 d or more, beyond 5 d, so each radius is 0.12278 x + 1;
// section 1 gives about 5.0927. The tolerance allows for the five decimals the window keeps.
TEST(JetChartsTest, BeyondTheNearFieldEachSectionShowsTheJetsSpread) {
    JetCalculation jet;
    ASSERT_EQ(jet.run(SingleHole(0.5, 2, 100)), 0);
    for (bool velocity : {false, true}) {
        const ProfileChart c = BuildProfileChart(jet.out(), velocity);
        const double s = 100.0 / 3;
        for (int k = 1; k <= 3; ++k) {
            const size_t K = static_cast<size_t>(k - 1);
            const double r = FarRadius(k * s, 2);
            EXPECT_NEAR(c.yMax[K], r, 2e-5) << k;
            EXPECT_DOUBLE_EQ(c.yMin[K], -c.yMax[K]);
            EXPECT_DOUBLE_EQ(c.diameters[K], 2 * c.yMax[K]);
            // The profile's tip (centre value) stands 0.9 s right of its section.
            const Points& upper = c.series[static_cast<size_t>(profile::Upper(k))];
            ASSERT_EQ(upper.size(), 101);
            // For k = 1, the tip is at 33.33 × 1.9 ≈ 63.33, on the axis.
            EXPECT_NEAR(upper.back().x(), s * (k + 0.9), 1e-4);
            EXPECT_DOUBLE_EQ(upper.back().y(), 0);
            for (qsizetype i = 1; i < upper.size(); ++i)
                EXPECT_GE(upper[i].x(), upper[i - 1].x());
            const Points& lower = c.series[static_cast<size_t>(profile::Lower(k))];
            ASSERT_EQ(lower.size(), upper.size());
            EXPECT_DOUBLE_EQ(lower.front().y(), -upper.front().y());
        }
        // The edges through the sections; the axis at 0.
        ASSERT_EQ(c.series[profile::UpperEdge].size(), 3);
        EXPECT_DOUBLE_EQ(c.series[profile::UpperEdge][1].y(), c.yMax[1]);
        EXPECT_DOUBLE_EQ(c.series[profile::LowerEdge][2].y(), c.yMin[2]);
        EXPECT_EQ(c.series[profile::Axis], (Points{{jet.out().SectionDist[0], 0}, {jet.out().SectionDist[1], 0},
                                                   {jet.out().SectionDist[2], 0}}));
        // The left axis is symmetric, 1.1 times the widest section's radius, which is section 3's.
        EXPECT_NEAR(c.left.max, 1.1 * c.yMax[2], 1e-12);
        EXPECT_DOUBLE_EQ(c.left.min, -c.left.max);
    }
}

// L/d = 4 puts all three sections inside 5 d. Each section becomes three points at radius d/2 = 1:
// from the section at full height, along to 0.9 s past it, then down to the axis.
TEST(JetChartsTest, InTheNearFieldEverySectionIsARectangleAsWideAsTheHole) {
    // L/d = 4: the profile is flat at P0 with 51 points a section.
    JetCalculation jet;
    ASSERT_EQ(jet.run(SingleHole(0.5, 2, 8)), 0);
    ASSERT_EQ(jet.out().ProfilePoints, 153);
    const ProfileChart c = BuildProfileChart(jet.out(), false);
    const double s = 8.0 / 3;
    for (int k = 1; k <= 3; ++k) {
        const double sk = jet.out().SectionDist[0] * k, xm = jet.out().SectionDist[0] * (k + 0.9);
        EXPECT_NEAR(sk, s * k, 1e-4);
        const Points& upper = c.series[static_cast<size_t>(profile::Upper(k))];
        const Points& lower = c.series[static_cast<size_t>(profile::Lower(k))];
        ASSERT_EQ(upper.size(), 3);
        ASSERT_EQ(lower.size(), 3);
        EXPECT_DOUBLE_EQ(upper[0].x(), sk);
        EXPECT_DOUBLE_EQ(upper[0].y(), 1);
        EXPECT_NEAR(upper[1].x(), xm, 1e-9);
        EXPECT_DOUBLE_EQ(upper[1].y(), 1);
        EXPECT_NEAR(upper[2].x(), xm, 1e-9);
        EXPECT_DOUBLE_EQ(upper[2].y(), 0);
        // Bottom edge from the section, then up to the axis.
        EXPECT_DOUBLE_EQ(lower[0].x(), sk);
        EXPECT_DOUBLE_EQ(lower[0].y(), -1);
        EXPECT_NEAR(lower[1].x(), xm, 1e-9);
        EXPECT_DOUBLE_EQ(lower[1].y(), -1);
        EXPECT_DOUBLE_EQ(lower[2].y(), 0);
        EXPECT_DOUBLE_EQ(c.diameters[static_cast<size_t>(k - 1)], 2);
    }
}

// The sections lie at 8, 16 and 24 mm. The first, at 4 d, keeps the hole's 2 mm; the second gives
// 2 × (0.12278 × 16 + 1) ≈ 5.929.
TEST(JetChartsTest, WithLTwelveDiametersTheFirstSectionStillShowsTheHole) {
    JetCalculation jet;
    ASSERT_EQ(jet.run(SingleHole(0.5, 2, 24)), 0);
    const ProfileChart c = BuildProfileChart(jet.out(), true);
    EXPECT_DOUBLE_EQ(c.diameters[0], 2);  // at 4 d
    EXPECT_NEAR(c.diameters[1], 2 * FarRadius(16, 2), 4e-5);
    EXPECT_NEAR(c.diameters[2], 2 * FarRadius(24, 2), 4e-5);
}

// A hand-made record. Section 1.9 counts with section 1, while sections 4 and 0.5 are dropped,
// since their offsets of 7 and 8 would otherwise widen the diameter.
TEST(JetChartsTest, PointsOfNoSectionAreLeftOutAndASectionWithoutPointsIsEmpty) {
    // Section 1 with two points, a point of "section" 4 and one of 0.5,
    // nothing for sections 2 and 3.
    std::vector<double> values{0.4, 0.2, 9, 9}, offsets{0, 1.5, 7, 8}, sections{1, 1.9, 4, 0.5};
    TAirblowSenteiOutRec out{};
    out.SectionDist[0] = 10, out.SectionDist[1] = 20, out.SectionDist[2] = 30;
    out.ProfilePoints = 4;
    out.PressProfile = values.data();
    out.PressProfileY = offsets.data();
    out.PressProfileSection = sections.data();
    const ProfileChart c = BuildProfileChart(out, false);
    // s = 10: x = 10 (p / 0.4) 0.9 + 10.
    EXPECT_EQ(c.series[0], (Points{{14.5, 1.5}, {19, 0}}));
    EXPECT_EQ(c.series[1], (Points{{14.5, -1.5}, {19, 0}}));
    EXPECT_DOUBLE_EQ(c.diameters[0], 3);
    for (int k = 2; k <= 3; ++k) {
        EXPECT_TRUE(c.series[static_cast<size_t>(profile::Upper(k))].isEmpty());
        EXPECT_DOUBLE_EQ(c.diameters[static_cast<size_t>(k - 1)], 0);
    }
    EXPECT_DOUBLE_EQ(c.left.max, 0);  // no widest section to scale to
}

}  // namespace
