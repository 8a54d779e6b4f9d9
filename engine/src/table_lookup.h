// Breakpoint tables shared by the dryer and booster checks.
#pragma once

#include <array>
#include <cstddef>

#include "fault.h"

namespace tolvex {

// Band k (0-based) of v among the ascending breakpoints b: b[k] <= v <
// b[k+1], the last band closed at its upper end; -1 when v lies outside.
// A NaN is an invalid comparison (a fault).
template <std::size_t N>
int TableBand(const std::array<double, N>& b, double v) {
  Ord(v);
  for (std::size_t k = 0; k + 1 < N; ++k) {
    const bool below = k + 2 == N ? v <= b[k + 1] : v < b[k + 1];
    if (b[k] <= v && below) return static_cast<int>(k);
  }
  return -1;
}

// y interpolated linearly in band k of the breakpoints b at v.
template <std::size_t N>
double TableLine(const std::array<double, N>& b, const std::array<double, N>& y, int k, double v) {
  return Fin(y[k] + Div(v - b[k], b[k + 1] - b[k]) * (y[k + 1] - y[k]));
}

}  // namespace tolvex
