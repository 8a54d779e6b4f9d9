// Arrays passed inside engine records.
//
// A record field of this kind points at element 0 of an array whose length,
// as a 32-bit integer, is stored in the four bytes in front of element 0 (the
// layout of the host's dynamic arrays). The caller allocates and frees the
// array; the engine reads the stored length and never resizes or frees it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tolvex {

// The length stored in front of element 0 (0 for a null array).
template <class T>
inline int32_t DynArrayLength(const T* p) {
  if (!p) return 0;
  int32_t n;
  std::memcpy(&n, reinterpret_cast<const unsigned char*>(p) - sizeof(int32_t), sizeof n);
  return n;
}
inline int32_t DynArrayLength(std::nullptr_t) { return 0; }

// Owner of one such array, for callers and tests. Element 0 stays 8-byte
// aligned; the 8 bytes in front hold a reserved word and the length.
template <class T>
class TDynArray {
 public:
  TDynArray() = default;
  explicit TDynArray(int32_t n) { SetLength(n); }
  ~TDynArray() { std::free(block_); }
  TDynArray(const TDynArray&) = delete;
  TDynArray& operator=(const TDynArray&) = delete;
  TDynArray(TDynArray&& o) noexcept : block_(o.block_) { o.block_ = nullptr; }
  TDynArray& operator=(TDynArray&& o) noexcept {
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
    const std::size_t bytes = 8 + sizeof(T) * static_cast<std::size_t>(n);
    block_ = static_cast<unsigned char*>(std::calloc(1, bytes));
    if (!block_) throw std::bad_alloc();
    std::memcpy(block_ + 4, &n, sizeof n);
  }

  int32_t Length() const { return DynArrayLength(data()); }
  T* data() { return block_ ? reinterpret_cast<T*>(block_ + 8) : nullptr; }
  const T* data() const { return block_ ? reinterpret_cast<const T*>(block_ + 8) : nullptr; }
  T& operator[](int32_t i) { return data()[i]; }
  T operator[](int32_t i) const { return data()[i]; }

 private:
  unsigned char* block_ = nullptr;
};

using TDynArrayF64 = TDynArray<double>;
using TDynArrayI32 = TDynArray<int32_t>;

}  // namespace tolvex
