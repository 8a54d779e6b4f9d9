// Regulator check: GET_GENATUBEN_CHECK.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

inline constexpr int32_t kGenatubenPoints = 12;

// A regulator model's maximum-flow table and the operating point. Pressures
// MPa as the table gives them, flows in the table's flow unit. Table point n
// (1..12) is P_IN[n - 1], P_SET[n - 1], MAX_Q[n - 1].
struct TGenatubenCheckRec {
  double InPress;   // regulator inlet pressure
  double SetPress;  // set (outlet) pressure
  double FlowQ;     // required flow
  double MAX_PRESS, MIN_PRESS;          // inlet-pressure band
  double MAX_SET_PRESS, MIN_SET_PRESS;  // set-pressure band
  double DATA_IN_PRESS1, DATA_IN_PRESS2, DATA_IN_PRESS3;  // table inlet pressures, descending
  double DATA_SET_PRESS1, DATA_SET_PRESS2, DATA_SET_PRESS3, DATA_SET_PRESS4, DATA_SET_PRESS5,
      DATA_SET_PRESS6;  // table set pressures, descending
  double SELECT_MIN, SELECT_MAX;  // selection window, factors of the maximum flow
  double P_IN[kGenatubenPoints];
  double P_SET[kGenatubenPoints];
  double MAX_Q[kGenatubenPoints];
  int32_t Verdict;  // result: 1 the model fits, 0 it does not
};

#pragma pack(pop)

static_assert(sizeof(TGenatubenCheckRec) == 436);
static_assert(offsetof(TGenatubenCheckRec, MAX_PRESS) == 24);
static_assert(offsetof(TGenatubenCheckRec, DATA_IN_PRESS1) == 56);
static_assert(offsetof(TGenatubenCheckRec, DATA_SET_PRESS1) == 80);
static_assert(offsetof(TGenatubenCheckRec, SELECT_MIN) == 128);
static_assert(offsetof(TGenatubenCheckRec, P_IN) == 144);
static_assert(offsetof(TGenatubenCheckRec, P_SET) == 240);
static_assert(offsetof(TGenatubenCheckRec, MAX_Q) == 336);
static_assert(offsetof(TGenatubenCheckRec, Verdict) == 432);

// Interpolates the model's maximum flow at (InPress, SetPress) and writes
// Verdict = 1 when SELECT_MIN x Qmax <= FlowQ <= SELECT_MAX x Qmax, else 0.
//   0   Verdict written
//   -2  inlet pressure outside the table's bands
//   -3  set pressure outside the table's bands
//   -4  no usable combination of corner points
//   -5  the interpolation faulted (equal bracket values, a 0 divisor)
//   -1  any other fault
// Verdict is written only on 0.
TOLVEX_API int32_t GET_GENATUBEN_CHECK(TGenatubenCheckRec* Rec) noexcept;
