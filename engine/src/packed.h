// Tables inside the packed records. A record may sit at any address, so
// its doubles may be misaligned: they are read by value or copied out
// byte-wise, never through a double pointer or reference.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace tolvex {

// The table field `*field` (pass &rec.Table) as an aligned copy.
template <std::size_t N>
std::array<double, N> CopyTable(const double (*field)[N]) noexcept {
  std::array<double, N> out;
  std::memcpy(out.data(), field, sizeof out);
  return out;
}

}  // namespace tolvex
