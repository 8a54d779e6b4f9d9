// Fixed-format numbers for debug lines that show a set number of decimals
// ("0.0000") or a zero-padded index ("000").
#pragma once

#include <cstdio>
#include <string>

namespace tolvex {

inline std::string DebugFixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

inline std::string DebugPadded(long long v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, v);
  return buf;
}

}  // namespace tolvex
