#include "BlowNozzleRules.h"

#include <cmath>

namespace vrx::blow {

bool DistanceRatioAllowed(double distance, double diameter) {
    const double ratio = distance / diameter;
    return ratio <= kMaxDistanceRatio;  // false for NaN as well
}

double Round5(double value) {
    // nearbyint rounds half to even in the default rounding mode.
    return std::nearbyint(value * 100000.0) / 100000.0;
}

}  // namespace vrx::blow
