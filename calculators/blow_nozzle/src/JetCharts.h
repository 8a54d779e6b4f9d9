#pragma once
// What the four charts of the air-blow nozzle window show, worked out from
// the engine's rounded output without any chart: the centre pressure and
// velocity along the jet with the three sections marked, and the pressure
// and velocity across the jet at the three sections, drawn side by side
// along the axis, with the jet's edges and its diameter at each section.
// The diameters are results: the grids, the report and the history files
// take them from here.
#include "tolvex/air_blow.h"

#include <QList>
#include <QPointF>
#include <array>

namespace vrx::blow {

using Points = QList<QPointF>;

struct AxisRange {
    double min = 0, max = 0, step = 0;  // step 0: the chart's own ticks
};

// The centre pressure or velocity along the jet.
struct AxialChart {
    Points curve;      // series 0, by ascending distance
    Points sections;   // series 1: the three sections
    double maxValue = 0;
    AxisRange left, bottom;
};

// One profile chart's series, in the charts' order.
namespace profile {
constexpr int Axis = 6, UpperEdge = 7, LowerEdge = 8, SeriesCount = 9;
// Series of section k (1..3): its upper half and its mirrored lower half.
constexpr int Upper(int k) { return 2 * k - 2; }
constexpr int Lower(int k) { return 2 * k - 1; }
}  // namespace profile

struct ProfileChart {
    std::array<Points, profile::SeriesCount> series;
    std::array<double, 3> yMax{}, yMin{};  // the jet's edges at the sections
    std::array<double, 3> diameters{};     // 2 x yMax
    AxisRange left, bottom;                // bottom: as the axial charts'
};

// Pressure (false) or velocity (true) along the axis.
AxialChart BuildAxialChart(const TAirblowSenteiOutRec& out, bool velocity);

// Pressure (false) or velocity (true) across the jet: the first
// ProfilePoints points of the output, section by section.
ProfileChart BuildProfileChart(const TAirblowSenteiOutRec& out, bool velocity);

// Sorted by ascending x, points of equal x in their order (line series keep
// their points so).
Points SortedByX(Points points);

}  // namespace vrx::blow
