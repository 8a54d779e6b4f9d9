#include "BlowNozzleRules.h"

#include "os/NumberText.h"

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

QString SectionText(double value) { return os::FloatToStrGeneral(value, 5, 2); }

int UnitNumberOfName(const QStringList& unitNames, const QString& name) {
    return static_cast<int>(unitNames.indexOf(name.trimmed()));
}

}  // namespace vrx::blow
