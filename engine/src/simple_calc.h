// Internal routines of the simple calculations shared across the engine.
#pragma once

namespace tolvex {

// Temperature factor sqrt(293 / (T + 273)) for T in degrees C; 0 at or below
// -273 and on a fault.
double TempFactor(double T) noexcept;

}  // namespace tolvex
