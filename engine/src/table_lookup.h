// Breakpoint tables shared by the dryer and booster checks.
#pragma once

#include "fault.h"

namespace tolvex {

// Band k (0-based) of v among the ascending breakpoints b[0..n-1]: b[k] <=
// v < b[k+1], the last band closed at its upper end; -1 when v lies outside.
// A NaN is an invalid comparison (a fault).
inline int TableBand(const double* b, int n, double v) {
  Ord(v);
  for (int k = 0; k + 1 < n; ++k) {
    const bool below = k + 2 == n ? v <= b[k + 1] : v < b[k + 1];
    if (b[k] <= v && below) return k;
  }
  return -1;
}

// y interpolated linearly in band k of the breakpoints b at v.
inline double TableLine(const double* b, const double* y, int k, double v) {
  return Fin(y[k] + Div(v - b[k], b[k + 1] - b[k]) * (y[k + 1] - y[k]));
}

}  // namespace tolvex
