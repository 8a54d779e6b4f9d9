// Records handed to the engine at every byte offset. The records are
// packed, so a caller may place them at any address; the engine must read
// and write them the same way wherever they sit. In the sanitizer build of
// the tests a misaligned access in the engine stops the test.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tolvex_test {

// A copy of a record `offset` bytes past an aligned address.
template <class Rec>
class Placed {
 public:
  Placed(const Rec& rec, int offset) : offset_(offset) { std::memcpy(buf_ + offset, &rec, sizeof rec); }
  Placed(const Placed&) = delete;
  Placed& operator=(const Placed&) = delete;

  Rec* get() { return reinterpret_cast<Rec*>(buf_ + offset_); }
  // The record's bytes as they stand.
  std::vector<unsigned char> Bytes() const {
    return std::vector<unsigned char>(buf_ + offset_, buf_ + offset_ + sizeof(Rec));
  }

 private:
  alignas(16) unsigned char buf_[sizeof(Rec) + 8];
  int offset_;
};

// The bytes of n values from p (an engine array or a result cell).
template <class T>
std::vector<unsigned char> BytesOf(const T* p, std::size_t n = 1) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return std::vector<unsigned char>(b, b + n * sizeof(T));
}

// The status of a call followed by the bytes of the records it wrote.
inline std::vector<unsigned char> Outcome(int32_t status, std::initializer_list<std::vector<unsigned char>> records) {
  std::size_t at = sizeof status;
  for (const auto& r : records) at += r.size();
  std::vector<unsigned char> all(at);
  std::memcpy(all.data(), &status, sizeof status);
  at = sizeof status;
  for (const auto& r : records) {
    std::memcpy(all.data() + at, r.data(), r.size());
    at += r.size();
  }
  return all;
}

// run(offset) places the records at offset 0..7, calls the export and
// returns its Outcome; every offset must give the aligned outcome, whose
// status must be `status` (so that the call reached its calculation).
template <class Run>
void ExpectSameAtEveryOffset(int32_t status, Run run) {
  const std::vector<unsigned char> aligned = run(0);
  int32_t got;
  std::memcpy(&got, aligned.data(), sizeof got);
  EXPECT_EQ(got, status);
  for (int offset = 1; offset < 8; ++offset) EXPECT_EQ(run(offset), aligned) << "record at offset " << offset;
}

}  // namespace tolvex_test
