/*
 * Turns the engine's rounded output into point lists and axis ranges for the four charts, without
 * touching any chart. The axial builder pairs the curve arrays, sorts them by distance and marks
 * the three sections. The profile builder picks each section's points by the whole part of their
 * section tag and scales their values into x offsets after that section's slot. It mirrors them
 * below the axis and records each section's edge and diameter. SortedByX keeps points of equal x
 * in their input order.
 */
#include "JetCharts.h"

#include <algorithm>
#include <cmath>

namespace vrx::blow {

namespace {

// Along the jet: 0 to four times the first section's distance (L/3), a tick
// at every section.
AxisRange DistanceAxis(const TAirblowSenteiOutRec& out) {
    // Example: a first section at 100 gives an axis from 0 to 400 with a tick every 100.
    const double s1 = out.SectionDist[0];
    return {0, 4 * s1, s1};
}

}  // namespace

// stable_sort keeps points of equal x in the order they were given.
Points SortedByX(Points points) {
    std::stable_sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    return points;
}

AxialChart BuildAxialChart(const TAirblowSenteiOutRec& out, bool velocity) {
    AxialChart c;
    const double* xs = velocity ? out.VelCurveX : out.PressCurveX;
    const double* ys = velocity ? out.VelCurveY : out.PressCurveY;
    // A null array gives an empty curve and a maxValue of 0. Starting from the first y keeps an
    // all-negative curve's true maximum.
    for (int i = 0; xs && ys && i < out.CurvePoints; ++i) {
        c.curve << QPointF(xs[i], ys[i]);
        c.maxValue = i == 0 ? ys[i] : std::max(c.maxValue, ys[i]);
    }
    c.curve = SortedByX(c.curve);
    for (int r = 0; r < 3; ++r)
        c.sections << QPointF(out.SectionDist[r], velocity ? out.SectionVel[r] : out.SectionPress[r]);
    // Example: a maximum of 0.5 gives 0 to 0.55 with its one tick at 0.5.
    c.left = {0, 1.1 * c.maxValue, c.maxValue};
    c.bottom = DistanceAxis(out);
    return c;
}

ProfileChart BuildProfileChart(const TAirblowSenteiOutRec& out, bool velocity) {
    ProfileChart c;
    c.bottom = DistanceAxis(out);
    // s is the spacing of the distance axis: bottom.max is 4×SectionDist[0], so s equals
    // SectionDist[0].
    const double s = c.bottom.max / 4;  // L/3
    const double* values = velocity ? out.VelProfile : out.PressProfile;
    const double* offsets = velocity ? out.VelProfileY : out.PressProfileY;
    const double* sections = velocity ? out.VelProfileSection : out.PressProfileSection;
    const int count = values && offsets && sections ? out.ProfilePoints : 0;
    // Tags whose whole part is outside 1..3 map to 0 and belong to no section.
    auto sectionOf = [&](int i) {
        const double k = std::trunc(sections[i]);
        return k >= 1 && k <= 3 ? static_cast<int>(k) : 0;
    };

    // top starts at 0, so a section whose values are all 0 or below, or that has no points, gets
    // no points at all.
    for (int k = 1; k <= 3; ++k) {
        const size_t K = static_cast<size_t>(k - 1);
        double top = 0;  // the largest value of the section
        for (int i = 0; i < count; ++i)
            if (sectionOf(i) == k)
                top = std::max(top, values[i]);
        Points upper, lower;
        double yMax = 0, yMin = 0;
        for (int i = 0; i < count && top != 0; ++i) {
            if (sectionOf(i) != k)
                continue;
            const double y = offsets[i];
            // Section k's profile starts at s×k and reaches at most 0.9×s beyond it, stopping
            // short of the next slot. Example: s=100, k=2, value=top/2 gives x=200+45=245.
            const double x = s * (values[i] / top) * 0.9 + s * k;
            upper << QPointF(x, y);
            lower << QPointF(x, -y);
            yMax = std::max(yMax, y);
            yMin = std::min(yMin, -y);
        }
        upper = SortedByX(upper);
        lower = SortedByX(lower);
        // A flat profile (every point at one x) is drawn as its outline.
        if (!upper.isEmpty() && upper.front().x() == upper.back().x()) {
            const double xm = upper.front().x();
            double ym = 0;
            for (const QPointF& p : upper)
                ym = std::max(ym, p.y());
            upper = SortedByX({{s * k, ym}, {xm, ym}, {xm, 0}});
            lower = SortedByX({{xm, -ym}, {s * k, -ym}, {xm, 0}});
            yMax = ym;
            yMin = -ym;
        }
        c.series[static_cast<size_t>(profile::Upper(k))] = upper;
        c.series[static_cast<size_t>(profile::Lower(k))] = lower;
        c.yMax[K] = yMax;
        c.yMin[K] = yMin;
        // yMax never falls below 0, so a section without points has diameter 0.
        c.diameters[K] = 2 * yMax;
    }

    // These three series join the sections at their real distances, not at the s×k slots.
    Points axis, upperEdge, lowerEdge;
    for (size_t r = 0; r < 3; ++r) {
        axis << QPointF(out.SectionDist[r], 0);
        upperEdge << QPointF(out.SectionDist[r], c.yMax[r]);
        lowerEdge << QPointF(out.SectionDist[r], c.yMin[r]);
    }
    c.series[profile::Axis] = SortedByX(axis);
    c.series[profile::UpperEdge] = SortedByX(upperEdge);
    c.series[profile::LowerEdge] = SortedByX(lowerEdge);

    // Across the jet: the widest section (the third) with a tenth to spare.
    double y3 = 0;
    // Only the third section's upper half sets the span. If it is empty, the left axis runs from 0
    // to 0, and step 0 leaves the ticks to the chart.
    for (const QPointF& p : c.series[static_cast<size_t>(profile::Upper(3))])
        y3 = std::max(y3, p.y());
    c.left = {-1.1 * y3, 1.1 * y3, 0};
    return c;
}

}  // namespace vrx::blow
