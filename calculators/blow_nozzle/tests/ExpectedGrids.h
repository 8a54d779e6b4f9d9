#pragma once
// What the result grids show for a jet, from its formulas: the texts of
// the three sections and of the consumption in the engine's units.
#include "JetFormulas.h"
#include "testhost/CalcHostTest.h"

#include <QStringList>
#include <algorithm>

namespace vrx::blow::testing {

// A section value or the consumption as the grids show it: five places
// and at least five significant digits (33.33333, 0.072104), never an
// exponent.
inline QString Text5(double v) { return vrx::testing::PlacesText(v, std::max(5, 4 - vrx::testing::Magnitude(v))); }
// A jet diameter, kept to five places: all of them (at least four
// significant digits).
inline QString Places5(double v) { return vrx::testing::PlacesText(v, std::max(5, 3 - vrx::testing::Magnitude(v))); }

// A jet diameter as the charts give it: twice the edge's offset, which the
// window keeps to five decimals.
inline QString Diameter(double radius) { return Places5(2 * (std::nearbyint(radius * 1e5) / 1e5)); }

// What the grids show for a nozzle blowing at pressure p (at its hole) over L.
struct Expected {
    QStringList dist, press, vel, diam;
    QString consumption;
};
inline Expected Jet(double p, double d, double l) {
    Expected e;
    for (int s = 1; s <= 3; ++s) {
        const double x = l * s / 3;
        e.dist << Text5(x);
        e.press << Text5(CentrePressure(p, x, d));
        e.vel << Text5(CentreVelocity(p, x, d));
        e.diam << (x / d < 5 ? Diameter(d / 2) : Diameter(FarRadius(x, d)));
    }
    e.consumption = Text5(HoleFlow(d, p));
    return e;
}

}  // namespace vrx::blow::testing
