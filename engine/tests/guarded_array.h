// An engine array (length stored in front of element 0) with sentinel
// elements allocated behind its stored length, so that a write past the
// length the engine was given shows.
#pragma once

#include <cstdint>
#include <cstring>

#include "tolvex/DynArray.h"

namespace tolvex_test {

class GuardedArray {
 public:
  static constexpr double kSentinel = -7777.0;
  static constexpr int32_t kGuard = 3;

  explicit GuardedArray(int32_t len) : buf_(len + kGuard), len_(len) {
    for (int32_t i = 0; i < len + kGuard; ++i) buf_[i] = kSentinel;
    std::memcpy(reinterpret_cast<unsigned char*>(buf_.data()) - sizeof(int32_t), &len, sizeof len);
  }
  double* data() { return buf_.data(); }
  double operator[](int32_t i) const { return buf_[i]; }
  int32_t Length() const { return len_; }

  // No element behind the stored length was written.
  bool GuardIntact() const { return FromUntouched(len_); }
  // No element at all was written.
  bool AllUntouched() const { return FromUntouched(0); }
  // Elements from `first` on were not written.
  bool FromUntouched(int32_t first) const {
    for (int32_t i = first; i < len_ + kGuard; ++i)
      if (buf_[i] != kSentinel) return false;
    return true;
  }

 private:
  tolvex::TDynArrayF64 buf_;
  int32_t len_;
};

}  // namespace tolvex_test
