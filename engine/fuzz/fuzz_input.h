// Building engine records and arrays from fuzz bytes.
//
// Every target reads its input through FuzzInput: values are decoded from
// the bytes in order (0 once they run out), with a bias towards what the
// engine's formulas meet (small pressures, temperatures, flows, exact
// breakpoints, zero, negative values, NaN and infinities) so that random
// inputs reach the calculations, not only their first checks. Records are
// handed over at any byte offset (they are packed), arrays are allocated to
// exactly their stored length, so AddressSanitizer stops any access past it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <type_traits>
#include <vector>

namespace tolvex_fuzz {

// A broken promise of the engine: report and abort, so that the fuzzer (or
// the test driver) keeps the input.
[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: engine property violated: %s\n", file, line, what);
  std::abort();
}
#define FUZZ_CHECK(cond) ((cond) ? (void)0 : ::tolvex_fuzz::Fail(#cond, __FILE__, __LINE__))

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Remaining() const { return size_ - pos_; }

  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  uint16_t U16() { return static_cast<uint16_t>(Byte() | Byte() << 8); }

  uint32_t U32() { return static_cast<uint32_t>(U16()) | static_cast<uint32_t>(U16()) << 16; }

  bool Flag() { return Byte() & 1; }

  // A choice among n (a kind, a selector, an export).
  int Pick(int n) { return Byte() % n; }

  // A small enumeration value, mostly -2..9, now and then any int32.
  int32_t Enum() {
    const uint8_t b = Byte();
    if (b < 224) return static_cast<int32_t>(b % 12) - 2;
    return static_cast<int32_t>(U32());
  }

  // A count meant to lie in lo..hi: often inside, often on either edge of
  // it, now and then far outside.
  int32_t Count(int32_t lo, int32_t hi) {
    switch (Pick(10)) {
      case 0: return lo > std::numeric_limits<int32_t>::min() ? lo - 1 : lo;
      case 1: return lo;
      case 2: return hi;
      case 3: return hi + (hi < std::numeric_limits<int32_t>::max() ? 1 : 0);
      case 4: {
        const int32_t extremes[] = {std::numeric_limits<int32_t>::min(), -1, std::numeric_limits<int32_t>::max()};
        return extremes[Pick(3)];
      }
      case 5: return static_cast<int32_t>(U32());
      default: {
        const int64_t span = static_cast<int64_t>(hi) - lo + 1;
        if (span <= 0) return lo;
        const int64_t step = Byte() % (span > 64 ? 64 : span);
        return static_cast<int32_t>(lo + step);
      }
    }
  }

  // A double as the formulas meet them.
  double Double() {
    switch (Pick(9)) {
      case 0: {  // any bit pattern
        const uint64_t bits = static_cast<uint64_t>(U32()) | static_cast<uint64_t>(U32()) << 32;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
      }
      case 1: {
        constexpr double inf = std::numeric_limits<double>::infinity();
        const double special[] = {0.0,   -0.0,  1.0,   -1.0,   0.5,    0.1,     -0.1,  0.3,     2.0,
                                  20.0,  -273,  100,   1000,   1e6,    1e-6,    1e300, -1e300, std::nan(""),
                                  inf,   -inf,  5e-324, std::numeric_limits<double>::max(), 0.7, 0.05};
        return special[Pick(static_cast<int>(std::size(special)))];
      }
      case 2: return static_cast<int16_t>(U16()) / 1000.0;  // -32.768 .. 32.767
      case 3: return U16() / 10.0;                          // 0 .. 6553.5
      case 4: return static_cast<int16_t>(U16());           // whole numbers
      case 5: return Byte() / 100.0;                        // 0 .. 2.55: pressures, ratios
      case 6: {                                             // wide magnitudes
        const int exponent = static_cast<int>(Byte() % 41) - 20;
        return static_cast<int16_t>(U16()) * std::pow(10.0, exponent);
      }
      case 7: return U32() / 1e6;
      default: return Byte() / 10.0;  // 0 .. 25.5: diameters, lengths
    }
  }

  // `n` doubles into consecutive, possibly misaligned bytes.
  void Doubles(void* where, std::size_t n) {
    auto* p = static_cast<unsigned char*>(where);
    for (std::size_t i = 0; i < n; ++i) {
      const double v = Double();
      std::memcpy(p + i * sizeof v, &v, sizeof v);
    }
  }

  // A record whose int32 fields sit at `ints` (offsets) and whose other bytes
  // are doubles, every field from the input; the enumerations and counts are
  // set by the target afterwards where it needs more than Enum().
  template <class Rec>
  void Fill(Rec& rec, std::initializer_list<std::size_t> ints) {
    auto* p = reinterpret_cast<unsigned char*>(&rec);
    std::size_t at = 0;
    while (at < sizeof(Rec)) {
      bool isInt = false;
      for (std::size_t o : ints) isInt = isInt || o == at;
      if (isInt) {
        const int32_t v = Enum();
        std::memcpy(p + at, &v, sizeof v);
        at += sizeof v;
      } else if (at + sizeof(double) <= sizeof(Rec)) {
        Doubles(p + at, 1);
        at += sizeof(double);
      } else {
        p[at++] = Byte();
      }
    }
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// A record copied to a byte offset chosen by the input, in a block that
// ends where the record ends.
template <class Rec>
class PlacedRecord {
 public:
  PlacedRecord(FuzzInput& in, const Rec& rec) : offset_(in.Pick(8)) {
    block_ = static_cast<unsigned char*>(std::malloc(offset_ + sizeof(Rec)));
    std::memcpy(block_ + offset_, &rec, sizeof rec);
  }
  ~PlacedRecord() { std::free(block_); }
  PlacedRecord(const PlacedRecord&) = delete;
  PlacedRecord& operator=(const PlacedRecord&) = delete;

  Rec* get() { return reinterpret_cast<Rec*>(block_ + offset_); }
  Rec* operator->() { return get(); }
  // The record as it stands, copied out.
  Rec Copy() const {
    Rec r;
    std::memcpy(&r, block_ + offset_, sizeof r);
    return r;
  }
  bool Unchanged(const Rec& before) const { return std::memcmp(block_ + offset_, &before, sizeof before) == 0; }

 private:
  std::size_t offset_;
  unsigned char* block_;
};

// An engine array (length stored in the four bytes in front of element 0)
// allocated to exactly its stored length; a null array for length 0 now and
// then. Elements from the input unless `zero`.
template <class T>
class FuzzArray {
 public:
  FuzzArray(FuzzInput& in, int32_t length, bool zero = false) : length_(length < 0 ? 0 : length) {
    if (length_ == 0 && in.Flag()) return;  // no array at all
    block_ = static_cast<unsigned char*>(std::calloc(1, 8 + sizeof(T) * static_cast<std::size_t>(length_)));
    std::memcpy(block_ + 4, &length_, sizeof length_);
    if (zero) return;
    for (int32_t i = 0; i < length_; ++i) {
      T v;
      if constexpr (std::is_floating_point_v<T>)
        v = in.Double();
      else
        v = static_cast<T>(in.Enum());
      std::memcpy(block_ + 8 + sizeof(T) * i, &v, sizeof v);
    }
  }
  ~FuzzArray() { std::free(block_); }
  FuzzArray(const FuzzArray&) = delete;
  FuzzArray& operator=(const FuzzArray&) = delete;

  T* data() const { return block_ ? reinterpret_cast<T*>(block_ + 8) : nullptr; }
  int32_t Length() const { return length_; }
  T operator[](int32_t i) const { return reinterpret_cast<const T*>(block_ + 8)[i]; }
  // Every element finite (doubles only).
  bool AllFinite() const { return FirstFinite(length_); }
  // The first `count` elements (those an export writes) finite.
  bool FirstFinite(int32_t count) const {
    for (int32_t i = 0; i < (block_ ? std::min(count, length_) : 0); ++i)
      if (!std::isfinite(static_cast<double>((*this)[i]))) return false;
    return true;
  }

 private:
  int32_t length_;
  unsigned char* block_ = nullptr;
};

// A stored length for an array sized by `count`: mostly the count, or one
// off, or anything small (capped so that a huge count allocates little).
inline int32_t LengthFor(FuzzInput& in, int32_t count, int32_t cap = 2048) {
  int64_t n;
  switch (in.Pick(6)) {
    case 0: n = static_cast<int64_t>(count) - 1; break;
    case 1: n = static_cast<int64_t>(count) + 1; break;
    case 2: n = in.Byte() % 16; break;
    default: n = count; break;
  }
  if (n < 0) n = 0;
  return static_cast<int32_t>(n > cap ? cap : n);
}

inline bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace tolvex_fuzz
