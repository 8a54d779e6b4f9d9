// Arrays of doubles passed inside engine records.
//
// A record field of this kind points at element 0 of an array whose length,
// as a 32-bit integer, is stored in the four bytes in front of element 0 (the
// layout of the host's dynamic arrays). The caller allocates and frees the
// array; the engine reads the stored length and never resizes or frees it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tolvex {

// The length stored in front of element 0 (0 for a null array).
inline int32_t DynArrayLength(const double* p) {
  if (!p) return 0;
  int32_t n;
  std::memcpy(&n, reinterpret_cast<const unsigned char*>(p) - sizeof(int32_t), sizeof n);
  return n;
}

// Owner of one such array, for callers and tests. Element 0 stays 8-byte
// aligned; the 8 bytes in front hold a reserved word and the length.
class TDynArrayF64 {
 public:
  TDynArrayF64() = default;
  explicit TDynArrayF64(int32_t n) { SetLength(n); }
  ~TDynArrayF64() { std::free(block_); }
  TDynArrayF64(const TDynArrayF64&) = delete;
  TDynArrayF64& operator=(const TDynArrayF64&) = delete;
  TDynArrayF64(TDynArrayF64&& o) noexcept : block_(o.block_) { o.block_ = nullptr; }
  TDynArrayF64& operator=(TDynArrayF64&& o) noexcept {
    if (this != &o) {
      std::free(block_);
      block_ = o.block_;
      o.block_ = nullptr;
    }
    return *this;
  }

  // New length; elements are zeroed (old contents are not kept).
  void SetLength(int32_t n) {
    std::free(block_);
    block_ = nullptr;
    if (n <= 0) return;
    const std::size_t bytes = 8 + sizeof(double) * static_cast<std::size_t>(n);
    block_ = static_cast<unsigned char*>(std::calloc(1, bytes));
    if (!block_) throw std::bad_alloc();
    std::memcpy(block_ + 4, &n, sizeof n);
  }

  int32_t Length() const { return DynArrayLength(data()); }
  double* data() { return block_ ? reinterpret_cast<double*>(block_ + 8) : nullptr; }
  const double* data() const { return block_ ? reinterpret_cast<const double*>(block_ + 8) : nullptr; }
  double& operator[](int32_t i) { return data()[i]; }
  double operator[](int32_t i) const { return data()[i]; }

 private:
  unsigned char* block_ = nullptr;
};

}  // namespace tolvex
