// Composition of sonic conductances: GET_CONDMIX.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// One flow element of a composition. The spares are not read.
struct TCondMixElement {
  double S;  // effective area, mm2
  double C;  // sonic conductance, dm3/(s bar)
  double Spare1;
  double b;  // critical pressure ratio
  double Spare2;
};

inline constexpr int32_t kCondMixMaxElements = 21;

struct TCondMixInRec {
  int32_t Pattern;  // 0 series, any other value parallel
  int32_t Mode;     // 1: C := S / 5 and b <= 0 := 0.5, written back; else own C and b
  int32_t Count;    // elements used, 1 to 21
  TCondMixElement Elements[kCondMixMaxElements];  // flow order for series
};

struct TCondMixOutRec {
  double C;
  double b;
  double S;  // 5 x C
};

#pragma pack(pop)

static_assert(sizeof(TCondMixElement) == 40);
static_assert(offsetof(TCondMixElement, C) == 8);
static_assert(offsetof(TCondMixElement, b) == 24);
static_assert(sizeof(TCondMixInRec) == 12 + 21 * 40);
static_assert(offsetof(TCondMixInRec, Count) == 8);
static_assert(offsetof(TCondMixInRec, Elements) == 12);
static_assert(sizeof(TCondMixOutRec) == 24);
static_assert(offsetof(TCondMixOutRec, b) == 8);
static_assert(offsetof(TCondMixOutRec, S) == 16);

// Composes the first Count elements (element 1 alone when Count is 1) in
// series or in parallel into Out. 0 done; -1 an arithmetic fault (Out
// holds the composition reached so far, zeros at worst) or a Count below 1
// or above 21 (nothing written).
TOLVEX_API int32_t GET_CONDMIX(TCondMixInRec* In, TCondMixOutRec* Out) noexcept;
