#pragma once
// The tick step of a value axis whose design gives none: 1, 2 or 5 times a
// power of ten, about five to ten ticks over the span. A step that a design
// or a calculation gives is kept while the span holds a readable number of
// them, and grows to such a round step past that.
#include <cmath>
#include <initializer_list>

namespace vrx::ui {

// The most tick intervals an axis shows (a 0 to 1.05 axis ticked every 0.1
// has 11).
constexpr double kMostAxisIntervals = 15;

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

// `step` when the span holds at most kMostAxisIntervals of it, else the
// least round step that does; 0 (the axis picks its ticks) when `step` or
// the span is not a positive finite number.
inline double ReadableAxisStep(double span, double step) {
    if (!(step > 0) || !std::isfinite(step) || !(span > 0) || !std::isfinite(span))
        return 0;
    if (span / step <= kMostAxisIntervals * 1.0000001)
        return step;
    const double least = span / kMostAxisIntervals;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= least * 0.9999999)
            return m * power;
    return 10 * power;
}

}  // namespace vrx::ui
