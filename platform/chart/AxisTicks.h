#pragma once
// A value axis's range and tick step set in one go. Qt Charts lays an
// axis's ticks out again as soon as its range changes, with the tick
// interval it has at that moment, one graphics item (and label) per tick:
// a range of 0 to 1050 set while the interval is still 0.1 makes ten
// thousand of them, a large flow under a step of 200 millions. So the axis
// passes through its fixed count of ticks while range and step change,
// and takes a step that gives a readable number of ticks (AxisStep.h).
#include "AxisStep.h"

#include <QValueAxis>

namespace vrx::ui {

// Ticks every `step` from 0 (grown to a readable step where needed), or
// the axis's own fixed ticks when `step` is 0. The range must be finite
// and not empty.
inline void SetAxisRangeAndStep(QValueAxis& axis, double min, double max, double step) {
    axis.setTickType(QValueAxis::TicksFixed);
    axis.setRange(min, max);
    const double readable = ReadableAxisStep(max - min, step);
    if (readable > 0) {
        axis.setTickAnchor(0.0);
        axis.setTickInterval(readable);
        axis.setTickType(QValueAxis::TicksDynamic);
    }
}

}  // namespace vrx::ui
