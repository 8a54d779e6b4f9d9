// Internal routines of the humidity conversion shared across the engine.
#pragma once

namespace tolvex {

// Saturation vapour pressure of water, MPa, at t degrees C (absolute
// temperature t + 273); 0 on a fault.
double SaturationPressure(double t) noexcept;

}  // namespace tolvex
