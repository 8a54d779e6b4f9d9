// The built-in booster characteristics, shared with the white-box tests.
#pragma once

#include <cstdint>

namespace tolvex::booster {

// Characteristic of booster model m (0..4) at inlet pressure x (MPa); each
// is 0 outside 0.1 <= x <= 1.0 and for an unknown model.
double P0(int32_t m, double x);  // outlet pressure at zero flow
double P1(int32_t m, double x);  // outlet pressure at the middle point
double Qf(int32_t m, double x);  // flow at the middle point
double Qg(int32_t m, double x);  // flow where the outlet falls to x

// Largest flow of one booster at outlet pressure p and inlet x: 0 with
// `q` set, 102 when the outlet cannot reach p (no root, or only one below
// zero flow). Faults (no parabola through
// the characteristic points) raise EngineFault.
int32_t Qmax(int32_t m, double p, double x, double& q);

}  // namespace tolvex::booster
