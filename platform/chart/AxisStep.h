#pragma once
// The tick step of a value axis whose design gives none: 1, 2 or 5 times a
// power of ten, about five to ten ticks over the span.
#include <cmath>
#include <initializer_list>

namespace vrx::ui {

// 0 when the span is not a positive finite number.
inline double RoundAxisStep(double span) {
    if (!(span > 0) || !std::isfinite(span))
        return 0;
    const double raw = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power <= raw * 1.0000001)
            step = m * power;
    return step;
}

}  // namespace vrx::ui
