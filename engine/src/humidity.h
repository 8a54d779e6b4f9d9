// Internal routines of the humidity conversion shared across the engine.
#pragma once

#include <cstdint>

namespace tolvex {

// Saturation vapour pressure of water, MPa, at t degrees C (absolute
// temperature t + 273); 0 on a fault.
double SaturationPressure(double t) noexcept;

// Start, step and upper end of the dew-point search, degrees C. The
// saturation pressure formula rises to its largest value (about 65 200 MPa)
// near 1646.8 degrees C and falls beyond it, so a partial pressure not met
// by that temperature is never met: the search gives up past 1650.
inline constexpr double kDewPointStart = -100.0;
inline constexpr double kDewPointStep = 0.01;
inline constexpr double kDewPointLimit = 1650.0;

struct DewPointSearch {
  bool Found;     // false: pw not finite, or not met up to the limit
  double T;       // first t with SaturationPressure(t) >= pw, when found
  int32_t Steps;  // number of steps added to the start
};

// The first temperature, on the grid -100, -100 + 0.01, ... (the step added
// in double precision, its rounding error accumulating as it goes), whose
// saturation pressure reaches the partial pressure pw (MPa).
DewPointSearch FindDewPoint(double pw) noexcept;

}  // namespace tolvex
