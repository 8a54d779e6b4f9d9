// Moisture content of compressed air: mixing ratio, relative humidity and
// dew points.
#include "humidity.h"

#include "fault.h"
#include "tolvex/humidity.h"

namespace tolvex {

double SaturationPressure(double t) noexcept {
  return or_fallback(0.0, [&] {
    const double T = t + 273.0;
    const double d = T - 483.16;
    return 22.565 * Exp((1.0 - Div(647.31, T)) * (7.21379 + (1.152e-5 - 4.787e-9 * T) * d * d));
  });
}

}  // namespace tolvex
